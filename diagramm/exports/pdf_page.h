// What the PDF exports (the sheet, the degree wheel) share: the writer's resolution and units,
// a printer's margin, the writer itself and what a painter's end says.
#pragma once

#include <QPageSize>
#include <QPdfWriter>
#include <QPointF>
#include <QString>
#include <QSizeF>
#include <memory>

class QPainter;

#include "diagramm/exports/exports.h"
#include "platform/files.h"

namespace diagramm {

// PDF pages are painted in units of 0.1 mm on a writer of this resolution.
inline constexpr int dpi = 1200;
inline constexpr double einheit = dpi / 254.0;  // device pixels per 0.1 mm
inline constexpr double rand_mm = 10;           // a printer's margin

// What a painter's end and the checked device say of a PDF or SVG: the device's reason first.
QString ergebnis(const CheckedDevice& aus, bool beendet, const QString& sonst);
// A writer of pages of that size at dpi, without margins, titled, the program named as creator.
std::unique_ptr<QPdfWriter> pdf_schreiber(QIODevice& ziel, const QPageSize& seite, const QString& titel,
                                          const Blatt& b);
// The check bar of a true-scale page, its left end at anfang (in 0.1 mm): 100 mm in steps of
// 10 mm, or in inches 4 in (101.6 mm) in steps of half an inch, its long ticks at 0, 50 and
// 100 mm or at each inch; kurz is a short tick's height. Returns the bar's length; the caller
// labels its ends, the right one with pruefbalken_text.
double pruefbalken_malen(QPainter& p, QPointF anfang, bool zoll, double kurz);
inline QString pruefbalken_text(bool zoll) { return zoll ? QStringLiteral("4 in") : QStringLiteral("100 mm"); }

// The page's size in 0.1 mm.
inline QSizeF seitengroesse(const QPageSize& seite) { return seite.size(QPageSize::Millimeter) * 10; }

}  // namespace diagramm
