#include "diagramm/window/tabs.h"

namespace diagramm {

void kennwerte_einrichten(Ui::DiagrammWindow& f) {
    kennzahl_tafel(f.kennwerte, Tafel::kennwerte, Spalten::mit_einheit);
    kennzahl_tafel(f.steuerzeiten, Tafel::steuerzeiten, Spalten::zahlen);
}

void kennwerte_texte(Ui::DiagrammWindow& f, calc::Laengeneinheit einheit) {
    kennzahl_texte(f.kennwerte, Tafel::kennwerte, Spalten::mit_einheit, einheit);
    kennzahl_texte(f.steuerzeiten, Tafel::steuerzeiten, Spalten::zahlen);
    kennzahl_texte(f.zeitquerschnitte, Tafel::zeitquerschnitte, Spalten::zeitquerschnitte);
    kennzahl_texte(f.auspuff_kennwerte, Tafel::auspuff, Spalten::mit_einheit, einheit);
    kennzahl_texte(f.kopf_werte, Tafel::kopf, Spalten::zeitquerschnitte);
    kennzahl_texte(f.kopf_kennwerte, Tafel::kopf_kennwerte, Spalten::mit_einheit, einheit);
}

}  // namespace diagramm
