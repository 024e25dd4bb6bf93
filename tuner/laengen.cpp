#include "tuner/laengen.h"

#include <cmath>
#include <cstdint>

#include "numtext/texts.h"

namespace calc {

namespace {

// x · a / b, correctly rounded to extended, for small whole a and b: the product's rounding
// error and the quotient's remainder are exact (fmal), and their correction cannot cross a
// midpoint of two extended values. A product beyond the range is taken at 2^-8 of x, exactly.
long double mal_bruch(long double x, long double a, long double b) {
    const long double produkt = x * a;
    if (std::isinf(produkt) && std::isfinite(x)) return mal_bruch(std::ldexp(x, -8), a, b) * 256;
    if (!std::isfinite(produkt) || produkt == 0) return produkt / b;
    const long double fehler = std::fmal(x, a, -produkt);
    const long double quotient = produkt / b;
    const long double rest = std::fmal(-quotient, b, produkt);
    return quotient + (rest + fehler) / b;
}

// |mm| / 25,4 rounded to the decimals, ties away from zero, exactly: |mm| = m / 2^s, so the
// figure is 5·m·10^stellen / (127·2^s) rounded, in 128-bit integers. As a double nearest to it,
// which zahl_schreiben writes with those decimals; nothing beyond 2^50 units of the last
// decimal, where the double no longer stands within 0,4 units of the figure.
std::optional<double> zoll_gerundet(double betrag, int stellen) {
    __extension__ typedef unsigned __int128 u128;
    if (betrag == 0) return 0.0;
    if (!(betrag < 0x1p40)) return std::nullopt;
    int exponent = 0;
    const double bruch = std::frexp(betrag, &exponent);
    const auto m = static_cast<std::uint64_t>(std::ldexp(bruch, 53));
    const int s = 53 - exponent;  // at least 13 below 2^40
    if (s > 120) return 0.0;      // below 10^-18 units of the last decimal
    std::uint64_t zehner = 1;
    for (int i = 0; i < stellen; ++i) zehner *= 10;
    const u128 zaehler = static_cast<u128>(m) * 5 * zehner;
    const u128 nenner = static_cast<u128>(127) << s;
    u128 n = zaehler / nenner;
    const u128 rest = zaehler % nenner;
    if (rest >= nenner - rest) ++n;
    if (n >= (static_cast<u128>(1) << 50)) return std::nullopt;
    return static_cast<double>(static_cast<std::uint64_t>(n)) / static_cast<double>(zehner);
}

int stellen(Muster muster) { return static_cast<int>(muster) + 1; }

}  // namespace

std::string_view einheit_name(Laengeneinheit einheit) { return einheit == Laengeneinheit::zoll ? "in" : "mm"; }

std::optional<Laengeneinheit> einheit_nach_name(std::string_view name) {
    if (name == "mm") return Laengeneinheit::mm;
    if (name == "in") return Laengeneinheit::zoll;
    return std::nullopt;
}

std::string einheit_titel(Laengeneinheit einheit) {
    if (einheit == Laengeneinheit::mm) return "mm";
    return std::string(numtext::translate("Laengeneinheit", "Zoll (in)"));
}

std::string_view einheit_zeichen(Laengeneinheit einheit) { return einheit_name(einheit); }

long double mm_aus_zoll(long double zoll) { return mal_bruch(zoll, 127, 5); }

long double zoll_aus_mm(long double mm) { return mal_bruch(mm, 5, 127); }

long double in_einheit(long double mm, Laengeneinheit einheit) {
    return einheit == Laengeneinheit::zoll ? zoll_aus_mm(mm) : mm;
}

Muster laengen_muster(Muster mm_muster, Laengeneinheit einheit) {
    if (einheit == Laengeneinheit::mm || mm_muster == Muster::f5_4) return mm_muster;
    return static_cast<Muster>(static_cast<int>(mm_muster) + 1);
}

std::optional<long double> laenge_lesen(std::string_view text, Laengeneinheit einheit, Separators sep) {
    const std::optional<long double> zahl = zahl_lesen(text, sep);
    if (!zahl || einheit == Laengeneinheit::mm) return zahl;
    return mm_aus_zoll(*zahl);
}

std::string laenge_schreiben(double mm, Muster mm_muster, Laengeneinheit einheit, Separators sep) {
    const Muster muster = laengen_muster(mm_muster, einheit);
    if (einheit == Laengeneinheit::mm || !std::isfinite(mm)) return zahl_schreiben(mm, muster, sep);
    if (const std::optional<double> zoll = zoll_gerundet(std::fabs(mm), stellen(muster)))
        return zahl_schreiben(std::copysign(*zoll, mm), muster, sep);
    return zahl_schreiben(static_cast<double>(zoll_aus_mm(mm)), muster, sep);
}

}  // namespace calc
