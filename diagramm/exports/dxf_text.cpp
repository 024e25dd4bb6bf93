#include <QList>
#include <QString>
#include <string_view>

// Last, as dxflib's headers must come.
#include "diagramm/exports/dxf_text.h"

namespace diagramm {

// A text for a DXF R2000 file in its code page, ANSI_1252 as the header says: ASCII and Latin-1's
// letters (ä, ö, ü, ß...) as their bytes, in a text every other character as \U+XXXX (those beyond
// the BMP, which that form cannot hold, as "?"), in a layer's name as "_"; control characters as
// spaces. A layer's name also loses the characters it cannot hold.
std::string dxf_zeichen(const std::string& utf8, bool ebene) {
    std::string aus;
    for (const char32_t c : QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4()) {
        if (c < 0x20 || c == 0x7F) {
            aus += ' ';
        } else if (ebene && std::u32string_view(U"<>/\\\":;?*|=`,").find(c) != std::u32string_view::npos) {
            aus += '_';
        } else if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            aus += static_cast<char>(static_cast<unsigned char>(c));
        } else if (ebene || c > 0xFFFF) {
            aus += ebene ? '_' : '?';
        } else {
            aus += QStringLiteral("\\U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper().toStdString();
        }
    }
    return aus;
}

}  // namespace diagramm
