// One line of varnholt-batch input, whatever its bytes. Every answer is one line of valid JSON in
// the shape of a request kind's answer or of an error (answer_shape.h).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/answer_shape.h"
#include "batch/batch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    if (line.find('\n') != std::string_view::npos) return 0;
    if (!fuzz_batch::valid_answer(batch::antworten(line, calc::deutsch))) std::abort();
    return 0;
}
