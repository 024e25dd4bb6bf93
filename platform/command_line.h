// What the command lines of both windows share: Qt's own options, known by name so that a
// program can refuse every other argument before Qt opens a display; and the text that --help
// or --version prints before the program ends.
#pragma once

#include <cstdio>
#include <string_view>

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

// --help's or --version's text on standard output: the exit status, 0 when it was written whole,
// else 1, with "PROGRAM: cannot write to standard output: REASON" on standard error.
int print_and_end(std::string_view program, std::string_view text);

}  // namespace ui
