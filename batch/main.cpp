#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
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

namespace {

constexpr std::string_view usage_head = R"(Usage: varnholt-batch [--help | --version]

The Varnholt calculator without a window. Reads requests from standard input, one JSON object
a line, and writes one JSON answer a line to standard output, in order.

)";

// The kinds' lines, from the list of kinds, between the head and the rest.
constexpr std::string_view usage_rest = R"(          A table, ports, edges, ignition, timearea or pipe calculation that fails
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
)";

[[noreturn]] void fail(const char* what) {
    const int error = errno;
    std::fprintf(stderr, "varnholt-batch: %s: %s\n", what, std::strerror(error));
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
        else if (errno != EINTR && !would_block(1)) fail("cannot write to standard output");
    }
}

// The answers completed and not yet written.
const std::string* unwritten = nullptr;

// Memory has run out, perhaps where no exception may leave (a JSON value's destructor allocates
// as it takes a large value apart): the answers completed before are written, and the program
// ends as failed. The answers only ever hold whole lines.
[[noreturn]] void out_of_memory() {
    if (unwritten != nullptr) write_out(*unwritten);
    std::fputs("varnholt-batch: out of memory: a request could not be answered\n", stderr);
    std::_Exit(1);
}

// The usage: its head, a paragraph a request kind, the rest.
std::string usage() {
    std::string text(usage_head);
    for (const batch::KindInfo& k : batch::kinds) text += k.usage;
    text += usage_rest;
    return text;
}

int command_line(int argc, char** argv) {
    const std::string_view first = argv[1];
    if (argc == 2 && first == "--help") {
        write_out(usage());
        write_out(batch::fields_and_clicks_help());
        return 0;
    }
    if (argc == 2 && first == "--version") {
        write_out(calc::version_text("varnholt-batch"));
        return 0;
    }
    std::string error;
    if (first == "--help" || first == "--version") error = "takes one option at most";
    else if (first.size() > 1 && first[0] == '-') error = "unknown option \"" + std::string(first) + "\"";
    else error = "no arguments are taken, \"" + std::string(first) + "\" is one";
    std::fprintf(stderr, "varnholt-batch: %s\n\n%s", error.c_str(), usage().c_str());
    return 2;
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
    if (argc > 1) return command_line(argc, argv);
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
                fail("cannot read standard input");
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
