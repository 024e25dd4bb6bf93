// varnholt-batch: the windowless calculator over JSON Lines, one request a line.
//
//   {"read": "41,4", "decimal": ",", "thousands": "."}     -> {"number": "4004a59999999999999a"}
//   {"write": "3ff8000000000000", "pattern": "%5.2f"}      -> {"text": " 1.50"}
//   {"fields": {"ein_hub": "44"}, "clicks": ["button_S51Click", "button_HubraumClick"]}
//                                                          -> {"fields": {...all 27...}}
//   anything else                                          -> {"error": "..."}
//
// A request's separators are single characters that cannot be part of a number; a key appears
// once in an object; a text of the request quoted in an error is cut to 64 code points.
#pragma once

#include <string>
#include <string_view>

#include "calc/number_text.h"

namespace batch {

// Answers one request line (without its line break) with one line of JSON (without one).
// `defaults` are the separators for requests that name none. Never throws for any input; throws
// std::bad_alloc when memory runs out.
std::string antworten(std::string_view line, calc::Separators defaults);

// The 80-bit value as 20 lowercase hex digits: sign and exponent, then the 64-bit significand.
std::string extended_hex(long double v);

}  // namespace batch
