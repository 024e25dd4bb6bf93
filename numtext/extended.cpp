#include "extended.h"

#include <cmath>

namespace calc {

void detail::arithmetik_fehler(const char* was) { throw ArithmeticFault(was); }

namespace {

[[noreturn]] void fault(const char* what) { throw ArithmeticFault(what); }

Ext checked(long double r, long double a, long double b) { return detail::geprueft(r, a, b); }

}  // namespace

Ext quadrat(Ext x) {
    if (std::isnan(x.value())) fault("square of a NaN");
    return x * x;
}

Ext wurzel(Ext x) {
    if (x.value() < 0.0L) fault("square root of a negative number");
    return Ext(std::sqrt(x.value()));
}

Ext arctan(Ext x) { return Ext(std::atan(x.value())); }

Ext potenz(Ext x, Ext y) { return checked(std::pow(x.value(), y.value()), x.value(), y.value()); }

Ext kosinus(Ext x) {
    if (std::isinf(x.value())) fault("cosine of an infinite angle");
    return Ext(std::cos(x.value()));
}

Ext sinus(Ext x) {
    if (std::isinf(x.value())) fault("sine of an infinite angle");
    return Ext(std::sin(x.value()));
}

Ext arccos(Ext x) {
    const long double v = x.value();
    if (std::isnan(v)) fault("inverse cosine of a NaN");
    if (v == 1.0L) return Ext(0.0L);
    if (v == -1.0L) return Ext(exact_pi);
    const Ext sinus = wurzel((Ext(1) - x) * (Ext(1) + x));
    return Ext(std::atan2(sinus.value(), v));
}

double speichern(Ext x) {
    const long double v = x.value();
    const double d = static_cast<double>(v);
    if (std::isinf(d) && std::isfinite(v)) fault("overflow of the double range");
    return d;
}

void enter_extended_mode() {
#if defined(__x86_64__) || defined(__i386__)
    unsigned short cw = 0;
    __asm__ volatile("fnstcw %0" : "=m"(cw));
    // Precision control 11 (64-bit significand), rounding control 00 (to nearest), all x87
    // exceptions masked: faults are found from results, never trapped.
    cw = static_cast<unsigned short>((cw & ~0x0F00u) | 0x0300u | 0x003Fu);
    __asm__ volatile("fldcw %0" : : "m"(cw));
#endif
}

}  // namespace calc
