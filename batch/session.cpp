#include "session.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "batch/batch.h"
#include "numtext/texts.h"

namespace batch {

namespace {

std::string too_long(std::size_t max_line) {
    return numtext::einsetzen(numtext::translate("Anfrage", "The line is longer than %1 bytes."),
                              {std::to_string(max_line)});
}

}  // namespace

Session::Session(calc::Separators defaults, std::size_t max_line, Drain drain, std::size_t held)
    : defaults_(defaults),
      max_line_(max_line),
      drain_(std::move(drain)),
      held_(held),
      too_long_(nlohmann::json{{"error", too_long(max_line)}}.dump() + '\n') {}

void Session::feed(std::string_view chunk, std::string& answers) {
    while (!chunk.empty()) {
        const std::size_t newline = chunk.find('\n');
        const bool complete = newline != std::string_view::npos;
        const std::string_view part = chunk.substr(0, newline);
        chunk.remove_prefix(complete ? newline + 1 : chunk.size());

        const std::size_t length = pending_.size() + part.size();
        if (skipping_) {
            skipping_ = !complete;
        } else if (length > 0 && over_limit(length, part.empty() ? pending_.back() : part.back())) {
            add(too_long_, answers);
            pending_.clear();
            skipping_ = !complete;
        } else if (!complete) {
            pending_ += part;
        } else if (pending_.empty()) {
            answer(part, answers);
        } else {
            pending_ += part;
            answer(pending_, answers);
            pending_.clear();
        }
    }
}

void Session::finish(std::string& answers) {
    if (!pending_.empty()) answer(pending_, answers);
    pending_.clear();
    skipping_ = false;
}

// A CR may be the first byte of the line break, so a line may hold one byte more when that is
// its last.
bool Session::over_limit(std::size_t length, char last) const {
    return length > max_line_ + (last == '\r' ? 1 : 0);
}

void Session::answer(std::string_view line, std::string& answers) const {
    std::string answer = antworten(line, defaults_);
    answer += '\n';
    add(answer, answers);
}

// One whole answer line, or nothing when there is no room for it.
void Session::add(std::string_view answer, std::string& answers) const {
    answers += answer;
    if (drain_ && answers.size() >= held_) drain_(answers);
}

}  // namespace batch
