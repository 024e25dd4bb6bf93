#include "command_line.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <winerror.h>
#endif

namespace ui {

namespace {

constexpr std::array<std::string_view, 16> qt_with_value = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "title",         "icon",   "name",
    "visual"};
constexpr std::array<std::string_view, 8> qt_alone = {"reverse", "widgetcount", "testability", "sync",
                                                      "nograb",  "dograb",      "qdevel",      "qdebug"};
constexpr std::array<std::string_view, 3> qt_with_equals = {"style=", "stylesheet=", "qmljsdebugger="};

bool among(std::string_view name, const auto& names) {
    for (const std::string_view n : names)
        if (name == n) return true;
    return false;
}

}  // namespace

QtOption qt_option(std::string_view arg) {
    if (arg.size() < 2 || arg[0] != '-') return QtOption::none;
    arg.remove_prefix(arg[1] == '-' ? 2 : 1);
    if (among(arg, qt_with_value)) return QtOption::with_value;
    if (among(arg, qt_alone)) return QtOption::alone;
    for (const std::string_view n : qt_with_equals)
        if (arg.substr(0, n.size()) == n) return QtOption::alone;
    return QtOption::none;
}

bool write_before_end(std::FILE* stream, std::string_view text) {
#ifndef _WIN32
    std::signal(SIGPIPE, SIG_IGN);
#endif
    errno = 0;
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

int print_and_end(std::string_view program, std::string_view text) {
    if (write_before_end(stdout, text)) return 0;
    int error = errno;
#ifdef _WIN32
    // A pipe whose reader has gone fails the write with ERROR_NO_DATA, which the C runtime
    // reports as EINVAL: it is the broken pipe that it names on Linux.
    if (error == EINVAL && _doserrno == ERROR_NO_DATA) error = EPIPE;
#endif
    std::fprintf(stderr, "%.*s: cannot write to standard output: %s\n", static_cast<int>(program.size()),
                 program.data(), std::strerror(error));
    return 1;
}

}  // namespace ui
