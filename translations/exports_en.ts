<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Bild</name>
    <message>
        <source>Kein Auspuff: %1</source>
        <translation>No pipe: %1</translation>
    </message>
    <message>
        <source>L_t %1 mm ab Kolbenoberkante am Auslass</source>
        <translation>L_t %1 mm from the piston crown at the exhaust port</translation>
    </message>
    <message>
        <source>%1 mm ab Zylinderflansch</source>
        <translation>%1 mm from the cylinder flange</translation>
    </message>
    <message>
        <source>AÖ</source>
        <translation>EO</translation>
    </message>
    <message>
        <source>AS</source>
        <translation>EC</translation>
    </message>
    <message>
        <source>ÜÖ</source>
        <translation>TO</translation>
    </message>
    <message>
        <source>ÜS</source>
        <translation>TC</translation>
    </message>
    <message>
        <source>EÖ</source>
        <translation>IO</translation>
    </message>
    <message>
        <source>ES</source>
        <translation>IC</translation>
    </message>
    <message>
        <source>Auslass</source>
        <translation>Exhaust</translation>
    </message>
    <message>
        <source>Überströmer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Einlass</source>
        <translation>Intake</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>TDC</translation>
    </message>
    <message>
        <source>UT %1</source>
        <translation>BDC %1</translation>
    </message>
    <message>
        <source>%1 n. OT</source>
        <translation>%1 ATDC</translation>
    </message>
    <message>
        <source>%1 v. OT</source>
        <translation>%1 BTDC</translation>
    </message>
    <message>
        <source>ZZP %1 v. OT</source>
        <translation>Ignition %1 BTDC</translation>
    </message>
    <message>
        <source>n. OT</source>
        <translation>ATDC</translation>
    </message>
    <message>
        <source>v. OT</source>
        <translation>BTDC</translation>
    </message>
    <message>
        <source>Drehrichtung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Kurbelwinkel nach OT (°KW)</source>
        <translation>Crank angle after TDC (°CA)</translation>
    </message>
    <message>
        <source>Kolbenweg unter OT (%1 mm)</source>
        <translation>Piston travel below TDC (%1 mm)</translation>
    </message>
    <message>
        <source>Kolbenweg unter OT (mm)</source>
        <translation>Piston travel below TDC (mm)</translation>
    </message>
    <message>
        <source>%1 %2 mm (Kolbenunterkante)</source>
        <translation>%1 %2 mm (piston skirt edge)</translation>
    </message>
    <message>
        <source>%1 %2 mm</source>
        <translation>%1 %2 mm</translation>
    </message>
    <message>
        <source>mit Schränkung</source>
        <translation>with offset</translation>
    </message>
    <message>
        <source>ohne Schränkung</source>
        <translation>without offset</translation>
    </message>
    <message>
        <source>%1 durch Schränkung</source>
        <translation>%1 from the offset</translation>
    </message>
    <message>
        <source>UT</source>
        <translation>BDC</translation>
    </message>
    <message>
        <source>%1 %2 mm²·°</source>
        <translation>%1 %2 mm²·°</translation>
    </message>
    <message>
        <source>Vorauslass (getönt) %1 mm²·°</source>
        <translation>Blowdown (shaded) %1 mm²·°</translation>
    </message>
    <message>
        <source>Offene Fläche aller Fenster (mm²)</source>
        <translation>Open area of all windows (mm²)</translation>
    </message>
    <message>
        <source>L_t %1 in ab Kolbenoberkante am Auslass</source>
        <translation>L_t %1 in from the piston crown at the exhaust port</translation>
    </message>
    <message>
        <source>%1 in ab Zylinderflansch</source>
        <translation>%1 in from the cylinder flange</translation>
    </message>
    <message>
        <source>Kolbenweg unter OT (%1 in)</source>
        <translation>Piston travel below TDC (%1 in)</translation>
    </message>
    <message>
        <source>Kolbenweg unter OT (in)</source>
        <translation>Piston travel below TDC (in)</translation>
    </message>
    <message>
        <source>%1 %2 in (Kolbenunterkante)</source>
        <translation>%1 %2 in (piston skirt edge)</translation>
    </message>
    <message>
        <source>%1 %2 in</source>
        <translation>%1 %2 in</translation>
    </message>
    <message>
        <source>Kurbelwinkel vor OT (°KW)</source>
        <translation>Crank angle BTDC (°CA)</translation>
    </message>
    <message>
        <source>Quetschgeschwindigkeit (m/s)</source>
        <translation>Squish velocity (m/s)</translation>
    </message>
    <message>
        <source>Quetschgeschwindigkeit (m/s): ohne Quetschspalt kein Kopf</source>
        <translation>Squish velocity (m/s): no squish clearance, no head</translation>
    </message>
    <message>
        <source>heute: MSV %1 m/s bei %2 °KW v. OT</source>
        <translation>today: MSV %1 m/s at %2 °CA BTDC</translation>
    </message>
    <message>
        <source>mit Dichtung Δ: MSV %1 m/s bei %2 °KW v. OT</source>
        <translation>with gasket Δ: MSV %1 m/s at %2 °CA BTDC</translation>
    </message>
</context>
<context>
    <name>Blatt</name>
    <message>
        <source>Zeitquerschnitt %1</source>
        <translation>Time-area %1</translation>
    </message>
    <message>
        <source>Fenster je Kanal</source>
        <translation>Windows per port</translation>
    </message>
    <message>
        <source>Zeitquerschnitte (mm²·°, ms·mm²/cm³, 1/min)</source>
        <translation>Time-areas (mm²·°, ms·mm²/cm³, rpm)</translation>
    </message>
    <message>
        <source>Auslassbreite: %1 % der Bohrung</source>
        <translation>Exhaust width: %1 % of the bore</translation>
    </message>
    <message>
        <source>Auspuff %1</source>
        <translation>Expansion chamber %1</translation>
    </message>
    <message>
        <source>Eingaben</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Kennwerte</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>Kein Auspuff: %1</source>
        <translation>No pipe: %1</translation>
    </message>
    <message>
        <source>Abschnitte</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Zuschnitte (abgewickelt)</source>
        <translation>Blanks (developed)</translation>
    </message>
    <message>
        <source>Winkel in °KW nach OT in Drehrichtung. Positive Schränkung: die Zylinderachse liegt zur Seite, zu der der Hubzapfen nach OT läuft; UT nach 180°. ZZP mit Schränkung: Kolbenweg bei 360° − Zündwinkel.</source>
        <translation>Angles in °CA after TDC in the direction of rotation. Positive offset: the cylinder axis lies to the side the crankpin moves to after TDC; BDC after 180°. Ignition with offset: piston travel at 360° − ignition angle.</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Steuerdiagramm %1</source>
        <translation>Port-timing diagram %1</translation>
    </message>
    <message>
        <source>Steuerzeiten mit Schränkung (°KW)</source>
        <translation>Port timings with offset (°CA)</translation>
    </message>
    <message>
        <source>Gradtabelle: Kolbenweg vor OT (mm), Schritt %1 °KW</source>
        <translation>Degree table: piston travel BTDC (mm), step %1 °CA</translation>
    </message>
    <message>
        <source>°KW</source>
        <translation>°CA</translation>
    </message>
    <message>
        <source>ohne</source>
        <translation>without</translation>
    </message>
    <message>
        <source>mit</source>
        <translation>with</translation>
    </message>
    <message>
        <source>Varnholt Steuerdiagramm %1</source>
        <translation>Varnholt port-timing diagram %1</translation>
    </message>
    <message>
        <source>Gradtabelle: Kolbenweg vor OT (in), Schritt %1 °KW</source>
        <translation>Degree table: piston travel BTDC (in), step %1 °CA</translation>
    </message>
    <message>
        <source>Zeitquerschnitte je Fenster (°KW, mm²·°, ms·mm²/cm³)</source>
        <translation>Time-areas by window (°CA, mm²·°, ms·mm²/cm³)</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>öffnet</source>
        <translation>opens</translation>
    </message>
    <message>
        <source>schließt</source>
        <translation>closes</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Winkelquerschnitt</source>
        <translation>Angle-area</translation>
    </message>
    <message>
        <source>STA</source>
        <translation>STA</translation>
    </message>
    <message>
        <source>alle Fenster</source>
        <translation>all windows</translation>
    </message>
    <message>
        <source>Vorauslass</source>
        <translation>Blowdown</translation>
    </message>
    <message>
        <source>alle Auslassfenster</source>
        <translation>all exhaust windows</translation>
    </message>
    <message>
        <source>Kopf und Kurbelgehäuse %1</source>
        <translation>Head and crankcase %1</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>&amp;Blatt als PDF…</source>
        <translation>S&amp;heet as PDF…</translation>
    </message>
    <message>
        <source>&amp;Gradscheibe als PDF…</source>
        <translation>&amp;Degree wheel as PDF…</translation>
    </message>
    <message>
        <source> Gradscheibe.pdf</source>
        <translation> Degree wheel.pdf</translation>
    </message>
    <message>
        <source>Steuer&amp;kreis als SVG…</source>
        <translation>Timing &amp;circle as SVG…</translation>
    </message>
    <message>
        <source>Offene F&amp;läche als SVG…</source>
        <translation>Open ar&amp;ea as SVG…</translation>
    </message>
    <message>
        <source> Flaechen.svg</source>
        <translation> Areas.svg</translation>
    </message>
    <message>
        <source>Gradtabelle als &amp;CSV…</source>
        <translation>Degree &amp;table as CSV…</translation>
    </message>
    <message>
        <source>&amp;Offene Fläche je Grad als CSV…</source>
        <translation>Open area per de&amp;gree as CSV…</translation>
    </message>
    <message>
        <source> Flaechen.csv</source>
        <translation> Areas.csv</translation>
    </message>
    <message>
        <source>&amp;Eingaben als CSV…</source>
        <translation>&amp;Inputs as CSV…</translation>
    </message>
    <message>
        <source> Eingaben.csv</source>
        <translation> Inputs.csv</translation>
    </message>
    <message>
        <source>Schnittmuster als &amp;PDF…</source>
        <translation>Cone pattern as PD&amp;F…</translation>
    </message>
    <message>
        <source> Schnittmuster.pdf</source>
        <translation> Cone pattern.pdf</translation>
    </message>
    <message>
        <source>Schnittmuster als &amp;DXF…</source>
        <translation>Cone pattern as D&amp;XF…</translation>
    </message>
    <message>
        <source> Schnittmuster.dxf</source>
        <translation> Cone pattern.dxf</translation>
    </message>
    <message>
        <source>&amp;Auspuff als CSV…</source>
        <translation>&amp;Pipe as CSV…</translation>
    </message>
    <message>
        <source> Auspuff.csv</source>
        <translation> Pipe.csv</translation>
    </message>
    <message>
        <source>Auspuff als S&amp;VG…</source>
        <translation>Pipe as S&amp;VG…</translation>
    </message>
    <message>
        <source> Auspuff.svg</source>
        <translation> Pipe.svg</translation>
    </message>
    <message>
        <source>SVG kann nicht angelegt werden</source>
        <translation>the SVG cannot be created</translation>
    </message>
    <message>
        <source>SVG kann nicht geschrieben werden</source>
        <translation>the SVG cannot be written</translation>
    </message>
    <message>
        <source>Steuerkreis %1</source>
        <translation>Timing circle %1</translation>
    </message>
    <message>
        <source>Offene Fläche %1</source>
        <translation>Open area %1</translation>
    </message>
    <message>
        <source>Auspuff %1</source>
        <translation>Expansion chamber %1</translation>
    </message>
    <message>
        <source>dieses Varnholt ist ohne Qt SVG gebaut</source>
        <translation>this Varnholt is built without Qt SVG</translation>
    </message>
    <message>
        <source>PDF kann nicht angelegt werden</source>
        <translation>the PDF cannot be created</translation>
    </message>
    <message>
        <source>PDF kann nicht geschrieben werden</source>
        <translation>the PDF cannot be written</translation>
    </message>
    <message>
        <source>Kanalkar&amp;te als PDF…</source>
        <translation>Port map as &amp;PDF…</translation>
    </message>
    <message>
        <source> Kanalkarte.pdf</source>
        <translation> Port map.pdf</translation>
    </message>
    <message>
        <source>Kanalka&amp;rte als SVG…</source>
        <translation>Port map as S&amp;VG…</translation>
    </message>
    <message>
        <source> Kanalkarte.svg</source>
        <translation> Port map.svg</translation>
    </message>
    <message>
        <source>Kanalkarte als D&amp;XF…</source>
        <translation>Port map as D&amp;XF…</translation>
    </message>
    <message>
        <source> Kanalkarte.dxf</source>
        <translation> Port map.dxf</translation>
    </message>
    <message>
        <source>Kanalkarte %1</source>
        <translation>Port map %1</translation>
    </message>
</context>
<context>
    <name>Gradscheiben-PDF</name>
    <message>
        <source>oben</source>
        <translation>top</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bottom</translation>
    </message>
    <message>
        <source>Reihe %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>links</source>
        <translation>left</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>right</translation>
    </message>
    <message>
        <source>Spalte %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>links (an Teil %1)</source>
        <translation>left (onto part %1)</translation>
    </message>
    <message>
        <source>oben (an Teil %1)</source>
        <translation>top (onto part %1)</translation>
    </message>
    <message>
        <source>Die anderen Teile werden auf diesen gelegt, Passkreuz auf Passkreuz.</source>
        <translation>The other parts are laid on this one, registration mark on registration mark.</translation>
    </message>
    <message>
        <source>Den Rand %1 durch die Mitten der Passkreuze abschneiden, auflegen, bis sich die Kreuze decken.</source>
        <translation>Cut off the margin %1 through the centres of the registration marks and lay the part on until the marks coincide.</translation>
    </message>
    <message>
        <source> und </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Varnholt Gradscheibe %1</source>
        <translation>Varnholt degree wheel %1</translation>
    </message>
    <message>
        <source>Gradscheibe %1, Ø %2 mm</source>
        <translation>Degree wheel %1, Ø %2 mm</translation>
    </message>
    <message>
        <source>, gespiegelt</source>
        <translation>, mirrored</translation>
    </message>
    <message>
        <source>, Mittelloch Ø %1 mm</source>
        <translation>, centre hole Ø %1 mm</translation>
    </message>
    <message>
        <source>Drucken in Originalgröße (100 %)</source>
        <translation>Print at actual size (100 %)</translation>
    </message>
    <message>
        <source> · Teil %1 von %2 (%3)</source>
        <translation> · part %1 of %2 (%3)</translation>
    </message>
    <message>
        <source>Gradscheibe %1, Ø %2 in</source>
        <translation>Degree wheel %1, Ø %2 in</translation>
    </message>
    <message>
        <source>, Mittelloch Ø %1 in</source>
        <translation>, centre hole Ø %1 in</translation>
    </message>
</context>
<context>
    <name>Kanalkarte</name>
    <message>
        <source>%1 %2 v. OT</source>
        <translation>%1 %2 BTDC</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>es gibt keine Kanalkarte: sie braucht die Bohrung, den Kurbeltrieb und mindestens ein Fenster</source>
        <translation>there is no port map: it needs the bore, the crank drive and at least one window</translation>
    </message>
    <message>
        <source>OT</source>
        <translation>TDC</translation>
    </message>
    <message>
        <source>UT</source>
        <translation>BDC</translation>
    </message>
    <message>
        <source>Hemd OT</source>
        <translation>skirt TDC</translation>
    </message>
    <message>
        <source>Hemd UT</source>
        <translation>skirt BDC</translation>
    </message>
    <message>
        <source>π·B = %1</source>
        <translation>π·B = %1</translation>
    </message>
    <message>
        <source>Für die Kanalkarte die Bohrung, den Kurbeltrieb und mindestens ein Fenster eingeben.</source>
        <translation>For the port map, enter the bore, the crank drive and at least one window.</translation>
    </message>
    <message>
        <source>Kanalkarte: Laufbuchse abgewickelt, von innen gesehen (in unter Zylinderoberkante)</source>
        <translation>Port map: liner unrolled, seen from inside (in below the cylinder top)</translation>
    </message>
    <message>
        <source>Kanalkarte: Laufbuchse abgewickelt, von innen gesehen (mm unter Zylinderoberkante)</source>
        <translation>Port map: liner unrolled, seen from inside (mm below the cylinder top)</translation>
    </message>
    <message>
        <source>π·B = %1 mm</source>
        <translation>π·B = %1 mm</translation>
    </message>
    <message>
        <source>Kanalkarte %1 · in unter Zylinderoberkante, von innen gesehen</source>
        <translation>Port map %1 · in below the cylinder top, seen from inside</translation>
    </message>
    <message>
        <source>Kanalkarte %1 · mm unter Zylinderoberkante, von innen gesehen</source>
        <translation>Port map %1 · mm below the cylinder top, seen from inside</translation>
    </message>
    <message>
        <source>Blatt %1 von %2</source>
        <translation>Sheet %1 of %2</translation>
    </message>
    <message>
        <source>an %1</source>
        <translation>to %1</translation>
    </message>
    <message>
        <source>Drucken in Originalgröße (100 %): beide Balken messen 4 in.</source>
        <translation>Print at actual size (100 %): both bars measure 4 in.</translation>
    </message>
    <message>
        <source>Drucken in Originalgröße (100 %): beide Balken messen 100 mm.</source>
        <translation>Print at actual size (100 %): both bars measure 100 mm.</translation>
    </message>
    <message>
        <source>Die Blätter an den Rändern durch die Mitten der Passkreuze abschneiden und auflegen, bis sich die Kreuze decken.</source>
        <translation>Cut the sheets at their edges through the middles of the alignment crosses and lay them on until the crosses meet.</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>die Kanalkarte bräuchte über %1 Seiten</source>
        <translation>the port map would take more than %1 pages</translation>
    </message>
    <message>
        <source>Varnholt Kanalkarte %1</source>
        <translation>Varnholt port map %1</translation>
    </message>
    <message>
        <source>Kanalkarte %1 · Varnholt %2, %3</source>
        <translation>Port map %1 · Varnholt %2, %3</translation>
    </message>
    <message>
        <source>Ziel %1</source>
        <translation>aim %1</translation>
    </message>
</context>
<context>
    <name>Schnittmuster</name>
    <message>
        <source>Teile</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>%1, Teil %2 von %3</source>
        <translation>%1, part %2 of %3</translation>
    </message>
    <message>
        <source>Naht</source>
        <translation>Seam</translation>
    </message>
    <message>
        <source>ein Schnittteil hat keinen Umriss</source>
        <translation>a blank has no outline</translation>
    </message>
    <message>
        <source>%1 · Teil %2 von %3</source>
        <translation>%1 · part %2 of %3</translation>
    </message>
    <message>
        <source>links (an %1)</source>
        <translation>left (onto %1)</translation>
    </message>
    <message>
        <source>oben (an %1)</source>
        <translation>top (onto %1)</translation>
    </message>
    <message>
        <source>Die anderen Blätter werden auf dieses gelegt, Passkreuz auf Passkreuz.</source>
        <translation>The other sheets are laid on this one, registration mark on registration mark.</translation>
    </message>
    <message>
        <source>Den Rand %1 durch die Mitten der Passkreuze abschneiden, auflegen, bis sich die Kreuze decken.</source>
        <translation>Cut off the margin %1 through the centres of the registration marks and lay the sheet on until the marks coincide.</translation>
    </message>
    <message>
        <source> und </source>
        <translation> and </translation>
    </message>
    <message>
        <source>Blatt %1 von %2</source>
        <translation>Sheet %1 of %2</translation>
    </message>
    <message>
        <source>Teil %1 von %2</source>
        <translation>Part %1 of %2</translation>
    </message>
    <message>
        <source>an %1</source>
        <translation>onto %1</translation>
    </message>
    <message>
        <source>Drucken in Originalgröße (100 %): der Balken misst 100 mm.</source>
        <translation>Print at actual size (100 %): the scale bar measures 100 mm.</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>es gibt keine Schnittteile</source>
        <translation>there are no blanks to cut</translation>
    </message>
    <message>
        <source>das Schnittmuster hat ein Teil ohne Umriss oder bräuchte über %1 Seiten</source>
        <translation>the cone pattern has a part without an outline or would need over %1 pages</translation>
    </message>
    <message>
        <source>Varnholt Schnittmuster %1</source>
        <translation>Varnholt cone pattern %1</translation>
    </message>
    <message>
        <source>Schnittmuster %1 · Varnholt %2, %3</source>
        <translation>Cone pattern %1 · Varnholt %2, %3</translation>
    </message>
    <message>
        <source>Drucken in Originalgröße (100 %): der Balken misst 4 in.</source>
        <translation>Print at actual size (100 %): the scale bar measures 4 in.</translation>
    </message>
</context>
</TS>
