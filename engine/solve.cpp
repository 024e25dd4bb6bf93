#include "engine/solve.h"

#include <cmath>
#include <vector>

#include "numtext/number_text.h"

namespace diagramm {

namespace {

calc::Kanal kanal_von(calc::Zielart art) {
    return art == calc::Zielart::ueberstroemer ? calc::Kanal::ueberstroemer
           : art == calc::Zielart::einlass     ? calc::Kanal::einlass
                                               : calc::Kanal::auslass;
}

// A value as it is written with the pattern and read back, as a user copying it would type it.
calc::Ext geschrieben(double wert, calc::Muster muster) {
    return *calc::zahl_lesen(calc::zahl_schreiben(wert, muster, calc::englisch), calc::englisch);
}

}  // namespace

Rueckwaerts rueckwaerts_rechnen(const calc::ZylinderZahlen& zahlen, calc::Zielart art, std::size_t fenster,
                                calc::Unbekannte unbekannte, calc::Ext ziel, calc::StaEinheit einheit,
                                int ziel_stellen, calc::Ext drehzahl, calc::Ext k, calc::Ext K) {
    calc::enter_extended_mode();
    const calc::Kanal kanal = kanal_von(art);
    const std::size_t i = static_cast<std::size_t>(kanal);
    const calc::Loesung l = calc::loesen(zahlen, art, fenster, unbekannte, calc::sta_in_ms(ziel, einheit), drehzahl);
    // The edge's distance d: the travel less the stand, the intake's plus the piston's length.
    const auto abstand = [&](calc::Ext x) {
        return calc::speichern(kanal == calc::Kanal::einlass ? x - k + K : x - k);
    };
    const bool kante = unbekannte == calc::Unbekannte::kante;
    const calc::Muster muster = kante ? calc::Muster::f5_3 : calc::Muster::f5_2;
    const double schritt = kante ? 1e-3 : 1e-2;
    const calc::Ext gefunden = kante ? calc::Ext(abstand(l.x)) : l.breite;

    calc::ZylinderZahlen z = zahlen;
    z.drehzahl = drehzahl;
    z.sta_ziel = {};
    calc::KanalFenster& w = z.kanaele[i][fenster];
    const bool abgewickelt = !w.zahlen.breite.has_value();
    const auto rechnen = [&](calc::Ext wert) {
        if (kante) w.x = calc::kantenweg(kanal, wert, k, K);
        else (abgewickelt ? w.zahlen.abwicklung : w.zahlen.breite) = wert;
        const calc::ZylinderQuerschnitte q = calc::zylinder_rechnen(z);
        const calc::Zeitquerschnitt& s = art == calc::Zielart::vorauslass ? *q.vorauslass : q.kanaele[i]->summe;
        return Rueckwaerts{kante ? static_cast<double>(wert.value()) : abstand(w.x),
                           kante ? calc::speichern(l.breite) : static_cast<double>(wert.value()),
                           q.kanaele[i]->fenster[fenster].zeit, *s.sta, false};
    };
    // The target's digits: within half a unit of its last decimal, in its unit.
    const long double halb = 0.5L * std::pow(10.0L, -ziel_stellen);
    const auto trifft = [&](double sta) {
        const long double in_einheit = einheit == calc::StaEinheit::s_m ? sta / 1000.0L : sta;
        return std::abs(in_einheit - ziel.value()) < halb;
    };
    // The value as written, then its neighbours, the nearer to the solution first.
    const calc::Ext gerundet = geschrieben(calc::speichern(gefunden), muster);
    const double oben = gerundet.value() < gefunden.value() ? schritt : -schritt;
    std::vector<Rueckwaerts> versuche;
    for (const double d : {0.0, oben, -oben}) {
        calc::Ext wert = d == 0 ? gerundet : geschrieben(calc::speichern(gerundet + d), muster);
        if (!(wert.value() > 0)) continue;
        try {
            Rueckwaerts r = rechnen(wert);
            r.getroffen = trifft(r.sta);
            if (r.getroffen) return r;
            versuche.push_back(r);
        } catch (const calc::TunerFault&) {
            // A neighbour beyond the stroke or the bore is no candidate.
        }
    }
    if (versuche.empty()) return rechnen(gerundet);
    return versuche.front();
}

}  // namespace diagramm
