#include <cstdio>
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

namespace {

void write_all(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

// Answers every complete line that has arrived, then flushes, before it waits for more input:
// a client that sends a line and waits always gets its answer, and a bulk run pays for one
// write per chunk instead of one per line.
int main() {
    const calc::Separators defaults = batch::regional_separators();
    std::string pending;
    std::string answers;
    char chunk[1 << 16];
    for (;;) {
        const auto n = read_input(chunk, sizeof chunk);
        if (n <= 0) break;
        pending.append(chunk, static_cast<std::size_t>(n));
        std::size_t start = 0;
        for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
            answers += batch::antworten(std::string_view(pending).substr(start, end - start), defaults);
            answers += '\n';
        }
        pending.erase(0, start);
        write_all(answers);
        answers.clear();
    }
    if (!pending.empty()) write_all(batch::antworten(pending, defaults) + '\n');
    return 0;
}
