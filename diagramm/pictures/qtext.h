// The calculator's texts as Qt's strings, for the pictures, the exports and the window's tables.
#pragma once

#include <QString>
#include <string_view>

namespace diagramm {

// A text of the calculator as Qt's string, without the leading blanks of "%5.3f".
inline QString qtext(std::string_view text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos) return {};
    text.remove_prefix(anfang);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace diagramm
