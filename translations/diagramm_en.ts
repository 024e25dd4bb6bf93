<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>DegreeTableModel</name>
    <message>
        <source>Kurbelwinkel nach OT in Drehrichtung. Das Hauptfenster zeigt dieselben Abstände vor OT als ZZP ohne Schränkung für diesen Zündwinkel und als ZZP mit Schränkung für den Zündwinkel 360° weniger diesem Winkel.</source>
        <translation>Crank angle ATDC in the direction of rotation. The main window shows the same distances BTDC as the ignition timing without offset for this ignition angle, and as the ignition timing with offset for the ignition angle 360° minus this angle.</translation>
    </message>
    <message>
        <source>°KW</source>
        <translation>°CA</translation>
    </message>
    <message>
        <source>ohne Schränkung
mm vor OT</source>
        <translation>without offset
mm BTDC</translation>
    </message>
    <message>
        <source>mit Schränkung
mm vor OT</source>
        <translation>with offset
mm BTDC</translation>
    </message>
    <message>
        <source>ohne Schränkung
in vor OT</source>
        <translation>without offset
in BTDC</translation>
    </message>
    <message>
        <source>mit Schränkung
in vor OT</source>
        <translation>with offset
in BTDC</translation>
    </message>
</context>
<context>
    <name>DiagrammWindow</name>
    <message>
        <source>Varnholt Steuerdiagramm</source>
        <translation>Varnholt port-timing diagram</translation>
    </message>
    <message>
        <source>Eingaben</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name des Motors</source>
        <translation>Engine name</translation>
    </message>
    <message>
        <source>Der Name des Motors: im Fenstertitel, in der Motordatei, auf dem Blatt und der Gradscheibe, und als Vorschlag für die Dateinamen.</source>
        <translation>The name of the engine: in the window title, in the engine file, on the sheet and the degree wheel, and as the suggestion for file names.</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>&amp;Hub</source>
        <translation>&amp;Stroke</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Stroke</translation>
    </message>
    <message>
        <source>&amp;Bohrung</source>
        <translation>B&amp;ore</translation>
    </message>
    <message>
        <source>Bohrung</source>
        <translation>Bore</translation>
    </message>
    <message>
        <source>&amp;Pleuellänge</source>
        <translation>&amp;Con-rod length</translation>
    </message>
    <message>
        <source>Pleuellänge</source>
        <translation>Con-rod length</translation>
    </message>
    <message>
        <source>&amp;Kolbenlänge</source>
        <translation>&amp;Piston length</translation>
    </message>
    <message>
        <source>Kolbenlänge</source>
        <translation>Piston length</translation>
    </message>
    <message>
        <source>&amp;Schränkung</source>
        <translation>Cylinder o&amp;ffset</translation>
    </message>
    <message>
        <source>Schränkung</source>
        <translation>Cylinder offset</translation>
    </message>
    <message>
        <source>&amp;Zündwinkel</source>
        <translation>I&amp;gnition angle</translation>
    </message>
    <message>
        <source>Zündwinkel</source>
        <translation>Ignition angle</translation>
    </message>
    <message>
        <source>°KW v. OT</source>
        <translation>°CA BTDC</translation>
    </message>
    <message>
        <source>Kolbenüber-/&amp;unterstand</source>
        <translation>Piston above/below dec&amp;k</translation>
    </message>
    <message>
        <source>Kolbenüber-/unterstand</source>
        <translation>Piston above/below deck</translation>
    </message>
    <message>
        <source>ZZP-Abstand v. &amp;OT</source>
        <translation>Ignition &amp;distance BTDC</translation>
    </message>
    <message>
        <source>Ein Zündzeitpunkt, den das Handbuch in mm vor OT angibt: der Zündwinkel dazu wird darunter gezeigt.</source>
        <translation>An ignition timing that the workshop manual gives as a distance BTDC: its ignition angle is shown below.</translation>
    </message>
    <message>
        <source>Zündzeitpunkt als Abstand vor OT</source>
        <translation>Ignition timing as a distance BTDC</translation>
    </message>
    <message>
        <source>mm v. OT</source>
        <translation>mm BTDC</translation>
    </message>
    <message>
        <source>Zündwinkel für den Abstand</source>
        <translation>Ignition angle for the distance</translation>
    </message>
    <message>
        <source>Abstand der Kanten vor OT</source>
        <translation>Edge distances BTDC</translation>
    </message>
    <message>
        <source>&amp;Auslass</source>
        <translation>E&amp;xhaust</translation>
    </message>
    <message>
        <source>Abstand vor OT Auslass</source>
        <translation>Distance BTDC exhaust</translation>
    </message>
    <message>
        <source>Überström&amp;er</source>
        <translation>&amp;Transfer</translation>
    </message>
    <message>
        <source>Abstand vor OT Überströmer</source>
        <translation>Distance BTDC transfer</translation>
    </message>
    <message>
        <source>E&amp;inlass</source>
        <translation>&amp;Intake</translation>
    </message>
    <message>
        <source>Abstand vor OT Einlass</source>
        <translation>Distance BTDC intake</translation>
    </message>
    <message>
        <source>Kanten für Soll-Steuerzeiten</source>
        <translation>Edges for target timings</translation>
    </message>
    <message>
        <source>Die Steuerzeit, die ein Kanal mit Schränkung haben soll: gezeigt wird der Abstand seiner Kante vor OT wie bei „Abstand der Kanten vor OT“ (Einlass mit Kolbenlänge, alle abzüglich Kolbenüber-/unterstand) und wie weit die Kante dafür höher (zum OT hin) oder tiefer muss.</source>
        <translation>The port timing a port is to have, with offset: shown is the distance of its edge BTDC as under &quot;Edge distances BTDC&quot; (the intake with the piston length, all less the piston above/below deck) and how far the edge must move higher (towards TDC) or lower for it.</translation>
    </message>
    <message>
        <source>Auslass</source>
        <translation>Exhaust</translation>
    </message>
    <message>
        <source>Soll-Steuerzeit Auslass</source>
        <translation>Target timing exhaust</translation>
    </message>
    <message>
        <source>°KW</source>
        <translation>°CA</translation>
    </message>
    <message>
        <source>Kante für die Soll-Steuerzeit des Auslasses</source>
        <translation>Edge for the target timing of the exhaust</translation>
    </message>
    <message>
        <source>Überströmer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Soll-Steuerzeit Überströmer</source>
        <translation>Target timing transfer</translation>
    </message>
    <message>
        <source>Kante für die Soll-Steuerzeit des Überströmers</source>
        <translation>Edge for the target timing of the transfers</translation>
    </message>
    <message>
        <source>Einlass</source>
        <translation>Intake</translation>
    </message>
    <message>
        <source>Soll-Steuerzeit Einlass</source>
        <translation>Target timing intake</translation>
    </message>
    <message>
        <source>Kante für die Soll-Steuerzeit des Einlasses</source>
        <translation>Edge for the target timing of the intake</translation>
    </message>
    <message>
        <source>Kanten &amp;übernehmen</source>
        <translation>&amp;Apply edges</translation>
    </message>
    <message>
        <source>Kanten für die Soll-Steuerzeiten übernehmen</source>
        <translation>Apply the edges for the target timings</translation>
    </message>
    <message>
        <source>Setzt die Kanten unter „Abstand der Kanten vor OT“ auf die hier gezeigten (Rückgängig mit Strg+Z).</source>
        <translation>Sets the edges under &quot;Edge distances BTDC&quot; to those shown here (undo with Ctrl+Z).</translation>
    </message>
    <message>
        <source>Betrieb (freiwillig)</source>
        <translation>Operating point (optional)</translation>
    </message>
    <message>
        <source>D&amp;rehzahl</source>
        <translation>Engine spee&amp;d</translation>
    </message>
    <message>
        <source>Drehzahl</source>
        <translation>Engine speed</translation>
    </message>
    <message>
        <source>1/min</source>
        <translation>rpm</translation>
    </message>
    <message>
        <source>Brennraum&amp;volumen</source>
        <translation>Combustion chamber &amp;volume</translation>
    </message>
    <message>
        <source>Brennraumvolumen</source>
        <translation>Combustion chamber volume</translation>
    </message>
    <message>
        <source>Vorgaben</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Vorgabe NS1</source>
        <translation>Preset NS1</translation>
    </message>
    <message>
        <source>Vorgabe 601</source>
        <translation>Preset 601</translation>
    </message>
    <message>
        <source>Vorgabe S50</source>
        <translation>Preset S50</translation>
    </message>
    <message>
        <source>Vorgabe S51</source>
        <translation>Preset S51</translation>
    </message>
    <message>
        <source>Beispie&amp;l Kanten</source>
        <translation>Examp&amp;le edges</translation>
    </message>
    <message>
        <source>Beispiel für die Abstände der Kanten</source>
        <translation>Example of the edge distances</translation>
    </message>
    <message>
        <source>Hinweise</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Ansichten</source>
        <translation>Views</translation>
    </message>
    <message>
        <source>Kennwerte</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>Kenn&amp;werte</source>
        <translation>Figu&amp;res</translation>
    </message>
    <message>
        <source>Winkel in °KW nach OT in Drehrichtung. Eine positive Schränkung versetzt die Zylinderachse zu der Seite, zu der der Hubzapfen nach OT läuft: der Weg nach unten dauert länger als eine halbe Umdrehung, UT liegt nach 180°. „ZZP mit Schränkung“ ist der Kolbenweg bei 360° − Zündwinkel.</source>
        <translation>Angles in °CA ATDC in the direction of rotation. A positive cylinder offset moves the cylinder axis to the side the crankpin moves to after TDC: the way down takes longer than half a turn, BDC lies after 180°. &quot;Ignition timing with offset&quot; is the piston travel at 360° − ignition angle.</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Steuerzeiten &amp;mit Schränkung (°KW)</source>
        <translation>Port timings &amp;with offset (°CA)</translation>
    </message>
    <message>
        <source>Steuerzeiten mit Schränkung</source>
        <translation>Port timings with offset</translation>
    </message>
    <message>
        <source>Steuerkreis</source>
        <translation>Timing circle</translation>
    </message>
    <message>
        <source>Kolbenweg</source>
        <translation>Piston travel</translation>
    </message>
    <message>
        <source>Zeitquerschnitt</source>
        <translation>Time-area</translation>
    </message>
    <message>
        <source>&amp;Fenster je Kanal</source>
        <translation>&amp;Windows per port</translation>
    </message>
    <message>
        <source>Fensteranzahl</source>
        <translation>Number of windows</translation>
    </message>
    <message>
        <source>Auslass Fensteranzahl</source>
        <translation>Exhaust number of windows</translation>
    </message>
    <message>
        <source>Überströmer Fensteranzahl</source>
        <translation>Transfer number of windows</translation>
    </message>
    <message>
        <source>Einlass Fensteranzahl</source>
        <translation>Intake number of windows</translation>
    </message>
    <message>
        <source>Fensterbreite (Sehne)</source>
        <translation>Window width (chord)</translation>
    </message>
    <message>
        <source>Auslass Fensterbreite (Sehne)</source>
        <translation>Exhaust window width (chord)</translation>
    </message>
    <message>
        <source>Überströmer Fensterbreite (Sehne)</source>
        <translation>Transfer window width (chord)</translation>
    </message>
    <message>
        <source>Einlass Fensterbreite (Sehne)</source>
        <translation>Intake window width (chord)</translation>
    </message>
    <message>
        <source>oder abgewickelt</source>
        <translation>or developed</translation>
    </message>
    <message>
        <source>Auslass oder abgewickelte Breite</source>
        <translation>Exhaust or developed width</translation>
    </message>
    <message>
        <source>Überströmer oder abgewickelte Breite</source>
        <translation>Transfer or developed width</translation>
    </message>
    <message>
        <source>Einlass oder abgewickelte Breite</source>
        <translation>Intake or developed width</translation>
    </message>
    <message>
        <source>Eckenradius</source>
        <translation>Corner radius</translation>
    </message>
    <message>
        <source>Auslass Eckenradius</source>
        <translation>Exhaust corner radius</translation>
    </message>
    <message>
        <source>Überströmer Eckenradius</source>
        <translation>Transfer corner radius</translation>
    </message>
    <message>
        <source>Einlass Eckenradius</source>
        <translation>Intake corner radius</translation>
    </message>
    <message>
        <source>Fensterhöhe</source>
        <translation>Window height</translation>
    </message>
    <message>
        <source>Auslass Fensterhöhe</source>
        <translation>Exhaust window height</translation>
    </message>
    <message>
        <source>Überströmer Fensterhöhe</source>
        <translation>Transfer window height</translation>
    </message>
    <message>
        <source>Einlass Fensterhöhe</source>
        <translation>Intake window height</translation>
    </message>
    <message>
        <source>Soll-STA</source>
        <translation>Target STA</translation>
    </message>
    <message>
        <source>Zeit&amp;querschnitte</source>
        <translation>Time-ar&amp;eas</translation>
    </message>
    <message>
        <source>Winkelquerschnitt in mm²·°, STA in ms·mm²/cm³ bei der Drehzahl, Drehzahl für die Soll-STA in 1/min. Zielbereiche aus der Literatur werden nicht gezeigt: ihre Quellen zählen die Dauer verschieden (ganz oder halb) und nennen selten ihre Konvention.</source>
        <translation>Angle-area in mm²·°, STA in ms·mm²/cm³ at the engine speed, engine speed for the target STA in rpm. Target ranges from the literature are not shown: their sources count the duration differently (whole or half) and seldom name their convention.</translation>
    </message>
    <message>
        <source>Zeitquerschnitte</source>
        <translation>Time-areas</translation>
    </message>
    <message>
        <source>Die offene Fläche aller Fenster jedes Kanals über dem Kurbelwinkel, in °KW nach OT; schattiert der Vorauslass, vom Öffnen des Auslasses bis zum Öffnen der Überströmer.</source>
        <translation>The open area of all windows of each port over the crank angle, in °CA ATDC; shaded the blowdown, from the exhaust opening to the transfers opening.</translation>
    </message>
    <message>
        <source>Offene Fläche über dem Kurbelwinkel</source>
        <translation>Open area over the crank angle</translation>
    </message>
    <message>
        <source>Auspuff</source>
        <translation>Pipe</translation>
    </message>
    <message>
        <source>Resonanzauspuff (Drehzahl bei „Betrieb“)</source>
        <translation>Expansion chamber (engine speed under &quot;Operating point&quot;)</translation>
    </message>
    <message>
        <source>Gerechnet wird, wo eine Motorklasse gewählt und die Drehzahl eingegeben ist. Leere Felder nehmen die Vorgaben der Klasse.</source>
        <translation>Computed where an engine class is chosen and the engine speed is entered. Empty fields take the class&apos;s defaults.</translation>
    </message>
    <message>
        <source>Motorklasse</source>
        <translation>Engine class</translation>
    </message>
    <message>
        <source>Stufen</source>
        <translation>Stages</translation>
    </message>
    <message>
        <source>Diffusorstufen</source>
        <translation>Diffuser stages</translation>
    </message>
    <message>
        <source>Anteile von L_t</source>
        <translation>Proportions of L_t</translation>
    </message>
    <message>
        <source>Anteile</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>Abgastemperatur</source>
        <translation>Gas temperature</translation>
    </message>
    <message>
        <source>oder a₀</source>
        <translation>or a₀</translation>
    </message>
    <message>
        <source>Schallgeschwindigkeit</source>
        <translation>Speed of sound</translation>
    </message>
    <message>
        <source>Auslassfläche</source>
        <translation>Port area</translation>
    </message>
    <message>
        <source>Kanallänge</source>
        <translation>Duct length</translation>
    </message>
    <message>
        <source>Nahtzugabe</source>
        <translation>Seam allowance</translation>
    </message>
    <message>
        <source>Blechdicke</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Der Auspuff von der Seite, längs und quer im selben Maßstab: Durchmesser oben, Abschnitte und Längen unten, L_t ab Kolbenoberkante am Auslass. Rot getönt: ein Kegelwinkel mit Warnung.</source>
        <translation>The expansion chamber from the side, lengthwise and across to the same scale: diameters above, sections and lengths below, L_t from the piston crown at the exhaust port. Tinted red: a cone angle with a warning.</translation>
    </message>
    <message>
        <source>Seitenansicht des Auspuffs</source>
        <translation>Side view of the expansion chamber</translation>
    </message>
    <message>
        <source>Schallgeschwindigkeit, Steuerzeit, Resonanzlänge, Auslassfläche und EXD.</source>
        <translation>Speed of sound, port timing, tuned length, exhaust port area and EXD.</translation>
    </message>
    <message>
        <source>Kennwerte des Auspuffs</source>
        <translation>Pipe figures</translation>
    </message>
    <message>
        <source>Bezug der Resonanzlänge</source>
        <translation>Tuned length measured from</translation>
    </message>
    <message>
        <source>Abschnitte (mm, Kegelwinkel in °)</source>
        <translation>Sections (mm, cone angle in °)</translation>
    </message>
    <message>
        <source>Länge entlang der Achse, Durchmesser am Ein- und Austritt in Strömungsrichtung, eingeschlossener Kegelwinkel (0 beim Zylinder). „!“: außerhalb 5° bis 9° beim Diffusor, über 18° beim Gegenkonus.</source>
        <translation>Length along the axis, diameters at inlet and outlet in the direction of flow, included cone angle (0 for a cylinder). &quot;!&quot;: outside 5° to 9° for a diffuser, over 18° for the baffle.</translation>
    </message>
    <message>
        <source>Abschnitte des Auspuffs</source>
        <translation>Pipe sections</translation>
    </message>
    <message>
        <source>Warnungen des Auspuffs</source>
        <translation>Pipe warnings</translation>
    </message>
    <message>
        <source>Zuschnitte, abgewickelt (mm, Winkel in °)</source>
        <translation>Blanks, developed (mm, angles in °)</translation>
    </message>
    <message>
        <source>Die Abwicklungen: Kegel als Ringsektor (Innen- und Außenradius, Winkel je Teil, Anzahl Teile), Zylinder als Rechteck (Breite mit Nahtzugabe × Länge). Mit der Blechdicke auf den mittleren Durchmesser.</source>
        <translation>The developments: cones as annular sectors (inner and outer radius, angle per part, number of parts), cylinders as rectangles (width with seam allowance × length). With the sheet thickness, on the mean diameter.</translation>
    </message>
    <message>
        <source>Zuschnitte des Auspuffs</source>
        <translation>Pipe blanks</translation>
    </message>
    <message>
        <source>Gradtabelle</source>
        <translation>Degree table</translation>
    </message>
    <message>
        <source>&amp;Gradtabelle</source>
        <translation>Degree ta&amp;ble</translation>
    </message>
    <message>
        <source>Schri&amp;tt</source>
        <translation>St&amp;ep</translation>
    </message>
    <message>
        <source>Schritt der Gradtabelle</source>
        <translation>Step of the degree table</translation>
    </message>
    <message>
        <source>Erklärungen</source>
        <translation>Explanations</translation>
    </message>
    <message>
        <source>Erklärungen der Eingaben und Kennwerte</source>
        <translation>Explanations of the inputs and figures</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>Open &amp;Recent</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter…</source>
        <translation>Save &amp;As…</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Erklärungen</source>
        <translation>&amp;Explanations</translation>
    </message>
    <message>
        <source>An &amp;Hauptfenster übergeben</source>
        <translation>Sen&amp;d to main window</translation>
    </message>
    <message>
        <source>Übergibt den Motor dem laufenden Hauptfenster (varnholt) oder öffnet eines mit ihm</source>
        <translation>Sends the engine to the running main window (varnholt) or opens one with it</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>d ein</source>
        <translation>d in</translation>
    </message>
    <message>
        <source>d aus</source>
        <translation>d out</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>r innen</source>
        <translation>r inner</translation>
    </message>
    <message>
        <source>r außen</source>
        <translation>r outer</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Teile</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>Kein Auspuff: %1</source>
        <translation>No pipe: %1</translation>
    </message>
    <message>
        <source>Winkel in °KW nach OT in Drehrichtung. Abstände in mm von der Zylinderoberkante nach unten, wie mit dem Tiefenmaß gemessen. Das Kolbenweg-Bild zeigt jede Kante beim Kolbenweg Abstand plus Kolbenstand: bei einem Unterstand von 0,3 mm liegt die Kante 27 bei 26,70 mm Kolbenweg.</source>
        <translation>Angles in °CA ATDC in the direction of rotation. Distances in mm down from the cylinder top, as measured with a depth gauge. The piston-travel picture shows each edge at the piston travel of its distance plus the piston above/below deck: with the piston 0,3 mm below deck, the edge 27 lies at 26,70 mm piston travel.</translation>
    </message>
    <message>
        <source>Neuer Motor</source>
        <translation>New engine</translation>
    </message>
    <message>
        <source>Eingabe „%1“</source>
        <translation>Input &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Motor „%1“</source>
        <translation>Engine &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1%2[*] – Varnholt Steuerdiagramm</source>
        <translation>%1%2[*] – Varnholt port-timing diagram</translation>
    </message>
    <message>
        <source>Kante %1 mm v. OT</source>
        <translation>Edge %1 mm BTDC</translation>
    </message>
    <message>
        <source>, wie jetzt</source>
        <translation>, as now</translation>
    </message>
    <message>
        <source>, %1 mm höher</source>
        <translation>, %1 mm higher</translation>
    </message>
    <message>
        <source>, %1 mm tiefer</source>
        <translation>, %1 mm lower</translation>
    </message>
    <message>
        <source>= %1 °KW v. OT (ohne Schränkung %2)</source>
        <translation>= %1 °CA BTDC (without offset %2)</translation>
    </message>
    <message>
        <source>Setzt Hub, Bohrung, Pleuellänge, Kolbenlänge, Schränkung und Zündwinkel des %1. Kanten, Kolbenstand, Drehzahl und Brennraumvolumen bleiben; sind es eigene, heißt der Motor danach „%1 mit eigenen Kanten“. Rückgängig mit Strg+Z.</source>
        <translation>Sets the stroke, bore, con-rod length, piston length, cylinder offset and ignition angle of the %1. The edges, the piston above/below deck, the engine speed and the combustion chamber volume stay; where they are your own, the engine is then called &quot;%1 with own edges&quot;. Undo with Ctrl+Z.</translation>
    </message>
    <message>
        <source>Setzt die Beispielkanten 26, 35 und 69 mm. Rückgängig mit Strg+Z.</source>
        <translation>Sets the example edges 26, 35 and 69 mm. Undo with Ctrl+Z.</translation>
    </message>
    <message>
        <source>%1 mit eigenen Kanten</source>
        <translation>%1 with own edges</translation>
    </message>
    <message>
        <source>Vorgabe %1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>Beispielkanten</source>
        <translation>Example edges</translation>
    </message>
    <message>
        <source>Kanten für die Soll-Steuerzeiten</source>
        <translation>Edges for the target timings</translation>
    </message>
    <message>
        <source>Öffnen „%1“</source>
        <translation>Open &quot;%1&quot;</translation>
    </message>
    <message>
        <source>„%1“ kann nicht geöffnet werden: %2</source>
        <translation>&quot;%1&quot; cannot be opened: %2</translation>
    </message>
    <message>
        <source>Der zuletzt geöffnete Motor „%1“ kann nicht geöffnet werden: %2. Gezeigt ist die %3.</source>
        <translation>The engine opened last, &quot;%1&quot;, cannot be opened: %2. Showing the %3.</translation>
    </message>
    <message>
        <source>Motor öffnen</source>
        <translation>Open engine</translation>
    </message>
    <message>
        <source>Varnholt-Motor (*.json);;Alle Dateien (*)</source>
        <translation>Varnholt engine (*.json);;All files (*)</translation>
    </message>
    <message>
        <source>Der Motor kann nicht gespeichert werden: %1</source>
        <translation>The engine cannot be saved: %1</translation>
    </message>
    <message>
        <source>Motor speichern unter</source>
        <translation>Save engine as</translation>
    </message>
    <message>
        <source>Varnholt-Motor (*.json)</source>
        <translation>Varnholt engine (*.json)</translation>
    </message>
    <message>
        <source>Speichern unter „%1“</source>
        <translation>Save as &quot;%1&quot;</translation>
    </message>
    <message>
        <source>„%1“ gespeichert</source>
        <translation>&quot;%1&quot; saved</translation>
    </message>
    <message>
        <source>Änderungen an „%1“ speichern?</source>
        <translation>Save changes to &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>&amp;Verwerfen</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>„%1“ geschrieben</source>
        <translation>&quot;%1&quot; written</translation>
    </message>
    <message>
        <source>%1 Zellen kopiert</source>
        <translation>%1 cells copied</translation>
    </message>
    <message>
        <source>Der Motor aus dem Hauptfenster kann nicht geöffnet werden: %1. Gezeigt ist die %2.</source>
        <translation>The engine from the main window cannot be opened: %1. Showing the %2.</translation>
    </message>
    <message>
        <source>Der Motor kann nicht übergeben werden: %1</source>
        <translation>The engine cannot be sent: %1</translation>
    </message>
    <message>
        <source>Abschnitte (in, Kegelwinkel in °)</source>
        <translation>Sections (in, cone angle in °)</translation>
    </message>
    <message>
        <source>Zuschnitte, abgewickelt (in, Winkel in °)</source>
        <translation>Blanks, developed (in, angles in °)</translation>
    </message>
    <message>
        <source>Die Längen werden in Zoll gezeigt und eingegeben (1 in = 25,4 mm), mit einer Nachkommastelle mehr als in mm; die Motordatei hält sie in mm. Flächen, Winkelquerschnitte und STA bleiben metrisch (mm², mm²·°, ms·mm²/cm³), ebenso Hubraum und Brennraum (cm³).</source>
        <translation>Lengths are shown and entered in inches (1 in = 25.4 mm), with one decimal more than in mm; the engine file keeps them in mm. Areas, angle-areas and STA stay metric (mm², mm²·°, ms·mm²/cm³), as do displacement and combustion chamber volume (cm³).</translation>
    </message>
    <message>
        <source>Längen in %1</source>
        <translation>Lengths in %1</translation>
    </message>
    <message>
        <source>Kante %1 in v. OT</source>
        <translation>Edge %1 in BTDC</translation>
    </message>
    <message>
        <source>, %1 in höher</source>
        <translation>, %1 in higher</translation>
    </message>
    <message>
        <source>, %1 in tiefer</source>
        <translation>, %1 in lower</translation>
    </message>
    <message>
        <source>&amp;Längen</source>
        <translation>&amp;Lengths</translation>
    </message>
    <message>
        <source>Kanalkarte</source>
        <translation>Port map</translation>
    </message>
    <message>
        <source>Die Laufbuchse abgewickelt, von innen gesehen: jedes Fenster an seinem Platz um die Bohrung (° vom Auslass, nach rechts positiv) und in seiner Tiefe unter der Zylinderoberkante, quer und längs im selben Maßstab; die Kolbenoberkante in OT und UT, an jeder Steuerkante ihre Steuerzeit.</source>
        <translation>The liner unrolled, seen from inside: every window at its place around the bore (° from the exhaust, positive to the right) and at its depth below the cylinder top, across and down at the same scale; the piston crown at TDC and BDC, at each timing edge its timing.</translation>
    </message>
    <message>
        <source>Eckenradius fern</source>
        <translation>Far corner radius</translation>
    </message>
    <message>
        <source>Auslass Eckenradius fern</source>
        <translation>Exhaust far corner radius</translation>
    </message>
    <message>
        <source>Überströmer Eckenradius fern</source>
        <translation>Transfer far corner radius</translation>
    </message>
    <message>
        <source>Einlass Eckenradius fern</source>
        <translation>Intake far corner radius</translation>
    </message>
    <message>
        <source>Steg</source>
        <translation>Bridge</translation>
    </message>
    <message>
        <source>Auslass Steg</source>
        <translation>Exhaust bridge</translation>
    </message>
    <message>
        <source>Überströmer Steg</source>
        <translation>Transfer bridge</translation>
    </message>
    <message>
        <source>Einlass Steg</source>
        <translation>Intake bridge</translation>
    </message>
    <message>
        <source>Lage</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Auslass Lage</source>
        <translation>Exhaust position</translation>
    </message>
    <message>
        <source>Überströmer Lage</source>
        <translation>Transfer position</translation>
    </message>
    <message>
        <source>Einlass Lage</source>
        <translation>Intake position</translation>
    </message>
    <message>
        <source>Ziel nach oben</source>
        <translation>Aim upwards</translation>
    </message>
    <message>
        <source>Überströmer Ziel nach oben</source>
        <translation>Transfer aim upwards</translation>
    </message>
    <message>
        <source>Ziel seitlich</source>
        <translation>Aim sideways</translation>
    </message>
    <message>
        <source>Überströmer Ziel seitlich</source>
        <translation>Transfer aim sideways</translation>
    </message>
    <message>
        <source>Soll-STA Auslass</source>
        <translation>Target STA exhaust</translation>
    </message>
    <message>
        <source>Soll-STA Überströmer</source>
        <translation>Target STA transfer</translation>
    </message>
    <message>
        <source>Soll-STA Einlass</source>
        <translation>Target STA intake</translation>
    </message>
    <message>
        <source>Einheit der Soll-STA</source>
        <translation>Unit of the target STA</translation>
    </message>
    <message>
        <source>Soll-STA Vorauslass</source>
        <translation>Target STA blowdown</translation>
    </message>
    <message>
        <source>Weitere Fenster (jedes mit eigener Kante und Lage)</source>
        <translation>Further windows (each with its own edge and position)</translation>
    </message>
    <message>
        <source>Hilfsauslässe, Überströmer auf eigener Höhe, Boost: jedes Fenster mit Kanal, Name, Kante (Abstand von der Zylinderoberkante) oder Steuerzeit, Maßen und Lage um die Bohrung. Leere Kante und Steuerzeit: die Kante des Kanals.</source>
        <translation>Auxiliary exhausts, transfers at their own height, boost: each window with its port, name, edge (distance from the cylinder top) or port timing, dimensions and position around the bore. Edge and timing empty: the port&apos;s edge.</translation>
    </message>
    <message>
        <source>Weitere Fenster</source>
        <translation>Further windows</translation>
    </message>
    <message>
        <source>Weiteres Fenster hinzufügen</source>
        <translation>Add a further window</translation>
    </message>
    <message>
        <source>Fenster hinzufügen</source>
        <translation>Add window</translation>
    </message>
    <message>
        <source>Gewählte Fenster entfernen</source>
        <translation>Remove the selected windows</translation>
    </message>
    <message>
        <source>Fenster entfernen</source>
        <translation>Remove window</translation>
    </message>
    <message>
        <source>Rückwärts rechnen: die Soll-STA des Kanals bei der Drehzahl</source>
        <translation>Solve backwards: the port&apos;s target STA at the engine speed</translation>
    </message>
    <message>
        <source>Fenster</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>Fenster für die Soll-STA</source>
        <translation>Window for the target STA</translation>
    </message>
    <message>
        <source>Gesucht</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Rückwärts rechnen</source>
        <translation>Solve backwards</translation>
    </message>
    <message>
        <source>Rechnen</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>Gelöste Kante oder Breite übernehmen</source>
        <translation>Apply the edge or width found</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Steuerzeiten und Zeitquerschnitte je Fenster</source>
        <translation>Port timings and time-areas per window</translation>
    </message>
    <message>
        <source>Kanal</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>die Kante</source>
        <translation>the edge</translation>
    </message>
    <message>
        <source>die Breite</source>
        <translation>the width</translation>
    </message>
    <message>
        <source>öffnet (°KW)</source>
        <translation>opens (°CA)</translation>
    </message>
    <message>
        <source>schließt (°KW)</source>
        <translation>closes (°CA)</translation>
    </message>
    <message>
        <source>Dauer (°KW)</source>
        <translation>duration (°CA)</translation>
    </message>
    <message>
        <source>Winkelquerschnitt (mm²·°)</source>
        <translation>Angle-area (mm²·°)</translation>
    </message>
    <message>
        <source>STA (ms·mm²/cm³)</source>
        <translation>STA (ms·mm²/cm³)</translation>
    </message>
    <message>
        <source>n für Soll-STA (1/min)</source>
        <translation>n for target STA (rpm)</translation>
    </message>
    <message>
        <source>Fenster ändern</source>
        <translation>Change window</translation>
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
        <source>Vorauslass: %1</source>
        <translation>Blowdown: %1</translation>
    </message>
    <message>
        <source>Kopf und Kurbelgehäuse</source>
        <translation>Head and crankcase</translation>
    </message>
    <message>
        <source>Zylinderkopf (Brennraum und Drehzahl bei „Betrieb“)</source>
        <translation>Cylinder head (volume and speed from “Operating point”)</translation>
    </message>
    <message>
        <source>Gerechnet wird, wo ein Quetschspalt eingegeben ist: dazu die Breite oder der Flächenanteil der Quetschkante. Die übrigen Felder sind freiwillig.</source>
        <translation>Computed where a squish clearance is entered, with the band width or the squish area ratio. The other fields are optional.</translation>
    </message>
    <message>
        <source>Quets&amp;chspalt</source>
        <translation>S&amp;quish clearance</translation>
    </message>
    <message>
        <source>Quetschspalt</source>
        <translation>Squish clearance</translation>
    </message>
    <message>
        <source>Quetschkantenbreite</source>
        <translation>Squish band width</translation>
    </message>
    <message>
        <source>oder Flächenanteil</source>
        <translation>or area ratio</translation>
    </message>
    <message>
        <source>Quetschflächenanteil</source>
        <translation>Squish area ratio</translation>
    </message>
    <message>
        <source>Quetschkantenwinkel</source>
        <translation>Squish band angle</translation>
    </message>
    <message>
        <source>Kurbelgehäuse in OT</source>
        <translation>Crankcase at TDC</translation>
    </message>
    <message>
        <source>Kurbelgehäusevolumen OT</source>
        <translation>Crankcase volume TDC</translation>
    </message>
    <message>
        <source>oder in UT</source>
        <translation>or at BDC</translation>
    </message>
    <message>
        <source>Kurbelgehäusevolumen UT</source>
        <translation>Crankcase volume BDC</translation>
    </message>
    <message>
        <source>Vergaserkonstante</source>
        <translation>Carburettor constant</translation>
    </message>
    <message>
        <source>Dichtung Δ</source>
        <translation>Gasket Δ</translation>
    </message>
    <message>
        <source>Soll-Verdichtung effektiv</source>
        <translation>Target trapped compression ratio</translation>
    </message>
    <message>
        <source>Soll-Verdichtung geometrisch</source>
        <translation>Target geometric compression ratio</translation>
    </message>
    <message>
        <source>Verdichtung und Quetschströmung heute und mit der um Δ dickeren Kopfdichtung.</source>
        <translation>Compression and squish today and with the head gasket thicker by Δ.</translation>
    </message>
    <message>
        <source>Werte des Kopfes</source>
        <translation>Figures of the head</translation>
    </message>
    <message>
        <source>Quetschkante, Kurbelgehäuse, Vergaser und der Kopf für die Soll-Verdichtungen.</source>
        <translation>Squish band, crankcase, carburettor and the head for the target compression ratios.</translation>
    </message>
    <message>
        <source>Kennwerte von Kopf und Kurbelgehäuse</source>
        <translation>Figures of head and crankcase</translation>
    </message>
    <message>
        <source>Hinweis zum Kopf</source>
        <translation>Note on the head</translation>
    </message>
    <message>
        <source>Die Quetschgeschwindigkeit über dem Kurbelwinkel vom Schließen des Auslasses bis OT, heute und mit der Dichtung Δ; markiert die MSV und das übliche Band von 15 bis 20 m/s.</source>
        <translation>The squish velocity over the crank angle from the exhaust closing to TDC, today and with the gasket Δ; the MSV marked and the usual band of 15 to 20 m/s.</translation>
    </message>
    <message>
        <source>Quetschgeschwindigkeit</source>
        <translation>Squish velocity</translation>
    </message>
    <message>
        <source>Kein Kopf: %1</source>
        <translation>No head: %1</translation>
    </message>
    <message>
        <source>Kein Kopf: bitte einen Quetschspalt und die Breite oder den Flächenanteil der Quetschkante eingeben</source>
        <translation>No head: please enter a squish clearance and the band width or the squish area ratio</translation>
    </message>
    <message>
        <source>Die MSV liegt im üblichen Band von 15 bis 20 m/s.</source>
        <translation>The MSV lies in the usual band of 15 to 20 m/s.</translation>
    </message>
</context>
<context>
    <name>GradscheibeDialog</name>
    <message>
        <source>Gradscheibe als PDF</source>
        <translation>Degree wheel as PDF</translation>
    </message>
    <message>
        <source>&amp;Durchmesser (100 bis 300 mm):</source>
        <translation>&amp;Diameter (100 to 300 mm):</translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation>Diameter</translation>
    </message>
    <message>
        <source>&amp;Zählung:</source>
        <translation>&amp;Numbering:</translation>
    </message>
    <message>
        <source>Zählung</source>
        <translation>Numbering</translation>
    </message>
    <message>
        <source>0 bis 360° in Drehrichtung</source>
        <translation>0 to 360° in the direction of rotation</translation>
    </message>
    <message>
        <source>0 bis 180° beidseitig, v. OT und n. OT</source>
        <translation>0 to 180° both ways, BTDC and ATDC</translation>
    </message>
    <message>
        <source>Dreh&amp;richtungspfeil</source>
        <translation>Rotation &amp;arrow</translation>
    </message>
    <message>
        <source>&amp;Gespiegelt: für eine Scheibe, die von der anderen Seite der Kurbelwelle gelesen wird</source>
        <translation>&amp;Mirrored: for a wheel read from the other side of the crankshaft</translation>
    </message>
    <message>
        <source>&amp;Mittelloch Ø (mm, leer: keins):</source>
        <translation>Centre &amp;hole Ø (mm, empty: none):</translation>
    </message>
    <message>
        <source>Durchmesser des Mittellochs</source>
        <translation>Diameter of the centre hole</translation>
    </message>
    <message>
        <source>keins</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Für Nabe oder Kurbelzapfen, als Schnittlinie gezeichnet; höchstens 30 % des Durchmessers der Scheibe.</source>
        <translation>For the hub or the crankshaft end, drawn as a cut line; at most 30 % of the wheel&apos;s diameter.</translation>
    </message>
    <message>
        <source>&amp;Steuerzeiten als kurze Striche am Rand, statt als Linien zur Mitte</source>
        <translation>&amp;Timings as short ticks at the rim, instead of lines to the centre</translation>
    </message>
    <message>
        <source>&amp;Papier:</source>
        <translation>&amp;Paper:</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>Ein Blatt: A4, A3 oder A2, wie die Scheibe passt</source>
        <translation>One sheet: A4, A3 or A2, as the wheel fits</translation>
    </message>
    <message>
        <source>A4: eine größere Scheibe in Teilen mit Passkreuzen</source>
        <translation>A4: a larger wheel in parts with registration marks</translation>
    </message>
</context>
<context>
    <name>diagramm::GradscheibeDialog</name>
    <message>
        <source>Das Mittelloch ist leer oder eine Zahl von 0 bis %1 mm (30 % des Durchmessers).</source>
        <translation>The centre hole is empty or a number from 0 to %1 mm (30 % of the diameter).</translation>
    </message>
    <message>
        <source>&amp;Durchmesser (%1 bis %2 in):</source>
        <translation>&amp;Diameter (%1 to %2 in):</translation>
    </message>
    <message>
        <source>&amp;Mittelloch Ø (in, leer: keins):</source>
        <translation>Centre &amp;hole Ø (in, empty: none):</translation>
    </message>
    <message>
        <source>Das Mittelloch ist leer oder eine Zahl von 0 bis %1 in (30 % des Durchmessers).</source>
        <translation>The centre hole is empty or a number from 0 to %1 in (30 % of the diameter).</translation>
    </message>
</context>
</TS>
