#include "timings_to_distances.h"

#include "calc/field_io.h"
#include "calc/kurbeltrieb.h"

namespace calc {

namespace {
Ext grad_in_rad() { return Ext(exact_pi) / 180; }
}

double winkel_auslass(double t) { return speichern((Ext(180) - Ext(t) * 0.5) * grad_in_rad()); }

double winkel_einlass(double t) { return speichern(Ext(t) * 0.5 * grad_in_rad()); }

double abstand_ohne_schraenkung(double L, double H, double k, double a, double K_x) {
    const Ext cos_a = kosinus(a);
    const Ext stange = wurzel(quadrat(L) - (Ext(1) - quadrat(cos_a)) * (quadrat(H) * 0.25));
    return speichern((Ext(K_x) - k) + L + Ext(H) * 0.5 - cos_a * H * 0.5 - stange);
}

double abstand_mit_schraenkung(double L, double H, double e, double k, double P, double a, double K_x,
                               Ext beta) {
    const auto [x1, x2, x3] = schraenkungsterme(H, L, e, P, a, beta);
    return speichern(x2 + (Ext(K_x) - k) - x3 - x1);
}

void steuerzeiten_in_abstand(FieldHolder& fields, Separators sep) {
    run_calculation(fields, steuerzeiten_meldung(), [&] {
        const double P = pi_wert_basis;
        const auto read = [&](Field f) { return speichern(lesen(fields, f, sep)); };
        const double e = read(Field::ein_schraenkung);
        const double L = read(Field::ein_pleuel);
        const double H = read(Field::ein_hub);
        const double k = read(Field::kolbenstand);
        const double t_A = read(Field::ein_SZ_A);
        const double t_U = read(Field::ein_SZ_U);
        const double t_E = read(Field::ein_SZ_E);
        const double K = read(Field::ein_kolben);

        const double a_A = winkel_auslass(t_A);
        const double a_U = winkel_auslass(t_U);
        const double a_E = winkel_einlass(t_E);

        const double d_A = abstand_ohne_schraenkung(L, H, k, a_A, 0);
        const double d_U = abstand_ohne_schraenkung(L, H, k, a_U, 0);
        const double d_E = abstand_ohne_schraenkung(L, H, k, a_E, K);
        schreiben(fields, Field::aus_abstand_a, d_A, Muster::f5_3, sep);
        schreiben(fields, Field::aus_abstand_u, d_U, Muster::f5_3, sep);
        schreiben(fields, Field::aus_abstand_e, d_E, Muster::f5_3, sep);

        // The same beta for all three ports: the crank positions beta + a lie on one side of TDC.
        const Ext beta = beta_winkel(H, L, e);
        const double m_A = abstand_mit_schraenkung(L, H, e, k, P, a_A, 0, beta);
        const double m_U = abstand_mit_schraenkung(L, H, e, k, P, a_U, 0, beta);
        const double m_E = abstand_mit_schraenkung(L, H, e, k, P, a_E, K, beta);
        schreiben(fields, Field::aus_abstand_a_ms, m_A, Muster::f5_3, sep);
        schreiben(fields, Field::aus_abstand_u_ms, m_U, Muster::f5_3, sep);
        schreiben(fields, Field::aus_abstand_e_ms, m_E, Muster::f5_3, sep);
    });
}

}  // namespace calc
