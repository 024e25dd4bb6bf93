// The language of the windows' texts: German or English, chosen in the menu "Sprache / Language"
// or following the system. Setting it installs the translations (ours, compiled in, and Qt's own
// for its dialogs and context menus) and the language of the texts made without Qt; Qt then
// sends every widget a LanguageChange, on which each window translates its texts anew.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "numtext/texts.h"

namespace ui {

enum class Sprachwahl { system, deutsch, englisch };

// The language for a list of languages in order of preference (QLocale::uiLanguages()): the
// first that is German or English; English when none is.
numtext::Sprache sprache_aus_liste(const QStringList& sprachen);

// The language a choice stands for; "as the system" by the system's list.
numtext::Sprache sprache_fuer(Sprachwahl wahl);

// The choice kept in the settings, shared by both windows ("as the system" at first).
Sprachwahl gewaehlte_sprache();
void sprache_merken(Sprachwahl wahl);

// "de" or "en" (a command line's --lang), or nothing for any other text.
std::optional<numtext::Sprache> sprache_aus_kuerzel(const QString& kuerzel);

// Installs the translations for a language, replacing those installed before. Safe to call
// again at any time; the first call needs the QCoreApplication to exist.
void sprache_anwenden(numtext::Sprache sprache);

// The language in effect.
numtext::Sprache aktuelle_sprache();

}  // namespace ui
