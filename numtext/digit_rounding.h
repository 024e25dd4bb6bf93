// The rounding of a run of decimal digits that reading and writing number texts share: reading
// rounds to 28 significant digits, writing to 21, both before their own rules.
#pragma once

#include <cstddef>
#include <string>

namespace calc {

// Rounds a run of significant digits to n of them, to nearest with ties to even. The zeros that a
// carry leaves at the end are dropped, and a carry out of the first digit leaves "1". Returns
// whether the carry went out of the first digit: the run then stands one place higher.
//   "12345", 3 -> "123"    "12350", 3 -> "124"    "12250", 3 -> "122"    "1996", 3 -> "2"
//   "9996", 3 -> "1" (carried out)
bool round_digits(std::string& digits, std::size_t n);

}  // namespace calc
