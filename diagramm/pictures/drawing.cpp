#include "drawing.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEngine>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>

#include "diagramm/pictures/labels.h"
#include "diagramm/pictures/qtext.h"
#include "numtext/texts.h"

namespace diagramm {

QPointF punkt(QPointF c, double r, double phi) {
    return c + QPointF(r * std::sin(phi * grad), -r * std::cos(phi * grad));
}

bool pixel(const QPainter& p) { return p.paintEngine() != nullptr && p.paintEngine()->type() == QPaintEngine::Raster; }

void band_malen(QPainter& p, const QPolygonF& linie, double breite, const QColor& farbe) {
    if (linie.size() < 2) return;
    QPolygonF umriss;
    umriss.resize(2 * linie.size());
    const qsizetype n = linie.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF richtung = linie[std::min(i + 1, n - 1)] - linie[std::max<qsizetype>(i - 1, 0)];
        const double laenge = std::hypot(richtung.x(), richtung.y());
        const QPointF normale = laenge > 0 ? QPointF(-richtung.y(), richtung.x()) * (breite / 2 / laenge) : QPointF();
        umriss[i] = linie[i] + normale;
        umriss[2 * n - 1 - i] = linie[i] - normale;
    }
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(farbe);
    p.drawPolygon(umriss, Qt::WindingFill);
    p.restore();
}

QString winkel(const std::string& text) { return qtext(text) + QStringLiteral("°"); }

namespace {
constexpr std::array<std::array<const char*, 2>, 3> ereignisse = {
    {{QT_TRANSLATE_NOOP("Bild", "AÖ"), QT_TRANSLATE_NOOP("Bild", "AS")},
     {QT_TRANSLATE_NOOP("Bild", "ÜÖ"), QT_TRANSLATE_NOOP("Bild", "ÜS")},
     {QT_TRANSLATE_NOOP("Bild", "EÖ"), QT_TRANSLATE_NOOP("Bild", "ES")}}};
constexpr std::array<const char*, 3> kanaele = {QT_TRANSLATE_NOOP("Bild", "Auslass"),
                                                QT_TRANSLATE_NOOP("Bild", "Überströmer"),
                                                QT_TRANSLATE_NOOP("Bild", "Einlass")};
}  // namespace

QString ereignis(std::size_t kanal, bool oeffnet) {
    return QCoreApplication::translate("Bild", ereignisse[kanal][oeffnet ? 0 : 1]);
}

QString kanal_name(std::size_t kanal) { return QCoreApplication::translate("Bild", kanaele[kanal]); }

QString sprache_schluessel() {
    return numtext::sprache() == numtext::Sprache::deutsch ? QStringLiteral("de") : QStringLiteral("en");
}

void durchscheinend_fuellen(QPainter& p, const QPolygonF& form) {
    if (!pixel(p) || !p.transform().isIdentity()) {
        p.drawPolygon(form);
        return;
    }
    const double band = 48 / p.device()->devicePixelRatio();
    const QRectF rahmen = form.boundingRect();
    for (double oben = rahmen.top(); oben < rahmen.bottom(); oben += band) {
        p.save();
        p.setClipRect(QRectF(rahmen.left() - 1, oben, rahmen.width() + 2, band), Qt::IntersectClip);
        p.drawPolygon(form);
        p.restore();
    }
}

void winkel_gitter(QPainter& p, const QRectF& feld, double u) {
    p.setPen(QPen(QColor(215, 215, 215), 0.15 * u));
    for (int phi = 30; phi < 360; phi += 30) {
        const double x = feld.left() + phi / 360.0 * feld.width();
        p.drawLine(QPointF(x, feld.top()), QPointF(x, feld.bottom()));
    }
}

void winkel_zahlen(QPainter& p, const QRectF& feld, double u, const QFontMetricsF& m) {
    const int schritt_x = feld.width() / m.horizontalAdvance(QStringLiteral("360 ")) > 13 ? 30 : 60;
    for (int phi = 0; phi <= 360; phi += schritt_x)
        text_mittig(p, QPointF(feld.left() + phi / 360.0 * feld.width(), feld.bottom() + 0.6 * u + m.height() / 2),
                    QString::number(phi));
}

}  // namespace diagramm
