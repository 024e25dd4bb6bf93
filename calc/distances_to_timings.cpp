#include "distances_to_timings.h"

#include "calc/field_io.h"

namespace calc {

namespace {
Ext rad_in_grad() { return Ext(180) / exact_pi; }
}

double kosinus_aus_weg(double L, double H, Ext x) {
    const Ext zaehler = quadrat(x) * 0.5 - x * L;
    const Ext nenner = (x - L - Ext(H) * 0.5) * (Ext(H) * 0.5);
    return speichern(Ext(1) - zaehler / nenner);
}

double steuerzeit_auslass(double P, double c) { return speichern((Ext(P) - arccos(c)) * rad_in_grad() * 2); }

double steuerzeit_einlass(double c) { return speichern(arccos(c) * rad_in_grad() * 2); }

void abstand_in_steuerzeiten(FieldHolder& fields, Separators sep) {
    run_calculation(fields, abstand_meldung(), [&] {
        const double L = speichern(lesen(fields, Field::ein_pleuel, sep));
        const double P = pi_wert_abstand;
        const double H = speichern(lesen(fields, Field::ein_hub, sep));
        const double K = speichern(lesen(fields, Field::ein_kolben, sep));

        // The distance turned into the piston's travel from TDC: d + k, k read for each port.
        const auto weg = [&](Field abstand) {
            const Ext d = lesen(fields, abstand, sep);
            return speichern(d + lesen(fields, Field::kolbenstand, sep));
        };
        const double x_A = weg(Field::ein_abstand_a);
        const double x_U = weg(Field::ein_abstand_u);
        const double x_E = weg(Field::ein_abstand_e);

        const double c_A = kosinus_aus_weg(L, H, x_A);
        const double c_U = kosinus_aus_weg(L, H, x_U);
        // The skirt's lower edge reaches the intake port one piston length lower.
        const double c_E = kosinus_aus_weg(L, H, Ext(x_E) - K);

        const double t_A = steuerzeit_auslass(P, c_A);
        const double t_U = steuerzeit_auslass(P, c_U);
        const double t_E = steuerzeit_einlass(c_E);

        schreiben(fields, Field::aus_sz_a, t_A, Muster::f5_3, sep);
        schreiben(fields, Field::aus_sz_u, t_U, Muster::f5_3, sep);
        schreiben(fields, Field::aus_sz_e, t_E, Muster::f5_3, sep);
    });
}

}  // namespace calc
