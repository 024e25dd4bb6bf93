<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>DiagrammWindow</name>
    <message>
        <source>Varnholt Steuerdiagramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/varnholt/kolben.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name des Motors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Name des Motors: im Fenstertitel, in der Motordatei, auf dem Blatt und der Gradscheibe, und als Vorschlag für die Dateinamen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bohrung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bohrung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pleuellänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pleuellänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kolbenlänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolbenlänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schränkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schränkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zündwinkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zündwinkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°KW v. OT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolbenüber-/&amp;unterstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolbenüber-/unterstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZZP-Abstand v. &amp;OT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Zündzeitpunkt, den das Handbuch in mm vor OT angibt: der Zündwinkel dazu wird darunter gezeigt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zündzeitpunkt als Abstand vor OT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm v. OT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zündwinkel für den Abstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand der Kanten vor OT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Auslass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand vor OT Auslass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überström&amp;er</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand vor OT Überströmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;inlass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand vor OT Einlass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanten für Soll-Steuerzeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Steuerzeit, die ein Kanal mit Schränkung haben soll: gezeigt wird der Abstand seiner Kante vor OT wie bei „Abstand der Kanten vor OT“ (Einlass mit Kolbenlänge, alle abzüglich Kolbenüber-/unterstand) und wie weit die Kante dafür höher (zum OT hin) oder tiefer muss.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auslass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll-Steuerzeit Auslass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°KW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kante für die Soll-Steuerzeit des Auslasses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überströmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll-Steuerzeit Überströmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kante für die Soll-Steuerzeit des Überströmers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einlass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll-Steuerzeit Einlass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kante für die Soll-Steuerzeit des Einlasses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanten &amp;übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanten für die Soll-Steuerzeiten übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setzt die Kanten unter „Abstand der Kanten vor OT“ auf die hier gezeigten (Rückgängig mit Strg+Z).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Betrieb (freiwillig)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;rehzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brennraum&amp;volumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brennraumvolumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;NS1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgabe NS1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;601</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgabe 601</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgabe S50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S5&amp;1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorgabe S51</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispie&amp;l Kanten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispiel für die Abstände der Kanten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ansichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kennwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kenn&amp;werte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel in °KW nach OT in Drehrichtung. Eine positive Schränkung versetzt die Zylinderachse zu der Seite, zu der der Hubzapfen nach OT läuft: der Weg nach unten dauert länger als eine halbe Umdrehung, UT liegt nach 180°. „ZZP mit Schränkung“ ist der Kolbenweg bei 360° − Zündwinkel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steuerzeiten &amp;mit Schränkung (°KW)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steuerzeiten mit Schränkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steuerkreis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolbenweg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitquerschnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fenster je Kanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fensteranzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auslass Fensteranzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überströmer Fensteranzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einlass Fensteranzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fensterbreite (Sehne)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auslass Fensterbreite (Sehne)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überströmer Fensterbreite (Sehne)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einlass Fensterbreite (Sehne)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oder abgewickelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auslass oder abgewickelte Breite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überströmer oder abgewickelte Breite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einlass oder abgewickelte Breite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eckenradius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auslass Eckenradius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überströmer Eckenradius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einlass Eckenradius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fensterhöhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auslass Fensterhöhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überströmer Fensterhöhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einlass Fensterhöhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll-STA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms·mm²/cm³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit&amp;querschnitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkelquerschnitt in mm²·°, STA in ms·mm²/cm³ bei der Drehzahl, Drehzahl für die Soll-STA in 1/min. Zielbereiche aus der Literatur werden nicht gezeigt: ihre Quellen zählen die Dauer verschieden (ganz oder halb) und nennen selten ihre Konvention.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeitquerschnitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die offene Fläche aller Fenster jedes Kanals über dem Kurbelwinkel, in °KW nach OT; schattiert der Vorauslass, vom Öffnen des Auslasses bis zum Öffnen der Überströmer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offene Fläche über dem Kurbelwinkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auspuff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resonanzauspuff (Drehzahl bei „Betrieb“)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerechnet wird, wo eine Motorklasse gewählt und die Drehzahl eingegeben ist. Leere Felder nehmen die Vorgaben der Klasse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motorklasse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enduro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motocross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straßenrennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffusorstufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteile von L_t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgastemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oder a₀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schallgeschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auslassfläche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanallänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nahtzugabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blechdicke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Auspuff von der Seite, längs und quer im selben Maßstab: Durchmesser oben, Abschnitte und Längen unten, L_t ab Kolbenoberkante am Auslass. Rot getönt: ein Kegelwinkel mit Warnung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seitenansicht des Auspuffs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schallgeschwindigkeit, Steuerzeit, Resonanzlänge, Auslassfläche und EXD.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kennwerte des Auspuffs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bezug der Resonanzlänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abschnitte (mm, Kegelwinkel in °)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge entlang der Achse, Durchmesser am Ein- und Austritt in Strömungsrichtung, eingeschlossener Kegelwinkel (0 beim Zylinder). „!“: außerhalb 5° bis 9° beim Diffusor, über 18° beim Gegenkonus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abschnitte des Auspuffs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnungen des Auspuffs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuschnitte, abgewickelt (mm, Winkel in °)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Abwicklungen: Kegel als Ringsektor (Innen- und Außenradius, Winkel je Teil, Anzahl Teile), Zylinder als Rechteck (Breite mit Nahtzugabe × Länge). Mit der Blechdicke auf den mittleren Durchmesser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuschnitte des Auspuffs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradtabelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gradtabelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schri&amp;tt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt der Gradtabelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erklärungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erklärungen der Eingaben und Kennwerte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ö&amp;ffnen…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern &amp;unter…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Erklärungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An &amp;Hauptfenster übergeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übergibt den Motor dem laufenden Hauptfenster (varnholt) oder öffnet eines mit ihm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GradscheibeDialog</name>
    <message>
        <source>Gradscheibe als PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Durchmesser (100 bis 300 mm):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchmesser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Zählung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zählung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 bis 360° in Drehrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 bis 180° beidseitig, v. OT und n. OT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dreh&amp;richtungspfeil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gespiegelt: für eine Scheibe, die von der anderen Seite der Kurbelwelle gelesen wird</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mittelloch Ø (mm, leer: keins):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Durchmesser des Mittellochs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für Nabe oder Kurbelzapfen, als Schnittlinie gezeichnet; höchstens 30 % des Durchmessers der Scheibe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Steuerzeiten als kurze Striche am Rand, statt als Linien zur Mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Papier:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Papier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Blatt: A4, A3 oder A2, wie die Scheibe passt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4: eine größere Scheibe in Teilen mit Passkreuzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
