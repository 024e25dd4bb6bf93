// varnholt-batch's input as a stream: requests fed in chunks of any size, split into lines and
// answered one line each.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "numtext/number_text.h"

namespace batch {

// The longest line answered, in bytes, not counting its newline and a CR before that.
inline constexpr std::size_t max_line_length = 1'048'576;

// The answers held before they are handed on, in bytes: a read full of requests with long
// answers holds about this much, not all of their answers.
inline constexpr std::size_t answers_held = 1'048'576;

// Splits the input into lines and appends one answer line (newline included) for each. Every
// byte is looked at once, and a line is copied only when it spans chunks. A line longer than
// `max_line` is answered with one error as soon as it passes the limit; the rest of it, up to
// its newline, is skipped without being kept.
//
// With a `drain`, the answers are handed to it as soon as they hold `held` bytes or more, and it
// empties them; the caller takes the rest after each feed. The answers only ever hold whole lines:
// when memory runs out (std::bad_alloc from feed or finish), they hold every answer completed
// before.
class Session {
public:
    using Drain = std::function<void(std::string& answers)>;

    explicit Session(calc::Separators defaults, std::size_t max_line = max_line_length, Drain drain = {},
                     std::size_t held = answers_held);

    // Answers the lines that `chunk` completes.
    void feed(std::string_view chunk, std::string& answers);
    // The end of the input: answers a last line that has no newline.
    void finish(std::string& answers);

private:
    void answer(std::string_view line, std::string& answers) const;
    void add(std::string_view answer, std::string& answers) const;
    bool over_limit(std::size_t length, char last) const;

    calc::Separators defaults_;
    std::size_t max_line_;
    Drain drain_;
    std::size_t held_;
    std::string too_long_;  // the answer to a line over the limit
    std::string pending_;   // the start of a line that spans chunks
    bool skipping_ = false; // within a line already answered as too long
};

}  // namespace batch
