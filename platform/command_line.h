// What the command lines of both windows share: Qt's own options, known by name so that a
// program can refuse every other argument before Qt opens a display; and the text that --help
// or --version prints before the program ends.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numtext/texts.h"

namespace ui {

// Qt's options, as QGuiApplication, QApplication and the X11 platform document them, each with
// one dash or two: those that take the next argument as their value (-platform NAME, -style
// NAME...), those alone (-reverse...), and those with their value after "=" (-style=NAME).
enum class QtOption { none, alone, with_value };
QtOption qt_option(std::string_view arg);

// Writes the text whole to the stream and flushes it, for a program about to end; false when it
// could not be written, with errno saying why. A reader gone fails the write (EPIPE) instead of
// ending the program by SIGPIPE, which is ignored from here on; Windows has no SIGPIPE, a pipe
// closed at its other end fails the write there as it is.
bool write_before_end(std::FILE* stream, std::string_view text);

// The language the value after the first "--lang" names, "de" or "en"; nothing where there is no
// --lang or its value is another, which the program refuses.
std::optional<numtext::Sprache> lang_option(const std::vector<std::string>& args);

// Sets the language of the command line's messages, before any is made: --lang's, else the
// environment's (numtext::sprache_der_umgebung). Returns --lang's, for the window.
std::optional<numtext::Sprache> choose_message_language(const std::vector<std::string>& args);

// Why --lang with this value, or none (`value` null), is refused; empty where it is "de" or "en".
std::string lang_refusal(const char* value);

// A refused command line on standard error: "PROGRAM: REASON" and the hint at --help.
std::string refusal(std::string_view program, std::string_view reason);

// --help's or --version's text on standard output: the exit status, 0 when it was written whole,
// else 1, with "PROGRAM: cannot write to standard output: REASON" on standard error.
int print_and_end(std::string_view program, std::string_view text);

}  // namespace ui
