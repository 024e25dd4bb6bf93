// The colours the pictures, the exports and the window's figures share.
#pragma once

#include <QColor>
#include <cstddef>

namespace diagramm {

// The colours of the three ports (Auslass, Überströmer, Einlass), distinct in print and on
// screen, also in grey.
inline QColor kanal_farbe(std::size_t kanal) {
    static const QColor farben[] = {QColor(200, 40, 30), QColor(20, 140, 60), QColor(30, 90, 200)};
    return farben[kanal];
}

// The grey of what cannot be computed or drawn, in the pictures, the exports and the window's
// figures: Windows' default grey text (clGrayText), readable on white.
inline QColor grau() { return {109, 109, 109}; }

}  // namespace diagramm
