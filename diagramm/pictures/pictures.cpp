#include "pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "diagramm/pictures/glyph_line.h"

namespace diagramm {

namespace {

constexpr double grad = std::numbers::pi / 180;

// The point at the crank angle phi (°KW, clockwise from TDC at the top) and radius r about c.
QPointF punkt(QPointF c, double r, double phi) {
    return c + QPointF(r * std::sin(phi * grad), -r * std::cos(phi * grad));
}

// Whether the painter paints pixels (the window, a pixmap) rather than a vector file: there some
// things take a cheaper way to the same pixels.
bool pixel(const QPainter& p) { return p.paintEngine() != nullptr && p.paintEngine()->type() == QPaintEngine::Raster; }

bool glyph_runs_allowed = true;

// A line of text as a run of glyphs (see glyph_line.h), where the painter paints pixels at scale 1:
// PDF and SVG keep real, searchable text, and on a scaled screen drawText places some glyphs a
// sub-pixel apart from the run's positions, so it draws there.
std::optional<GlyphLine> glyphen(const QPainter& p, const QString& text) {
    const bool einfach = p.device() != nullptr && p.device()->devicePixelRatio() == 1;
    return glyph_runs_allowed && einfach && pixel(p) ? glyph_line(p.font(), text) : std::nullopt;
}

// The width of a text's longest line.
double breite(const QPainter& p, const QString& text) {
    double w = 0;
    const QFontMetricsF m(p.font());
    for (const QString& zeile : text.split(QLatin1Char('\n'))) {
        const auto g = glyphen(p, zeile);
        w = std::max(w, g ? g->width : m.horizontalAdvance(zeile));
    }
    return w;
}

// A line of text on its baseline from the point x.
void schreiben(QPainter& p, QPointF grundlinie, const QString& text) {
    if (const auto g = glyphen(p, text)) p.drawGlyphRun(grundlinie, g->run);
    else p.drawText(grundlinie, text);
}

// A line of text left in a box, centred in its height.
void schreiben_links(QPainter& p, const QRectF& kasten, const QString& text) {
    const QFontMetricsF m(p.font());
    if (const auto g = glyphen(p, text))
        p.drawGlyphRun(QPointF(kasten.left(), kasten.center().y() - m.height() / 2 + m.ascent()), g->run);
    else p.drawText(kasten, Qt::AlignLeft | Qt::AlignVCenter, text);
}

// A text centred on a point.
void text_mittig(QPainter& p, QPointF mitte, const QString& text) {
    const QFontMetricsF m(p.font());
    // A single line as glyphs; a text of several lines as drawText sets it.
    if (const auto z = glyphen(p, text); z && !text.contains(QLatin1Char('\n'))) {
        p.drawGlyphRun(QPointF(mitte.x() - z->width / 2, mitte.y() - m.height() / 2 + m.ascent()), z->run);
        return;
    }
    const QSizeF g(breite(p, text) + 2, m.height() * static_cast<double>(1 + text.count(QLatin1Char('\n'))));
    p.drawText(QRectF(mitte - QPointF(g.width() / 2, g.height() / 2), g), Qt::AlignCenter, text);
}

// A text whose box touches the point from the side away from the centre at the angle phi.
// The box of a text that text_aussen draws.
QRectF text_aussen_kasten(QPainter& p, QPointF an, double phi, const QString& text) {
    const QFontMetricsF m(p.font());
    const double w = breite(p, text) + 2;
    const double h = m.height() * static_cast<double>(1 + text.count(QLatin1Char('\n')));
    const double sx = std::sin(phi * grad), sy = -std::cos(phi * grad);
    // The box's centre pushed out along the direction until its edge meets the point.
    const double schub = std::min(std::abs(sx) > 1e-9 ? w / 2 / std::abs(sx) : 1e300,
                                  std::abs(sy) > 1e-9 ? h / 2 / std::abs(sy) : 1e300);
    const QPointF mitte = an + QPointF(sx * schub, sy * schub);
    return {mitte.x() - w / 2, mitte.y() - h / 2, w, h};
}

void text_aussen(QPainter& p, QPointF an, double phi, const QString& text) {
    text_mittig(p, text_aussen_kasten(p, an, phi, text).center(), text);
}

// A line through many points as the outline of its stroke, filled: Qt's stroker takes several
// times longer for a wide pen over hundreds of points, and the curve is smooth enough that the
// offset outline does not fold.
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

constexpr std::array<const char*, 3> kurz = {"A", "Ü", "E"};

// The two events of a port by their short names: "AÖ" opens, "AS" closes.
QString ereignis(std::size_t kanal, bool oeffnet) {
    return QString::fromUtf8(kurz[kanal]) + (oeffnet ? QStringLiteral("Ö") : QStringLiteral("S"));
}

// A shape in a colour with alpha. On the screen it is filled in bands of a few dozen pixel rows:
// Qt hands the blending of a larger fill in such a colour to its thread pool, and the hand-over
// costs the painting thread more than the blending of a band.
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

// The timing circle's fixed part: the crank circle with a tick every 10°, longer every 90°, the
// crank centre, TDC and the direction of rotation.
void kreis_grund(QPainter& p, QPointF c, double R, double u, const QColor& linie) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(linie, 0.35 * u));
    p.drawEllipse(c, R, R);
    for (int g = 0; g < 360; g += 10) p.drawLine(punkt(c, R, g), punkt(c, R - (g % 90 == 0 ? 3 : 1.5) * u, g));
    p.drawLine(c - QPointF(2 * u, 0), c + QPointF(2 * u, 0));
    p.drawLine(c - QPointF(0, 2 * u), c + QPointF(0, 2 * u));

    // TDC, and the direction of rotation beside it.
    schrift(p, 4 * u, true);
    p.setPen(linie);
    text_aussen(p, punkt(c, R + 1.5 * u, 0), 0, QStringLiteral("OT"));
    p.setPen(QPen(linie, 0.35 * u));
    p.drawLine(c, punkt(c, R, 0));
    {
        const double rd = R + 7 * u;
        QPainterPath bogen;
        bogen.arcMoveTo(QRectF(c.x() - rd, c.y() - rd, 2 * rd, 2 * rd), 90 - 22);
        bogen.arcTo(QRectF(c.x() - rd, c.y() - rd, 2 * rd, 2 * rd), 90 - 22, -26);
        p.drawPath(bogen);
        const QPointF spitze = punkt(c, rd, 50);
        const QPointF tangente(std::cos(50 * grad), std::sin(50 * grad));
        const QPointF normale(std::sin(50 * grad), -std::cos(50 * grad));
        QPolygonF pfeil{spitze + tangente * (2.2 * u), spitze - tangente * 0.2 * u + normale * (1.6 * u),
                        spitze - tangente * 0.2 * u - normale * (1.6 * u)};
        p.setBrush(linie);
        p.drawPolygon(pfeil);
        p.setBrush(Qt::NoBrush);
        schrift(p, 3 * u);
        text_aussen(p, punkt(c, rd + 3 * u, 36), 36, QStringLiteral("Drehrichtung"));
    }
}

}  // namespace

void allow_glyph_runs(bool ja) { glyph_runs_allowed = ja; }

void schrift(QPainter& p, double hoehe, bool fett) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(hoehe))));
    f.setBold(fett);
    p.setFont(f);
}

QString qtext(std::string_view text) {
    const auto anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos) return {};
    text.remove_prefix(anfang);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor kanal_farbe(std::size_t kanal) {
    static const QColor farben[] = {QColor(200, 40, 30), QColor(20, 140, 60), QColor(30, 90, 200)};
    return farben[kanal];
}

// The circle's ground is drawn from the rectangle and whether the engine can be drawn (its
// colour): the key is that.
QString steuerkreis_grund(const Auswertung& a) { return a.triebwerk ? QStringLiteral("1") : QStringLiteral("0"); }

void steuerkreis_malen(QPainter& p, const QRectF& r, const Auswertung& a, calc::Separators sep, Layer layer) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A little room beyond the exhaust's labels at the sides, also where the picture is narrower
    // than tall.
    const double s = std::min(r.width(), r.height()) * 0.96;
    const double u = s / 100;
    const QPointF c = r.center();
    const double R = 31 * u;
    const bool gezeichnet = a.triebwerk.has_value();
    const QColor linie = gezeichnet ? QColor(Qt::black) : grau();

    if (has(layer, Layer::ground)) kreis_grund(p, c, R, u, linie);
    if (!has(layer, Layer::figures)) {
        p.restore();
        return;
    }
    p.setBrush(Qt::NoBrush);

    // BDC: the true one with the offset, and 180° where it differs.
    if (a.ut) {
        const double ut = *a.ut;
        if (std::abs(ut - 180) > 1e-9) {
            p.setPen(QPen(grau(), 0.3 * u, Qt::DashLine));
            p.drawLine(c, punkt(c, R, 180));
        }
        p.setPen(QPen(linie, 0.45 * u));
        p.drawLine(c, punkt(c, R, ut));
        schrift(p, 3.2 * u, true);
        p.setPen(linie);
        QString text = QStringLiteral("UT ") + winkel(a.ut_text);
        if (std::abs(ut - 180) > 1e-9)
            text += QStringLiteral("\n") + QString::fromUtf8(ut > 180 ? "+" : "") +
                    winkel(calc::zahl_schreiben(ut - 180, calc::Muster::f5_2, sep)) +
                    QStringLiteral(" durch Schränkung");
        text_aussen(p, punkt(c, R + 1.5 * u, ut), ut, text);
    } else {
        schrift(p, 3.2 * u, true);
        p.setPen(grau());
        text_aussen(p, punkt(c, R + 1.5 * u, 180), 180, QStringLiteral("UT"));
    }

    // The ports: exhaust outermost, labels outside; transfer and intake inside, labels inward.
    const double radien[] = {R - 3.5 * u, R - 8 * u, R - 8 * u};
    for (std::size_t k = 0; k < 3; ++k) {
        if (!a.kanaele[k]) continue;
        const Kanalbild& b = *a.kanaele[k];
        const double rk = radien[k];
        const QRectF kreis(c.x() - rk, c.y() - rk, 2 * rk, 2 * rk);
        QPainterPath bogen;
        bogen.arcMoveTo(kreis, 90 - b.zeit.oeffnet);
        bogen.arcTo(kreis, 90 - b.zeit.oeffnet, -b.zeit.dauer);
        p.setPen(QPen(kanal_farbe(k), 2.2 * u, Qt::SolidLine, Qt::FlatCap));
        p.drawPath(bogen);
        p.setPen(QPen(kanal_farbe(k), 0.35 * u));
        schrift(p, 3 * u);
        const QString texte[] = {ereignis(k, true) + QStringLiteral(" ") + winkel(b.text.oeffnet),
                                 ereignis(k, false) + QStringLiteral(" ") + winkel(b.text.schliesst)};
        // Where the two labels would overlap (a port open only briefly, or nearly all the turn),
        // each is moved away from the other along the circle, a degree at a time, until they are
        // apart; their lines stay at the events.
        const double r_text = k == 0 ? R + 2 * u : rk - 3.5 * u;
        const double aussen = k == 0 ? 0 : 180;  // the direction the text lies in from its point
        const double vor = std::fmod(b.zeit.schliesst - b.zeit.oeffnet + 720, 360);  // opening to closing
        const double richtung = vor <= 180 ? 1 : -1;  // the short way from the opening to the closing
        double an[] = {b.zeit.oeffnet, b.zeit.schliesst};
        const auto kasten = [&](std::size_t e) {
            return text_aussen_kasten(p, punkt(c, r_text, an[e]), an[e] + aussen, texte[e]);
        };
        for (int weiter = 1; weiter <= 90 && kasten(0).adjusted(-u, 0, u, 0).intersects(kasten(1)); ++weiter) {
            an[0] = b.zeit.oeffnet - richtung * weiter;
            an[1] = b.zeit.schliesst + richtung * weiter;
        }
        for (std::size_t e = 0; e < 2; ++e) {
            const double phi = e == 0 ? b.zeit.oeffnet : b.zeit.schliesst;
            if (k == 0) {
                p.drawLine(punkt(c, rk - 1.5 * u, phi), punkt(c, R + 1.5 * u, phi));
                text_aussen(p, punkt(c, R + 2 * u, an[e]), an[e], texte[e]);
            } else {
                p.drawLine(punkt(c, rk + 1.5 * u, phi), punkt(c, rk - 3 * u, phi));
                text_aussen(p, punkt(c, rk - 3.5 * u, an[e]), an[e] + 180, texte[e]);
            }
        }
    }

    // The ignition point before TDC.
    if (a.zuendwinkel && gezeichnet) {
        const double phi = 360 - *a.zuendwinkel;
        p.setPen(QPen(linie, 0.35 * u));
        p.setBrush(linie);
        const QPointF an = punkt(c, R, phi);
        p.drawPolygon(QPolygonF{an, punkt(c, R + 3 * u, phi - 2.2), punkt(c, R + 3 * u, phi + 2.2)});
        p.setBrush(Qt::NoBrush);
        schrift(p, 3 * u);
        p.setPen(linie);
        // Pushed aside from TDC's label where the angle is small.
        text_aussen(p, punkt(c, R + 3.5 * u, phi), std::min(phi, 285.0),
                    QStringLiteral("ZZP ") + winkel(calc::zahl_schreiben(*a.zuendwinkel, calc::Muster::f5_2, sep)) +
                        QStringLiteral(" v. OT"));
    }

    // The legend in the lower left corner: the ports with their durations.
    schrift(p, 2.8 * u);
    const QFontMetricsF m(p.font());
    double y = r.bottom() - 3 * m.height() - u;
    for (std::size_t k = 0; k < 3; ++k, y += m.height()) {
        const QColor farbe = a.kanaele[k] ? kanal_farbe(k) : grau();
        p.setPen(QPen(farbe, 1.6 * u, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(r.left() + u, y + m.height() / 2), QPointF(r.left() + 5 * u, y + m.height() / 2));
        p.setPen(a.kanaele[k] ? QColor(Qt::black) : grau());
        QString text = QString::fromUtf8(kanal_namen[k].data(), static_cast<qsizetype>(kanal_namen[k].size()));
        if (a.kanaele[k]) text += QStringLiteral(" ") + winkel(a.kanaele[k]->text.dauer);
        schreiben(p, QPointF(r.left() + 6.5 * u, y + m.ascent()), text);
    }
    p.restore();
}

namespace {

// The travel plot's vertical scale: the stroke rounded up to whole steps of the grid.
struct Skala {
    bool gezeichnet;
    double raster;  // ziffer · 10^zehner mm
    int ziffer;     // 1, 2 or 5
    int zehner;
    double y_max;
    int schritte;  // the whole steps of the grid up to y_max
};

// The most steps of the grid: so many lines and labels at most, whatever the stroke.
constexpr double raster_schritte = 20;

// 2 or 5 mm for the strokes of small engines; beyond, the least of 1, 2 and 5 times a power of
// ten (10 at least) that leaves at most raster_schritte steps.
void raster_setzen(Skala& k, double hub) {
    if (hub <= 80) {
        k.ziffer = hub <= 30 ? 2 : 5;
        k.zehner = 0;
    } else {
        k.ziffer = 1;
        k.zehner = std::max(1, static_cast<int>(std::floor(std::log10(hub / raster_schritte))));
        for (int n = 0; n < 3 && hub / (k.ziffer * std::pow(10.0, k.zehner)) > raster_schritte; ++n) {
            if (k.ziffer == 5) ++k.zehner;
            k.ziffer = k.ziffer == 1 ? 2 : k.ziffer == 2 ? 5 : 1;
        }
    }
    k.raster = k.ziffer * std::pow(10.0, k.zehner);
}

Skala kolbenweg_skala(const Auswertung& a) {
    Skala k{};
    k.gezeichnet = a.triebwerk.has_value() && a.weg.size() >= 2;
    const double hub = k.gezeichnet ? a.h_eff : 50;
    raster_setzen(k, hub);
    k.y_max = std::max(k.raster, std::ceil(hub / k.raster) * k.raster);
    // Near the largest double the last whole step would pass it: the scale ends at the stroke.
    if (!std::isfinite(k.y_max)) k.y_max = hub;
    k.schritte = static_cast<int>(std::floor(k.y_max / k.raster + 1e-9));
    return k;
}

// A power of ten as "10" with the exponent's digits raised: "10⁵".
QString zehnerpotenz(int exponent) {
    static const char16_t hoch[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString text = QStringLiteral("10");
    for (const QChar c : QString::number(exponent)) text += QChar(hoch[c.digitValue()]);
    return text;
}

}  // namespace

namespace {

// The crank angle's axis of a plot over 0 to 360 °KW in feld: the grid's lines every 30° in grey,
// drawn before the frame, and the numbers below it (every 30° where they have room, else every
// 60°) in the pen of the frame, drawn after it.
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

}  // namespace

// The ground is drawn from the scale alone (and the rectangle, which the kept ground's owner
// keys): every member of it is in the key, and a member added to Skala does not compile here
// until it is.
QString kolbenweg_grund(const Auswertung& a) {
    const auto [gezeichnet, raster, ziffer, zehner, y_max, schritte] = kolbenweg_skala(a);
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(int{gezeichnet})
        .arg(QString::number(raster, 'g', 17))
        .arg(ziffer)
        .arg(zehner)
        .arg(QString::number(y_max, 'g', 17))
        .arg(schritte);
}

void kolbenweg_malen(QPainter& p, const QRectF& r, const Auswertung& a, calc::Separators sep, Layer layer) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double u = std::min(r.width(), 1.8 * r.height()) / 100;
    const QRectF feld = r.adjusted(8 * u, 5 * u, -3 * u, -7 * u);
    const auto [gezeichnet, raster, ziffer, zehner, y_max, schritte] = kolbenweg_skala(a);
    const QColor linie = gezeichnet ? QColor(Qt::black) : grau();
    const auto x = [&](double phi) { return feld.left() + phi / 360 * feld.width(); };
    const auto y = [&](double s) { return feld.top() + s / y_max * feld.height(); };

    schrift(p, 2.6 * u);
    const QFontMetricsF m(p.font());
    if (has(layer, Layer::ground)) {
        // Grid and axes.
        winkel_gitter(p, feld, u);
        // Counted in whole steps: a sum of steps would stop growing where the step falls below the
        // numbers' precision.
        for (int i = 1; i <= schritte && i * raster < y_max; ++i)
            p.drawLine(QPointF(feld.left(), y(i * raster)), QPointF(feld.right(), y(i * raster)));
        p.setPen(QPen(linie, 0.25 * u));
        p.setBrush(Qt::NoBrush);
        p.drawRect(feld);
        p.setPen(linie);
        winkel_zahlen(p, feld, u, m);
        // From five digits on, the labels count in the grid's power of ten, which the axis names.
        const bool in_zehnern = y_max >= 10000;
        for (int i = 0; i <= schritte; ++i) {
            const double s = i * raster;
            const QString zahl = in_zehnern ? QString::number(i * ziffer) : QString::number(s);
            p.drawText(QRectF(r.left(), y(s) - m.height() / 2, feld.left() - r.left() - u, m.height()),
                       Qt::AlignRight | Qt::AlignVCenter, zahl);
        }
        p.drawText(QRectF(feld.left(), feld.bottom() + 0.6 * u + m.height(), feld.width(), m.height()), Qt::AlignCenter,
                   QStringLiteral("Kurbelwinkel nach OT (°KW)"));
        p.drawText(QRectF(r.left(), r.top(), r.width(), 4.5 * u), Qt::AlignLeft | Qt::AlignVCenter,
                   in_zehnern ? QStringLiteral("Kolbenweg unter OT (%1 mm)").arg(zehnerpotenz(zehner))
                              : QStringLiteral("Kolbenweg unter OT (mm)"));
    }

    if (gezeichnet && has(layer, Layer::figures)) {
        // The samples drawn: neighbours at least 0.8 u apart across the plot, where a chord
        // strays from the smooth curve by far less than a line's width; the first and last ones,
        // and the first of every 4° of the dashes, always.
        std::vector<calc::GradZeile> weg;
        weg.reserve(a.weg.size());
        for (std::size_t i = 0; i < a.weg.size(); ++i) {
            const calc::GradZeile& z = a.weg[i];
            if (i == 0 || i + 1 == a.weg.size() || x(z.winkel) - x(weg.back().winkel) >= 0.8 * u ||
                std::floor(z.winkel / 4) != std::floor(weg.back().winkel / 4))
                weg.push_back(z);
        }
        QPolygonF mit, ohne;
        mit.reserve(static_cast<qsizetype>(weg.size()));
        ohne.reserve(static_cast<qsizetype>(weg.size()));
        for (const calc::GradZeile& z : weg) {
            mit << QPointF(x(z.winkel), y(z.s_e));
            ohne << QPointF(x(z.winkel), y(z.s_0));
        }
        p.save();
        // Whole pixels: a clip with fractional edges is a mask in the raster engine, slower to fill.
        p.setClipRect(feld.toAlignedRect());
        for (std::size_t k = 0; k < 3; ++k) {
            if (!a.kanten[k] || std::isnan(*a.kanten[k])) continue;
            const double kante = *a.kanten[k];
            // An edge far outside the plot is drawn just outside it, where the clip hides it, rather
            // than at a coordinate no painter can take.
            const double ky = y(std::clamp(kante, -y_max, 2 * y_max));
            // Where the port is open: the exhaust and transfer while the crown is below their
            // edge, the intake while the skirt is above its edge; each span between the edge's
            // line and the curve, cut where the curve crosses the line.
            if (a.kanaele[k]) {
                QColor flaeche = kanal_farbe(k);
                flaeche.setAlpha(70);
                p.setPen(Qt::NoPen);
                p.setBrush(flaeche);
                // Without antialiasing: the curve and the edge's line are drawn over the span's
                // borders, and a plain fill costs a fraction of a smoothed one.
                p.setRenderHint(QPainter::Antialiasing, false);
                const auto offen = [&](double s) { return k < 2 ? s >= kante : s <= kante; };
                QPolygonF stueck;
                for (std::size_t i = 0; i < weg.size(); ++i) {
                    const calc::GradZeile& z = weg[i];
                    if (offen(z.s_e)) {
                        if (stueck.isEmpty()) {
                            // Where the curve crosses the line between this sample and the last.
                            double phi = z.winkel;
                            if (i > 0) {
                                const calc::GradZeile& v = weg[i - 1];
                                phi = v.winkel + (z.winkel - v.winkel) * (kante - v.s_e) / (z.s_e - v.s_e);
                            }
                            stueck << QPointF(x(phi), ky);
                        }
                        stueck << QPointF(x(z.winkel), y(z.s_e));
                    }
                    const bool ende = i + 1 == weg.size() || !offen(weg[i + 1].s_e);
                    if (!stueck.isEmpty() && ende) {
                        double phi = z.winkel;
                        if (i + 1 < weg.size()) {
                            const calc::GradZeile& n = weg[i + 1];
                            phi = z.winkel + (n.winkel - z.winkel) * (kante - z.s_e) / (n.s_e - z.s_e);
                        }
                        stueck << QPointF(x(phi), ky);
                        durchscheinend_fuellen(p, stueck);
                        stueck.clear();
                    }
                }
                p.setBrush(Qt::NoBrush);
                p.setRenderHint(QPainter::Antialiasing);
            }
            p.setPen(QPen(a.kanaele[k] ? kanal_farbe(k) : grau(), 0.35 * u));
            p.drawLine(QPointF(feld.left(), ky), QPointF(feld.right(), ky));
        }
        p.restore();
        for (std::size_t k = 0; k < 3; ++k) {
            if (!a.kanten[k] || *a.kanten[k] < 0 || *a.kanten[k] > y_max) continue;
            p.setPen(a.kanaele[k] ? kanal_farbe(k) : grau());
            schrift(p, 2.4 * u);
            const QString text =
                QString::fromUtf8(kanal_namen[k].data(), static_cast<qsizetype>(kanal_namen[k].size())) +
                QStringLiteral(" ") + qtext(calc::zahl_schreiben(*a.kanten[k], calc::Muster::f5_2, sep)) +
                (k == 2 ? QStringLiteral(" mm (Kolbenunterkante)") : QStringLiteral(" mm"));
            const double ky = y(*a.kanten[k]);
            // Beside the curve's far end, above the line for the crown's edges, below for the skirt's.
            schreiben_links(p, QRectF(x(4), k == 2 ? ky : ky - 3.2 * u, 90 * u, 3.2 * u), text);
        }
        // Dashed by hand, every other 4° drawn: Qt's dash stroker costs more than the rest of the
        // plot together.
        QPolygonF strich;
        for (qsizetype i = 0; i < ohne.size(); ++i) {
            if (static_cast<int>(weg[static_cast<std::size_t>(i)].winkel / 4) % 2 == 0) {
                strich << ohne[i];
            } else if (!strich.isEmpty()) {
                strich << ohne[i];
                band_malen(p, strich, 0.3 * u, grau());
                strich.clear();
            }
        }
        band_malen(p, strich, 0.3 * u, grau());
        band_malen(p, mit, 0.45 * u, Qt::black);
        if (a.ut) {
            p.setPen(QPen(Qt::black, 0.2 * u, Qt::DotLine));
            p.drawLine(QPointF(x(*a.ut), feld.top()), QPointF(x(*a.ut), feld.bottom()));
        }
        // Legend at the top, between the two TDC ends of the curve.
        schrift(p, 2.6 * u);
        const double ly = feld.top() + 2.5 * u;
        const double lx = x(140);
        p.setPen(QPen(Qt::black, 0.45 * u));
        p.drawLine(QPointF(lx, ly), QPointF(lx + 6 * u, ly));
        p.setPen(Qt::black);
        schreiben(p, QPointF(lx + 7 * u, ly + m.ascent() / 2.5), QStringLiteral("mit Schränkung"));
        p.setPen(QPen(grau(), 0.3 * u, Qt::DashLine));
        p.drawLine(QPointF(lx, ly + 3.5 * u), QPointF(lx + 6 * u, ly + 3.5 * u));
        p.setPen(Qt::black);
        schreiben(p, QPointF(lx + 7 * u, ly + 3.5 * u + m.ascent() / 2.5), QStringLiteral("ohne Schränkung"));
    }
    p.restore();
}

namespace {

// A circle of radius r about c as a polygon of 2880 sides rather than Bézier curves: within
// 0.0001 mm of the true circle at every size of the wheel.
void kreis_genau(QPainter& p, QPointF c, double r) {
    QPolygonF kreis;
    kreis.reserve(2881);
    for (int i = 0; i <= 2880; ++i) kreis << punkt(c, r, i * 0.125);
    p.drawPolyline(kreis);
}

// The angle for a text beside the wheel's marks: from the preferred one outwards by whole degrees
// within [von, bis], the first whose span of ±halb degrees keeps clear of the angles taken, else
// the one that keeps farthest from them.
double freier_winkel(const std::vector<double>& belegt, double bevorzugt, double von, double bis, double halb) {
    double bester = bevorzugt, abstand_max = -1e300;
    const int n = static_cast<int>(bis - von);
    for (int i = 0; i <= 2 * n; ++i) {
        const double phi = bevorzugt + (i % 2 == 0 ? i / 2 : -(i + 1) / 2);
        if (phi < von || phi > bis) continue;
        double abstand = 1e300;
        for (const double b : belegt) abstand = std::min(abstand, std::abs(std::remainder(phi - b, 360.0)) - halb);
        if (abstand >= 0) return phi;
        if (abstand > abstand_max) {
            abstand_max = abstand;
            bester = phi;
        }
    }
    return bester;
}

}  // namespace

void gradscheibe_malen(QPainter& p, QPointF c, const Gradscheibenoptionen& o, const Auswertung& a,
                       calc::Separators sep) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double R = o.durchmesser_mm * 5;  // 0.1 mm
    const double innen = R - gradscheibe_strich / 2;
    const double loch = std::clamp(o.mittelloch_mm, 0.0, mittelloch_max_mm(o.durchmesser_mm)) * 5;
    const bool beidseitig = o.zaehlung == Zaehlung::beidseitig;
    // Crank angles on the sheet: clockwise, or counter-clockwise where mirrored.
    const double s = o.gespiegelt ? -1 : 1;
    const auto an = [&](double r, double phi) { return punkt(c, r, s * phi); };
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, gradscheibe_strich));
    kreis_genau(p, c, R);

    // Ticks inside the circle: every 1°, longer every 5° and 10°; numbers every 10°, from 0 to 360
    // or from 0 at TDC to 180 each way.
    const double zahl_hoehe = std::clamp(o.durchmesser_mm * 0.22, 22.0, 40.0);
    for (int g = 0; g < 360; ++g) {
        const double laenge = g % 10 == 0 ? 70 : g % 5 == 0 ? 45 : 25;
        p.setPen(QPen(Qt::black, g % 5 == 0 ? 2.0 : 1.2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(an(innen, g), an(innen - laenge, g));
    }
    schrift(p, zahl_hoehe);
    p.setPen(Qt::black);
    for (int g = 0; g < 360; g += 10) {
        p.save();
        p.translate(an(innen - 70 - zahl_hoehe * 0.75, g));
        p.rotate(s * g);
        text_mittig(p, QPointF(0, 0), QString::number(beidseitig && g > 180 ? 360 - g : g));
        p.restore();
    }

    // The pointer marks at TDC and BDC: a wedge over the tick, its tip at the rim.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const auto zeiger = [&](double phi) {
        const double basis = innen - 70, breite = zahl_hoehe * 0.3 / basis / grad;
        p.drawPolygon(QPolygonF{an(innen, phi), an(basis, phi - breite), an(basis, phi + breite)});
    };
    zeiger(0);
    if (a.ut) zeiger(*a.ut);
    p.setBrush(Qt::NoBrush);

    // The marks: a radial line from the numbers inward, labelled along it; the port events, where
    // asked, as short ticks over the scale with their labels inside the numbers.
    struct Marke {
        double phi;
        QString text;
        QColor farbe;
        double r_ende;
        bool am_rand;
    };
    std::vector<Marke> marken;
    const double r_marke = innen - 70 - zahl_hoehe * 1.6;
    // Clear of the centre hole.
    const auto ende = [&](double anteil) { return std::max(anteil * R, loch + 60); };
    marken.push_back({0, QStringLiteral("OT"), Qt::black, ende(0.25), false});
    if (a.ut) marken.push_back({*a.ut, QStringLiteral("UT ") + winkel(a.ut_text), Qt::black, ende(0.25), false});
    // An event's angle as the scale reads it: after TDC, or before it on the far side of a wheel
    // numbered both ways.
    const auto ereignis_winkel = [&](double phi, const std::string& text) {
        if (!beidseitig) return winkel(text);
        if (phi <= 180) return winkel(text) + QStringLiteral(" n. OT");
        return winkel(calc::zahl_schreiben(360 - phi, calc::Muster::f5_3, sep)) + QStringLiteral(" v. OT");
    };
    for (std::size_t k = 0; k < 3; ++k) {
        if (!a.kanaele[k]) continue;
        const Kanalbild& b = *a.kanaele[k];
        marken.push_back({b.zeit.oeffnet,
                          ereignis(k, true) + QStringLiteral(" ") + ereignis_winkel(b.zeit.oeffnet, b.text.oeffnet),
                          kanal_farbe(k), ende(0.3), o.steuerzeiten_am_rand});
        marken.push_back(
            {b.zeit.schliesst,
             ereignis(k, false) + QStringLiteral(" ") + ereignis_winkel(b.zeit.schliesst, b.text.schliesst),
             kanal_farbe(k), ende(0.3), o.steuerzeiten_am_rand});
    }
    if (a.zuendwinkel && a.triebwerk)
        marken.push_back({360 - *a.zuendwinkel,
                          QStringLiteral("ZZP ") +
                              winkel(calc::zahl_schreiben(*a.zuendwinkel, calc::Muster::f5_2, sep)) +
                              QStringLiteral(" v. OT"),
                          Qt::black, ende(0.3), false});
    const double marke_hoehe = zahl_hoehe * 0.9;
    schrift(p, marke_hoehe, true);
    const QFontMetricsF fm(p.font());
    for (const Marke& mk : marken) {
        p.setPen(QPen(mk.farbe, mk.am_rand ? 4.0 : 3.0, Qt::SolidLine, Qt::FlatCap));
        // A tick from the rim over the scale, its label from the numbers inward; or a line from the
        // numbers inward with its label beside it.
        const double w = fm.horizontalAdvance(mk.text) + marke_hoehe;
        const double r_aussen = r_marke, r_innen = mk.am_rand ? r_marke - w : mk.r_ende;
        if (mk.am_rand) {
            p.drawLine(an(innen, mk.phi), an(innen - 80, mk.phi));
            // A hairline past the numbers to the label.
            p.setPen(QPen(mk.farbe, 1.0, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(an(innen - 80, mk.phi), an(r_marke, mk.phi));
        } else {
            p.drawLine(an(r_marke, mk.phi), an(mk.r_ende, mk.phi));
        }
        p.setPen(mk.farbe);
        // Along the line, reading from the centre outwards on the right half and inwards on the left.
        p.save();
        p.translate(an((r_aussen + r_innen) / 2, mk.phi));
        const double phi = std::fmod(s * mk.phi + 720, 360);
        const bool rechts = phi < 180;
        p.rotate(rechts ? phi - 90 : phi + 90);
        const double y = mk.am_rand ? -fm.height() / 2 : -fm.height() - 4;
        p.drawText(QRectF(-(r_aussen - r_innen) / 2, y, r_aussen - r_innen, fm.height()),
                   Qt::AlignCenter | Qt::TextDontClip, mk.text);
        p.restore();
    }

    // Inside the numbers, clear of the marks: "n. OT" and "v. OT" on their halves of a wheel
    // numbered both ways, and the arrow of the direction of rotation.
    std::vector<double> belegt;
    for (const Marke& mk : marken) belegt.push_back(mk.phi);
    const double r_text = r_marke - zahl_hoehe * 0.8;
    const double luft = (marke_hoehe + 8) / r_text / grad;  // a mark's label beside its line, in degrees
    schrift(p, zahl_hoehe, true);
    const QFontMetricsF zm(p.font());
    // A text at the crank angle phi across the radius, upright on the upper half of the sheet.
    const auto quer = [&](double r, double phi, const QString& text) {
        p.save();
        p.translate(an(r, phi));
        const double blatt = std::fmod(s * phi + 720, 360);
        p.rotate(blatt > 90 && blatt < 270 ? blatt + 180 : blatt);
        text_mittig(p, QPointF(0, 0), text);
        p.restore();
    };
    const auto halbe_breite = [&](const QString& text, double r) { return zm.horizontalAdvance(text) / 2 / r / grad; };
    p.setPen(Qt::black);
    if (beidseitig) {
        for (const bool nach : {true, false}) {
            const QString text = nach ? QStringLiteral("n. OT") : QStringLiteral("v. OT");
            const double halb = halbe_breite(text, r_text) + luft;
            const double phi =
                nach ? freier_winkel(belegt, 30, 10, 170, halb) : freier_winkel(belegt, 330, 190, 350, halb);
            quer(r_text, phi, text);
            belegt.push_back(phi - halb + luft);
            belegt.push_back(phi + halb - luft);
        }
    }
    if (o.drehpfeil) {
        const QString text = QStringLiteral("Drehrichtung");
        const double r_pfeil = r_text - zahl_hoehe * 0.4;
        const double halb = halbe_breite(text, r_pfeil) + luft;
        const double mitte = freier_winkel(belegt, 60, 10, 170, halb);
        const double bogen = halb - luft;
        QPolygonF linie;
        for (double phi = mitte - bogen; phi < mitte + bogen; phi += 0.5) linie << an(r_pfeil, phi);
        p.setPen(QPen(Qt::black, 3.0, Qt::SolidLine, Qt::FlatCap));
        p.drawPolyline(linie);
        // The head at the end the crank turns towards.
        const double spitze = 1.1 * zahl_hoehe / r_pfeil / grad;
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF{an(r_pfeil, mitte + bogen + spitze), an(r_pfeil + 0.45 * zahl_hoehe, mitte + bogen),
                                an(r_pfeil - 0.45 * zahl_hoehe, mitte + bogen)});
        p.setBrush(Qt::NoBrush);
        p.setPen(Qt::black);
        schrift(p, zahl_hoehe * 0.8);
        quer(r_pfeil - zahl_hoehe * 1.1, mitte, text);
    }

    // The centre cross, reaching beyond the hole, and the hole as a cut line.
    const double kreuz = std::max(100.0, loch + 50);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(c - QPointF(kreuz, 0), c + QPointF(kreuz, 0));
    p.drawLine(c - QPointF(0, kreuz), c + QPointF(0, kreuz));
    p.drawEllipse(c, 20, 20);
    if (loch > 0) {
        p.setPen(QPen(Qt::black, gradscheibe_strich));
        kreis_genau(p, c, loch);
    }
    p.restore();
}

namespace {

// The open-area plot's frame in the picture r, its letters' unit u, and its legend: each port
// kind computed, in its colour, at the top of the frame.
struct Flaechenrahmen {
    double u;
    QRectF feld;
};

Flaechenrahmen flaechen_rahmen(const QRectF& r) {
    // Flatter than the travel plot, below the tab's tables: its letters from a wider ratio.
    const double u = std::min(r.width(), 2.4 * r.height()) / 100;
    return {u, r.adjusted(9 * u, 5 * u, -3 * u, -7 * u)};
}

std::vector<std::pair<std::size_t, QString>> legenden_texte(const Auswertung& a) {
    std::vector<std::pair<std::size_t, QString>> texte;
    for (std::size_t kanal = 0; kanal < 3; ++kanal) {
        const Kennzahl aa = kanal == 0   ? Kennzahl::auslass_winkelflaeche
                            : kanal == 1 ? Kennzahl::ueberstroemer_winkelflaeche
                                         : Kennzahl::einlass_winkelflaeche;
        if (!a.werte[static_cast<std::size_t>(aa)]) continue;
        texte.emplace_back(kanal, QStringLiteral("%1 %2 mm²·°")
                                      .arg(QString::fromUtf8(kanal_namen[kanal].data(),
                                                             static_cast<qsizetype>(kanal_namen[kanal].size())),
                                           qtext(a.text(aa))));
    }
    // The blowdown, shaded in the exhaust's colour, last.
    if (a.werte[static_cast<std::size_t>(Kennzahl::vorauslass_winkelflaeche)])
        texte.emplace_back(0, QStringLiteral("Vorauslass (getönt) %1 mm²·°")
                                  .arg(qtext(a.text(Kennzahl::vorauslass_winkelflaeche))));
    return texte;
}

// The scale of the open areas: a grid of 1, 2 or 5 times a power of ten (mm²), at most eight
// steps; 100 mm² where none is computed. The legend goes to the right, the left or the middle
// of the frame's top, wherever the curves beneath it stay lowest, and the scale reaches high
// enough that they stay below it there.
struct Flaechenskala {
    bool gezeichnet;
    double raster;
    int schritte;
    double legende_links;  // the legend's left edge, in the frame's widths from its left
};

Flaechenskala flaechen_skala(const Auswertung& a, const QRectF& r) {
    const auto groesste_zwischen = [&](double von, double bis) {
        double g = 0;
        for (const calc::OffeneFlaeche& f : a.flaechen)
            if (f.winkel >= von && f.winkel <= bis)
                for (const auto& w : {f.auslass, f.ueberstroemer, f.einlass})
                    if (w && std::isfinite(*w)) g = std::max(g, *w);
        return g;
    };
    const double groesste = groesste_zwischen(-1, 361);
    const Flaechenrahmen rahmen = flaechen_rahmen(r);
    const double u = rahmen.u;
    const auto texte = legenden_texte(a);
    QFont schrift_legende(QStringLiteral("Arial"));
    schrift_legende.setPixelSize(std::max(1, static_cast<int>(std::lround(2.4 * u))));
    const QFontMetricsF m(schrift_legende);
    double breite = 0;
    for (const auto& t : texte) breite = std::max(breite, m.horizontalAdvance(t.second));
    const double w = rahmen.feld.width();
    // Left, right or middle: the span of crank angle under the legend, with a unit's room.
    double links = (w - u - breite) / w;
    double darunter = groesste;
    if (!texte.empty() && w > 0 && breite + 2 * u < w) {
        for (const double lage : {(w - u - breite) / w, u / w, (w - breite) / 2 / w}) {
            const double unter = groesste_zwischen(lage * 360 - 360 * u / w, (lage + (breite + u) / w) * 360);
            if (unter < darunter) {
                darunter = unter;
                links = lage;
            }
        }
    }
    const double hoehe = rahmen.feld.height();
    const double legende = texte.empty() ? 0 : 0.8 * u + 3.4 * u * static_cast<double>(texte.size()) + 0.6 * u;
    const double frei = hoehe > 0 ? std::clamp(1 - legende / hoehe, 0.5, 1.0) : 1.0;
    const double bedarf = std::max(groesste, darunter / frei);
    Flaechenskala k{groesste > 0, 0, 0, links};
    const double hoechste = k.gezeichnet ? bedarf : 100;
    const double zehner = std::pow(10.0, std::floor(std::log10(hoechste / 8)));
    k.raster = zehner;
    for (const double ziffer : {1.0, 2.0, 5.0, 10.0})
        if (hoechste / (ziffer * zehner) <= 8) {
            k.raster = ziffer * zehner;
            break;
        }
    k.schritte = std::max(1, static_cast<int>(std::ceil(hoechste / k.raster - 1e-9)));
    return k;
}

}  // namespace

QString flaechen_grund(const Auswertung& a, const QRectF& r) {
    const Flaechenskala k = flaechen_skala(a, r);
    return QStringLiteral("%1 %2 %3").arg(int{k.gezeichnet}).arg(QString::number(k.raster, 'g', 17)).arg(k.schritte);
}

void flaechen_malen(QPainter& p, const QRectF& r, const Auswertung& a, calc::Separators sep, Layer layer) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const Flaechenrahmen rahmen = flaechen_rahmen(r);
    const double u = rahmen.u;
    const QRectF feld = rahmen.feld;
    const Flaechenskala k = flaechen_skala(a, r);
    const double y_max = k.raster * k.schritte;
    const QColor linie = k.gezeichnet ? QColor(Qt::black) : grau();
    const auto x = [&](double phi) { return feld.left() + phi / 360 * feld.width(); };
    const auto y = [&](double f) { return feld.bottom() - f / y_max * feld.height(); };

    schrift(p, 2.6 * u);
    const QFontMetricsF m(p.font());
    if (has(layer, Layer::ground)) {
        winkel_gitter(p, feld, u);
        for (int i = 1; i < k.schritte; ++i)
            p.drawLine(QPointF(feld.left(), y(i * k.raster)), QPointF(feld.right(), y(i * k.raster)));
        p.setPen(QPen(linie, 0.25 * u));
        p.setBrush(Qt::NoBrush);
        p.drawRect(feld);
        p.setPen(linie);
        winkel_zahlen(p, feld, u, m);
        for (int i = 0; i <= k.schritte; ++i)
            p.drawText(QRectF(r.left(), y(i * k.raster) - m.height() / 2, feld.left() - r.left() - u, m.height()),
                       Qt::AlignRight | Qt::AlignVCenter, QString::number(i * k.raster, 'g', 6));
        p.drawText(QRectF(feld.left(), feld.bottom() + 0.6 * u + m.height(), feld.width(), m.height()), Qt::AlignCenter,
                   QStringLiteral("Kurbelwinkel nach OT (°KW)"));
        p.drawText(QRectF(r.left(), r.top(), r.width(), 4.5 * u), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Offene Fläche aller Fenster (mm²)"));
    }
    if (k.gezeichnet && has(layer, Layer::figures)) {
        p.save();
        p.setClipRect(feld.toAlignedRect());
        // The blowdown: from the exhaust's opening to the transfer's, shaded under the exhaust's curve.
        const auto& vor = a.werte[static_cast<std::size_t>(Kennzahl::vorauslass_winkelflaeche)];
        if (vor && a.kanaele[0] && a.kanaele[1] && a.kanaele[1]->zeit.oeffnet > a.kanaele[0]->zeit.oeffnet) {
            const double von = a.kanaele[0]->zeit.oeffnet;
            const double bis = a.kanaele[1]->zeit.oeffnet;
            QPolygonF schatten;
            schatten << QPointF(x(von), y(0));
            for (const calc::OffeneFlaeche& f : a.flaechen)
                if (f.winkel > von && f.winkel < bis && f.auslass) schatten << QPointF(x(f.winkel), y(*f.auslass));
            // The exhaust's area where the transfer opens, between the whole degrees around it.
            const std::size_t i = static_cast<std::size_t>(std::floor(bis));
            if (i + 1 < a.flaechen.size() && a.flaechen[i].auslass && a.flaechen[i + 1].auslass) {
                const double t = bis - static_cast<double>(i);
                schatten << QPointF(x(bis), y((1 - t) * *a.flaechen[i].auslass + t * *a.flaechen[i + 1].auslass));
            }
            schatten << QPointF(x(bis), y(0));
            QColor farbe = kanal_farbe(0);
            farbe.setAlpha(80);
            p.setPen(Qt::NoPen);
            p.setBrush(farbe);
            // Plain, as the travel plot's spans: the curve is drawn over its border.
            p.setRenderHint(QPainter::Antialiasing, false);
            durchscheinend_fuellen(p, schatten);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(Qt::NoBrush);
        }
        for (std::size_t kanal = 0; kanal < 3; ++kanal) {
            const auto wert = [&](std::size_t i) -> std::optional<double> {
                const calc::OffeneFlaeche& f = a.flaechen[i];
                return kanal == 0 ? f.auslass : kanal == 1 ? f.ueberstroemer : f.einlass;
            };
            // The samples drawn: where the port is closed only the ends of the line along the
            // axis; where it is open, neighbours at least 0.8 u apart, and the last before and
            // the first after a closed span always.
            QPolygonF kurve;
            const std::size_t n = a.flaechen.size();
            for (std::size_t i = 0; i < n; ++i) {
                const auto w = wert(i);
                if (!w) continue;
                const bool zu = *w == 0;
                const bool rand = i == 0 || i + 1 == n || (wert(i - 1).value_or(0) == 0) != zu ||
                                  (wert(i + 1).value_or(0) == 0) != zu;
                const QPointF punkt(x(a.flaechen[i].winkel), y(*w));
                if (rand || (!zu && (kurve.isEmpty() || punkt.x() - kurve.back().x() >= 0.8 * u))) kurve << punkt;
            }
            band_malen(p, kurve, 0.45 * u, kanal_farbe(kanal));
        }
        p.restore();
        // The legend, where the scale has left it room.
        schrift(p, 2.4 * u);
        double zeile = feld.top() + 0.8 * u;
        for (const auto& [kanal, text] : legenden_texte(a)) {
            p.setPen(kanal_farbe(kanal));
            const double breite = QFontMetricsF(p.font()).horizontalAdvance(text);
            schreiben_links(p, QRectF(feld.left() + k.legende_links * feld.width(), zeile, breite, 3.2 * u), text);
            zeile += 3.4 * u;
        }
    }
    (void)sep;
    p.restore();
}

namespace {

// Labels set in rows, row 0 nearest the picture: each row keeps its labels' spans, a label goes
// into the first row where it overlaps none, and where it has a leader to x, no label of a nearer
// row lies across the leader, which then keeps its place in those rows.
class Reihen {
public:
    explicit Reihen(double abstand) : abstand_(abstand) {}
    std::size_t setzen(double links, double rechts, std::optional<double> leitung = std::nullopt) {
        const auto frei = [&](std::size_t reihe, double l, double r) {
            return std::none_of(reihen_[reihe].begin(), reihen_[reihe].end(), [&](const std::pair<double, double>& s) {
                return l < s.second + abstand_ && r + abstand_ > s.first;
            });
        };
        // A leader that a nearer row's label lies across stays so however high the label goes:
        // beyond a few rows, the leader may cross.
        for (const bool mit_leitung : {true, false})
            for (std::size_t i = 0; i < (mit_leitung ? 4 : reihen_.size() + 1); ++i) {
                if (i == reihen_.size()) reihen_.emplace_back();
                bool geht = frei(i, links, rechts);
                for (std::size_t j = 0; geht && mit_leitung && leitung && j < i; ++j) geht = frei(j, *leitung, *leitung);
                if (geht) {
                    reihen_[i].emplace_back(links, rechts);
                    for (std::size_t j = 0; leitung && j < i; ++j) reihen_[j].emplace_back(*leitung, *leitung);
                    return i;
                }
            }
        return reihen_.size() - 1;  // never reached: the last row is empty
    }
    std::size_t anzahl() const { return std::max<std::size_t>(1, reihen_.size()); }

private:
    double abstand_;
    std::vector<std::vector<std::pair<double, double>>> reihen_;
};

// A dimension line from x1 to x2 at y with end ticks.
void masslinie(QPainter& p, double x1, double x2, double y, double tick) {
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    p.drawLine(QPointF(x1, y - tick), QPointF(x1, y + tick));
    p.drawLine(QPointF(x2, y - tick), QPointF(x2, y + tick));
}

}  // namespace

void auspuff_malen(QPainter& p, const QRectF& r, const Auswertung& a, calc::Separators sep, Layer layer) {
    (void)sep;
    if (!has(layer, Layer::figures)) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double u_voll = std::min(r.width() / 85, r.height() / 26);
    if (!a.auspuff || !a.auspuff_texte || !(u_voll > 0)) {
        const double u = std::max(u_voll, 0.0);
        schrift(p, 2.1 * u);
        const double rand = 1.5 * u;
        p.setPen(QPen(grau(), 0.2 * u));
        p.drawRect(r.adjusted(rand, rand, -rand, -rand));
        p.drawText(r.adjusted(3 * rand, 3 * rand, -3 * rand, -3 * rand), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Kein Auspuff: ") + QString::fromStdString(a.auspuff_fehler));
        p.restore();
        return;
    }
    const calc::Auspuff& ap = *a.auspuff;
    const calc::AuspuffTexte& t = *a.auspuff_texte;
    const std::size_t n = ap.abschnitte.size();
    std::vector<double> x_mm{0};  // the sections' ends along the axis
    double d_max = 0;
    for (const calc::Rohrabschnitt& s : ap.abschnitte) {
        x_mm.push_back(x_mm.back() + s.laenge);
        d_max = std::max({d_max, s.d_ein, s.d_aus});
    }
    const double laenge = x_mm.back();
    // The diameters: at each end of a section, but a cylinder's once, at its start.
    struct Marke {
        double x_mm, d;
        QString text;
    };
    std::vector<Marke> durchmesser;
    for (std::size_t i = 0; i < n; ++i) {
        const calc::Rohrabschnitt& s = ap.abschnitte[i];
        if (i == 0) durchmesser.push_back({0, s.d_ein, QStringLiteral("Ø ") + qtext(t.abschnitte[i].d_ein)});
        if (s.d_ein != s.d_aus)
            durchmesser.push_back({x_mm[i + 1], s.d_aus, QStringLiteral("Ø ") + qtext(t.abschnitte[i].d_aus)});
        else if (i > 0 && ap.abschnitte[i - 1].d_ein == ap.abschnitte[i - 1].d_aus)
            durchmesser.push_back({x_mm[i], s.d_ein, QStringLiteral("Ø ") + qtext(t.abschnitte[i].d_ein)});
    }
    std::vector<QString> namen;
    for (std::size_t i = 0; i < n; ++i)
        namen.push_back(QString::fromUtf8(abschnitt_name(ap.abschnitte[i].name).data()) + QLatin1Char('\n') +
                        qtext(t.abschnitte[i].laenge));
    const double lt_mm = ap.resonanzlaenge;
    const bool flansch = ap.flanschlaenge.has_value();
    const QString lt_text = QStringLiteral("L_t %1 mm ab Kolbenoberkante am Auslass").arg(qtext(t.resonanzlaenge));
    const QString fl_text =
        flansch ? QStringLiteral("%1 mm ab Zylinderflansch").arg(qtext(t.flanschlaenge.value_or(""))) : QString();

    // The letters, the scale and the rows of labels they leave: more rows leave less height, and a
    // smaller scale may take more rows; a few rounds settle it. Where the labels would leave the
    // pipe less than a third of the height, smaller letters.
    double u = u_voll, zh = 0, rand = 0, s = 0, x0 = 0;
    std::size_t oben = 1, unten = 1;
    std::vector<std::size_t> reihe_d(durchmesser.size()), reihe_n(n);
    // The labels' widths measured once at the full size, and taken in proportion at a smaller one
    // (with a little room for the rounding of the letters' sizes): measuring text costs more than
    // the rest of the picture.
    schrift(p, 2.1 * u_voll);
    const double voll_px = p.font().pixelSize();
    std::vector<double> breite_d, breite_n;
    for (const Marke& d : durchmesser) breite_d.push_back(breite(p, d.text));
    for (const QString& name : namen) breite_n.push_back(breite(p, name));
    for (const double faktor : {1.0, 0.85, 0.72, 0.6}) {
        u = u_voll * faktor;
        schrift(p, 2.1 * u);
        const QFontMetricsF m(p.font());
        zh = m.height();
        const double mass = faktor == 1.0 ? 1.0 : p.font().pixelSize() / voll_px * 1.05;
        rand = 1.5 * u;
        oben = unten = 1;
        for (int runde = 0; runde < 4; ++runde) {
            const double text_hoehe = (static_cast<double>(oben) + 0.6) * zh +
                                      (2 * static_cast<double>(unten) + 0.6) * zh + (flansch ? 2.6 : 1.4) * zh;
            s = std::min((r.width() - 2 * rand) / laenge, (r.height() - 2 * rand - text_hoehe) / d_max);
            if (!(s > 0)) break;
            x0 = r.left() + (r.width() - laenge * s) / 2;
            Reihen ro(0.8 * u), ru(0.8 * u);
            for (std::size_t i = 0; i < durchmesser.size(); ++i) {
                const double w = breite_d[i] * mass;
                const double x = std::clamp(x0 + durchmesser[i].x_mm * s, r.left() + w / 2, r.right() - w / 2);
                reihe_d[i] = ro.setzen(x - w / 2, x + w / 2, x0 + durchmesser[i].x_mm * s);
            }
            for (std::size_t i = 0; i < n; ++i) {
                const double w = breite_n[i] * mass;
                const double x =
                    std::clamp(x0 + (x_mm[i] + x_mm[i + 1]) / 2 * s, r.left() + w / 2, r.right() - w / 2);
                reihe_n[i] = ru.setzen(x - w / 2, x + w / 2);
            }
            if (ro.anzahl() == oben && ru.anzahl() == unten) break;
            oben = ro.anzahl();
            unten = ru.anzahl();
        }
        if (s > 0 && s * d_max >= r.height() / 3) break;
        if (s > 0 && s * laenge >= 0.95 * (r.width() - 2 * rand)) break;
    }
    if (!(s > 0)) {
        p.restore();
        return;
    }
    // The drawing in the middle of the picture's height: the labels' rows above, the pipe, the rows
    // below and the lengths.
    const double belegt = (static_cast<double>(oben) + 0.6) * zh + d_max * s + 1.3 * zh +
                          2 * zh * static_cast<double>(unten) + (flansch ? 2.4 : 1.2) * zh;
    const double y_oben = r.top() + rand + std::max(0.0, (r.height() - 2 * rand - belegt) / 2) +
                          (static_cast<double>(oben) + 0.6) * zh;  // the labels' room above
    const double y_mitte = y_oben + d_max * s / 2;
    const double y_unten = y_mitte + d_max * s / 2;
    const auto X = [&](double mm) { return x0 + mm * s; };

    // The sections, a cone of a flagged angle tinted.
    p.setPen(QPen(Qt::black, 0.2 * u));
    for (std::size_t i = 0; i < n; ++i) {
        const calc::Rohrabschnitt& ab = ap.abschnitte[i];
        QPolygonF form;
        form << QPointF(X(x_mm[i]), y_mitte - ab.d_ein * s / 2) << QPointF(X(x_mm[i + 1]), y_mitte - ab.d_aus * s / 2)
             << QPointF(X(x_mm[i + 1]), y_mitte + ab.d_aus * s / 2) << QPointF(X(x_mm[i]), y_mitte + ab.d_ein * s / 2);
        p.setBrush(ab.warnung ? QColor(250, 200, 190) : QColor(225, 228, 232));
        p.drawPolygon(form);
    }
    // The axis, dash-dotted.
    p.setPen(QPen(grau(), 0.12 * u, Qt::DashDotLine));
    p.drawLine(QPointF(X(0) - u, y_mitte), QPointF(X(laenge) + u, y_mitte));

    // The diameters above, each with a leader to its place on the outline.
    p.setPen(QPen(Qt::black, 0.12 * u));
    for (std::size_t i = 0; i < durchmesser.size(); ++i) {
        const Marke& d = durchmesser[i];
        const double w = breite(p, d.text);
        const double x = std::clamp(X(d.x_mm), r.left() + w / 2, r.right() - w / 2);
        const double y = y_oben - (static_cast<double>(reihe_d[i]) + 0.5) * zh - 0.3 * zh;
        text_mittig(p, QPointF(x, y), d.text);
        p.drawLine(QPointF(X(d.x_mm), y + zh / 2), QPointF(X(d.x_mm), y_mitte - d.d * s / 2));
    }
    // Below: each section's name and length, a dimension line over its span.
    double y = y_unten + 0.6 * zh;
    for (std::size_t i = 0; i < n; ++i) {
        const double w = breite(p, namen[i]);
        const double mitte = std::clamp((X(x_mm[i]) + X(x_mm[i + 1])) / 2, r.left() + w / 2, r.right() - w / 2);
        p.setPen(QPen(ap.abschnitte[i].warnung ? kanal_farbe(0) : QColor(Qt::black), 0.12 * u));
        const double oben_y = y + 0.2 * zh + 2 * zh * static_cast<double>(reihe_n[i]);
        const QStringList zeilen = namen[i].split(QLatin1Char('\n'));
        for (qsizetype z = 0; z < zeilen.size(); ++z)
            text_mittig(p, QPointF(mitte, oben_y + (static_cast<double>(z) + 0.5) * zh), zeilen[z]);
        p.setPen(QPen(Qt::black, 0.12 * u));
        masslinie(p, X(x_mm[i]) + 0.15 * u, X(x_mm[i + 1]) - 0.15 * u, y, 0.4 * u);
    }
    y += 0.2 * zh + 2 * zh * static_cast<double>(unten) + 0.5 * zh;
    // L_t from the piston face, and from the flange where the port's length is given.
    const auto laengenmass = [&](double von_mm, const QString& text) {
        p.setPen(QPen(Qt::black, 0.15 * u));
        masslinie(p, X(von_mm), X(lt_mm), y, 0.5 * u);
        const double w = breite(p, text);
        const double mitte = std::clamp((X(von_mm) + X(lt_mm)) / 2, r.left() + w / 2, r.right() - w / 2);
        text_mittig(p, QPointF(mitte, y + 0.6 * zh), text);
        y += 1.2 * zh;
    };
    laengenmass(0, lt_text);
    if (flansch) {
        const double fl = lt_mm - *ap.flanschlaenge;
        p.setPen(QPen(Qt::black, 0.15 * u, Qt::DashLine));
        p.drawLine(QPointF(X(fl), y_mitte - d_max * s / 2), QPointF(X(fl), y_unten));
        laengenmass(fl, fl_text);
    }
    p.restore();
}

}  // namespace diagramm
