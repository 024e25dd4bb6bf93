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

std::optional<numtext::Sprache> lang_option(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] != "--lang") continue;
        if (args[i + 1] == "de") return numtext::Sprache::deutsch;
        if (args[i + 1] == "en") return numtext::Sprache::englisch;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<numtext::Sprache> choose_message_language(const std::vector<std::string>& args) {
    const std::optional<numtext::Sprache> lang = lang_option(args);
    numtext::sprache_waehlen(lang.value_or(numtext::sprache_der_umgebung()));
    return lang;
}

std::string lang_refusal(const char* value) {
    const std::string_view v = value != nullptr ? value : "";
    if (v == "de" || v == "en") return {};
    return numtext::einsetzen(numtext::translate("Befehlszeile", "--lang takes de or en, not '%1'"), {v});
}

std::string refusal(std::string_view program, std::string_view reason) {
    return std::string(program) + ": " + std::string(reason) + "\n" +
           numtext::einsetzen(numtext::translate("Befehlszeile", "Try '%1 --help'."), {program}) + "\n";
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
    const std::string_view what = numtext::translate("Befehlszeile", "cannot write to standard output");
    std::fprintf(stderr, "%.*s: %.*s: %s\n", static_cast<int>(program.size()), program.data(),
                 static_cast<int>(what.size()), what.data(), std::strerror(error));
    return 1;
}

}  // namespace ui
