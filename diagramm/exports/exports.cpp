#include "exports.h"

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#ifdef VARNHOLT_SVG
#include <QSvgGenerator>
#endif
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "calc/version.h"
#include "diagramm/pictures/auspuff_seitenansicht.h"
#include "diagramm/pictures/colours.h"
#include "diagramm/pictures/gradscheibe.h"
#include "diagramm/pictures/kolbenweg.h"
#include "diagramm/pictures/labels.h"
#include "diagramm/pictures/qtext.h"
#include "diagramm/pictures/steuerkreis.h"
#include "diagramm/pictures/zeitquerschnitt.h"
#include "platform/files.h"
#include "diagramm/exports/schnittmuster.h"

namespace diagramm {

namespace {

// PDF pages are painted in units of 0.1 mm on a writer of this resolution.
constexpr int dpi = 1200;
constexpr double einheit = dpi / 254.0;  // device pixels per 0.1 mm
constexpr double rand_mm = 10;           // a printer's margin

// What a painter's end and the checked device say of a PDF or SVG: the device's reason first.
QString ergebnis(const CheckedDevice& aus, bool beendet, const QString& sonst) {
    if (!aus.fehler().isEmpty()) return aus.fehler();
    return beendet ? QString() : sonst;
}


QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A figure's text as the window shows it, or a dash where there is none.
QString zahl(const std::string& text) { return text.empty() ? QStringLiteral("–") : qtext(text); }

struct Zeile {
    QString name, wert, einheit;
};

// The time-area's inputs: the windows and the target STA, which the sheet shows in its own section.
bool zeitquerschnitt_eingabe(Eingabe e) { return e >= Eingabe::auslass_anzahl && e <= Eingabe::sta_ziel; }
// The pipe's, on its page.
bool auspuff_eingabe(Eingabe e) { return e >= Eingabe::auspuffklasse && e <= Eingabe::blechdicke; }

// The engine's inputs, those its file keeps, in the form's order; the time-area's in its section.
std::vector<Zeile> eingabe_zeilen(const Blatt& b) {
    std::vector<Zeile> zeilen;
    for (const EingabeInfo& e : eingaben) {
        if (e.ablage == Ablage::keine || zeitquerschnitt_eingabe(e.id) || auspuff_eingabe(e.id)) continue;
        const std::string& text = b.motor[e.id];
        zeilen.push_back({q(e.caption), text.empty() ? QStringLiteral("–") : q(text), q(e.einheit)});
    }
    return zeilen;
}

std::vector<Zeile> kennwert_zeilen(const Auswertung& a) {
    std::vector<Zeile> zeilen;
    for (const KennzahlInfo& k : kennzahlen)
        if (k.tafel == Tafel::kennwerte) zeilen.push_back({q(k.zeile), zahl(a.text(k.id)), q(k.einheit)});
    return zeilen;
}

// Rows of name, value (right-aligned) and unit from the top at y; returns the y below them.
double zeilen_malen(QPainter& p, double x, double y, double breite, const QString& titel, const std::vector<Zeile>& zeilen) {
    schrift(p, 34, true);
    p.drawText(QRectF(x, y, breite, 45), Qt::AlignLeft | Qt::AlignVCenter, titel);
    y += 50;
    schrift(p, 28);
    for (const Zeile& z : zeilen) {
        p.drawText(QRectF(x, y, breite * 0.55, 38), Qt::AlignLeft | Qt::AlignVCenter, z.name);
        p.drawText(QRectF(x + breite * 0.55, y, breite * 0.2, 38), Qt::AlignRight | Qt::AlignVCenter, z.wert);
        p.drawText(QRectF(x + breite * 0.78, y, breite * 0.22, 38), Qt::AlignLeft | Qt::AlignVCenter, z.einheit);
        y += 38;
    }
    return y + 20;
}

// A table of rows and columns (the port events, the time-areas) with its title, the rows in the
// ports' colours.
double tafel_malen(QPainter& p, double x, double y, double breite, const Auswertung& a, Tafel tafel,
                   const QString& titel) {
    schrift(p, 34, true);
    p.drawText(QRectF(x, y, breite, 45), Qt::AlignLeft | Qt::AlignVCenter, titel);
    y += 50;
    const double spalte = breite * 0.2;
    const Tafelform form = tafelform(tafel);
    schrift(p, 28, true);
    for (std::size_t i = 0; i < form.spalten.size(); ++i)
        p.drawText(QRectF(x + breite * 0.35 + static_cast<double>(i) * spalte, y, spalte, 38),
                   Qt::AlignRight | Qt::AlignVCenter, q(form.spalten[i]));
    y += 38;
    schrift(p, 28);
    for (std::size_t k = 0; k < form.zeilen.size(); ++k) {
        p.setPen(k < 3 ? kanal_farbe(k) : QColor(Qt::black));
        p.drawText(QRectF(x, y, breite * 0.35, 38), Qt::AlignLeft | Qt::AlignVCenter, q(form.zeilen[k]));
        p.setPen(Qt::black);
        for (const KennzahlInfo& info : kennzahlen) {
            if (info.tafel != tafel) continue;
            const Tafelplatz platz = tafelplatz(info.id);
            if (platz.zeile != k) continue;
            p.drawText(QRectF(x + breite * 0.35 + static_cast<double>(platz.spalte) * spalte, y, spalte, 38),
                       Qt::AlignRight | Qt::AlignVCenter, zahl(a.text(info.id)));
        }
        y += 38;
    }
    return y + 20;
}

// The sheet's time-area section: the windows as typed, port kind by column, the figures and the
// open areas over the crank angle.
void zeitquerschnitt_malen(QPainter& p, const Blatt& b, double breite) {
    const Auswertung& a = b.auswertung;
    schrift(p, 48, true);
    p.drawText(QRectF(0, 0, breite, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Zeitquerschnitt ") + b.name);
    double y = 90;
    schrift(p, 34, true);
    p.drawText(QRectF(0, y, breite, 45), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Fenster je Kanal"));
    y += 50;
    const double spalte = breite * 0.2;
    schrift(p, 28, true);
    for (std::size_t k = 0; k < 3; ++k) {
        p.setPen(kanal_farbe(k));
        p.drawText(QRectF(breite * 0.35 + static_cast<double>(k) * spalte, y, spalte, 38),
                   Qt::AlignRight | Qt::AlignVCenter, q(kanal_namen[k]));
    }
    p.setPen(Qt::black);
    y += 38;
    schrift(p, 28);
    // Five inputs a port kind, in the order of Eingabe; their captions without the port's name.
    const Eingabe erste[] = {Eingabe::auslass_anzahl, Eingabe::ueberstroemer_anzahl, Eingabe::einlass_anzahl};
    for (int angabe = 0; angabe < 5; ++angabe) {
        const EingabeInfo* info = eingabe_info(static_cast<Eingabe>(static_cast<int>(erste[0]) + angabe));
        const QString name = q(info->caption).section(QLatin1Char(' '), 1);
        p.drawText(QRectF(0, y, breite * 0.35, 38), Qt::AlignLeft | Qt::AlignVCenter,
                   info->einheit.empty() ? name : name + QStringLiteral(" (") + q(info->einheit) + QLatin1Char(')'));
        for (std::size_t k = 0; k < 3; ++k) {
            const std::string& text = b.motor[static_cast<Eingabe>(static_cast<int>(erste[k]) + angabe)];
            p.drawText(QRectF(breite * 0.35 + static_cast<double>(k) * spalte, y, spalte, 38),
                       Qt::AlignRight | Qt::AlignVCenter, text.empty() ? QStringLiteral("–") : q(text));
        }
        y += 38;
    }
    for (const Eingabe e : {Eingabe::drehzahl, Eingabe::sta_ziel}) {
        const EingabeInfo* info = eingabe_info(e);
        p.drawText(QRectF(0, y, breite * 0.35, 38), Qt::AlignLeft | Qt::AlignVCenter,
                   q(info->caption) + QStringLiteral(" (") + q(info->einheit) + QLatin1Char(')'));
        p.drawText(QRectF(breite * 0.35, y, spalte, 38), Qt::AlignRight | Qt::AlignVCenter,
                   b.motor[e].empty() ? QStringLiteral("–") : q(b.motor[e]));
        y += 38;
    }
    y += 20;
    y = tafel_malen(p, 0, y, breite, a, Tafel::zeitquerschnitte,
                    QStringLiteral("Zeitquerschnitte (mm²·°, ms·mm²/cm³, 1/min)"));
    const std::string breite_text = a.text(Kennzahl::auslassbreite);
    schrift(p, 28);
    p.drawText(QRectF(0, y, breite, 38), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Auslassbreite: %1 % der Bohrung").arg(zahl(breite_text)));
    y += 60;
    flaechen_malen(p, QRectF(0, y, breite, 900), a, b.sep);
}

// A table of texts with a header row, its first column left, the others right; rows whose flag
// is set in red.
double texttafel_malen(QPainter& p, double x, double y, double breite, const QString& titel, const QStringList& kopf,
                       const std::vector<QStringList>& zeilen, const std::vector<bool>& rot = {}) {
    schrift(p, 34, true);
    p.drawText(QRectF(x, y, breite, 45), Qt::AlignLeft | Qt::AlignVCenter, titel);
    y += 50;
    const double erste = breite * 0.16;
    // A last column of text (the warnings) takes three columns' room, left-aligned.
    const bool text_spalte = !kopf.isEmpty() && kopf.back() == QStringLiteral("Warnung");
    const double spalte =
        (breite - erste) / (static_cast<double>(std::max<qsizetype>(1, kopf.size())) + (text_spalte ? 2 : 0));
    const auto kasten = [&](qsizetype i) {
        const double links = x + erste + static_cast<double>(i) * spalte;
        const bool text = text_spalte && i + 1 == kopf.size();
        return std::pair{QRectF(links + (text ? 0.3 * spalte : 0), y, text ? 2.7 * spalte : spalte, 38),
                         (text ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter};
    };
    schrift(p, 26, true);
    for (qsizetype i = 0; i < kopf.size(); ++i) p.drawText(kasten(i).first, kasten(i).second, kopf[i]);
    y += 38;
    schrift(p, 26);
    for (std::size_t z = 0; z < zeilen.size(); ++z) {
        p.setPen(z < rot.size() && rot[z] ? kanal_farbe(0) : QColor(Qt::black));
        for (qsizetype i = 0; i < zeilen[z].size(); ++i) {
            // The angle without the window's mark: the warning has its own column.
            if (i == 0) p.drawText(QRectF(x, y, erste, 38), Qt::AlignLeft | Qt::AlignVCenter, zeilen[z][i]);
            else p.drawText(kasten(i - 1).first, kasten(i - 1).second, QString(zeilen[z][i]).remove(QStringLiteral(" !")));
        }
        y += 38;
    }
    p.setPen(Qt::black);
    return y + 20;
}

// The sheet's page of the pipe: its inputs, figures, where L_t is measured from, its sections and
// patterns and its side view.
void auspuff_seite_malen(QPainter& p, const Blatt& b, double breite, double hoehe) {
    const Auswertung& a = b.auswertung;
    schrift(p, 48, true);
    p.drawText(QRectF(0, 0, breite, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Auspuff ") + b.name);
    std::vector<Zeile> eingaben_zeilen;
    for (const EingabeInfo& e : eingaben)
        if (auspuff_eingabe(e.id) || e.id == Eingabe::drehzahl)
            eingaben_zeilen.push_back(
                {q(e.caption), b.motor[e.id].empty() ? QStringLiteral("–") : q(b.motor[e.id]), q(e.einheit)});
    double y = zeilen_malen(p, 0, 90, breite * 0.5, QStringLiteral("Eingaben"), eingaben_zeilen);
    std::vector<Zeile> zahlen;
    for (const KennzahlInfo& k : kennzahlen)
        if (k.tafel == Tafel::auspuff) zahlen.push_back({q(k.zeile), zahl(a.text(k.id)), q(k.einheit)});
    const double rechts = breite * 0.52;
    zeilen_malen(p, rechts, 90, breite - rechts, QStringLiteral("Kennwerte"), zahlen);
    schrift(p, 24);
    p.drawText(QRectF(0, y, breite, 70), Qt::AlignLeft | Qt::TextWordWrap, resonanzlaenge_bezug());
    y += 80;
    if (!a.auspuff) {
        schrift(p, 28, true);
        p.drawText(QRectF(0, y, breite, 80), Qt::AlignLeft | Qt::TextWordWrap,
                   QStringLiteral("Kein Auspuff: ") + q(a.auspuff_fehler));
        return;
    }
    std::vector<bool> warnung;
    for (const calc::Rohrabschnitt& r : a.auspuff->abschnitte) warnung.push_back(r.warnung.has_value());
    y = texttafel_malen(p, 0, y, breite, QStringLiteral("Abschnitte"), abschnitt_kopf(), abschnitt_zeilen(a), warnung);
    y = texttafel_malen(p, 0, y, breite, QStringLiteral("Zuschnitte (abgewickelt)"), abwicklung_kopf(),
                        abwicklung_zeilen(a));
    auspuff_malen(p, QRectF(0, y, breite, std::min(750.0, hoehe - 110 - y)), a, b.sep);
}

void fusszeile(QPainter& p, const Blatt& b, double breite, double hoehe, int seite, int seiten) {
    schrift(p, 20);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, hoehe - 85, breite, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Winkel in °KW nach OT in Drehrichtung. Positive Schränkung: die Zylinderachse liegt zur "
                              "Seite, zu der der Hubzapfen nach OT läuft; UT nach 180°. ZZP mit Schränkung: Kolbenweg "
                              "bei 360° − Zündwinkel."));
    schrift(p, 24);
    p.drawText(QRectF(0, hoehe - 40, breite, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Varnholt %1 · %2 · %3").arg(b.version, b.name, b.datum));
    p.drawText(QRectF(0, hoehe - 40, breite, 40), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Seite %1 von %2").arg(seite).arg(seiten));
}

std::unique_ptr<QPdfWriter> pdf_schreiber(QIODevice& ziel, const QPageSize& seite, const QString& titel, const Blatt& b) {
    auto w = std::make_unique<QPdfWriter>(&ziel);
    w->setResolution(dpi);
    w->setPageSize(seite);
    w->setPageOrientation(QPageLayout::Portrait);
    w->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    w->setTitle(xml_zeichen(titel));
    w->setCreator(xml_zeichen(QStringLiteral("Varnholt ") + b.version));
    return w;
}

// The page's size in 0.1 mm.
QSizeF seitengroesse(const QPageSize& seite) { return seite.size(QPageSize::Millimeter) * 10; }

// A wheel on A4 in parts: the parts overlap by this much, leave this much below them for the check
// bar and the notes, and carry their alignment marks so far beyond the rim, with arms so long.
constexpr double teil_ueberlappung_mm = 10;
constexpr double teil_fuss_mm = 35;
constexpr double passmarke_abstand_mm = 6;
constexpr double passmarke_mm = 4;
constexpr double grad = std::numbers::pi / 180;

int teil_nummer(const GradscheibenSeite& s, const GradscheibenSeite& letzte) {
    return s.zeile * (letzte.spalte + 1) + s.spalte + 1;
}

// Where a part lies in the wheel: "oben rechts", or by row and column beyond two of them.
QString lage(const GradscheibenSeite& s, const GradscheibenSeite& letzte) {
    const auto name = [](int i, int n, const QString& erst, const QString& zweit, const QString& zahl) {
        return n == 1 ? QString() : n == 2 ? (i == 0 ? erst : zweit) : zahl.arg(i + 1);
    };
    const QString zeile =
        name(s.zeile, letzte.zeile + 1, QStringLiteral("oben"), QStringLiteral("unten"), QStringLiteral("Reihe %1"));
    const QString spalte = name(s.spalte, letzte.spalte + 1, QStringLiteral("links"), QStringLiteral("rechts"),
                                QStringLiteral("Spalte %1"));
    return zeile.isEmpty() || spalte.isEmpty() ? zeile + spalte : zeile + QStringLiteral(" ") + spalte;
}

// How a part is joined to those left of it and above it.
QString anleitung(const GradscheibenSeite& s, const GradscheibenSeite& letzte) {
    QStringList raender;
    if (s.spalte > 0) {
        GradscheibenSeite nachbar = s;
        --nachbar.spalte;
        raender << QStringLiteral("links (an Teil %1)").arg(teil_nummer(nachbar, letzte));
    }
    if (s.zeile > 0) {
        GradscheibenSeite nachbar = s;
        --nachbar.zeile;
        raender << QStringLiteral("oben (an Teil %1)").arg(teil_nummer(nachbar, letzte));
    }
    if (raender.isEmpty())
        return QStringLiteral("Die anderen Teile werden auf diesen gelegt, Passkreuz auf Passkreuz.");
    return QStringLiteral(
               "Den Rand %1 durch die Mitten der Passkreuze abschneiden, auflegen, bis sich die Kreuze decken.")
        .arg(raender.join(QStringLiteral(" und ")));
}

}  // namespace

Blatt blatt_fuer(const QString& name, const Motor& motor, const Auswertung& auswertung, const QString& schritt) {
    return {name,
            motor,
            auswertung,
            auswertung.sep,
            schritt,
            q(calc::programm_version()),
            QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))};
}

double gradscheibe_passt(double breite_mm, double hoehe_mm) {
    return std::min(breite_mm - 2 * rand_mm, hoehe_mm - 2 * rand_mm - 45);
}

void blatt_malen(QPainter& p, const Blatt& b, const std::function<void()>& neue_seite) {
    const QSizeF seite = seitengroesse(QPageSize(QPageSize::A4));
    const double rand = 120;
    const double breite = seite.width() - 2 * rand, hoehe = seite.height() - 2 * rand;
    const auto seite_beginnen = [&] {
        p.resetTransform();
        p.scale(einheit, einheit);
        p.translate(rand, rand);
        p.setPen(Qt::black);
    };
    seite_beginnen();
    const Auswertung& a = b.auswertung;

    schrift(p, 60, true);
    p.drawText(QRectF(0, 0, breite, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Steuerdiagramm ") + b.name);
    schrift(p, 26);
    p.drawText(QRectF(0, 0, breite, 70), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Varnholt %1, %2").arg(b.version, b.datum));
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(0, 85), QPointF(breite, 85));

    const double links = 820;
    double y = zeilen_malen(p, 0, 110, links, QStringLiteral("Eingaben"), eingabe_zeilen(b));
    y = zeilen_malen(p, 0, y, links, QStringLiteral("Kennwerte"), kennwert_zeilen(a));
    y = tafel_malen(p, 0, y, links, a, Tafel::steuerzeiten, QStringLiteral("Steuerzeiten mit Schränkung (°KW)"));
    if (a.hinweis != calc::hinweis_text) {
        schrift(p, 26, true);
        p.drawText(QRectF(0, y, breite, 80), Qt::AlignLeft | Qt::TextWordWrap, q(a.hinweis));
        y += 80;
    }
    steuerkreis_malen(p, QRectF(links + 40, 110, breite - links - 40, breite - links - 40), a, b.sep);
    const double plot_oben = std::max(y, 110 + breite - links - 40) + 20;
    kolbenweg_malen(p, QRectF(0, plot_oben, breite, 620), a, b.sep);

    // The degree table in column groups, from below the plot on, then on whole pages.
    constexpr int gruppen = 5;
    constexpr double zeile = 34;
    const double gruppe = breite / gruppen;
    double oben = plot_oben + 660;
    int seite_nr = 1;
    schrift(p, 34, true);
    p.drawText(QRectF(0, oben, breite, 45), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Gradtabelle: Kolbenweg vor OT (mm), Schritt %1 °KW").arg(b.schritt));
    oben += 50;
    const auto& rows = a.gradtabelle.zeilen();
    // The rows of each page: as many rows a column as fit, and no more than it takes to spread the
    // rest evenly; counted before any is drawn, for the footer's "Seite 1 von 2".
    std::vector<std::pair<std::size_t, int>> seiten;  // first row and rows a column
    for (std::size_t i = 0, erste = 1; i < rows.size() || seiten.empty(); erste = 0) {
        const double von = erste != 0 ? oben : 0;
        const std::size_t rest = rows.size() - i;
        const int passt = std::max(1, static_cast<int>((hoehe - 100 - von) / zeile) - 1);
        const int je_spalte = std::min(passt, static_cast<int>((rest + gruppen - 1) / gruppen));
        seiten.emplace_back(i, je_spalte);
        i += std::min(rest, static_cast<std::size_t>(je_spalte) * gruppen);
        if (je_spalte == 0) break;
    }
    // The time-area on a page of its own, where a port kind's windows are given.
    bool mit_zeitquerschnitt = false;
    for (const EingabeInfo& e : eingaben)
        mit_zeitquerschnitt = mit_zeitquerschnitt || (zeitquerschnitt_eingabe(e.id) && !b.motor[e.id].empty());
    // The pipe on a page of its own, where a class is chosen.
    const bool mit_auspuff = !b.motor[Eingabe::auspuffklasse].empty();
    const int seiten_zahl = static_cast<int>(seiten.size()) + (mit_zeitquerschnitt ? 1 : 0) + (mit_auspuff ? 1 : 0);
    for (const auto& [erste, je_spalte] : seiten) {
        std::size_t i = erste;
        for (int g = 0; g < gruppen && i < rows.size(); ++g) {
            const double x = g * gruppe;
            schrift(p, 24, true);
            const QString kopf[] = {QStringLiteral("°KW"), QStringLiteral("ohne"), QStringLiteral("mit")};
            for (int s = 0; s < 3; ++s)
                p.drawText(QRectF(x + s * gruppe / 3.2, oben, gruppe / 3.2, zeile), Qt::AlignRight | Qt::AlignVCenter, kopf[s]);
            schrift(p, 24);
            for (int r = 0; r < je_spalte && i < rows.size(); ++r, ++i) {
                const calc::GradZeileText t = calc::gradzeile_text(rows[i], b.sep);
                const QString werte[] = {qtext(ohne_minus_null(t.winkel)), qtext(ohne_minus_null(t.s_0)),
                                         qtext(ohne_minus_null(t.s_e))};
                for (int s = 0; s < 3; ++s)
                    p.drawText(QRectF(x + s * gruppe / 3.2, oben + (r + 1) * zeile, gruppe / 3.2, zeile),
                               Qt::AlignRight | Qt::AlignVCenter, werte[s]);
            }
        }
        fusszeile(p, b, breite, hoehe, seite_nr, seiten_zahl);
        if (seite_nr == static_cast<int>(seiten.size())) break;
        neue_seite();
        seite_beginnen();
        ++seite_nr;
        oben = 0;
    }
    if (mit_zeitquerschnitt) {
        neue_seite();
        seite_beginnen();
        zeitquerschnitt_malen(p, b, breite);
        fusszeile(p, b, breite, hoehe, ++seite_nr, seiten_zahl);
    }
    if (mit_auspuff) {
        neue_seite();
        seite_beginnen();
        auspuff_seite_malen(p, b, breite, hoehe);
        fusszeile(p, b, breite, hoehe, seiten_zahl, seiten_zahl);
    }
}

QString blatt_pdf(QIODevice& ziel, const Blatt& b) {
    CheckedDevice aus(ziel);
    const QPageSize a4(QPageSize::A4);
    auto w = pdf_schreiber(aus, a4, QStringLiteral("Varnholt Steuerdiagramm ") + b.name, b);
    QPainter p;
    if (!p.begin(w.get())) return ergebnis(aus, false, QStringLiteral("PDF kann nicht angelegt werden"));
    blatt_malen(p, b, [&] { w->newPage(); });
    return ergebnis(aus, p.end(), QStringLiteral("PDF kann nicht geschrieben werden"));
}

std::vector<GradscheibenSeite> gradscheibe_seiten(const Gradscheibenoptionen& o) {
    const double d = o.durchmesser_mm, r = d / 2;
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    if (o.papier == Papier::ein_blatt || d <= gradscheibe_passt(a4.width(), a4.height())) {
        QSizeF blatt = QPageSize(QPageSize::A2).size(QPageSize::Millimeter);
        for (const auto id : {QPageSize::A4, QPageSize::A3}) {
            const QSizeF mm = QPageSize(id).size(QPageSize::Millimeter);
            if (d <= gradscheibe_passt(mm.width(), mm.height())) {
                blatt = mm;
                break;
            }
        }
        return {{blatt, QPointF(blatt.width() / 2, rand_mm + r), QRectF(QPointF(), blatt), {}, 0, 0}};
    }
    // The square about the wheel with room for the marks beyond the rim, cut into parts that
    // overlap by teil_ueberlappung_mm. The seams (the middles of the overlaps) lie a few mm off the
    // axes, where they cross the scale halfway between two ticks: never along TDC's line, the
    // centre cross or a tick.
    const double halb = r + passmarke_abstand_mm + passmarke_mm + 1;
    const double skala = r - 3.5;  // the middle of the ticks
    const double versatz = skala * std::sin((std::floor(std::asin(8 / skala) / grad) + 0.5) * grad);
    const QSizeF platz(a4.width() - 2 * rand_mm, a4.height() - 2 * rand_mm - teil_fuss_mm);
    const auto teile = [&](double seite) {
        if (2 * halb <= seite) return 1;
        return static_cast<int>(std::ceil(2 * halb / (seite - versatz - teil_ueberlappung_mm / 2)));
    };
    const int spalten = teile(platz.width()), zeilen = teile(platz.height());
    // The seams of n parts along one axis, and the span of part i on it.
    const auto naht = [&](int i, int n) { return -halb + 2 * halb * i / n + versatz; };
    const auto spanne = [&](int i, int n) {
        return std::pair{i == 0 ? -halb : naht(i, n) - teil_ueberlappung_mm / 2,
                         i + 1 == n ? halb : naht(i + 1, n) + teil_ueberlappung_mm / 2};
    };
    const auto jenseits = [&](double quer) {
        return std::sqrt(std::max(0.0, r * r - quer * quer)) + passmarke_abstand_mm;
    };
    std::vector<QPointF> marken;
    for (int i = 1; i < spalten; ++i)
        for (const double v : {-1.0, 1.0}) marken.emplace_back(naht(i, spalten), v * jenseits(naht(i, spalten)));
    for (int i = 1; i < zeilen; ++i)
        for (const double v : {-1.0, 1.0}) marken.emplace_back(v * jenseits(naht(i, zeilen)), naht(i, zeilen));
    std::vector<GradscheibenSeite> seiten;
    for (int z = 0; z < zeilen; ++z)
        for (int sp = 0; sp < spalten; ++sp) {
            const auto [links, rechts] = spanne(sp, spalten);
            const auto [oben, unten] = spanne(z, zeilen);
            const QRectF stueck(QPointF(links, oben), QPointF(rechts, unten));
            // Each part in the middle of its page's room.
            const QPointF ecke(rand_mm + (platz.width() - stueck.width()) / 2,
                               rand_mm + (platz.height() - stueck.height()) / 2);
            GradscheibenSeite seite{a4, ecke - stueck.topLeft(), QRectF(ecke, stueck.size()), {}, z, sp};
            const QRectF ganz_drin = stueck.adjusted(passmarke_mm, passmarke_mm, -passmarke_mm, -passmarke_mm);
            for (const QPointF& m : marken)
                if (ganz_drin.contains(m)) seite.passmarken.push_back(m);
            seiten.push_back(seite);
        }
    return seiten;
}

QString gradscheibe_pdf(QIODevice& ziel, const Blatt& b, const Gradscheibenoptionen& o) {
    const std::vector<GradscheibenSeite> seiten = gradscheibe_seiten(o);
    const GradscheibenSeite& letzte = seiten.back();
    const int teile = static_cast<int>(seiten.size());
    CheckedDevice aus(ziel);
    auto w = pdf_schreiber(aus, QPageSize(letzte.blatt, QPageSize::Millimeter),
                           QStringLiteral("Varnholt Gradscheibe ") + b.name, b);
    QPainter p;
    if (!p.begin(w.get())) return ergebnis(aus, false, QStringLiteral("PDF kann nicht angelegt werden"));
    const double d = o.durchmesser_mm;
    QString was = QStringLiteral("Gradscheibe %1, Ø %2 mm")
                      .arg(b.name, qtext(calc::zahl_schreiben(d, calc::Muster::f5_2, b.sep)));
    if (o.gespiegelt) was += QStringLiteral(", gespiegelt");
    if (o.mittelloch_mm > 0)
        was += QStringLiteral(", Mittelloch Ø %1 mm")
                   .arg(qtext(calc::zahl_schreiben(o.mittelloch_mm, calc::Muster::f5_2, b.sep)));
    for (const GradscheibenSeite& s : seiten) {
        if (&s != &seiten.front()) w->newPage();
        p.resetTransform();
        p.scale(einheit, einheit);
        const QPointF mitte = s.mitte * 10;
        p.save();
        if (teile > 1) p.setClipRect(QRectF(s.ausschnitt.topLeft() * 10, s.ausschnitt.size() * 10));
        gradscheibe_malen(p, mitte, o, b.auswertung, b.sep);
        p.restore();
        // The alignment marks: a cross in a ring, thin enough to lay one over the other.
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 2));
        for (const QPointF& m : s.passmarken) {
            const QPointF an = mitte + m * 10;
            p.drawEllipse(an, passmarke_mm * 6, passmarke_mm * 6);
            p.drawLine(an - QPointF(passmarke_mm * 10, 0), an + QPointF(passmarke_mm * 10, 0));
            p.drawLine(an - QPointF(0, passmarke_mm * 10), an + QPointF(0, passmarke_mm * 10));
        }

        // Below the wheel or the part: the 100 mm check bar, the note to print at full size, and
        // what the part is and where it goes.
        const double breite = s.blatt.width() * 10;
        const double y = teile > 1 ? (s.blatt.height() - rand_mm - teil_fuss_mm) * 10 + 80 : mitte.y() + d * 5 + 80;
        const double x0 = breite / 2 - 500;
        p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x0, y), QPointF(x0 + 1000, y));
        for (int mm = 0; mm <= 100; mm += 10)
            p.drawLine(QPointF(x0 + mm * 10, y), QPointF(x0 + mm * 10, y - (mm % 50 == 0 ? 40 : 25)));
        schrift(p, 26);
        p.drawText(QRectF(x0 - 200, y + 5, 400, 35), Qt::AlignCenter, QStringLiteral("0"));
        p.drawText(QRectF(x0 + 1000 - 200, y + 5, 400, 35), Qt::AlignCenter, QStringLiteral("100 mm"));
        schrift(p, 34, true);
        QString kopf = QStringLiteral("Drucken in Originalgröße (100 %)");
        if (teile > 1)
            kopf +=
                QStringLiteral(" · Teil %1 von %2 (%3)").arg(teil_nummer(s, letzte)).arg(teile).arg(lage(s, letzte));
        p.drawText(QRectF(0, y + 50, breite, 45), Qt::AlignCenter, kopf);
        schrift(p, 26);
        double zeile = y + 100;
        if (teile > 1) {
            p.drawText(QRectF(rand_mm * 10, zeile, breite - 2 * rand_mm * 10, 40), Qt::AlignCenter,
                       anleitung(s, letzte));
            zeile += 40;
        }
        p.drawText(QRectF(0, zeile, breite, 40), Qt::AlignCenter,
                   QStringLiteral("%1 · Varnholt %2, %3").arg(was, b.version, b.datum));
    }
    return ergebnis(aus, p.end(), QStringLiteral("PDF kann nicht geschrieben werden"));
}

namespace {

// A picture as SVG of the given size, with its title and the program's version and date.
QString bild_svg(QIODevice& ziel, const Blatt& b, QSize groesse, const QString& titel,
                 const std::function<void(QPainter&, const QRectF&)>& malen) {
#ifdef VARNHOLT_SVG
    CheckedDevice aus(ziel);
    QSvgGenerator svg;
    svg.setOutputDevice(&aus);
    svg.setSize(groesse);
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    // Qt writes title and description into the SVG as they are given: escaped here.
    svg.setTitle(xml_text(titel + b.name));
    svg.setDescription(xml_text(QStringLiteral("Varnholt %1, %2").arg(b.version, b.datum)));
    QPainter p;
    if (!p.begin(&svg)) return ergebnis(aus, false, QStringLiteral("SVG kann nicht angelegt werden"));
    p.fillRect(QRectF(QPointF(0, 0), groesse), Qt::white);
    malen(p, QRectF(QPointF(0, 0), groesse));
    return ergebnis(aus, p.end(), QStringLiteral("SVG kann nicht geschrieben werden"));
#else
    (void)ziel;
    (void)b;
    (void)groesse;
    (void)titel;
    (void)malen;
    return QStringLiteral("dieses Varnholt ist ohne Qt SVG gebaut");
#endif
}

}  // namespace

QString steuerkreis_svg(QIODevice& ziel, const Blatt& b) {
    return bild_svg(ziel, b, QSize(800, 800), QStringLiteral("Steuerkreis "),
                    [&](QPainter& p, const QRectF& r) { steuerkreis_malen(p, r, b.auswertung, b.sep); });
}

QString flaechen_svg(QIODevice& ziel, const Blatt& b) {
    return bild_svg(ziel, b, QSize(1000, 450), QStringLiteral("Offene Fläche "),
                    [&](QPainter& p, const QRectF& r) { flaechen_malen(p, r, b.auswertung, b.sep); });
}

QString flaechen_svg(const QString& datei, const Blatt& b) {
    if (!svg_export) return nicht_geschrieben(datei, QStringLiteral("dieses Varnholt ist ohne Qt SVG gebaut"));
    return schreiben({{datei, [&](QIODevice& ziel) { return flaechen_svg(ziel, b); }}});
}

QByteArray gradtabelle_csv_text(const Blatt& b) {
    const QString dezimal = q(b.sep.dezimal.utf8());
    const QString trenner = dezimal == QLatin1String(",") ? QStringLiteral(";") : QStringLiteral(",");
    QString text = QStringLiteral("\uFEFF°KW") + trenner + QStringLiteral("ohne Schränkung (mm)") + trenner +
                   QStringLiteral("mit Schränkung (mm)\r\n");
    for (const calc::GradZeile& zeile : b.auswertung.gradtabelle.zeilen()) {
        const calc::GradZeileText z = calc::gradzeile_text(zeile, b.sep);
        text += qtext(ohne_minus_null(z.winkel)) + trenner + qtext(ohne_minus_null(z.s_0)) + trenner +
                qtext(ohne_minus_null(z.s_e)) + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

QString gradtabelle_csv(QIODevice& ziel, const Blatt& b) { return bytes_schreiben(ziel, gradtabelle_csv_text(b)); }

QByteArray flaechen_csv_text(const Blatt& b) {
    const QString dezimal = q(b.sep.dezimal.utf8());
    const QString trenner = dezimal == QLatin1String(",") ? QStringLiteral(";") : QStringLiteral(",");
    const std::vector<calc::OffeneFlaeche>& flaechen = b.auswertung.flaechen;
    // The columns of the port kinds computed.
    bool da[3] = {false, false, false};
    for (const calc::OffeneFlaeche& f : flaechen) {
        da[0] = da[0] || f.auslass.has_value();
        da[1] = da[1] || f.ueberstroemer.has_value();
        da[2] = da[2] || f.einlass.has_value();
    }
    QString text = QStringLiteral("\uFEFF°KW");
    for (std::size_t k = 0; k < 3; ++k)
        if (da[k]) text += trenner + q(kanal_namen[k]) + QStringLiteral(" (mm²)");
    text += QStringLiteral("\r\n");
    for (const calc::OffeneFlaeche& f : flaechen) {
        text += QString::number(f.winkel, 'f', 0);
        const std::optional<double>* werte[] = {&f.auslass, &f.ueberstroemer, &f.einlass};
        for (std::size_t k = 0; k < 3; ++k)
            if (da[k])
                text += trenner +
                        (*werte[k] ? qtext(ohne_minus_null(calc::zahl_schreiben(**werte[k], calc::Muster::f5_3, b.sep)))
                                   : QString());
        text += QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

QString flaechen_csv(QIODevice& ziel, const Blatt& b) { return bytes_schreiben(ziel, flaechen_csv_text(b)); }

QString flaechen_csv(const QString& datei, const Blatt& b) {
    return schreiben({{datei, [&](QIODevice& ziel) { return flaechen_csv(ziel, b); }}});
}

QByteArray eingaben_csv_text(const Blatt& b) {
    const QString dezimal = q(b.sep.dezimal.utf8());
    const QString trenner = dezimal == QLatin1String(",") ? QStringLiteral(";") : QStringLiteral(",");
    // A field holding the separator or a quote is quoted, as spreadsheets read it.
    const auto feld = [&](const QString& text) {
        if (!text.contains(trenner) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))) return text;
        return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    };
    QString text = QStringLiteral("\uFEFFEingabe") + trenner + QStringLiteral("Wert") + trenner + QStringLiteral("Einheit\r\n");
    text += QStringLiteral("Name") + trenner + feld(b.name) + trenner + QStringLiteral("\r\n");
    for (const EingabeInfo& e : eingaben) {
        if (e.ablage == Ablage::keine) continue;
        text += feld(q(e.caption)) + trenner + feld(q(b.motor[e.id])) + trenner + feld(q(e.einheit)) + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

QString eingaben_csv(QIODevice& ziel, const Blatt& b) { return bytes_schreiben(ziel, eingaben_csv_text(b)); }

QString eingaben_csv(const QString& datei, const Blatt& b) {
    return schreiben({{datei, [&](QIODevice& ziel) { return eingaben_csv(ziel, b); }}});
}

QString blatt_pdf(const QString& datei, const Blatt& b) {
    return schreiben({{datei, [&](QIODevice& ziel) { return blatt_pdf(ziel, b); }}});
}

QString gradscheibe_pdf(const QString& datei, const Blatt& b, const Gradscheibenoptionen& o) {
    return schreiben({{datei, [&](QIODevice& ziel) { return gradscheibe_pdf(ziel, b, o); }}});
}

QString steuerkreis_svg(const QString& datei, const Blatt& b) {
    if (!svg_export) return nicht_geschrieben(datei, QStringLiteral("dieses Varnholt ist ohne Qt SVG gebaut"));
    return schreiben({{datei, [&](QIODevice& ziel) { return steuerkreis_svg(ziel, b); }}});
}

QString gradtabelle_csv(const QString& datei, const Blatt& b) {
    return schreiben({{datei, [&](QIODevice& ziel) { return gradtabelle_csv(ziel, b); }}});
}

QStringList abschnitt_kopf() {
    return {QStringLiteral("Länge (mm)"), QStringLiteral("d ein (mm)"), QStringLiteral("d aus (mm)"),
            QStringLiteral("Kegelwinkel (°)"), QStringLiteral("Warnung")};
}

QStringList abwicklung_kopf() {
    return {QStringLiteral("r innen (mm)"), QStringLiteral("r außen (mm)"), QStringLiteral("Winkel (°)"),
            QStringLiteral("Breite (mm)"),  QStringLiteral("Länge (mm)"),   QStringLiteral("Teile")};
}

std::vector<QStringList> abschnitt_zeilen(const Auswertung& a) {
    std::vector<QStringList> zeilen;
    if (!a.auspuff_texte) return zeilen;
    for (const calc::RohrabschnittText& r : a.auspuff_texte->abschnitte)
        zeilen.push_back({q(abschnitt_name(r.name)), qtext(r.laenge), qtext(r.d_ein), qtext(r.d_aus),
                          qtext(r.winkel) + (r.warnung ? QStringLiteral(" !") : QString()),
                          r.warnung ? q(*r.warnung) : QString()});
    return zeilen;
}

std::vector<QStringList> abwicklung_zeilen(const Auswertung& a) {
    std::vector<QStringList> zeilen;
    if (!a.auspuff_texte) return zeilen;
    for (const calc::AbwicklungText& w : a.auspuff_texte->abwicklungen)
        zeilen.push_back({q(abschnitt_name(w.name)), qtext(w.r_innen), qtext(w.r_aussen), qtext(w.winkel),
                          qtext(w.breite), qtext(w.laenge), qtext(w.teile)});
    return zeilen;
}

QString resonanzlaenge_bezug() {
    return QStringLiteral("L_t wird von der Kolbenoberkante am Auslass gemessen (dort beginnt der Krümmer, der Kanal "
                          "im Zylinder zählt zu ihm) bis zum engen Ende des Gegenkonus; ab Zylinderflansch ist es L_t "
                          "weniger der Kanallänge. Das Endrohr liegt dahinter.");
}

namespace {

// The pipe's patterns as parts to cut, or why there are none.
Schnittteile auspuff_teile(const Blatt& b) {
    if (!b.auswertung.auspuff) return {{}, b.auswertung.auspuff_fehler};
    return schnittteile(*b.auswertung.auspuff);
}

QString csv_trenner(const Blatt& b) {
    return q(b.sep.dezimal.utf8()) == QLatin1String(",") ? QStringLiteral(";") : QStringLiteral(",");
}

}  // namespace

QString auspuff_svg(QIODevice& ziel, const Blatt& b) {
    if (!b.auswertung.auspuff) return q(b.auswertung.auspuff_fehler);
    return bild_svg(ziel, b, QSize(1200, 400), QStringLiteral("Auspuff "),
                    [&](QPainter& p, const QRectF& r) { auspuff_malen(p, r, b.auswertung, b.sep); });
}

QByteArray auspuff_csv_text(const Blatt& b) {
    if (!b.auswertung.auspuff_texte) return {};
    const QString trenner = csv_trenner(b);
    QStringList kopf{QStringLiteral("Abschnitt")};
    kopf << abschnitt_kopf();
    for (const QString& k : abwicklung_kopf())
        kopf << (k == QStringLiteral("Länge (mm)") ? QStringLiteral("Zuschnitt Länge (mm)") : k);
    QString text = QStringLiteral("\uFEFF") + kopf.join(trenner) + QStringLiteral("\r\n");
    const std::vector<QStringList> abschnitte = abschnitt_zeilen(b.auswertung);
    const std::vector<QStringList> muster = abwicklung_zeilen(b.auswertung);
    for (std::size_t i = 0; i < abschnitte.size(); ++i) {
        QStringList zeile = abschnitte[i];
        // The angle without the window's mark: the warning has its own column.
        zeile[4].remove(QStringLiteral(" !"));
        if (i < muster.size()) zeile << muster[i].mid(1);
        text += zeile.join(trenner) + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

QString auspuff_csv(QIODevice& ziel, const Blatt& b) {
    if (!b.auswertung.auspuff_texte) return q(b.auswertung.auspuff_fehler);
    return bytes_schreiben(ziel, auspuff_csv_text(b));
}

QString auspuff_muster_pdf(QIODevice& ziel, const Blatt& b) {
    const Schnittteile t = auspuff_teile(b);
    if (t.teile.empty()) return q(t.fehler);
    return schnittmuster_pdf(ziel, t.teile, b.name);
}

QString auspuff_muster_dxf(QIODevice& ziel, const Blatt& b) {
    const Schnittteile t = auspuff_teile(b);
    if (t.teile.empty()) return q(t.fehler);
    return schnittmuster_dxf(ziel, t.teile);
}

QString auspuff_svg(const QString& datei, const Blatt& b) {
    if (!svg_export) return nicht_geschrieben(datei, QStringLiteral("dieses Varnholt ist ohne Qt SVG gebaut"));
    return schreiben({{datei, [&](QIODevice& ziel) { return auspuff_svg(ziel, b); }}});
}

QString auspuff_csv(const QString& datei, const Blatt& b) {
    return schreiben({{datei, [&](QIODevice& ziel) { return auspuff_csv(ziel, b); }}});
}

QString auspuff_muster_pdf(const QString& datei, const Blatt& b) {
    return schreiben({{datei, [&](QIODevice& ziel) { return auspuff_muster_pdf(ziel, b); }}});
}

QString auspuff_muster_dxf(const QString& datei, const Blatt& b) {
    return schreiben({{datei, [&](QIODevice& ziel) { return auspuff_muster_dxf(ziel, b); }}});
}

QString xml_zeichen(const QString& text) {
    QString erlaubt;
    erlaubt.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            erlaubt += c;
            erlaubt += text.at(++i);
            continue;
        }
        const char16_t u = c.unicode();
        if (u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD)) erlaubt += c;
    }
    return erlaubt;
}

QString xml_text(const QString& text) { return xml_zeichen(text).toHtmlEscaped(); }

}  // namespace diagramm
