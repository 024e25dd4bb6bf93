// Number texts: reading a field's text as an extended number (number_reading.cpp), and writing a
// stored double as the text of an output field (number_writing.cpp), both with the regional
// separators.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/utf8.h"

namespace calc {

// The decimal separator D and the thousands separator T, each one Unicode character, encoded
// once where the separators are made.
struct Separators {
    Utf8Char dezimal = U'.';
    Utf8Char tausender = U',';
};

inline constexpr Separators deutsch{U',', U'.'};
inline constexpr Separators englisch{U'.', U','};

// The longest number text, in characters, that is read, and that is written in the fixed form.
inline constexpr std::size_t max_text_length = 255;

// Reads a text (UTF-8) as a number. Returns nothing when the text is not a number.
//
//   1. With T other than D, a text that contains T anywhere is not a number.
//   2. With D other than ".", a text that contains "." anywhere is not a number.
//   3. The first D is the decimal point; a second D fails in step 6.
//   4. Characters with the codes 0 to 32 are trimmed from both ends (never inside).
//   5. More than 255 remaining characters: not a number.
//   6. The rest must be, as a whole, an optional sign ("+" or "-") followed by
//        - "inf" in any case: infinity of that sign;
//        - "nan" in any case: a NaN, whatever the sign;
//        - a non-empty decimal number: digits, optionally the point and more digits, optionally
//          an exponent part; either run of digits may be empty. The exponent part is "e" or "E"
//          followed by one or more digits, or by a sign and any number of digits (none = 0).
//   7. The value is the nearest extended value, ties to even. Digits after the 28th significant
//      one only decide how the 28th is rounded (to nearest, ties to even) before that. A number
//      without a nonzero digit is zero of its sign; beyond the extended range it is infinity of
//      its sign, below the smallest subnormal zero of its sign.
//
// With D "," and T ".":  "41,4" -> 41.4   " 41,4\t" -> 41.4   "," -> 0   "E5" -> 0   "1e+" -> 1
//                        "-0" -> -0       "1e5000" -> +inf    "1.5", "1e", "1,2,3", "- 5" -> none
std::optional<long double> zahl_lesen(std::string_view text, Separators sep);

// Whether a text is blank: nothing but characters of the codes 0 to 32, those zahl_lesen trims
// from the ends. An input that may stay empty is not given where its text is blank.
bool leer(std::string_view text);

// The patterns "%5.1f", "%5.2f", "%5.3f" and "%5.4f"; the last for lengths in inches, one decimal
// more than the millimetres' three.
enum class Muster { f5_1, f5_2, f5_3, f5_4 };

// "%5.2f" and "%5.3f", the patterns a write request takes.
std::optional<Muster> muster_nach_name(std::string_view name);

// Writes a double with 1 ("%5.1f"), 2 ("%5.2f"), 3 ("%5.3f") or 4 ("%5.4f") decimals and the decimal separator D, at
// least 5 characters wide (blanks in front). The digits are the exact expansion rounded to 21
// significant digits (ties to even; zeros made by a carry dropped), then rounded to the
// pattern's decimals with ties away from zero, and raised as well when the first dropped digit
// is 4 followed by nines through the third-last kept digit and an 8 or 9 second-last. Negative
// values keep their sign even when all written digits are zero. NaN is "Nan", infinities
// "+Inf" and "-Inf"; a text that would be longer than 255 characters takes the form "1,0E+0300".
//
// With D ",":  1.5 "%5.2f" -> " 1,50"   -0.1234 "%5.3f" -> "-0,123"   0.125 "%5.2f" -> " 0,13"
//              2.675 "%5.2f" -> " 2,67"   1000.0485 "%5.3f" -> "1000,049"   -0.0 "%5.3f" -> "-0,000"
std::string zahl_schreiben(double wert, Muster muster, Separators sep);

}  // namespace calc
