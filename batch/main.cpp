#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <io.h>
#define read_input(buffer, size) _read(0, buffer, static_cast<unsigned>(size))
#else
#include <unistd.h>
#define read_input(buffer, size) ::read(0, buffer, size)
#endif

#include "batch.h"
#include "session.h"

namespace {

[[noreturn]] void fail(const char* what) {
    const int error = errno;
    std::fprintf(stderr, "varnholt-batch: %s: %s\n", what, std::strerror(error));
    std::_Exit(1);
}

// A failed write ends the program: there is nobody left to answer.
void write_out(std::string_view text) {
    if (text.empty()) return;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        fail("cannot write to standard output");
}

}  // namespace

// Answers every complete line that has arrived, then flushes, before it waits for more input:
// a client that sends a line and waits always gets its answer, and a bulk run pays for one
// write per chunk instead of one per line.
int main() {
    batch::Session session(batch::regional_separators());
    std::string answers;
    static char chunk[1 << 16];
    for (;;) {
        const auto n = read_input(chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("cannot read standard input");
        }
        session.feed(std::string_view(chunk, static_cast<std::size_t>(n)), answers);
        write_out(answers);
        answers.clear();
    }
    session.finish(answers);
    write_out(answers);
    return 0;
}
