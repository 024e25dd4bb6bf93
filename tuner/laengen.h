// Lengths in millimetres or inches (1 in = 25,4 mm exactly). The calculations keep millimetres;
// a length is converted only where it is read from a text or written as one. In inches a figure
// gets one decimal more than in millimetres, so that it carries about the same precision.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "numtext/number_text.h"

namespace calc {

enum class Laengeneinheit { mm, zoll };

// The unit's name in files and requests: "mm" or "in"; and back, nothing for any other text.
std::string_view einheit_name(Laengeneinheit einheit);
std::optional<Laengeneinheit> einheit_nach_name(std::string_view name);
// The unit as the setting offers it: "mm" or "Zoll (in)", in the language chosen.
std::string einheit_titel(Laengeneinheit einheit);
// The unit written after a length: "mm" or "in".
std::string_view einheit_zeichen(Laengeneinheit einheit);

// The conversions, each correctly rounded to extended: mm = in · 127/5, in = mm · 5/127.
long double mm_aus_zoll(long double zoll);
long double zoll_aus_mm(long double mm);
// A length in millimetres in the unit, for a picture's scale or a plot's axis.
long double in_einheit(long double mm, Laengeneinheit einheit);

// The pattern of a length in the unit, for its pattern in millimetres: one decimal more in
// inches ("%5.3f" -> "%5.4f"), the same in millimetres.
Muster laengen_muster(Muster mm_muster, Laengeneinheit einheit);

// A text in the unit, read by zahl_lesen, as millimetres; nothing where it is not a number.
std::optional<long double> laenge_lesen(std::string_view text, Laengeneinheit einheit, Separators sep);

// A length in millimetres written in the unit, by laengen_muster(mm_muster): in millimetres as
// zahl_schreiben writes it; in inches the exact quotient mm / 25,4 rounded to the pattern's
// decimals, ties away from zero as zahl_schreiben rounds, and written by zahl_schreiben (its sign,
// blanks and separators). Beyond 2^50 units of the last decimal (10^11 in with four) the double
// nearest the quotient is written, with the digits zahl_schreiben gives it.
std::string laenge_schreiben(double mm, Muster mm_muster, Laengeneinheit einheit, Separators sep);

}  // namespace calc
