#include "gradscheibenoptionen.h"

#include "numtext/texts.h"

namespace diagramm {

std::string gradscheibe_schalter_lesen(std::string_view liste, Gradscheibenoptionen& o) {
    while (true) {
        const std::size_t komma = liste.find(',');
        const std::string_view wort = liste.substr(0, komma);
        if (wort == "both-ways") o.zaehlung = Zaehlung::beidseitig;
        else if (wort == "arrow") o.drehpfeil = true;
        else if (wort == "mirrored") o.gespiegelt = true;
        else if (wort == "events") o.steuerzeiten_am_rand = true;
        else if (wort == "a4-parts") o.papier = Papier::a4_teile;
        else
            return numtext::einsetzen(
                numtext::translate("Gradscheibe", "--wheel-options: '%1' is none of both-ways, arrow, mirrored, events, a4-parts"),
                {wort});
        if (komma == std::string_view::npos) return {};
        liste.remove_prefix(komma + 1);
    }
}

}  // namespace diagramm
