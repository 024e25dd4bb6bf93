#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <winerror.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

#include "batch/batch.h"
#include "batch/kinds.h"
#include "numtext/regional.h"
#include "calc/version.h"
#include "batch/help.h"
#include "batch/session.h"
#include "numtext/texts.h"

namespace {

std::string_view usage_head() {
    return numtext::translate("Batchhilfe", R"(Usage: varnholt-batch [--lang de|en] [--help | --version]

The Varnholt calculator without a window. Reads requests from standard input, one JSON object
a line, and writes one JSON answer a line to standard output, in order.

)");
}

// The kinds' lines, from the list of kinds, between the head and the rest.
std::string_view usage_rest() {
    return numtext::translate("Batchhilfe",
        R"(          A table, ports, edges, ignition, timearea or pipe calculation that fails
          answers {"error": "...", "input": "..."}.

Crank angles run in the direction of rotation, after TDC; the ignition angle counts before
TDC, so the column with offset of a table row at phi is the ignition point for 360 - phi. A
positive offset puts bottom dead centre after 180°.

A request without "decimal" or "thousands" takes that separator from the regional settings
(LC_NUMERIC; on Windows the user's regional format). A separator is one character, and not a
digit, "+", "-", an ASCII letter or a control character.

Limits: a line holds at most 1 MiB (1048576 bytes, not counting its newline and a CR before
it); a longer one is answered with one error and skipped. A "fields" request holds at most
256 clicks, and a "table" answer at most 1 MiB. Texts of a request that an error quotes are cut
to 64 characters.

A bad request is answered with {"error": "..."} and the next line is read. Exit status: 0 at
the end of the input, 1 when requests cannot be read, answers cannot be written or memory runs
out, 2 for a bad command line.

The messages (the errors' texts, the hint, the pipe's warnings and this help) are German or
English: as --lang says, else as the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set
(on Windows the display language), English for any other. The keys, the names of fields and
clicks and the numbers of the answers are the same in both.
)");
}

// A message on standard error, after the program's name, and its reason where given. It takes no
// memory, so that it can tell that memory has run out.
void message(std::string_view text, const char* reason = nullptr) {
    std::fputs("varnholt-batch: ", stderr);
    std::fwrite(text.data(), 1, text.size(), stderr);
    if (reason != nullptr) std::fprintf(stderr, ": %s", reason);
    std::fputc('\n', stderr);
}

[[noreturn]] void fail(std::string_view what) {
    const int error = errno;
    message(what, std::strerror(error));
    std::_Exit(1);
}

#ifdef _WIN32
long read_input(char* buffer, std::size_t size) { return _read(0, buffer, static_cast<unsigned>(size)); }
// A pipe whose reader has gone fails the write with ERROR_NO_DATA, which the C runtime reports
// as EINVAL: it is the broken pipe that it names on Linux.
long write_output(const char* text, std::size_t size) {
    const long n = _write(1, text, static_cast<unsigned>(size));
    if (n < 0 && errno == EINVAL && _doserrno == ERROR_NO_DATA) errno = EPIPE;
    return n;
}
bool would_block(int) { return false; }
#else
long read_input(char* buffer, std::size_t size) { return ::read(0, buffer, size); }
long write_output(const char* text, std::size_t size) { return ::write(1, text, size); }

// A parent may leave a pipe non-blocking (Node does, and so do some CI runners): a read or write
// that would block then fails with EAGAIN. Waiting until the descriptor is ready is what a
// blocking one would have done. Standard input is waited for to read, standard output to write.
bool would_block(int fd) {
    if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    pollfd p{fd, static_cast<short>(fd == 0 ? POLLIN : POLLOUT), 0};
    while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
    }
    return true;
}
#endif

// A failed write ends the program: there is nobody left to answer. A write may take only part of
// the text; the rest follows.
void write_out(std::string_view text) {
    while (!text.empty()) {
        const long n = write_output(text.data(), text.size());
        if (n >= 0) text.remove_prefix(static_cast<std::size_t>(n));
        else if (errno != EINTR && !would_block(1))
            fail(numtext::translate("Batch-Befehlszeile", "cannot write to standard output"));
    }
}

// The answers completed and not yet written.
const std::string* unwritten = nullptr;

// Memory has run out, perhaps where no exception may leave (a JSON value's destructor allocates
// as it takes a large value apart): the answers completed before are written, and the program
// ends as failed. The answers only ever hold whole lines.
[[noreturn]] void out_of_memory() {
    if (unwritten != nullptr) write_out(*unwritten);
    message(numtext::translate("Batch-Befehlszeile", "out of memory: a request could not be answered"));
    std::_Exit(1);
}

// The usage: its head, a paragraph a request kind, the rest.
std::string usage() {
    std::string text(usage_head());
    for (const batch::KindInfo& k : batch::kinds) text += batch::kind_usage(k.kind);
    text += usage_rest();
    return text;
}

// The language --lang names, where its value is one; any other value is refused below.
std::optional<numtext::Sprache> lang_option(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) != "--lang") continue;
        const std::string_view value = argv[i + 1];
        if (value == "de") return numtext::Sprache::deutsch;
        if (value == "en") return numtext::Sprache::englisch;
        return std::nullopt;
    }
    return std::nullopt;
}

// Reads the command line, which sets the messages' language first. The exit status where the
// program ends here (the help, the version or a refusal), else -1: the requests are read.
int command_line(int argc, char** argv) {
    numtext::sprache_waehlen(lang_option(argc, argv).value_or(numtext::sprache_der_umgebung()));
    bool help = false, version = false, lang = false;
    std::string error;
    for (int i = 1; i < argc && error.empty(); ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--lang") {
            const std::string_view value = i + 1 < argc ? argv[++i] : "";
            if (lang) error = numtext::translate("Batch-Befehlszeile", "--lang given twice");
            else if (value != "de" && value != "en")
                error = numtext::einsetzen(
                    numtext::translate("Batch-Befehlszeile", "--lang takes de or en, not \"%1\""), {value});
            lang = true;
        } else if (arg == "--help" || arg == "--version") {
            if (help || version) error = numtext::translate("Batch-Befehlszeile", "takes one option at most");
            (arg == "--help" ? help : version) = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = numtext::einsetzen(numtext::translate("Batch-Befehlszeile", "unknown option \"%1\""), {arg});
        } else {
            error = numtext::einsetzen(
                numtext::translate("Batch-Befehlszeile", "no arguments are taken, \"%1\" is one"), {arg});
        }
    }
    if (!error.empty()) {
        message(error);
        std::fputc('\n', stderr);
        std::fputs(usage().c_str(), stderr);
        return 2;
    }
    if (help) {
        write_out(usage());
        write_out(batch::fields_and_clicks_help());
        return 0;
    }
    if (version) {
        write_out(calc::version_text("varnholt-batch"));
        return 0;
    }
    return -1;
}

}  // namespace

// Answers every complete line that has arrived, then flushes, before it waits for more input:
// a client that sends a line and waits always gets its answer, and a bulk run pays for one
// write per chunk instead of one per line. Within a chunk the answers are written whenever they
// pass batch::answers_held, so that a chunk of requests with long answers never holds them all.
// Memory running out is a failure, after every answer completed before it is written.
int main(int argc, char** argv) {
#ifndef _WIN32
    // A reader gone away makes a write fail with EPIPE, which ends the program as any failed write
    // does (status 1 and a message), rather than SIGPIPE killing it. Windows has no SIGPIPE: a
    // write into a pipe closed at its other end fails there as it is.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    if (const int status = command_line(argc, argv); status >= 0) return status;
#ifdef _WIN32
    // Bytes as they come: in the C runtime's default text mode a Ctrl+Z byte would end the input
    // silently, and CR LF would reach the line limit as LF.
    _setmode(0, _O_BINARY);
#endif
    const auto drain = [](std::string& answers) {
        write_out(answers);
        answers.clear();
    };
    batch::Session session(calc::regional_separators(), batch::max_line_length, drain);
    std::string answers;
    unwritten = &answers;
    std::set_new_handler(out_of_memory);
    static char chunk[1 << 16];
    try {
        for (;;) {
            const long n = read_input(chunk, sizeof chunk);
            if (n == 0) break;
            if (n < 0) {
                if (errno == EINTR || would_block(0)) continue;
                fail(numtext::translate("Batch-Befehlszeile", "cannot read standard input"));
            }
            session.feed(std::string_view(chunk, static_cast<std::size_t>(n)), answers);
            drain(answers);
        }
        session.finish(answers);
    } catch (const std::bad_alloc&) {
        out_of_memory();
    }
    write_out(answers);
    return 0;
}
