// What the DXF exports share: dxflib's ASCII writer into a text, and the texts in the file's code
// page. dxflib's headers come last where this is included: on Windows dxflib defines strcasecmp
// as a macro, which must not meet the C library's own declarations of it.
#pragma once

#include <charconv>
#include <string>

#include <dl_writer_ascii.h>

namespace diagramm {

// dxflib's ASCII writer, writing into a text rather than a file of its own name, so that the
// export goes through our checked, whole-or-nothing files. Its reals are written locale-free, as
// the shortest digits that read back as the same double (dxflib's sprintf takes the regional
// decimal separator, which it mends only where that is ",").
class DxfText final : public DL_WriterA {
public:
    // The file stream of the base is never opened: an empty name opens nothing.
    explicit DxfText(std::string& text, DL_Codes::version fassung = DL_VERSION_2000)
        : DL_WriterA("", fassung), text_(text) {}

    void dxfReal(int gc, double value) const override {
        char ziffern[400];
        const auto [ende, fehler] = std::to_chars(ziffern, ziffern + sizeof ziffern, value, std::chars_format::fixed);
        std::string zahl = fehler == std::errc() ? std::string(ziffern, ende) : std::string("0.0");
        if (zahl.find('.') == std::string::npos) zahl += ".0";
        dxfString(gc, zahl);
    }
    void dxfInt(int gc, int value) const override { dxfString(gc, std::to_string(value)); }
    void dxfHex(int gc, int value) const override {
        char ziffern[16];
        const auto ende = std::to_chars(ziffern, ziffern + sizeof ziffern, static_cast<unsigned>(value), 16).ptr;
        std::string zahl(ziffern, ende);
        for (char& c : zahl)
            if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
        dxfString(gc, zahl);
    }
    void dxfString(int gc, const char* value) const override { dxfString(gc, std::string(value ? value : "")); }
    void dxfString(int gc, const std::string& value) const override {
        // The group code right-aligned in three places, as dxflib writes it.
        const std::string code = std::to_string(gc);
        text_.append(code.size() < 3 ? 3 - code.size() : 0, ' ');
        text_ += code;
        text_ += '\n';
        text_ += value;
        text_ += '\n';
    }

private:
    std::string& text_;
};

// A text for a DXF R2000 file in its code page, ANSI_1252 as the header says: ASCII and Latin-1's
// letters (ä, ö, ü, ß...) as their bytes, in a text every other character as \U+XXXX (those beyond
// the BMP, which that form cannot hold, as "?"), in a layer's name as "_"; control characters as
// spaces. A layer's name also loses the characters it cannot hold.
std::string dxf_zeichen(const std::string& utf8, bool ebene = false);

}  // namespace diagramm
