#include "label_rows.h"

#include <algorithm>

namespace calc {

std::size_t Reihen::setzen(double links, double rechts, std::optional<double> leitung) {
    const auto frei = [&](std::size_t reihe, double l, double r) {
        return std::none_of(reihen_[reihe].begin(), reihen_[reihe].end(), [&](const std::pair<double, double>& s) {
            return l < s.second + abstand_ && r + abstand_ > s.first;
        });
    };
    // A leader that a nearer row's label lies across stays so however high the label goes:
    // beyond a few rows, the leader may cross.
    for (const bool mit_leitung : {true, false})
        for (std::size_t i = 0; i < (mit_leitung ? 4 : reihen_.size() + 1); ++i) {
            if (i == reihen_.size()) reihen_.emplace_back();
            bool geht = frei(i, links, rechts);
            for (std::size_t j = 0; geht && mit_leitung && leitung && j < i; ++j) geht = frei(j, *leitung, *leitung);
            if (geht) {
                reihen_[i].emplace_back(links, rechts);
                for (std::size_t j = 0; leitung && j < i; ++j) reihen_[j].emplace_back(*leitung, *leitung);
                return i;
            }
        }
    return reihen_.size() - 1;  // never reached: the last row is empty
}

std::size_t Reihen::anzahl() const { return std::max<std::size_t>(1, reihen_.size()); }

}  // namespace calc
