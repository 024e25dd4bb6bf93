// The A4 sheet: the engine's inputs and figures, the timing circle, the piston travel and the
// degree table over as many pages as it takes, then a page of the time-area, one of the pipe and
// one of the head where they are asked for.
#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <functional>
#include <optional>

#include "diagramm/exports/exports.h"
#include "diagramm/exports/pdf_page.h"
#include "diagramm/pictures/auspuff_seitenansicht.h"
#include "diagramm/pictures/colours.h"
#include "diagramm/pictures/drawing.h"
#include "diagramm/pictures/kolbenweg.h"
#include "diagramm/pictures/labels.h"
#include "diagramm/pictures/qtext.h"
#include "diagramm/pictures/quetschung.h"
#include "diagramm/pictures/steuerkreis.h"
#include "diagramm/pictures/zeitquerschnitt.h"
#include "engine/export_text.h"

namespace diagramm {

namespace {

// A figure's text as the window shows it, or a dash where there is none.
QString zahl(const std::string& text) { return q(zahl_oder_strich(text)); }

// Rows of name, value (right-aligned) and unit from the top at y; returns the y below them.
double zeilen_malen(QPainter& p, double x, double y, double breite, const QString& titel, const std::vector<Blattzeile>& zeilen) {
    // Blocks stack by return value: the title sits in a box 45 high and takes 50, each row takes
    // 38, and 20 more is left below. An empty list still draws its title and returns y + 70, so
    // callers can pass the result straight on as the next block's top.
    schrift(p, 34, true);
    p.drawText(QRectF(x, y, breite, 45), Qt::AlignLeft | Qt::AlignVCenter, titel);
    y += 50;
    schrift(p, 28);
    for (const Blattzeile& z : zeilen) {
        p.drawText(QRectF(x, y, breite * 0.55, 38), Qt::AlignLeft | Qt::AlignVCenter, q(z.name));
        // The value ends at 75 % of the width and the unit starts at 78 %. The 3 % between them
        // keeps a right-aligned number from touching its unit.
        p.drawText(QRectF(x + breite * 0.55, y, breite * 0.2, 38), Qt::AlignRight | Qt::AlignVCenter, q(z.wert));
        p.drawText(QRectF(x + breite * 0.78, y, breite * 0.22, 38), Qt::AlignLeft | Qt::AlignVCenter, q(z.einheit));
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
    // Row captions take the first 35 % and each column 20 %, so three columns end at 95 % of the
    // width. A fourth would run to 115 %, out of the block.
    const double spalte = breite * 0.2;
    const Tafelform form = tafelform(tafel);
    schrift(p, 28, true);
    for (std::size_t i = 0; i < form.spalten.size(); ++i)
        p.drawText(QRectF(x + breite * 0.35 + static_cast<double>(i) * spalte, y, spalte, 38),
                   Qt::AlignRight | Qt::AlignVCenter, q(form.spalten[i]));
    y += 38;
    schrift(p, 28);
    for (std::size_t k = 0; k < form.zeilen.size(); ++k) {
        // The row's index serves as the port kind's index, so the first three rows of the table
        // form have to stand in the same order as the colours of kanal_farbe. Further rows are
        // black, and the pen goes back to black before the figures.
        p.setPen(k < 3 ? kanal_farbe(k) : QColor(Qt::black));
        p.drawText(QRectF(x, y, breite * 0.35, 38), Qt::AlignLeft | Qt::AlignVCenter, q(form.zeilen[k]));
        p.setPen(Qt::black);
        // Cells are found by search: every figure of this table whose place lies in row k is drawn
        // in the column its place names. The order within kennzahlen doesn't matter. A place no
        // figure claims stays blank, while a figure with no text gets zahl's dash.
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

// Every window's events and time-area, each kind's windows in its colour followed by their sum
// (in bold), and the blowdown: the rows of the tab's table of windows.
double fenster_malen(QPainter& p, double y, double breite, const calc::ZylinderQuerschnitte& z, calc::Separators sep) {
    schrift(p, 34, true);
    p.drawText(QRectF(0, y, breite, 45), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("Blatt", "Zeitquerschnitte je Fenster (°KW, mm²·°, ms·mm²/cm³)"));
    y += 50;
    // Kind and window left, the five figures right: the angle-area's column the widest.
    const double links[] = {0, 0.16, 0.45, 0.55, 0.65, 0.75, 0.9, 1};
    // Column c runs from links[c] to links[c + 1], so seven columns need eight edges. With breite
    // 1000, column 5 goes from 750 to 900. y is captured by reference, so the same lambda yields
    // the box of whichever row is current.
    const auto feld = [&](int c) { return QRectF(breite * links[c], y, breite * (links[c + 1] - links[c]), 38); };
    const auto ausrichtung = [](int c) { return (c < 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter; };
    const QString kopf[] = {QCoreApplication::translate("Blatt", "Kanal"),  QCoreApplication::translate("Blatt", "Fenster"),
                            QCoreApplication::translate("Blatt", "öffnet"), QCoreApplication::translate("Blatt", "schließt"),
                            QCoreApplication::translate("Blatt", "Dauer"),  QCoreApplication::translate("Blatt", "Winkelquerschnitt"),
                            QCoreApplication::translate("Blatt", "STA")};
    schrift(p, 26, true);
    for (int c = 0; c < 7; ++c) p.drawText(feld(c), ausrichtung(c), kopf[c]);
    y += 38;
    const auto winkel = [&](double w) { return qtext(calc::zahl_schreiben(w, calc::Muster::f5_3, sep)); };
    // Angles are plain doubles and always print, but areas are optional: wert writes a dash for a
    // missing one instead of reading an empty optional.
    const auto wert = [&](std::optional<double> w, calc::Muster m) {
        return w ? qtext(calc::zahl_schreiben(*w, m, sep)) : QStringLiteral("–");
    };
    // Draws one row and moves the shared y on by 38. The font is set anew each time because bold
    // sums alternate with plain windows. A row may hold at most seven texts, since feld reads the
    // edge after its column; only the first text takes the kind's colour.
    const auto zeile = [&](const QColor& farbe, bool summe, const QStringList& texte) {
        schrift(p, 26, summe);
        for (int c = 0; c < texte.size(); ++c) {
            p.setPen(c == 0 ? farbe : QColor(Qt::black));
            p.drawText(feld(c), ausrichtung(c), texte[c]);
        }
        y += 38;
    };
    for (std::size_t k = 0; k < 3; ++k) {
        // A port kind without a result is left out altogether, its sum row included. The check has
        // to come before the optional is dereferenced on the next line.
        if (!z.kanaele[k]) continue;
        const calc::KanalQuerschnitt& kanal = *z.kanaele[k];
        for (const calc::FensterQuerschnitt& w : kanal.fenster)
            zeile(kanal_farbe(k), false,
                  {kanal_name(k), q(w.name), winkel(w.zeit.oeffnet), winkel(w.zeit.schliesst), winkel(w.zeit.dauer),
                   wert(w.winkelflaeche, calc::Muster::f5_2), wert(w.sta, calc::Muster::f5_3)});
        zeile(kanal_farbe(k), true,
              {kanal_name(k), QCoreApplication::translate("Blatt", "alle Fenster"), winkel(kanal.zeit.oeffnet),
               winkel(kanal.zeit.schliesst), winkel(kanal.zeit.dauer), wert(kanal.summe.winkelflaeche, calc::Muster::f5_2),
               wert(kanal.summe.sta, calc::Muster::f5_3)});
    }
    // The blowdown row is tied to the exhaust's result as well as its own. It has no opening,
    // closing or duration of its own here, so those three cells are empty strings rather than
    // dashes.
    if (z.vorauslass && z.kanaele[0])
        zeile(QColor(Qt::black), true,
              {QCoreApplication::translate("Blatt", "Vorauslass"), QCoreApplication::translate("Blatt", "alle Auslassfenster"),
               QString(), QString(), QString(), wert(z.vorauslass->winkelflaeche, calc::Muster::f5_2),
               wert(z.vorauslass->sta, calc::Muster::f5_3)});
    p.setPen(Qt::black);
    return y + 20;
}

// The sheet's time-area section: the windows as typed, port kind by column, the figures and the
// open areas over the crank angle.
void zeitquerschnitt_malen(QPainter& p, const Blatt& b, double breite, double hoehe) {
    const Auswertung& a = b.auswertung;
    schrift(p, 48, true);
    p.drawText(QRectF(0, 0, breite, 60), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("Blatt", "Zeitquerschnitt %1").arg(b.name));
    double y = 90;
    schrift(p, 34, true);
    p.drawText(QRectF(0, y, breite, 45), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("Blatt", "Fenster je Kanal"));
    y += 50;
    const double spalte = breite * 0.2;
    schrift(p, 28, true);
    for (std::size_t k = 0; k < 3; ++k) {
        p.setPen(kanal_farbe(k));
        p.drawText(QRectF(breite * 0.35 + static_cast<double>(k) * spalte, y, spalte, 38),
                   Qt::AlignRight | Qt::AlignVCenter, kanal_name(k));
    }
    p.setPen(Qt::black);
    y += 38;
    schrift(p, 28);
    // Five inputs a port kind, in the order of Eingabe; their captions without the port's name.
    const Eingabe erste[] = {Eingabe::auslass_anzahl, Eingabe::ueberstroemer_anzahl, Eingabe::einlass_anzahl};
    // The inputs are reached by adding angabe to each kind's first enumerator: angabe 2 is the
    // third input of all three kinds. This holds only while the enumerators of a kind are
    // consecutive and the kinds list them in the same order; inserting one in the middle for a
    // single kind would shift its column against the captions.
    for (int angabe = 0; angabe < 5; ++angabe) {
        const EingabeInfo* info = eingabe_info(static_cast<Eingabe>(static_cast<int>(erste[0]) + angabe));
        // Caption and unit come from the exhaust's input and stand for the whole row. section(' ',
        // 1) drops everything up to the first space, so "A b c" becomes "b c"; a caption of one
        // word would leave nothing.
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
    // The far corners, the bridge and the place, and the transfer's aims, each where a kind has it.
    for (int angabe = 5; angabe < 10; ++angabe) {
        // Offsets 5 to 7 count on from the first enumerator as above. Offsets 8 and 9 exist for
        // the transfer alone (k = 1) and are named outright; for the other kinds the result is
        // empty, and callers must test it before dereferencing.
        const auto kind_eingabe = [&](std::size_t k) -> std::optional<Eingabe> {
            if (angabe < 8) return static_cast<Eingabe>(static_cast<int>(erste[k]) + angabe);
            if (k != 1) return std::nullopt;
            return angabe == 8 ? Eingabe::ueberstroemer_ziel_hoch : Eingabe::ueberstroemer_ziel_seite;
        };
        bool da = false;
        // A row appears as soon as one kind has a text in it. The && tests that the kind has such
        // an input before its value is looked up.
        for (std::size_t k = 0; k < 3; ++k) da = da || (kind_eingabe(k) && !b.motor[*kind_eingabe(k)].empty());
        if (!da) continue;
        // The caption is taken from the transfer because it is the one kind with an input at each
        // of the offsets 5 to 9, so this dereference can't meet an empty optional.
        const EingabeInfo* info = eingabe_info(*kind_eingabe(1));
        const QString name = q(info->caption).section(QLatin1Char(' '), 1);
        p.drawText(QRectF(0, y, breite * 0.35, 38), Qt::AlignLeft | Qt::AlignVCenter,
                   name + QStringLiteral(" (") + q(info->einheit) + QLatin1Char(')'));
        for (std::size_t k = 0; k < 3; ++k) {
            // Two kinds of gap are kept apart: a kind that has no such input leaves its column
            // blank, one that has it but was given nothing shows a dash.
            if (!kind_eingabe(k)) continue;
            const std::string& text = b.motor[*kind_eingabe(k)];
            p.drawText(QRectF(breite * 0.35 + static_cast<double>(k) * spalte, y, spalte, 38),
                       Qt::AlignRight | Qt::AlignVCenter, text.empty() ? QStringLiteral("–") : q(text));
        }
        y += 38;
    }
    // The speed and the exhaust's target always, the other targets where given, each in its
    // kind's column (the blowdown's in the exhaust's), in the unit they are typed in.
    const std::string_view sta_einheit =
        b.motor[Eingabe::sta_einheit].empty()
            ? std::string_view()
            : calc::sta_einheit_zeichen(sta_einheit_aus_text(b.motor[Eingabe::sta_einheit]).value_or(calc::StaEinheit::ms_mm2_cm3));
    // The second number is the column, not a rank, which is why 0 occurs three times. The order of
    // the list is the order of the rows.
    const std::pair<Eingabe, std::size_t> ziele[] = {{Eingabe::drehzahl, 0},   {Eingabe::sta_ziel, 0}, {Eingabe::sta_ziel_u, 1},
                                                     {Eingabe::sta_ziel_e, 2}, {Eingabe::sta_ziel_v, 0}};
    for (const auto& [e, k] : ziele) {
        const bool immer = e == Eingabe::drehzahl || e == Eingabe::sta_ziel;
        if (!immer && b.motor[e].empty()) continue;
        const EingabeInfo* info = eingabe_info(e);
        // The chosen time-area unit replaces the one in the input's own description, but never for
        // the speed. With no unit chosen, sta_einheit is empty and the description's unit is used;
        // a text that can't be read as a unit counts as ms_mm2_cm3.
        const QString einheit_text = e != Eingabe::drehzahl && !sta_einheit.empty() ? q(sta_einheit) : q(info->einheit);
        p.drawText(QRectF(0, y, breite * 0.35, 38), Qt::AlignLeft | Qt::AlignVCenter,
                   q(info->caption) + QStringLiteral(" (") + einheit_text + QLatin1Char(')'));
        p.drawText(QRectF(breite * 0.35 + static_cast<double>(k) * spalte, y, spalte, 38), Qt::AlignRight | Qt::AlignVCenter,
                   b.motor[e].empty() ? QStringLiteral("–") : q(b.motor[e]));
        y += 38;
    }
    y += 20;
    y = tafel_malen(p, 0, y, breite, a, Tafel::zeitquerschnitte,
                    QCoreApplication::translate("Blatt", "Zeitquerschnitte (mm²·°, ms·mm²/cm³, 1/min)"));
    const std::string breite_text = a.text(Kennzahl::auslassbreite);
    schrift(p, 28);
    p.drawText(QRectF(0, y, breite, 38), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("Blatt", "Auslassbreite: %1 % der Bohrung").arg(zahl(breite_text)));
    y += 60;
    // The table needs both typed windows and a computed cylinder. Without either, y stays as it is
    // and the plot moves up into the room.
    if (!b.motor.fenster().empty() && a.zylinder) y = fenster_malen(p, y, breite, *a.zylinder, b.sep);
    // The plot gets 900 at most, or what is left above hoehe - 110. The footer starts at hoehe -
    // 85, so 25 stay free between them.
    flaechen_malen(p, QRectF(0, y, breite, std::min(900.0, hoehe - 110 - y)), a, b.sep);
}

// A table of texts with a header row, its first column left, the others right; rows whose flag
// is set in red. With warnings, the last column holds their texts.
double texttafel_malen(QPainter& p, double x, double y, double breite, const QString& titel, const QStringList& kopf,
                       const std::vector<QStringList>& zeilen, const std::vector<bool>& rot = {},
                       bool warnungen = false) {
    schrift(p, 34, true);
    p.drawText(QRectF(x, y, breite, 45), Qt::AlignLeft | Qt::AlignVCenter, titel);
    y += 50;
    const double erste = breite * 0.16;
    // A last column of text (the warnings) takes three columns' room, left-aligned.
    const bool text_spalte = warnungen && !kopf.isEmpty();
    // The first column takes 16 % and the rest is shared out. A text column counts as three: with
    // breite 1000, five headers and warnings, it is 840 / 7 = 120 a column, and the warnings start
    // 36 in and are 324 wide. The max keeps an empty header from dividing by zero.
    const double spalte =
        (breite - erste) / (static_cast<double>(std::max<qsizetype>(1, kopf.size())) + (text_spalte ? 2 : 0));
    // Index 0 is the second column of the table. The header list holds no caption for the first,
    // so header i and cell i + 1 of a row share a box, and a row may have one text more than kopf.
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
        // The flags may be fewer than the rows or missing altogether, as in the default; rows past
        // their end are drawn in black. The red is the colour of port kind 0.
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
    p.drawText(QRectF(0, 0, breite, 60), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("Blatt", "Auspuff %1").arg(b.name));
    // Inputs fill the left half and the figures start beside them at 52 %, both from 90 down. y
    // follows the inputs.
    double y = zeilen_malen(p, 0, 90, breite * 0.5, QCoreApplication::translate("Blatt", "Eingaben"),
                            blatt_eingaben(b.motor, Blattseite::auspuff, a.einheit, b.sep));
    const double rechts = breite * 0.52;
    zeilen_malen(p, rechts, 90, breite - rechts, QCoreApplication::translate("Blatt", "Kennwerte"),
                 blatt_kennwerte(a, Tafel::auspuff));
    schrift(p, 24);
    p.drawText(QRectF(0, y, breite, 70), Qt::AlignLeft | Qt::TextWordWrap, q(resonanzlaenge_bezug()));
    y += 80;
    // Without a computed pipe the reason takes the place of the tables and the view. Returning
    // here also guards the dereferences of a.auspuff below; the caller still adds the footer.
    if (!a.auspuff) {
        schrift(p, 28, true);
        p.drawText(QRectF(0, y, breite, 80), Qt::AlignLeft | Qt::TextWordWrap,
                   QCoreApplication::translate("Blatt", "Kein Auspuff: %1").arg(q(a.auspuff_fehler)));
        return;
    }
    // One flag a section, matched to the table's rows by index alone. abschnitt_zeilen has to give
    // its rows in the order of abschnitte, or the wrong ones turn red.
    std::vector<bool> warnung;
    for (const calc::Rohrabschnitt& r : a.auspuff->abschnitte) warnung.push_back(r.warnung.has_value());
    y = texttafel_malen(p, 0, y, breite, QCoreApplication::translate("Blatt", "Abschnitte"), texte(abschnitt_kopf(a.einheit)),
                        zeilen_texte(abschnitt_zeilen(a)), warnung, true);
    y = texttafel_malen(p, 0, y, breite, QCoreApplication::translate("Blatt", "Zuschnitte (abgewickelt)"),
                        texte(abwicklung_kopf(a.einheit)), zeilen_texte(abwicklung_zeilen(a)));
    auspuff_malen(p, QRectF(0, y, breite, std::min(750.0, hoehe - 110 - y)), a, b.sep);
}

// The sheet's page of the head: its inputs, its own figures, the figures today and with the
// gasket's change, the MSV's hint and the squish velocity's plot.
void kopf_seite_malen(QPainter& p, const Blatt& b, double breite, double hoehe) {
    const Auswertung& a = b.auswertung;
    schrift(p, 48, true);
    p.drawText(QRectF(0, 0, breite, 60), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("Blatt", "Kopf und Kurbelgehäuse %1").arg(b.name));
    double y = zeilen_malen(p, 0, 90, breite * 0.48, QCoreApplication::translate("Blatt", "Eingaben"),
                            blatt_eingaben(b.motor, Blattseite::kopf, a.einheit, b.sep));
    const double rechts = breite * 0.52;
    // Both blocks start at 90 and either may be the longer, so the table below starts under the
    // lower end of the two.
    y = std::max(y, zeilen_malen(p, rechts, 90, breite - rechts, QCoreApplication::translate("Blatt", "Kennwerte"),
                                 blatt_kennwerte(a, Tafel::kopf_kennwerte)));
    // Today's figures and the gasket's side by side.
    const Tafelform form = tafelform(Tafel::kopf);
    // Captions take 40 % here, so three columns of 20 % fill the width exactly.
    const double spalte = breite * 0.2;
    schrift(p, 28, true);
    for (std::size_t i = 0; i < form.spalten.size(); ++i)
        p.drawText(QRectF(breite * 0.4 + static_cast<double>(i) * spalte, y, spalte, 38), Qt::AlignRight | Qt::AlignVCenter,
                   q(form.spalten[i]));
    y += 38;
    schrift(p, 28);
    // The same search by place as in tafel_malen, written out because the captions are wider and
    // the first three rows are not port kinds and must not take their colours.
    for (std::size_t z = 0; z < form.zeilen.size(); ++z) {
        p.drawText(QRectF(0, y, breite * 0.4, 38), Qt::AlignLeft | Qt::AlignVCenter, q(form.zeilen[z]));
        for (const KennzahlInfo& info : kennzahlen) {
            if (info.tafel != Tafel::kopf) continue;
            const Tafelplatz platz = tafelplatz(info.id);
            if (platz.zeile == z)
                p.drawText(QRectF(breite * 0.4 + static_cast<double>(platz.spalte) * spalte, y, spalte, 38),
                           Qt::AlignRight | Qt::AlignVCenter, zahl(a.text(info.id)));
        }
        y += 38;
    }
    y += 20;
    // The hint's box allows 80 for wrapped lines. Without a hint no room is kept and the plot
    // moves up.
    if (!a.kopf_hinweis.empty()) {
        schrift(p, 26, true);
        p.drawText(QRectF(0, y, breite, 80), Qt::AlignLeft | Qt::TextWordWrap, q(a.kopf_hinweis));
        y += 80;
    }
    quetschung_malen(p, QRectF(0, y, breite, std::min(900.0, hoehe - 110 - y)), a, b.sep);
}

// The footer's note on the angles and the offset.
const char* const fussnote = QT_TRANSLATE_NOOP(
    "Blatt",
    "Winkel in °KW nach OT in Drehrichtung. Positive Schränkung: die Zylinderachse liegt zur Seite, zu der der "
    "Hubzapfen nach OT läuft; UT nach 180°. ZZP mit Schränkung: Kolbenweg bei 360° − Zündwinkel.");

// Draws inside the bottom 85 of the page, which is what the page painters' 110 and the degree
// table's 100 keep free. Pen and font are set here, so nothing left over from the page's content
// colours the footer.
void fusszeile(QPainter& p, const Blatt& b, double breite, double hoehe, int seite, int seiten) {
    schrift(p, 20);
    p.setPen(Qt::black);
    // The note is a constant marked with QT_TRANSLATE_NOOP, which only makes it known to the
    // translation tools. The lookup happens here, at drawing time, when a translator can already
    // be installed.
    p.drawText(QRectF(0, hoehe - 85, breite, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("Blatt", fussnote));
    schrift(p, 24);
    // The three texts go into one arg call, which replaces all the marks in a single pass. Chained
    // calls would take a "%2" inside an earlier text for a mark.
    p.drawText(QRectF(0, hoehe - 40, breite, 40), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Varnholt %1 · %2 · %3").arg(b.version, b.name, b.datum));
    p.drawText(QRectF(0, hoehe - 40, breite, 40), Qt::AlignRight | Qt::AlignVCenter,
               QCoreApplication::translate("Blatt", "Seite %1 von %2").arg(seite).arg(seiten));
}

}  // namespace

// Expects a painter already active on its first page. neue_seite is called only between two pages,
// never before the first or after the last, and has to bring the device to a fresh page; the
// transform is set up again here each time.
void blatt_malen(QPainter& p, const Blatt& b, const std::function<void()>& neue_seite) {
    const QSizeF seite = seitengroesse(QPageSize(QPageSize::A4));
    const double rand = 120;
    const double breite = seite.width() - 2 * rand, hoehe = seite.height() - 2 * rand;
    // The reset comes first so that scale and margin don't add up from page to page. Scaling
    // before translating makes rand count in sheet units instead of device units. Afterwards (0,
    // 0) is the corner inside the margins and the content runs to breite and hoehe.
    const auto seite_beginnen = [&] {
        p.resetTransform();
        p.scale(einheit, einheit);
        p.translate(rand, rand);
        p.setPen(Qt::black);
    };
    seite_beginnen();
    const Auswertung& a = b.auswertung;

    schrift(p, 60, true);
    p.drawText(QRectF(0, 0, breite, 70), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("Blatt", "Steuerdiagramm %1").arg(b.name));
    schrift(p, 26);
    p.drawText(QRectF(0, 0, breite, 70), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Varnholt %1, %2").arg(b.version, b.datum));
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(QPointF(0, 85), QPointF(breite, 85));

    const double links = 820;
    // The left column is 820 wide, and y is handed from block to block. How many inputs there are
    // thus decides where everything below starts.
    double y = zeilen_malen(p, 0, 110, links, QCoreApplication::translate("Blatt", "Eingaben"),
                            blatt_eingaben(b.motor, Blattseite::motor, b.auswertung.einheit, b.sep));
    y = zeilen_malen(p, 0, y, links, QCoreApplication::translate("Blatt", "Kennwerte"),
                     blatt_kennwerte(a, Tafel::kennwerte));
    y = tafel_malen(p, 0, y, links, a, Tafel::steuerzeiten,
                    QCoreApplication::translate("Blatt", "Steuerzeiten mit Schränkung (°KW)"));
    if (!calc::ist_hinweis_text(a.hinweis)) {
        schrift(p, 26, true);
        p.drawText(QRectF(0, y, breite, 80), Qt::AlignLeft | Qt::TextWordWrap, q(a.hinweis));
        y += 80;
    }
    // The circle gets a square as wide as the room right of the left column, less a gap of 40.
    // With breite 1860 the side would be 1000 and the lower edge at 1110.
    steuerkreis_malen(p, QRectF(links + 40, 110, breite - links - 40, breite - links - 40), a, b.sep);
    // The plot spans the full width, so it has to clear both the left column and the circle: it
    // starts 20 below whichever reaches lower.
    const double plot_oben = std::max(y, 110 + breite - links - 40) + 20;
    kolbenweg_malen(p, QRectF(0, plot_oben, breite, 620), a, b.sep);

    // The degree table in column groups, from below the plot on, then on whole pages.
    constexpr int gruppen = 5;
    constexpr double zeile = 34;
    const double gruppe = breite / gruppen;
    // The plot is 620 high, which leaves 40 between it and the table's title.
    double oben = plot_oben + 660;
    int seite_nr = 1;
    schrift(p, 34, true);
    p.drawText(
        QRectF(0, oben, breite, 45), Qt::AlignLeft | Qt::AlignVCenter,
        (b.auswertung.einheit == calc::Laengeneinheit::zoll
             ? QCoreApplication::translate("Blatt", "Gradtabelle: Kolbenweg vor OT (in), Schritt %1 °KW")
             : QCoreApplication::translate("Blatt", "Gradtabelle: Kolbenweg vor OT (mm), Schritt %1 °KW"))
            .arg(b.schritt));
    oben += 50;
    const auto& rows = a.gradtabelle.zeilen();
    // The rows of each page: as many rows a column as fit, and no more than it takes to spread the
    // rest evenly; counted before any is drawn, for the footer's "Seite 1 von 2".
    std::vector<std::pair<std::size_t, int>> seiten;  // first row and rows a column
    // Plans the pages without drawing. erste is 1 for the first page only, where the table starts
    // at oben; later pages start at the top. The test on seiten.empty() lets an empty table
    // through once, so the first page exists in the plan and still gets its footer.
    for (std::size_t i = 0, erste = 1; i < rows.size() || seiten.empty(); erste = 0) {
        const double von = erste != 0 ? oben : 0;
        const std::size_t rest = rows.size() - i;
        // 100 is kept for the footer and one line for the column headers. With hoehe 2700 a full
        // page gives 2600 / 34 = 76 lines, so 75 rows a column and 375 a page. The lower bound of
        // 1 makes sure each round takes rows and the loop ends.
        const int passt = std::max(1, static_cast<int>((hoehe - 100 - von) / zeile) - 1);
        // The division rounds up, so the rest always fits into the five groups: 12 rows give 3 a
        // column, filling four groups and leaving the fifth empty.
        const int je_spalte = std::min(passt, static_cast<int>((rest + gruppen - 1) / gruppen));
        seiten.emplace_back(i, je_spalte);
        // The last page is usually not full. Capping the step at rest makes i end exactly at
        // rows.size(), and rest, which is unsigned, can't wrap around.
        i += std::min(rest, static_cast<std::size_t>(je_spalte) * gruppen);
        if (je_spalte == 0) break;
    }
    // The time-area on a page of its own, where a port kind's windows are given.
    bool mit_zeitquerschnitt = false;
    // One filled input belonging to that page is enough, as are typed windows alone. Nothing is
    // asked about whether a result came of them.
    for (const EingabeInfo& e : eingaben)
        mit_zeitquerschnitt = mit_zeitquerschnitt || (e.seite == Blattseite::zeitquerschnitt && !b.motor[e.id].empty());
    mit_zeitquerschnitt = mit_zeitquerschnitt || !b.motor.fenster().empty();
    // The pipe on a page of its own, where a class is chosen.
    const bool mit_auspuff = !b.motor[Eingabe::auspuffklasse].empty();
    // The head on a page of its own, where it is computed.
    const bool mit_kopf = a.kopf.has_value();
    // The same three flags decide further down which pages are drawn, which keeps the total in
    // step with them. A new optional page needs its flag in both places.
    const int seiten_zahl =
        static_cast<int>(seiten.size()) + (mit_zeitquerschnitt ? 1 : 0) + (mit_auspuff ? 1 : 0) + (mit_kopf ? 1 : 0);
    for (const auto& [erste, je_spalte] : seiten) {
        std::size_t i = erste;
        // Rows run down a group and then on to the next, with i carried across the groups. When
        // the rows run out the loop stops before the next header, so an empty group shows none.
        for (int g = 0; g < gruppen && i < rows.size(); ++g) {
            const double x = g * gruppe;
            schrift(p, 24, true);
            const QString kopf[] = {QCoreApplication::translate("Blatt", "°KW"),
                                    QCoreApplication::translate("Blatt", "ohne"),
                                    QCoreApplication::translate("Blatt", "mit")};
            // Dividing by 3.2 instead of 3 leaves about 6 % of the group free on its right, which
            // separates it from the next one.
            for (int s = 0; s < 3; ++s)
                p.drawText(QRectF(x + s * gruppe / 3.2, oben, gruppe / 3.2, zeile), Qt::AlignRight | Qt::AlignVCenter, kopf[s]);
            schrift(p, 24);
            // Row r is drawn at line r + 1, below the headers; this is the line the page plan
            // subtracted. je_spalte comes from the plan and must not be worked out again here.
            for (int r = 0; r < je_spalte && i < rows.size(); ++r, ++i) {
                const calc::GradZeileText t = calc::gradzeile_text(rows[i], b.sep, b.auswertung.einheit);
                const QString werte[] = {qtext(ohne_minus_null(t.winkel)), qtext(ohne_minus_null(t.s_0)),
                                         qtext(ohne_minus_null(t.s_e))};
                for (int s = 0; s < 3; ++s)
                    p.drawText(QRectF(x + s * gruppe / 3.2, oben + (r + 1) * zeile, gruppe / 3.2, zeile),
                               Qt::AlignRight | Qt::AlignVCenter, werte[s]);
            }
        }
        // The footer has to be drawn before neue_seite, as a finished page can't be painted on
        // again.
        fusszeile(p, b, breite, hoehe, seite_nr, seiten_zahl);
        // Leaves before asking for another page, so no blank one follows the table. seite_nr then
        // holds the number of table pages, and the optional pages below raise it before they print
        // it.
        if (seite_nr == static_cast<int>(seiten.size())) break;
        neue_seite();
        seite_beginnen();
        ++seite_nr;
        // Has to match the plan, which counted the rows of later pages from a start at 0.
        oben = 0;
    }
    // The optional pages follow in a fixed order, each with the same steps: new page, transform,
    // content, footer. The transform has to be set before the painter functions run, since they
    // draw from (0, 0).
    if (mit_zeitquerschnitt) {
        neue_seite();
        seite_beginnen();
        zeitquerschnitt_malen(p, b, breite, hoehe);
        fusszeile(p, b, breite, hoehe, ++seite_nr, seiten_zahl);
    }
    if (mit_auspuff) {
        neue_seite();
        seite_beginnen();
        auspuff_seite_malen(p, b, breite, hoehe);
        fusszeile(p, b, breite, hoehe, ++seite_nr, seiten_zahl);
    }
    if (mit_kopf) {
        neue_seite();
        seite_beginnen();
        kopf_seite_malen(p, b, breite, hoehe);
        fusszeile(p, b, breite, hoehe, ++seite_nr, seiten_zahl);
    }
}

// Writes the sheet to ziel and hands back what ergebnis makes of the outcome. The order of the
// locals matters: they are destroyed in reverse, so the painter goes before the writer it paints
// on, and the writer before the device it writes to, on the early return too.
QString blatt_pdf(QIODevice& ziel, const Blatt& b) {
    CheckedDevice aus(ziel);
    const QPageSize a4(QPageSize::A4);
    auto w = pdf_schreiber(aus, a4, QCoreApplication::translate("Blatt", "Varnholt Steuerdiagramm %1").arg(b.name), b);
    QPainter p;
    if (!p.begin(w.get()))
        return ergebnis(aus, false, QCoreApplication::translate("Export", "PDF kann nicht angelegt werden"));
    // The sheet knows nothing of PDF; a new page reaches the writer only through this callback. It
    // captures w by reference, which holds because the calls all happen before blatt_malen
    // returns.
    blatt_malen(p, b, [&] { w->newPage(); });
    // p.end() is evaluated as an argument, so the painter has finished its output before ergebnis
    // runs, and a failure to finish is passed on as false.
    return ergebnis(aus, p.end(), QCoreApplication::translate("Export", "PDF kann nicht geschrieben werden"));
}

}  // namespace diagramm
