// One line of varnholt-batch input, whatever its bytes. Every answer is one line of valid JSON:
// an object with exactly one of the keys "number", "text", "fields" and "error".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "batch/batch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    if (line.find('\n') != std::string_view::npos) return 0;
    const std::string answer = batch::antworten(line, calc::deutsch);
    if (answer.find('\n') != std::string::npos) std::abort();
    const auto json = nlohmann::json::parse(answer, nullptr, false);
    if (json.is_discarded() || !json.is_object() || json.size() != 1) std::abort();
    const std::string& key = json.begin().key();
    if (key != "number" && key != "text" && key != "fields" && key != "error") std::abort();
    return 0;
}
