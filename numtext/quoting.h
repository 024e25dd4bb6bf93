// A user's text as a message quotes it: one rule for every message of the programs that cites
// what a user typed or sent (a field's text, a key, a handler, a file's key).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace calc {

// The quotation marks of the message's language: „…“ for the German messages, "…" for the
// English ones of varnholt-batch.
enum class Anfuehrung { deutsche, gerade };

// The most characters of a text a quotation shows; "…" follows a longer text.
inline constexpr std::size_t zitat_zeichen = 64;

// The text between the marks: its first 64 characters (code points), "…" after a longer one, and
// each control character (U+0000 to U+001F, U+007F to U+009F) written as "\u" and four lowercase
// hex digits, so that a NUL or a line break is seen and never cuts or breaks the message. Each
// such character counts as one of the 64. Other bytes stay as they are.
//   ("4\u00004", deutsche) -> „4\u00004“     ("a\tb", gerade) -> "a\u0009b"
std::string zitat(std::string_view text, Anfuehrung marken);

}  // namespace calc
