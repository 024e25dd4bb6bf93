// The rows of labels beside a drawing along an axis (the side view's diameters above the pipe,
// its sections below): spans along the axis, set so that none overlaps another. No Qt.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace calc {

// Labels set in rows, row 0 nearest the picture: each row keeps its labels' spans, a label goes
// into the first row where it overlaps none, and where it has a leader to x, no label of a nearer
// row lies across the leader, which then keeps its place in those rows.
class Reihen {
public:
    explicit Reihen(double abstand) : abstand_(abstand) {}
    // The row of the label from links to rechts, its leader at leitung.
    std::size_t setzen(double links, double rechts, std::optional<double> leitung = std::nullopt);
    std::size_t anzahl() const;

private:
    double abstand_;
    std::vector<std::vector<std::pair<double, double>>> reihen_;
};

}  // namespace calc
