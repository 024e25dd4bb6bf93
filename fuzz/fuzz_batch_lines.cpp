// varnholt-batch's input as a stream, whatever its bytes: the first byte sets a line limit
// (1 to 256 bytes, so that fuzzing reaches it and a table or ports request fits), the second the
// size of the chunks the rest is fed in and how many bytes of answers are held before they are
// handed on. Every line gets exactly one answer line in the shape of an answer (answer_shape.h):
// the error for a line over the limit, else the answer to that line alone, whichever way the
// chunks cut the input and the answers are handed on.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/answer_shape.h"
#include "batch/batch.h"
#include "batch/session.h"
#include "numtext/texts.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

// The messages in English, the language the expected refusal below is written in.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    numtext::sprache_waehlen(numtext::Sprache::englisch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::size_t limit = 1 + std::size_t{data[0]};
    const std::size_t chunk = 1 + data[1] % 32;
    // The answers are handed on as they pass 1 to 701 bytes, always as whole lines.
    const std::size_t held = 1 + data[1] / 32 * 100;
    std::string_view input(reinterpret_cast<const char*>(data) + 2, size - 2);

    std::string answers;
    const auto drain = [&](std::string& held_answers) {
        check(held_answers.size() >= held && held_answers.ends_with('\n'));
        answers += held_answers;
        held_answers.clear();
    };
    batch::Session session(calc::deutsch, limit, drain, held);
    std::string last;
    for (std::string_view rest = input; !rest.empty(); rest.remove_prefix(std::min(chunk, rest.size())))
        session.feed(rest.substr(0, chunk), last);
    session.finish(last);
    answers += last;

    const std::string too_long = "The line is longer than " + std::to_string(limit) + " bytes.";
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < input.size();) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        lines.push_back(input.substr(start, end - start));
        start = end + 1;
    }

    std::string_view rest = answers;
    for (const std::string_view line : lines) {
        const std::size_t newline = rest.find('\n');
        check(newline != std::string_view::npos);
        const std::string_view answer = rest.substr(0, newline);
        rest.remove_prefix(newline + 1);
        check(fuzz_batch::valid_answer(answer));
        const auto json = nlohmann::json::parse(answer);
        const bool over = line.size() > limit + (line.ends_with('\r') ? 1 : 0);
        if (over) check(json == nlohmann::json{{"error", too_long}});
        else check(answer == batch::antworten(line, calc::deutsch));
    }
    check(rest.empty());
    return 0;
}
