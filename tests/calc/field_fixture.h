// Field sets for the calculation tests: German separators, outputs marked so that an unchanged
// field shows.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "calc/fields.h"

namespace testing_fields {

inline constexpr const char* earlier = "earlier";

// Every output field holds "earlier" so that a field the run does not reach is seen as such.
inline calc::MemoryFields with_outputs_marked(
    std::initializer_list<std::pair<calc::Field, std::string>> inputs) {
    calc::MemoryFields f;
    for (std::size_t i = 0; i < calc::field_count; ++i) {
        const auto field = static_cast<calc::Field>(i);
        if (calc::field_name(field).substr(0, 4) == "aus_") f.set_text(field, earlier);
    }
    for (const auto& [field, text] : inputs) f.set_text(field, text);
    return f;
}

}  // namespace testing_fields
