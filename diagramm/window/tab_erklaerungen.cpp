#include <QCoreApplication>

#include "diagramm/exports/exports.h"
#include "diagramm/window/tabs.h"

namespace diagramm {

// The inputs and the figures, each by its name, unit and explanation, as the list of them gives.
void erklaerungen_einrichten(Ui::DiagrammWindow& f, calc::Laengeneinheit laenge) {
    // A name, its unit in brackets where it has one (a count has none), and what it means.
    const auto eintrag = [laenge](const QString& name, const Beschreibung& einheit, std::string_view erklaerung) {
        return QStringLiteral("<dt><b>%1</b>%2</dt><dd>%3</dd>")
            .arg(name.toHtmlEscaped(),
                 einheit.empty() ? QString() : QStringLiteral(" (%1)").arg(q(einheit_text(einheit, laenge)).toHtmlEscaped()),
                 q(erklaerung).toHtmlEscaped());
    };
    QString html = QStringLiteral("<h3>%1</h3><dl>").arg(QCoreApplication::translate("DiagrammWindow", "Eingaben").toHtmlEscaped());
    for (const EingabeInfo& e : eingaben) html += eintrag(q(e.caption), e.einheit, e.erklaerung);
    html += QStringLiteral("</dl><h3>%1</h3><dl>").arg(QCoreApplication::translate("DiagrammWindow", "Kennwerte").toHtmlEscaped());
    for (const KennzahlInfo& k : kennzahlen)
        html += eintrag(k.spalte.empty() ? q(k.zeile) : q(k.zeile) + QLatin1Char(' ') + q(k.spalte), k.einheit,
                        k.erklaerung);
    html += QStringLiteral("</dl><p>%1</p>")
                .arg(QCoreApplication::translate("DiagrammWindow",
                                          "Winkel in °KW nach OT in Drehrichtung. Abstände in mm von der Zylinderoberkante "
                                          "nach unten, wie mit dem Tiefenmaß gemessen. Das Kolbenweg-Bild zeigt jede Kante beim "
                                          "Kolbenweg Abstand plus Kolbenstand: bei einem Unterstand von 0,3 mm liegt die Kante 27 "
                                          "bei 26,70 mm Kolbenweg.")
                         .toHtmlEscaped());
    if (laenge == calc::Laengeneinheit::zoll)
        html += QStringLiteral("<p>%1</p>")
                    .arg(QCoreApplication::translate("DiagrammWindow",
                                                     "Die Längen werden in Zoll gezeigt und eingegeben (1 in = 25,4 mm), mit einer Nachkommastelle mehr als in mm; die Motordatei hält sie in mm. Flächen, Winkelquerschnitte und STA bleiben metrisch (mm², mm²·°, ms·mm²/cm³), ebenso Hubraum und Brennraum (cm³).")
                             .toHtmlEscaped());
    f.erklaerungen->setHtml(html);
}

}  // namespace diagramm
