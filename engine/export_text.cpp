/*
 * Turns a computed Auswertung and the typed inputs into text: CSV exports and the rows of a
 * printed sheet. Each CSV function builds a table of string cells and ends in one shared joining
 * step, which needs the delimiter that csv_trenner picks for the decimal separator. Engine figures
 * arrive padded, so their blanks are stripped on the way into the cells. The pipe's tables are
 * built as rows first, and its CSV then merges those rows by position, so the column order in the
 * row and heading functions has to stay in step. No state is kept between calls.
 */
#include "engine/export_text.h"

#include <cstdio>

#include "numtext/texts.h"

namespace diagramm {

namespace {

// A number's text as it is shown: without the blanks it is padded with in front.
std::string ohne_blanks(std::string_view text) {
    // A text of nothing but blanks, or an empty one, gives npos here and comes back empty; substr
    // with npos would throw.
    const auto anfang = text.find_first_not_of(' ');
    return anfang == std::string_view::npos ? std::string() : std::string(text.substr(anfang));
}

// Joins the cells as they stand. Quoting is left to whoever fills them, as eingaben_csv_text does
// with feld.
std::string zeilen_text(const std::vector<std::vector<std::string>>& zeilen, std::string_view trenner) {
    // The UTF-8 byte order mark, by which spreadsheets recognise the encoding; without it the
    // degree signs and umlauts may be misread.
    std::string text = "\xEF\xBB\xBF";
    for (const std::vector<std::string>& zeile : zeilen) {
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            if (i > 0) text += trenner;
            text += zeile[i];
        }
        // The last row ends in CR LF too, while the delimiter stands only between cells.
        text += "\r\n";
    }
    return text;
}

// A length's header: in millimetres or in inches.
std::string kopf(std::string_view mm, std::string_view zoll, calc::Laengeneinheit einheit) {
    return std::string(einheit == calc::Laengeneinheit::zoll ? zoll : mm);
}

}  // namespace

// With a decimal comma the cells are split by semicolons, since 12,5 would otherwise fall apart
// into two cells. The view points at a literal, so it may be kept.
std::string_view csv_trenner(calc::Separators sep) { return sep.dezimal.utf8() == std::string_view(",") ? ";" : ","; }

std::string gradtabelle_csv_text(const Auswertung& a, calc::Separators sep) {
    std::vector<std::vector<std::string>> zeilen{
        {std::string(numtext::translate("Export", "°KW")),
         kopf(numtext::translate("Export", "ohne Schränkung (mm)"), numtext::translate("Export", "ohne Schränkung (in)"), a.einheit),
         kopf(numtext::translate("Export", "mit Schränkung (mm)"), numtext::translate("Export", "mit Schränkung (in)"), a.einheit)}};
    for (const calc::GradZeile& zeile : a.gradtabelle.zeilen()) {
        const calc::GradZeileText z = calc::gradzeile_text(zeile, sep, a.einheit);
        zeilen.push_back({ohne_blanks(ohne_minus_null(z.winkel)), ohne_blanks(ohne_minus_null(z.s_0)),
                          ohne_blanks(ohne_minus_null(z.s_e))});
    }
    return zeilen_text(zeilen, csv_trenner(sep));
}

// Writes one row per angle, with a column only for a port kind that has an area at one angle at
// least. With Auslass and Einlass alone, each row has three cells: angle, Auslass, Einlass.
std::string flaechen_csv_text(const Auswertung& a, calc::Separators sep) {
    // The columns of the port kinds computed.
    bool da[3] = {false, false, false};
    // This pass over all angles has to come first, because the heading and every row depend on the
    // same set of columns.
    for (const calc::OffeneFlaeche& f : a.flaechen) {
        da[0] = da[0] || f.auslass.has_value();
        da[1] = da[1] || f.ueberstroemer.has_value();
        da[2] = da[2] || f.einlass.has_value();
    }
    std::vector<std::vector<std::string>> zeilen{{std::string(numtext::translate("Export", "°KW"))}};
    for (std::size_t k = 0; k < 3; ++k)
        if (da[k]) zeilen[0].push_back(numtext::einsetzen(numtext::translate("Export", "%1 (mm²)"), {kanal_namen[k]}));
    for (const calc::OffeneFlaeche& f : a.flaechen) {
        char winkel[32];
        // Without decimals no separator is printed, so the angle needs no sep.
        std::snprintf(winkel, sizeof winkel, "%.0f", static_cast<double>(f.winkel));
        // The reference into zeilen stays valid because only this row grows until the next pass.
        std::vector<std::string>& zeile = zeilen.emplace_back(std::vector<std::string>{winkel});
        // The order must match da and kanal_namen, or areas would land under another port's
        // heading.
        const std::optional<double>* werte[] = {&f.auslass, &f.ueberstroemer, &f.einlass};
        for (std::size_t k = 0; k < 3; ++k)
            if (da[k])
                zeile.push_back(
                    *werte[k] ? ohne_blanks(ohne_minus_null(calc::zahl_schreiben(**werte[k], calc::Muster::f5_3, sep)))
                              : std::string());
    }
    return zeilen_text(zeilen, csv_trenner(sep));
}

// Inputs of the other pages are written even when empty, with an empty value cell; entries whose
// ablage is keine are left out.
std::string eingaben_csv_text(std::string_view name, const Motor& motor, calc::Separators sep,
                              calc::Laengeneinheit einheit) {
    const std::string_view trenner = csv_trenner(sep);
    // A field holding the separator or a quote is quoted, as spreadsheets read it.
    const auto feld = [&](std::string_view text) {
        // A line break also forces quoting, since it would otherwise end the row in the middle of
        // a field.
        if (text.find(trenner) == std::string_view::npos && text.find('"') == std::string_view::npos &&
            text.find('\n') == std::string_view::npos)
            return std::string(text);
        std::string zitat = "\"";
        // A quote inside the field is doubled: Typ "A" becomes "Typ ""A""".
        for (const char c : text) zitat += c == '"' ? std::string("\"\"") : std::string(1, c);
        return zitat + '"';
    };
    std::vector<std::vector<std::string>> zeilen{{std::string(numtext::translate("Export", "Eingabe")), std::string(numtext::translate("Export", "Wert")), std::string(numtext::translate("Export", "Einheit"))},
                                                {std::string(numtext::translate("Export", "Name")), feld(name), ""}};
    // The head's inputs only where given, so that an engine without a head exports as before.
    for (const EingabeInfo& e : eingaben)
        if (e.ablage != Ablage::keine && (e.seite != Blattseite::kopf || !calc::leer(motor[e.id])))
            zeilen.push_back({feld(e.caption), feld(eingabe_zeigen(e.id, motor[e.id], einheit, sep)),
                              feld(einheit_text(e.einheit, einheit))});
    return zeilen_text(zeilen, trenner);
}

// The figures were already written when a was computed, so sep decides only the delimiter here and
// has to agree with a.sep. Without a pipe the result is wholly empty, lacking even the byte order
// mark and headings.
std::string auspuff_csv_text(const Auswertung& a, calc::Separators sep) {
    if (!a.auspuff_texte) return {};
    std::vector<std::string> koepfe{std::string(numtext::translate("Export", "Abschnitt"))};
    for (const std::string& k : abschnitt_kopf(a.einheit)) koepfe.push_back(k);
    // The blank's length beside the section's: the fifth column of abwicklung_kopf.
    const std::vector<std::string> abwicklung = abwicklung_kopf(a.einheit);
    // Position 4 is the pattern's length. It gets a heading of its own because the section's
    // length already stands under the same words. A column added before it in abwicklung_kopf
    // would shift this index.
    for (std::size_t i = 0; i < abwicklung.size(); ++i)
        koepfe.push_back(i == 4 ? kopf(numtext::translate("Export", "Zuschnitt Länge (mm)"),
                                       numtext::translate("Export", "Zuschnitt Länge (in)"), a.einheit)
                                : abwicklung[i]);
    std::vector<std::vector<std::string>> zeilen{koepfe};
    const std::vector<std::vector<std::string>> rohr = abschnitt_zeilen(a);
    const std::vector<std::vector<std::string>> muster = abwicklung_zeilen(a);
    // Section i and pattern i are paired by position alone, so both lists must run in the same
    // order. A section without a pattern keeps its six cells.
    for (std::size_t i = 0; i < rohr.size(); ++i) {
        // Works on a copy; cell 4 is the cone angle, after name, length and the two diameters.
        std::vector<std::string> zeile = rohr[i];
        // The angle without the window's mark: the warning has its own column.
        if (zeile[4].ends_with(warnung_marke)) zeile[4].resize(zeile[4].size() - warnung_marke.size());
        // Skips the pattern's name, which repeats the section's: 6 cells plus 6 of the 7 give the
        // 12 columns of the heading.
        if (i < muster.size()) zeile.insert(zeile.end(), muster[i].begin() + 1, muster[i].end());
        zeilen.push_back(std::move(zeile));
    }
    return zeilen_text(zeilen, csv_trenner(sep));
}

std::string zahl_oder_strich(const std::string& text) { return text.empty() ? "–" : ohne_blanks(text); }

// Rows follow the order of eingaben. An empty input stays on the sheet with a dash, unlike in the
// CSV, where its value cell is empty.
std::vector<Blattzeile> blatt_eingaben(const Motor& motor, Blattseite seite, calc::Laengeneinheit einheit,
                                       calc::Separators sep) {
    std::vector<Blattzeile> zeilen;
    for (const EingabeInfo& e : eingaben) {
        // The tuner's questions (target timings, an ignition distance) where they are asked.
        const bool frage = e.id == Eingabe::soll_a || e.id == Eingabe::soll_u || e.id == Eingabe::soll_e ||
                           e.id == Eingabe::zuendabstand;
        // The engine page takes its own inputs and drops unanswered questions. Any other page
        // takes its own inputs plus the speed, whichever page that belongs to.
        const bool dabei = seite == Blattseite::motor ? e.seite == seite && (!frage || !calc::leer(motor[e.id]))
                                                      : e.seite == seite || e.id == Eingabe::drehzahl;
        if (!dabei) continue;
        const std::string text = eingabe_zeigen(e.id, motor[e.id], einheit, sep);
        zeilen.push_back({std::string(e.caption), text.empty() ? "–" : text, std::string(einheit_text(e.einheit, einheit))});
    }
    return zeilen;
}

// A figure that was not computed keeps its row and shows a dash, so a table has the same rows for
// every engine.
std::vector<Blattzeile> blatt_kennwerte(const Auswertung& a, Tafel tafel) {
    std::vector<Blattzeile> zeilen;
    for (const KennzahlInfo& k : kennzahlen)
        if (k.tafel == tafel)
            zeilen.push_back({std::string(k.zeile), zahl_oder_strich(a.text(k.id)), std::string(einheit_text(k.einheit, a.einheit))});
    return zeilen;
}

// Five headings for the six cells of abschnitt_zeilen: the name column's heading is added by the
// caller, as auspuff_csv_text does with Abschnitt.
std::vector<std::string> abschnitt_kopf(calc::Laengeneinheit e) {
    return {kopf(numtext::translate("Export", "Länge (mm)"), numtext::translate("Export", "Länge (in)"), e),
            kopf(numtext::translate("Export", "d ein (mm)"), numtext::translate("Export", "d ein (in)"), e),
            kopf(numtext::translate("Export", "d aus (mm)"), numtext::translate("Export", "d aus (in)"), e),
            std::string(numtext::translate("Export", "Kegelwinkel (°)")),
            std::string(numtext::translate("Export", "Warnung"))};
}

std::vector<std::string> abwicklung_kopf(calc::Laengeneinheit e) {
    return {kopf(numtext::translate("Export", "r innen (mm)"), numtext::translate("Export", "r innen (in)"), e),
            kopf(numtext::translate("Export", "r außen (mm)"), numtext::translate("Export", "r außen (in)"), e),
            std::string(numtext::translate("Export", "Winkel (°)")),
            kopf(numtext::translate("Export", "Breite (mm)"), numtext::translate("Export", "Breite (in)"), e),
            kopf(numtext::translate("Export", "Länge (mm)"), numtext::translate("Export", "Länge (in)"), e),
            std::string(numtext::translate("Export", "Teile"))};
}

// A section with a warning carries it twice: as a mark behind the angle and as text in the last
// cell. auspuff_csv_text removes the mark again, so it must stay at the very end of cell 4.
std::vector<std::vector<std::string>> abschnitt_zeilen(const Auswertung& a) {
    std::vector<std::vector<std::string>> zeilen;
    if (!a.auspuff_texte) return zeilen;
    for (const calc::RohrabschnittText& r : a.auspuff_texte->abschnitte)
        zeilen.push_back({std::string(abschnitt_name(r.name)), ohne_blanks(r.laenge), ohne_blanks(r.d_ein),
                          ohne_blanks(r.d_aus),
                          ohne_blanks(r.winkel) + (r.warnung ? std::string(warnung_marke) : std::string()),
                          r.warnung ? std::string(*r.warnung) : std::string()});
    return zeilen;
}

// Cells after the name follow abwicklung_kopf one for one; a change of order here needs the same
// change there.
std::vector<std::vector<std::string>> abwicklung_zeilen(const Auswertung& a) {
    std::vector<std::vector<std::string>> zeilen;
    if (!a.auspuff_texte) return zeilen;
    for (const calc::AbwicklungText& w : a.auspuff_texte->abwicklungen)
        zeilen.push_back({std::string(abschnitt_name(w.name)), ohne_blanks(w.r_innen), ohne_blanks(w.r_aussen),
                          ohne_blanks(w.winkel), ohne_blanks(w.breite), ohne_blanks(w.laenge), ohne_blanks(w.teile)});
    return zeilen;
}

// An example of the rule in the text: with L_t 800 mm and a duct of 60 mm, 740 mm remain from the
// cylinder flange.
std::string_view resonanzlaenge_bezug() {
    return numtext::translate(
        "Export",
        "L_t wird von der Kolbenoberkante am Auslass gemessen (dort beginnt der Krümmer, der Kanal im Zylinder zählt zu ihm) bis zum engen Ende des Gegenkonus; ab Zylinderflansch ist es L_t weniger der Kanallänge. Das Endrohr liegt dahinter.");
}

}  // namespace diagramm
