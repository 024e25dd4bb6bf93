// The window's tabs, each set up by its own function in its own file (tab_*.cpp): the rows,
// columns and sizes of its tables, the painters of its pictures and the texts that stay. The
// pictures paint the window's evaluation and separators, which they hold by reference.
#pragma once

#include <QColor>

#include "engine/evaluation.h"
#include "ui_diagramm.h"

class DegreeTableModel;
class QTableWidget;

namespace diagramm {

// What the columns of a table of figures hold, for their widths (figure_tables.cpp).
enum class Spalten { zahlen, mit_einheit, rohrabschnitte, zuschnitte, zeitquerschnitte };
// Sized for the widest figure and the headers, rather than measured again at every keystroke (and
// again when the language changes); an item in every cell; then fixed at the size of its rows and
// columns.
void spalten_breiten(QTableWidget* t, Spalten art);
void tafel_zellen(QTableWidget* t, Spalten art);
void tafel_festlegen(QTableWidget* t);
// A table of the list of figures: its rows and columns as the list gives them, an item in each cell,
// and its texts (kennzahl_texte): the rows' and columns' captions, the units of a one-column table
// and each figure's explanation as the tooltip of its cells, in the language in effect, sized.
void kennzahl_tafel(QTableWidget* t, Tafel tafel, Spalten art);
// The units of a one-column table in the unit the lengths are shown in.
void kennzahl_texte(QTableWidget* t, Tafel tafel, Spalten art, calc::Laengeneinheit einheit = calc::Laengeneinheit::mm);

void kennwerte_einrichten(Ui::DiagrammWindow& f);
// The texts of the figure tables of every tab, anew in the language in effect.
void kennwerte_texte(Ui::DiagrammWindow& f, calc::Laengeneinheit einheit = calc::Laengeneinheit::mm);
void steuerkreis_einrichten(Ui::DiagrammWindow& f, const Auswertung& a, const calc::Separators& sep);
void kolbenweg_einrichten(Ui::DiagrammWindow& f, const Auswertung& a, const calc::Separators& sep);
void zeitquerschnitt_einrichten(Ui::DiagrammWindow& f, const Auswertung& a, const calc::Separators& sep);
void auspuff_einrichten(Ui::DiagrammWindow& f, const Auswertung& a, const calc::Separators& sep);
// The port map of the evaluation, or a hint of what it needs where there is none.
void kanalkarte_einrichten(Ui::DiagrammWindow& f, const Auswertung& a, const calc::Separators& sep);
// The head's tables and its squish velocity's plot; its hint (the MSV's band, or why there is no
// head) shown anew at every evaluation, and its texts in the language in effect.
void kopf_einrichten(Ui::DiagrammWindow& f, const Auswertung& a, const calc::Separators& sep);
void kopf_zeigen(Ui::DiagrammWindow& f, const Auswertung& a);
void kopf_texte(Ui::DiagrammWindow& f);
// The pipe's tables' captions and the tuned length's reference, in the language in effect.
void auspuff_texte(Ui::DiagrammWindow& f, calc::Laengeneinheit einheit = calc::Laengeneinheit::mm);
// The pipe's sections and patterns, its warnings and why there is none, in the text's colour.
void auspuff_zeigen(Ui::DiagrammWindow& f, const Auswertung& a, const QColor& text);
void gradtabelle_einrichten(Ui::DiagrammWindow& f, DegreeTableModel* modell);
// The degree table's columns as wide as their headers in the language in effect.
void gradtabelle_breiten(Ui::DiagrammWindow& f);
// The degree table's steps with the decimal separator in force, the one chosen kept.
void schritte_fuellen(Ui::DiagrammWindow& f, calc::Separators sep);
// The explanations of the inputs and figures, in the language in effect.
// In inches they say so, and that areas and volumes stay metric.
void erklaerungen_einrichten(Ui::DiagrammWindow& f, calc::Laengeneinheit einheit = calc::Laengeneinheit::mm);

}  // namespace diagramm
