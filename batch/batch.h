// varnholt-batch: the windowless calculator over JSON Lines, one request a line, of one of the
// kinds that kinds.h lists (read, write, fields, table, ports, edges, ignition, timearea,
// pipe), each with its example there:
//
//   {"read": "41,4", "decimal": ",", "thousands": "."}     -> {"number": "4004a59999999999999a"}
//   anything that is no request                            -> {"error": "..."}
//
// A request's separators are single characters that cannot be part of a number; a key appears
// once in an object; a text of the request quoted in an error is cut to 64 code points.
#pragma once

#include <string>
#include <string_view>

#include "numtext/number_text.h"

namespace batch {

// Answers one request line (without its line break) with one line of JSON (without one).
// `defaults` are the separators for requests that name none. Never throws for any input; throws
// std::bad_alloc when memory runs out.
std::string antworten(std::string_view line, calc::Separators defaults);

// The 80-bit value as 20 lowercase hex digits: sign and exponent, then the 64-bit significand.
std::string extended_hex(long double v);

}  // namespace batch
