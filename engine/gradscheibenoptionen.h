// What a degree wheel is made with besides the engine: its size, how it is numbered and read,
// the hole it is mounted by, the marks it carries and the paper it is printed on. No Qt: the
// dialog, the settings, the command line and the painter share it.
#pragma once

#include <string>
#include <string_view>

namespace diagramm {

inline constexpr double gradscheibe_min_mm = 100;
inline constexpr double gradscheibe_max_mm = 300;

enum class Zaehlung {
    bis_360,     // 0 to 360 in the direction of rotation
    beidseitig,  // 0 at TDC to 180 each way, "v. OT" and "n. OT"
};

enum class Papier {
    ein_blatt,  // the smallest of A4, A3 and A2 that holds it whole
    a4_teile,   // on A4, in parts with alignment marks where it is larger
};

struct Gradscheibenoptionen {
    double durchmesser_mm = 200;
    Zaehlung zaehlung = Zaehlung::bis_360;
    bool drehpfeil = false;
    // Angles counter-clockwise, for a wheel read from the other side of the crank; the texts stay
    // readable.
    bool gespiegelt = false;
    double mittelloch_mm = 0;  // 0: none
    // The port events as short ticks with labels on the rim, rather than lines towards the centre.
    bool steuerzeiten_am_rand = false;
    Papier papier = Papier::ein_blatt;

    bool operator==(const Gradscheibenoptionen&) const = default;
};

// The largest centre hole a wheel takes: 30 % of its diameter, which leaves room for the scale and
// the marks' labels.
constexpr double mittelloch_max_mm(double durchmesser_mm) { return durchmesser_mm * 0.3; }

// The words of the command line's --wheel-options, comma-separated: both-ways, arrow, mirrored,
// events, a4-parts. Sets them in o; the reason for a word it does not know, or empty.
std::string gradscheibe_schalter_lesen(std::string_view liste, Gradscheibenoptionen& o);

}  // namespace diagramm
