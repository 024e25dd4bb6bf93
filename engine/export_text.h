// The exports' texts that need no drawing: the CSV files as bytes, the rows the sheet lists of the
// inputs and figures, and the pipe's sections and patterns as rows of text, as the window, the
// sheet and the CSV show them. No Qt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/evaluation.h"

namespace diagramm {

// Between a CSV's columns: ";" where the decimal separator is ",", else ",".
std::string_view csv_trenner(calc::Separators sep);

// The CSVs: UTF-8 with a byte-order mark, a header row, the decimal separator of sep, CR LF after
// each row. The degree table; the open area of each port kind computed at every whole degree; the
// engine's name and the inputs its file keeps ("Eingabe", "Wert", "Einheit"); the pipe's table, a
// row a section with its pattern (empty where there is no pipe).
std::string gradtabelle_csv_text(const Auswertung& a, calc::Separators sep);
std::string flaechen_csv_text(const Auswertung& a, calc::Separators sep);
// The inputs' values and units in the unit shown (eingabe_zeigen); areas and the rest as they are.
std::string eingaben_csv_text(std::string_view name, const Motor& motor, calc::Separators sep,
                              calc::Laengeneinheit einheit = calc::Laengeneinheit::mm);
std::string auspuff_csv_text(const Auswertung& a, calc::Separators sep);

// A row of the sheet's lists: a name, its value (a dash where there is none) and its unit.
struct Blattzeile {
    std::string name, wert, einheit;
};
// The inputs a page of the sheet lists, in the form's order: on the engine's page those its file
// keeps; on the pipe's those of the pipe and the speed. The time-area's page lays out its own.
std::vector<Blattzeile> blatt_eingaben(const Motor& motor, Blattseite seite,
                                       calc::Laengeneinheit einheit = calc::Laengeneinheit::mm,
                                       calc::Separators sep = calc::deutsch);
// The figures of a one-column table (Kennwerte, the pipe's).
std::vector<Blattzeile> blatt_kennwerte(const Auswertung& a, Tafel tafel);
// A figure's text without its leading blanks, or a dash where there is none.
std::string zahl_oder_strich(const std::string& text);

// The pipe's tables: a row a section (its German name, then the columns of abschnitt_kopf: length,
// diameters, the cone angle with " !" where it warns, and the warning) and a row a flat pattern (a
// cone's radii, angle and parts; a cylinder's width and length). Empty where there is no pipe.
// Their lengths' headers in the unit the figures are written in.
std::vector<std::string> abschnitt_kopf(calc::Laengeneinheit einheit = calc::Laengeneinheit::mm);
std::vector<std::string> abwicklung_kopf(calc::Laengeneinheit einheit = calc::Laengeneinheit::mm);
std::vector<std::vector<std::string>> abschnitt_zeilen(const Auswertung& a);
std::vector<std::vector<std::string>> abwicklung_zeilen(const Auswertung& a);
// The angle's mark of a warning in abschnitt_zeilen.
inline constexpr std::string_view warnung_marke = " !";
// Where L_t is measured from, for the tab and the sheet.
std::string_view resonanzlaenge_bezug();

}  // namespace diagramm
