// varnholt-batch's input as a stream: requests fed in chunks of any size, split into lines and
// answered one line each.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/number_text.h"

namespace batch {

// The longest line answered, in bytes, not counting its newline and a CR before that.
inline constexpr std::size_t max_line_length = 1'048'576;

// Splits the input into lines and appends one answer line (newline included) for each. Every
// byte is looked at once, and a line is copied only when it spans chunks. A line longer than
// `max_line` is answered with one error as soon as it passes the limit; the rest of it, up to
// its newline, is skipped without being kept.
class Session {
public:
    explicit Session(calc::Separators defaults, std::size_t max_line = max_line_length);

    // Answers the lines that `chunk` completes.
    void feed(std::string_view chunk, std::string& answers);
    // The end of the input: answers a last line that has no newline.
    void finish(std::string& answers);

private:
    void answer(std::string_view line, std::string& answers) const;
    bool over_limit(std::size_t length, char last) const;

    calc::Separators defaults_;
    std::size_t max_line_;
    std::string too_long_;  // the answer to a line over the limit
    std::string pending_;   // the start of a line that spans chunks
    bool skipping_ = false; // within a line already answered as too long
};

}  // namespace batch
