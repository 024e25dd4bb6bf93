// What varnholt-diagramm keeps between runs, in the user's settings: the engine files last opened
// or saved, the folder of the last file chosen, and the degree wheel's last diameter and options.
#pragma once

#include <QString>
#include <QStringList>

#include "engine/gradscheibenoptionen.h"
#include "tuner/laengen.h"

namespace diagramm {

// The engine files last opened or saved, the latest first: at most 8, whatever the settings hold.
QStringList recent_files();
// Puts a file first in that list, by its absolute path.
void remember_recent(const QString& datei);

// The folder a file dialog opens in: the last one a file was chosen in, else the documents.
QString ordner();
void remember_folder(const QString& datei);

// The degree wheel's diameter last asked for (mm), 200 at first.
int durchmesser();
void durchmesser_merken(int mm);

// The degree wheel's options last chosen, its diameter the one above; today's wheel at first. What
// the settings hold out of range is taken as that first choice.
Gradscheibenoptionen gradscheibe();
void gradscheibe_merken(const Gradscheibenoptionen& o);

// The unit of lengths last chosen, which a new engine takes; millimetres at first.
calc::Laengeneinheit laengeneinheit();
void laengeneinheit_merken(calc::Laengeneinheit einheit);

}  // namespace diagramm
