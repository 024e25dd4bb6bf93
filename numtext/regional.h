// The separators of the user's regional settings, one source for the window and varnholt-batch.
#pragma once

#include "numtext/number_text.h"

namespace calc {

// D and T, each the first character of the regional setting: on Windows the user's regional
// format (GetLocaleInfoEx); elsewhere the C library's LC_NUMERIC of the environment (LC_ALL,
// LC_NUMERIC, LANG). "." for D and "," for T where a setting is empty or cannot be read, and
// both when the environment names a locale that the machine does not have. Read afresh at every
// call; the process's own locale is neither used nor changed.
Separators regional_separators();

}  // namespace calc
