<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Abwicklung</name>
    <message>
        <source>Die Radien der Abwicklung müssen über 0 liegen, der innere unter dem äußeren</source>
        <translation>The radii of the development must be above 0, the inner one below the outer one</translation>
    </message>
    <message>
        <source>Der Winkel der Abwicklung muss über 0° und höchstens 360° sein</source>
        <translation>The angle of the development must be above 0° and at most 360°</translation>
    </message>
    <message>
        <source>Die Nahtzugabe darf nicht unter 0 liegen</source>
        <translation>The seam allowance must not be below 0</translation>
    </message>
    <message>
        <source>Die Nahtzugabe muss kleiner als der innere Radius sein</source>
        <translation>The seam allowance must be smaller than the inner radius</translation>
    </message>
    <message>
        <source>Mit der Nahtzugabe überdeckt das Teil sich selbst: bitte in mehr Teile teilen oder die Zugabe verringern</source>
        <translation>With the seam allowance the part overlaps itself: please split it into more parts or reduce the allowance</translation>
    </message>
    <message>
        <source>Breite und Länge der Abwicklung müssen über 0 liegen</source>
        <translation>Width and length of the development must be above 0</translation>
    </message>
</context>
<context>
    <name>Auspuff</name>
    <message>
        <source>Bitte eine (bekannte) Motorklasse eingeben: road, enduro, mx oder gp</source>
        <translation>Please enter a (known) engine class: road, enduro, mx or gp</translation>
    </message>
    <message>
        <source>Bitte 2 oder 3 Diffusorstufen eingeben</source>
        <translation>Please enter 2 or 3 diffuser stages</translation>
    </message>
    <message>
        <source>Bitte bei &quot;Anteile&quot; Anteile eingeben, die zusammen 1 ergeben</source>
        <translation>Please enter proportions at &quot;Proportions&quot; that add up to 1</translation>
    </message>
    <message>
        <source>Bitte eine (korrekte) Abgastemperatur über -273,15 °C eingeben</source>
        <translation>Please enter a (valid) exhaust gas temperature above -273.15 °C</translation>
    </message>
    <message>
        <source>Bitte eine (korrekte) Schallgeschwindigkeit über 0 eingeben</source>
        <translation>Please enter a (valid) speed of sound above 0</translation>
    </message>
    <message>
        <source>Bitte entweder eine Abgastemperatur oder eine Schallgeschwindigkeit eingeben</source>
        <translation>Please enter either an exhaust gas temperature or a speed of sound</translation>
    </message>
    <message>
        <source>Bitte eine (korrekte) Auslassfläche über 0 eingeben</source>
        <translation>Please enter a (valid) exhaust port area above 0</translation>
    </message>
    <message>
        <source>Bitte eine Auslassfläche oder beim &quot;Auslass&quot; eine Fensterhöhe eingeben: ohne sie hat das Fenster keine volle Fläche</source>
        <translation>Please enter an exhaust port area, or a window height at &quot;Exhaust&quot;: without it the window has no full area</translation>
    </message>
    <message>
        <source>Bitte eine (korrekte) Kanallänge von 0 bis unter die Länge des Krümmers eingeben</source>
        <translation>Please enter a (valid) exhaust duct length from 0 up to below the header&apos;s length</translation>
    </message>
    <message>
        <source>Bitte eine (korrekte) Nahtzugabe von 0 bis π mal dem Außenradius jedes Kegelzuschnitts eingeben</source>
        <translation>Please enter a (valid) seam allowance from 0 up to π times the outer radius of every cone blank</translation>
    </message>
    <message>
        <source>Bitte eine (korrekte) Blechdicke ab 0 eingeben</source>
        <translation>Please enter a (valid) sheet thickness from 0</translation>
    </message>
    <message>
        <source>Bitte bei &quot;Anteile&quot; für %1 Stufen %2 Anteile über 0 eingeben</source>
        <translation>Please enter %2 proportions above 0 for %1 stages at &quot;Proportions&quot;</translation>
    </message>
    <message>
        <source>die Resonanzlänge wäre über 10 m</source>
        <translation>the tuned length would be over 10 m</translation>
    </message>
    <message>
        <source>die Blechdicke wäre über 10 m</source>
        <translation>the sheet thickness would be over 10 m</translation>
    </message>
    <message>
        <source>die Nahtzugabe wäre über 10 m</source>
        <translation>the seam allowance would be over 10 m</translation>
    </message>
    <message>
        <source>die Auslassfläche wäre über 100 m²</source>
        <translation>the exhaust port area would be over 100 m²</translation>
    </message>
    <message>
        <source>der Abschnitt %1 wäre kürzer als 0,1 mm</source>
        <translation>the section %1 would be shorter than 0.1 mm</translation>
    </message>
    <message>
        <source>der Abschnitt %1 wäre kürzer als die Blechdicke</source>
        <translation>the section %1 would be shorter than the sheet thickness</translation>
    </message>
    <message>
        <source>der Durchmesser des Mittelteils wäre über 10 m</source>
        <translation>the belly&apos;s diameter would be over 10 m</translation>
    </message>
    <message>
        <source>ein Durchmesser wäre unter 0,1 mm</source>
        <translation>a diameter would be under 0.1 mm</translation>
    </message>
    <message>
        <source>der Abschnitt %1 ist kein Kegel, seine Enddurchmesser sind auf 0,1 mm gleich: ein Zylinder</source>
        <translation>the section %1 is no cone, its end diameters are equal to 0.1 mm: a cylinder</translation>
    </message>
    <message>
        <source>das Teil %1 wäre über 10 m groß</source>
        <translation>the part %1 would be over 10 m in size</translation>
    </message>
    <message>
        <source>die Abgastemperatur ist zu hoch</source>
        <translation>the exhaust gas temperature is too high</translation>
    </message>
    <message>
        <source>Bitte (korrekte) Werte beim &quot;Auspuff&quot; eingeben: der Abschnitt &quot;%1&quot; ist kein Kegel, seine Enddurchmesser sind gleich</source>
        <translation>Please enter (valid) values at &quot;Pipe&quot;: the section &quot;%1&quot; is no cone, its end diameters are equal</translation>
    </message>
    <message>
        <source>Bitte (korrekte) Werte beim &quot;Auspuff&quot; eingeben</source>
        <translation>Please enter (valid) values at &quot;Pipe&quot;</translation>
    </message>
    <message>
        <source>Kegelwinkel außerhalb 5° bis 9°</source>
        <translation>cone angle outside 5° to 9°</translation>
    </message>
    <message>
        <source>Kegelwinkel über 18°</source>
        <translation>cone angle over 18°</translation>
    </message>
</context>
<context>
    <name>Auswertung</name>
    <message>
        <source>Schritt</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Gradtabelle</source>
        <translation>Degree table</translation>
    </message>
    <message>
        <source>%1 ist hier keine Zahl: bitte „%2“ als Dezimaltrennzeichen eingeben, wie es die Ländereinstellungen vorgeben</source>
        <translation>%1 is no number here: please enter &quot;%2&quot; as the decimal separator, as the regional settings have it</translation>
    </message>
    <message>
        <source>Achtung: der Überströmer öffnet vor dem Auslass (Vorauslass %1 °KW): seine Kante liegt über der Auslasskante. Die effektive Verdichtung zählt ab dem Überströmer, der zuletzt schließt.</source>
        <translation>Warning: the transfer opens before the exhaust (blowdown %1 °CA): its edge lies above the exhaust edge. The trapped compression counts from the transfer, which closes last.</translation>
    </message>
    <message>
        <source>Bitte beim Tab „Auspuff“ eine Motorklasse wählen</source>
        <translation>Please choose an engine class on the tab &quot;Pipe&quot;</translation>
    </message>
    <message>
        <source>Für den Auspuff bitte eine Drehzahl eingeben</source>
        <translation>Please enter an engine speed for the pipe</translation>
    </message>
    <message>
        <source>Auslassfläche: Bitte eine Auslassfläche eingeben, oder beim Tab &quot;Zeitquerschnitt&quot; die Auslassfenster mit ihrer Höhe</source>
        <translation>Exhaust port area: Please enter an exhaust port area, or the exhaust windows with their height on the tab &quot;Time-area&quot;</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>eine (korrekte) Kante oder Steuerzeit</source>
        <translation>a (valid) edge or port timing</translation>
    </message>
    <message>
        <source>Bitte bei &quot;%1&quot; eine Soll-STA eingeben</source>
        <translation>Please enter a target STA at &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Breite %1 %2 (öffnet %3°, schließt %4° KW n. OT): STA %5 %6</source>
        <translation>Width %1 %2 (opens %3°, closes %4° CA ATDC): STA %5 %6</translation>
    </message>
    <message>
        <source>Kante %1 %2 v. OT (öffnet %3°, schließt %4° KW n. OT): STA %5 %6</source>
        <translation>Edge %1 %2 BTDC (opens %3°, closes %4° CA ATDC): STA %5 %6</translation>
    </message>
    <message>
        <source> – mit den gezeigten Stellen nicht genau die Soll-STA</source>
        <translation> – not exactly the target STA with the digits shown</translation>
    </message>
    <message>
        <source>für %1 eine Zahl</source>
        <translation>a number for %1</translation>
    </message>
    <message>
        <source>Für den Kopf bitte Brennraumvolumen und Drehzahl bei „Betrieb“ eingeben</source>
        <translation>For the head please enter the combustion chamber volume and the engine speed under “Operating point”</translation>
    </message>
    <message>
        <source>Für den Kopf bitte die Breite oder den Flächenanteil der Quetschkante eingeben</source>
        <translation>For the head please enter the squish band width or the squish area ratio</translation>
    </message>
</context>
<context>
    <name>Beschreibung</name>
    <message>
        <source>&quot;Basiseingaben&quot;</source>
        <translation>&quot;Basic inputs&quot;</translation>
    </message>
    <message>
        <source>&quot;Motor&quot;</source>
        <translation>&quot;Engine&quot;</translation>
    </message>
    <message>
        <source>&quot;Abstand von OT in SZ&quot;</source>
        <translation>&quot;Distances BTDC to port timings&quot;</translation>
    </message>
    <message>
        <source>&quot;Abstand der Kanten vor OT&quot;</source>
        <translation>&quot;Edge distances BTDC&quot;</translation>
    </message>
    <message>
        <source>Bitte (korrekte) Werte bei &quot;Motor&quot; eingeben</source>
        <translation>Please enter (valid) values at &quot;Engine&quot;</translation>
    </message>
    <message>
        <source>Bitte (korrekte) Werte bei &quot;Abstand der Kanten vor OT&quot; eingeben</source>
        <translation>Please enter (valid) values at &quot;Edge distances BTDC&quot;</translation>
    </message>
    <message>
        <source>Bitte bei &quot;Auslass&quot; eine ganze Anzahl Fenster ab 1 eingeben</source>
        <translation>Please enter a whole number of windows from 1 at &quot;Exhaust&quot;</translation>
    </message>
    <message>
        <source>Bitte bei &quot;Überströmer&quot; eine ganze Anzahl Fenster ab 1 eingeben</source>
        <translation>Please enter a whole number of windows from 1 at &quot;Transfer&quot;</translation>
    </message>
    <message>
        <source>Bitte bei &quot;Einlass&quot; eine ganze Anzahl Fenster ab 1 eingeben</source>
        <translation>Please enter a whole number of windows from 1 at &quot;Intake&quot;</translation>
    </message>
    <message>
        <source>Bitte bei &quot;Auslass&quot; (korrekte) Fenstermaße eingeben</source>
        <translation>Please enter (valid) window dimensions at &quot;Exhaust&quot;</translation>
    </message>
    <message>
        <source>Bitte bei &quot;Überströmer&quot; (korrekte) Fenstermaße eingeben</source>
        <translation>Please enter (valid) window dimensions at &quot;Transfer&quot;</translation>
    </message>
    <message>
        <source>Bitte bei &quot;Einlass&quot; (korrekte) Fenstermaße eingeben</source>
        <translation>Please enter (valid) window dimensions at &quot;Intake&quot;</translation>
    </message>
    <message>
        <source>Straße</source>
        <translation>Road</translation>
    </message>
    <message>
        <source>Enduro</source>
        <translation>Enduro</translation>
    </message>
    <message>
        <source>Motocross</source>
        <translation>Motocross</translation>
    </message>
    <message>
        <source>Straßenrennen</source>
        <translation>Road racing</translation>
    </message>
    <message>
        <source>Krümmer</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Diffusor 1</source>
        <translation>Diffuser 1</translation>
    </message>
    <message>
        <source>Diffusor 2</source>
        <translation>Diffuser 2</translation>
    </message>
    <message>
        <source>Diffusor 3</source>
        <translation>Diffuser 3</translation>
    </message>
    <message>
        <source>Mittelteil</source>
        <translation>Belly</translation>
    </message>
    <message>
        <source>Gegenkonus</source>
        <translation>Baffle</translation>
    </message>
    <message>
        <source>Endrohr</source>
        <translation>Stinger</translation>
    </message>
    <message>
        <source>Motorklasse: Bitte Straße, Enduro, Motocross oder Straßenrennen wählen</source>
        <translation>Engine class: Please choose Road, Enduro, Motocross or Road racing</translation>
    </message>
    <message>
        <source>Bitte beim &quot;Auspuff&quot; eine Zahl eingeben</source>
        <translation>Please enter a number at &quot;Pipe&quot;</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Stroke</translation>
    </message>
    <message>
        <source>Der Hub der Kurbelwelle: zweimal der Kurbelradius. Ohne Schränkung der Kolbenweg von OT nach UT.</source>
        <translation>The crankshaft&apos;s stroke: twice the crank radius. Without offset the piston travel from TDC to BDC.</translation>
    </message>
    <message>
        <source>Bohrung</source>
        <translation>Bore</translation>
    </message>
    <message>
        <source>Der Zylinderdurchmesser. Mit dem effektiven Hub ergibt er den Hubraum.</source>
        <translation>The cylinder&apos;s diameter. With the effective stroke it gives the displacement.</translation>
    </message>
    <message>
        <source>Pleuellänge</source>
        <translation>Con-rod length</translation>
    </message>
    <message>
        <source>Der Abstand der Mitten von Kolbenbolzen und Hubzapfen.</source>
        <translation>The distance between the centres of wristpin and crankpin.</translation>
    </message>
    <message>
        <source>Kolbenlänge</source>
        <translation>Piston length</translation>
    </message>
    <message>
        <source>Von der Kolbenoberkante bis zur Unterkante des Kolbenhemds, die den Einlass steuert. Leer: ein Motor, dessen Einlass nicht der Kolben steuert (Membran- oder Drehschieber).</source>
        <translation>From the piston crown to the skirt&apos;s lower edge, which times the intake. Empty: an engine whose intake the piston does not time (reed or rotary valve).</translation>
    </message>
    <message>
        <source>Schränkung</source>
        <translation>Cylinder offset</translation>
    </message>
    <message>
        <source>Der seitliche Versatz der Zylinderachse gegen die Kurbelwellenmitte. Positiv: zu der Seite, zu der der Hubzapfen nach OT läuft; der Weg nach unten dauert dann länger als eine halbe Umdrehung, UT liegt nach 180°.</source>
        <translation>The sideways offset of the cylinder axis from the crankshaft centre. Positive: towards the side the crankpin moves to after TDC; the way down then takes longer than half a turn, BDC lies after 180°.</translation>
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
        <source>Der Zündzeitpunkt in °KW vor OT. Gezeigt werden die Abstände des Kolbens vor OT dazu, ohne und mit Schränkung.</source>
        <translation>The ignition timing in °CA BTDC. Shown are the piston&apos;s distances BTDC for it, without and with offset.</translation>
    </message>
    <message>
        <source>Kolbenüber-/unterstand</source>
        <translation>Piston above/below deck</translation>
    </message>
    <message>
        <source>Wie weit die Kolbenoberkante in OT über (+) oder unter (−) der Zylinderoberkante steht, wie im Hauptfenster. Die Kanten zählen von der Zylinderoberkante; der Kolbenweg bis zur Kante ist Abstand plus Kolbenstand.</source>
        <translation>How far the piston crown stands above (+) or below (−) the cylinder top at TDC, as in the main window. The edges count from the cylinder top; the piston travel to an edge is the distance plus the piston&apos;s stand.</translation>
    </message>
    <message>
        <source>Auslass</source>
        <translation>Exhaust</translation>
    </message>
    <message>
        <source>Von der Zylinderoberkante bis zur oberen Kante des Auslasses, gemessen wie mit dem Tiefenmaß.</source>
        <translation>From the cylinder top to the upper edge of the exhaust port, measured as with a depth gauge.</translation>
    </message>
    <message>
        <source>Überströmer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Von der Zylinderoberkante bis zur oberen Kante der Überströmer.</source>
        <translation>From the cylinder top to the upper edge of the transfer ports.</translation>
    </message>
    <message>
        <source>Einlass</source>
        <translation>Intake</translation>
    </message>
    <message>
        <source>Von der Zylinderoberkante bis zur unteren Kante des Einlasses, die die Kolbenunterkante freigibt. Leer: kein kolbengesteuerter Einlass.</source>
        <translation>From the cylinder top to the lower edge of the intake port, which the piston skirt uncovers. Empty: no piston-port intake.</translation>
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
        <source>Die Drehzahl für den Vorauslass in ms (freiwillig).</source>
        <translation>The engine speed for the blowdown in ms (optional).</translation>
    </message>
    <message>
        <source>Brennraumvolumen</source>
        <translation>Combustion chamber volume</translation>
    </message>
    <message>
        <source>cm³</source>
        <translation>cm³</translation>
    </message>
    <message>
        <source>Das Volumen über dem Kolben in OT, mit dem Spalt eines Unterstands (freiwillig). Mit ihm werden die Verdichtungen gezeigt.</source>
        <translation>The volume above the piston at TDC, with the gap of a piston below deck (optional). With it the compression ratios are shown.</translation>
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
        <source>Wie lange der Auslass offen sein soll, in °KW mit Schränkung: gezeigt wird die Kante dafür und wie weit die jetzige zu verlegen ist.</source>
        <translation>How long the exhaust is to be open, in °CA with offset: shown are the edge for it and how far the present one has to move.</translation>
    </message>
    <message>
        <source>Soll-Steuerzeit Überströmer</source>
        <translation>Target timing transfer</translation>
    </message>
    <message>
        <source>Wie lange die Überströmer offen sein sollen, in °KW mit Schränkung.</source>
        <translation>How long the transfers are to be open, in °CA with offset.</translation>
    </message>
    <message>
        <source>Soll-Steuerzeit Einlass</source>
        <translation>Target timing intake</translation>
    </message>
    <message>
        <source>Wie lange der Einlass offen sein soll, in °KW mit Schränkung (über OT gezählt).</source>
        <translation>How long the intake is to be open, in °CA with offset (counted across TDC).</translation>
    </message>
    <message>
        <source>mm v. OT</source>
        <translation>mm BTDC</translation>
    </message>
    <message>
        <source>Ein Zündzeitpunkt, den ein Handbuch in mm vor OT angibt: gezeigt wird der Zündwinkel dazu.</source>
        <translation>An ignition timing that a manual gives in mm BTDC: shown is the ignition angle for it.</translation>
    </message>
    <message>
        <source>Auslass Fensteranzahl</source>
        <translation>Exhaust number of windows</translation>
    </message>
    <message>
        <source>Wie viele gleiche Fenster der Kanal hat (leer: 1). Die Winkelquerschnitte zählen alle zusammen.</source>
        <translation>How many equal windows the port has (empty: 1). The angle-areas count them all together.</translation>
    </message>
    <message>
        <source>Auslass Fensterbreite</source>
        <translation>Exhaust window width</translation>
    </message>
    <message>
        <source>Die Breite eines Fensters als Sehne, gerade quer durch die Bohrung gemessen (projiziert), bis zur Bohrung. Leer lassen, wo die abgewickelte Breite gegeben ist; ohne beide wird der Kanal nicht gerechnet.</source>
        <translation>The width of a window as a chord, measured straight across the bore (projected), up to the bore. Leave it empty where the developed width is given; without both the port is not computed.</translation>
    </message>
    <message>
        <source>Auslass abgewickelte Breite</source>
        <translation>Exhaust developed width</translation>
    </message>
    <message>
        <source>Die Breite eines Fensters entlang der Zylinderwand (wie auf einer Abwicklung gemessen), statt der Sehne: w = B·sin(w_abgew/B), bis zum halben Bohrungsumfang.</source>
        <translation>The width of a window along the cylinder wall (as measured on a development), instead of the chord: w = B·sin(w_dev/B), up to half the bore&apos;s circumference.</translation>
    </message>
    <message>
        <source>Auslass Eckenradius</source>
        <translation>Exhaust corner radius</translation>
    </message>
    <message>
        <source>Der Radius der beiden Ecken an der steuernden Kante des Fensters, von 0 bis zur halben Breite (leer: 0).</source>
        <translation>The radius of the two corners at the window&apos;s timing edge, from 0 up to half the width (empty: 0).</translation>
    </message>
    <message>
        <source>Auslass Fensterhöhe</source>
        <translation>Exhaust window height</translation>
    </message>
    <message>
        <source>Die Höhe des Fensters von der steuernden Kante bis zur anderen, über 0: weiter öffnet es nicht. Leer: das Fenster begrenzt nie.</source>
        <translation>The window&apos;s height from the timing edge to the other one, above 0: it opens no further. Empty: the window never limits.</translation>
    </message>
    <message>
        <source>Überströmer Fensteranzahl</source>
        <translation>Transfer number of windows</translation>
    </message>
    <message>
        <source>Überströmer Fensterbreite</source>
        <translation>Transfer window width</translation>
    </message>
    <message>
        <source>Überströmer abgewickelte Breite</source>
        <translation>Transfer developed width</translation>
    </message>
    <message>
        <source>Überströmer Eckenradius</source>
        <translation>Transfer corner radius</translation>
    </message>
    <message>
        <source>Überströmer Fensterhöhe</source>
        <translation>Transfer window height</translation>
    </message>
    <message>
        <source>Einlass Fensteranzahl</source>
        <translation>Intake number of windows</translation>
    </message>
    <message>
        <source>Einlass Fensterbreite</source>
        <translation>Intake window width</translation>
    </message>
    <message>
        <source>Einlass abgewickelte Breite</source>
        <translation>Intake developed width</translation>
    </message>
    <message>
        <source>Einlass Eckenradius</source>
        <translation>Intake corner radius</translation>
    </message>
    <message>
        <source>Einlass Fensterhöhe</source>
        <translation>Intake window height</translation>
    </message>
    <message>
        <source>ms·mm²/cm³</source>
        <translation>ms·mm²/cm³</translation>
    </message>
    <message>
        <source>Motorklasse</source>
        <translation>Engine class</translation>
    </message>
    <message>
        <source>Die Motorklasse, nach der der Resonanzauspuff ausgelegt wird: sie gibt die mittlere Abgastemperatur (Straße 350 °C, Enduro 500 °C, Motocross 600 °C, Straßenrennen 650 °C) und die Durchmesser als Vielfache des EXD. Leer: kein Auspuff.</source>
        <translation>The engine class the expansion chamber is designed for: it gives the mean exhaust gas temperature (road 350 °C, enduro 500 °C, motocross 600 °C, road racing 650 °C) and the diameters as multiples of the EXD. Empty: no pipe.</translation>
    </message>
    <message>
        <source>Diffusorstufen</source>
        <translation>Diffuser stages</translation>
    </message>
    <message>
        <source>Wie viele Kegel der Diffusor hat, 2 oder 3 (leer: 2).</source>
        <translation>How many cones the diffuser has, 2 or 3 (empty: 2).</translation>
    </message>
    <message>
        <source>Anteile</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>von L_t</source>
        <translation>of L_t</translation>
    </message>
    <message>
        <source>Die Längen von Krümmer, Diffusorstufen, Mittelteil und Gegenkonus als Anteile von L_t, durch „;“ oder Leerzeichen getrennt, zusammen 1. Leer: die veröffentlichten (2 Stufen 0,10; 0,41; 0,14; 0,11; 0,24).</source>
        <translation>The lengths of header, diffuser stages, belly and baffle as proportions of L_t, separated by &quot;;&quot; or blanks, together 1. Empty: the published ones (2 stages 0.10; 0.41; 0.14; 0.11; 0.24).</translation>
    </message>
    <message>
        <source>Abgastemperatur</source>
        <translation>Exhaust gas temperature</translation>
    </message>
    <message>
        <source>Die mittlere Abgastemperatur; a₀ = √(1,4 · 287 · (T + 273,15)) m/s. Leer: die der Motorklasse.</source>
        <translation>The mean exhaust gas temperature; a₀ = √(1.4 · 287 · (T + 273.15)) m/s. Empty: that of the engine class.</translation>
    </message>
    <message>
        <source>Schallgeschwindigkeit</source>
        <translation>Speed of sound</translation>
    </message>
    <message>
        <source>Die Schallgeschwindigkeit a₀ im Abgas, statt einer Temperatur. Leer: aus der Temperatur.</source>
        <translation>The speed of sound a₀ in the exhaust gas, instead of a temperature. Empty: from the temperature.</translation>
    </message>
    <message>
        <source>Auslassfläche</source>
        <translation>Exhaust port area</translation>
    </message>
    <message>
        <source>mm²</source>
        <translation>mm²</translation>
    </message>
    <message>
        <source>Die Fläche des Auslasses ganz offen, für EXD = √(4 · A / π). Leer: die volle Fläche der Auslassfenster vom Tab „Zeitquerschnitt“ (dort mit Fensterhöhe).</source>
        <translation>The area of the exhaust port fully open, for EXD = √(4 · A / π). Empty: the full area of the exhaust windows of the tab &quot;Time-area&quot; (there with window height).</translation>
    </message>
    <message>
        <source>Kanallänge</source>
        <translation>Exhaust duct length</translation>
    </message>
    <message>
        <source>Die Länge des Auslasskanals im Zylinder, von der Bohrung bis zum Flansch: L_t ab Flansch ist L_t weniger sie (freiwillig).</source>
        <translation>The length of the exhaust duct in the cylinder, from the bore to the flange: L_t from the flange is L_t less it (optional).</translation>
    </message>
    <message>
        <source>Nahtzugabe</source>
        <translation>Seam allowance</translation>
    </message>
    <message>
        <source>Die Zugabe für die Naht an einer geraden Kante jedes Zuschnitts (leer: 0).</source>
        <translation>The allowance for the seam at one straight edge of every blank (empty: 0).</translation>
    </message>
    <message>
        <source>Blechdicke</source>
        <translation>Sheet thickness</translation>
    </message>
    <message>
        <source>Die Dicke des Blechs: abgewickelt wird der mittlere Durchmesser, d + t (leer: 0).</source>
        <translation>The thickness of the sheet: the mean diameter is developed, d + t (empty: 0).</translation>
    </message>
    <message>
        <source>Hub effektiv</source>
        <translation>Effective stroke</translation>
    </message>
    <message>
        <source>Der Kolbenweg zwischen den Totpunkten mit Schränkung: √((H/2 + L)² − e²) − √((L − H/2)² − e²), wie im Hauptfenster.</source>
        <translation>The piston travel between the dead centres with offset: √((H/2 + L)² − e²) − √((L − H/2)² − e²), as in the main window.</translation>
    </message>
    <message>
        <source>Hubraum</source>
        <translation>Displacement</translation>
    </message>
    <message>
        <source>π/4 · Bohrung² · effektiver Hub, wie im Hauptfenster.</source>
        <translation>π/4 · bore² · effective stroke, as in the main window.</translation>
    </message>
    <message>
        <source>ZZP ohne Schränkung</source>
        <translation>Ignition timing without offset</translation>
    </message>
    <message>
        <source>Der Abstand des Kolbens vor OT beim Zündwinkel, ohne Schränkung gerechnet.</source>
        <translation>The piston&apos;s distance BTDC at the ignition angle, computed without offset.</translation>
    </message>
    <message>
        <source>ZZP mit Schränkung</source>
        <translation>Ignition timing with offset</translation>
    </message>
    <message>
        <source>Der Abstand des Kolbens vor OT beim Zündwinkel mit Schränkung: der Kolbenweg bei 360° − Zündwinkel nach OT.</source>
        <translation>The piston&apos;s distance BTDC at the ignition angle with offset: the piston travel at 360° − ignition angle ATDC.</translation>
    </message>
    <message>
        <source>UT</source>
        <translation>BDC</translation>
    </message>
    <message>
        <source>°KW n. OT</source>
        <translation>°CA ATDC</translation>
    </message>
    <message>
        <source>Der untere Totpunkt in °KW nach OT in Drehrichtung: nach 180° bei positiver Schränkung.</source>
        <translation>Bottom dead centre in °CA ATDC in the direction of rotation: after 180° with positive offset.</translation>
    </message>
    <message>
        <source>Vorauslass</source>
        <translation>Blowdown</translation>
    </message>
    <message>
        <source>Überströmer öffnet weniger Auslass öffnet, in °KW: wie lange der Auslass allein offen ist. Negativ, wenn die Überströmerkante über der Auslasskante liegt.</source>
        <translation>Transfer opens less exhaust opens, in °CA: how long the exhaust alone is open. Negative where the transfer edge lies above the exhaust edge.</translation>
    </message>
    <message>
        <source>Der Vorauslass als Zeit bei der Drehzahl: °KW / (6 · n) s.</source>
        <translation>The blowdown as a time at the engine speed: °CA / (6 · n) s.</translation>
    </message>
    <message>
        <source>Verdichtung geometrisch</source>
        <translation>Geometric compression ratio</translation>
    </message>
    <message>
        <source>(V_h + V_c) / V_c mit dem Hubraum V_h und dem Brennraumvolumen V_c.</source>
        <translation>(V_h + V_c) / V_c with the displacement V_h and the combustion chamber volume V_c.</translation>
    </message>
    <message>
        <source>Verdichtung effektiv</source>
        <translation>Trapped compression ratio</translation>
    </message>
    <message>
        <source>(V_t + V_c) / V_c: V_t ist das Volumen von OT bis zur Kante des Kanals, der zuletzt schließt (der Auslass, oder ein höher liegender Überströmer).</source>
        <translation>(V_t + V_c) / V_c: V_t is the volume from TDC to the edge of the port that closes last (the exhaust, or a transfer lying higher).</translation>
    </message>
    <message>
        <source>öffnet</source>
        <translation>opens</translation>
    </message>
    <message>
        <source>Wo der Auslass öffnet, in °KW nach OT in Drehrichtung, mit Schränkung.</source>
        <translation>Where the exhaust opens, in °CA ATDC in the direction of rotation, with offset.</translation>
    </message>
    <message>
        <source>schließt</source>
        <translation>closes</translation>
    </message>
    <message>
        <source>Wo der Auslass schließt, in °KW nach OT in Drehrichtung, mit Schränkung.</source>
        <translation>Where the exhaust closes, in °CA ATDC in the direction of rotation, with offset.</translation>
    </message>
    <message>
        <source>Dauer</source>
        <translation>duration</translation>
    </message>
    <message>
        <source>Wie lange der Auslass offen ist, in °KW mit Schränkung.</source>
        <translation>How long the exhaust is open, in °CA with offset.</translation>
    </message>
    <message>
        <source>Wo der Überströmer öffnet, in °KW nach OT in Drehrichtung, mit Schränkung.</source>
        <translation>Where the transfer opens, in °CA ATDC in the direction of rotation, with offset.</translation>
    </message>
    <message>
        <source>Wo der Überströmer schließt, in °KW nach OT in Drehrichtung, mit Schränkung.</source>
        <translation>Where the transfer closes, in °CA ATDC in the direction of rotation, with offset.</translation>
    </message>
    <message>
        <source>Wie lange der Überströmer offen ist, in °KW mit Schränkung.</source>
        <translation>How long the transfer is open, in °CA with offset.</translation>
    </message>
    <message>
        <source>Wo der Einlass öffnet, in °KW nach OT in Drehrichtung, mit Schränkung.</source>
        <translation>Where the intake opens, in °CA ATDC in the direction of rotation, with offset.</translation>
    </message>
    <message>
        <source>Wo der Einlass schließt, in °KW nach OT in Drehrichtung, mit Schränkung.</source>
        <translation>Where the intake closes, in °CA ATDC in the direction of rotation, with offset.</translation>
    </message>
    <message>
        <source>Wie lange der Einlass offen ist, in °KW mit Schränkung (über OT gezählt).</source>
        <translation>How long the intake is open, in °CA with offset (counted across TDC).</translation>
    </message>
    <message>
        <source>Winkelquerschnitt</source>
        <translation>Angle-area</translation>
    </message>
    <message>
        <source>mm²·°</source>
        <translation>mm²·°</translation>
    </message>
    <message>
        <source>Der Winkelquerschnitt AA des Auslasses: die offene Fläche aller Fenster über dem Kurbelwinkel integriert, AA = n · ∫ a(y(φ)) dφ, mit dem Kolbenweg mit Schränkung und den Eckenradien.</source>
        <translation>The angle-area AA of the exhaust: the open area of all windows integrated over the crank angle, AA = n · ∫ a(y(φ)) dφ, with the piston travel with offset and the corner radii.</translation>
    </message>
    <message>
        <source>Der spezifische Zeitquerschnitt des Auslasses bei der Drehzahl: STA = AA / (6 · N · V), V der Hubraum; 1 s·cm²/cm³ = 100 000 ms·mm²/cm³.</source>
        <translation>The specific time-area of the exhaust at the engine speed: STA = AA / (6 · N · V), V the displacement; 1 s·cm²/cm³ = 100 000 ms·mm²/cm³.</translation>
    </message>
    <message>
        <source>n für Soll-STA</source>
        <translation>rpm for target STA</translation>
    </message>
    <message>
        <source>Die Drehzahl, bei der der spezifische Zeitquerschnitt des Auslasses die Soll-STA ist: N = AA / (6 · V · STA_soll).</source>
        <translation>The engine speed at which the specific time-area of the exhaust is the target STA: N = AA / (6 · V · STA_target).</translation>
    </message>
    <message>
        <source>Der Winkelquerschnitt AA der Überströmer: die offene Fläche aller Fenster über dem Kurbelwinkel integriert, AA = n · ∫ a(y(φ)) dφ, mit dem Kolbenweg mit Schränkung und den Eckenradien.</source>
        <translation>The angle-area AA of the transfers: the open area of all windows integrated over the crank angle, AA = n · ∫ a(y(φ)) dφ, with the piston travel with offset and the corner radii.</translation>
    </message>
    <message>
        <source>Der spezifische Zeitquerschnitt der Überströmer bei der Drehzahl: STA = AA / (6 · N · V), V der Hubraum; 1 s·cm²/cm³ = 100 000 ms·mm²/cm³.</source>
        <translation>The specific time-area of the transfers at the engine speed: STA = AA / (6 · N · V), V the displacement; 1 s·cm²/cm³ = 100 000 ms·mm²/cm³.</translation>
    </message>
    <message>
        <source>Die Drehzahl, bei der der spezifische Zeitquerschnitt der Überströmer die Soll-STA ist: N = AA / (6 · V · STA_soll).</source>
        <translation>The engine speed at which the specific time-area of the transfers is the target STA: N = AA / (6 · V · STA_target).</translation>
    </message>
    <message>
        <source>Der Winkelquerschnitt AA des Einlasses (über OT): die offene Fläche aller Fenster über dem Kurbelwinkel integriert, AA = n · ∫ a(y(φ)) dφ, mit dem Kolbenweg mit Schränkung und den Eckenradien.</source>
        <translation>The angle-area AA of the intake (across TDC): the open area of all windows integrated over the crank angle, AA = n · ∫ a(y(φ)) dφ, with the piston travel with offset and the corner radii.</translation>
    </message>
    <message>
        <source>Der spezifische Zeitquerschnitt des Einlasses (über OT) bei der Drehzahl: STA = AA / (6 · N · V), V der Hubraum; 1 s·cm²/cm³ = 100 000 ms·mm²/cm³.</source>
        <translation>The specific time-area of the intake (across TDC) at the engine speed: STA = AA / (6 · N · V), V the displacement; 1 s·cm²/cm³ = 100 000 ms·mm²/cm³.</translation>
    </message>
    <message>
        <source>Die Drehzahl, bei der der spezifische Zeitquerschnitt des Einlasses (über OT) die Soll-STA ist: N = AA / (6 · V · STA_soll).</source>
        <translation>The engine speed at which the specific time-area of the intake (across TDC) is the target STA: N = AA / (6 · V · STA_target).</translation>
    </message>
    <message>
        <source>Der Winkelquerschnitt AA des Vorauslasses (der Auslass vom Öffnen bis zum Öffnen der Überströmer): die offene Fläche aller Fenster über dem Kurbelwinkel integriert, AA = n · ∫ a(y(φ)) dφ, mit dem Kolbenweg mit Schränkung und den Eckenradien.</source>
        <translation>The angle-area AA of the blowdown (the exhaust from its opening to the transfers&apos; opening): the open area of all windows integrated over the crank angle, AA = n · ∫ a(y(φ)) dφ, with the piston travel with offset and the corner radii.</translation>
    </message>
    <message>
        <source>Der spezifische Zeitquerschnitt des Vorauslasses (der Auslass vom Öffnen bis zum Öffnen der Überströmer) bei der Drehzahl: STA = AA / (6 · N · V), V der Hubraum; 1 s·cm²/cm³ = 100 000 ms·mm²/cm³.</source>
        <translation>The specific time-area of the blowdown (the exhaust from its opening to the transfers&apos; opening) at the engine speed: STA = AA / (6 · N · V), V the displacement; 1 s·cm²/cm³ = 100 000 ms·mm²/cm³.</translation>
    </message>
    <message>
        <source>Die Drehzahl, bei der der spezifische Zeitquerschnitt des Vorauslasses (der Auslass vom Öffnen bis zum Öffnen der Überströmer) die Soll-STA ist: N = AA / (6 · V · STA_soll).</source>
        <translation>The engine speed at which the specific time-area of the blowdown (the exhaust from its opening to the transfers&apos; opening) is the target STA: N = AA / (6 · V · STA_target).</translation>
    </message>
    <message>
        <source>Auslassbreite</source>
        <translation>Exhaust width</translation>
    </message>
    <message>
        <source>% Bohrung</source>
        <translation>% bore</translation>
    </message>
    <message>
        <source>Die Sehne eines Auslassfensters in % der Bohrung: danach beurteilt man, ob die Kolbenringe sicher über das Fenster laufen.</source>
        <translation>The chord of an exhaust window in % of the bore: by it one judges whether the piston rings pass the window safely.</translation>
    </message>
    <message>
        <source>Schallgeschwindigkeit a₀</source>
        <translation>Speed of sound a₀</translation>
    </message>
    <message>
        <source>a₀ = √(1,4 · 287 J/(kg·K) · T) mit T der Abgastemperatur in Kelvin, oder wie eingegeben.</source>
        <translation>a₀ = √(1.4 · 287 J/(kg·K) · T) with T the exhaust gas temperature in kelvin, or as entered.</translation>
    </message>
    <message>
        <source>Steuerzeit Auslass θ</source>
        <translation>Exhaust timing θ</translation>
    </message>
    <message>
        <source>Wie lange der Auslass offen ist, mit Schränkung: nach ihr wird L_t bemessen.</source>
        <translation>How long the exhaust is open, with offset: L_t is sized by it.</translation>
    </message>
    <message>
        <source>L_t ab Kolbenoberkante am Auslass</source>
        <translation>L_t from the piston crown at the exhaust port</translation>
    </message>
    <message>
        <source>Die Resonanzlänge L_t = a₀ · θ / (12 · N) m, gemessen von der Kolbenoberkante am Auslass (wo der Krümmer mit dem Kanal beginnt) bis zum engen Ende des Gegenkonus.</source>
        <translation>The tuned length L_t = a₀ · θ / (12 · N) m, measured from the piston crown at the exhaust port (where the header begins with the duct) to the narrow end of the baffle.</translation>
    </message>
    <message>
        <source>L_t ab Zylinderflansch</source>
        <translation>L_t from the cylinder flange</translation>
    </message>
    <message>
        <source>L_t weniger der Kanallänge im Zylinder: vom Flansch bis zum engen Ende des Gegenkonus.</source>
        <translation>L_t less the duct length in the cylinder: from the flange to the narrow end of the baffle.</translation>
    </message>
    <message>
        <source>Auslassfläche A</source>
        <translation>Exhaust port area A</translation>
    </message>
    <message>
        <source>Die Fläche des Auslasses ganz offen: eingegeben, oder die der Auslassfenster bis zu ihrer Höhe.</source>
        <translation>The area of the exhaust port fully open: as entered, or that of the exhaust windows up to their height.</translation>
    </message>
    <message>
        <source>Der gleichwertige Durchmesser des Auslasses, √(4 · A / π): der Krümmer beginnt mit ihm.</source>
        <translation>The exhaust port&apos;s equivalent diameter, √(4 · A / π): the header begins with it.</translation>
    </message>
    <message>
        <source>in v. OT</source>
        <translation>in BTDC</translation>
    </message>
    <message>
        <source>Einheit der Soll-STA: Bitte ms·mm²/cm³ oder s/m wählen</source>
        <translation>Unit of the target STA: please choose ms·mm²/cm³ or s/m</translation>
    </message>
    <message>
        <source>Auslass Eckenradius fern</source>
        <translation>Exhaust far corner radius</translation>
    </message>
    <message>
        <source>Der Radius der beiden Ecken an der fernen Kante des Fensters (mit einer Fensterhöhe), von 0 bis zur halben Breite; beide Eckenradien zusammen bis zur Höhe (leer: 0).</source>
        <translation>The radius of the two corners at the window&apos;s far edge (with a window height), from 0 up to half the width; both corner radii together up to the height (empty: 0).</translation>
    </message>
    <message>
        <source>Auslass Steg</source>
        <translation>Exhaust bridge</translation>
    </message>
    <message>
        <source>Die Breite eines Stegs in der Mitte des Fensters, gemessen wie die Fensterbreite (Sehne oder abgewickelt): das Fenster sind zwei Hälften, jede mit den Eckenradien (leer: kein Steg).</source>
        <translation>The width of a bridge in the middle of the window, measured as the window width is (chord or developed): the window is two halves, each with the corner radii (empty: no bridge).</translation>
    </message>
    <message>
        <source>Auslass Lage</source>
        <translation>Exhaust position</translation>
    </message>
    <message>
        <source>Der Winkel der Fenstermitte um die Bohrung von der Auslassachse aus, von innen gesehen nach rechts positiv (0° Auslass, ±90° die Seiten, 180° gegenüber). Mehrere gleiche Fenster liegen gleichmäßig von +Lage bis −Lage. Nur für die Kanalkarte (leer: Auslass 0°, Überströmer ±90°, Einlass 180°).</source>
        <translation>The angle of the window&apos;s centre line around the bore from the exhaust axis, positive to the right seen from inside (0° exhaust, ±90° the sides, 180° opposite). Several alike windows lie evenly from +position to −position. For the port map only (empty: exhaust 0°, transfer ±90°, intake 180°).</translation>
    </message>
    <message>
        <source>Überströmer Eckenradius fern</source>
        <translation>Transfer far corner radius</translation>
    </message>
    <message>
        <source>Überströmer Steg</source>
        <translation>Transfer bridge</translation>
    </message>
    <message>
        <source>Überströmer Lage</source>
        <translation>Transfer position</translation>
    </message>
    <message>
        <source>Einlass Eckenradius fern</source>
        <translation>Intake far corner radius</translation>
    </message>
    <message>
        <source>Einlass Steg</source>
        <translation>Intake bridge</translation>
    </message>
    <message>
        <source>Einlass Lage</source>
        <translation>Intake position</translation>
    </message>
    <message>
        <source>Soll-STA Auslass</source>
        <translation>Target STA exhaust</translation>
    </message>
    <message>
        <source>Der spezifische Zeitquerschnitt, den der Auslass (alle Fenster) erreichen soll (freiwillig): gezeigt wird die Drehzahl, bei der er ihn hat, N = AA / (6 · V · STA_soll).</source>
        <translation>The specific time-area the exhaust (all windows) is to reach (optional): shown is the engine speed at which it has it, N = AA / (6 · V · STA_target).</translation>
    </message>
    <message>
        <source>Soll-STA Überströmer</source>
        <translation>Target STA transfer</translation>
    </message>
    <message>
        <source>Der spezifische Zeitquerschnitt, den die Überströmer (alle Fenster) erreichen sollen (freiwillig): gezeigt wird die Drehzahl, bei der sie ihn haben.</source>
        <translation>The specific time-area the transfers (all windows) are to reach (optional): shown is the engine speed at which they have it.</translation>
    </message>
    <message>
        <source>Soll-STA Einlass</source>
        <translation>Target STA intake</translation>
    </message>
    <message>
        <source>Der spezifische Zeitquerschnitt, den der Einlass (alle Fenster) erreichen soll (freiwillig): gezeigt wird die Drehzahl, bei der er ihn hat.</source>
        <translation>The specific time-area the intake (all windows) is to reach (optional): shown is the engine speed at which it has it.</translation>
    </message>
    <message>
        <source>Soll-STA Vorauslass</source>
        <translation>Target STA blowdown</translation>
    </message>
    <message>
        <source>Der spezifische Zeitquerschnitt, den der Vorauslass erreichen soll (freiwillig): gezeigt wird die Drehzahl, bei der er ihn hat.</source>
        <translation>The specific time-area the blowdown is to reach (optional): shown is the engine speed at which it has it.</translation>
    </message>
    <message>
        <source>Einheit der Soll-STA</source>
        <translation>Unit of the target STA</translation>
    </message>
    <message>
        <source>Die Einheit, in der die Soll-STA eingegeben werden: ms·mm²/cm³ oder s/m (1 ms·mm²/cm³ = 0,001 s/m). Die Zeitquerschnitte werden in ms·mm²/cm³ gezeigt.</source>
        <translation>The unit the target STAs are entered in: ms·mm²/cm³ or s/m (1 ms·mm²/cm³ = 0.001 s/m). The time-areas are shown in ms·mm²/cm³.</translation>
    </message>
    <message>
        <source>Überströmer Zielwinkel nach oben</source>
        <translation>Transfer aim angle upwards</translation>
    </message>
    <message>
        <source>Wie steil der Überströmer nach oben zielt, in ° gegen die Waagerechte: gezeigt und behalten, nicht gerechnet.</source>
        <translation>How steeply the transfer aims upwards, in ° from the horizontal: shown and kept, not computed.</translation>
    </message>
    <message>
        <source>Überströmer Zielwinkel seitlich</source>
        <translation>Transfer aim angle sideways</translation>
    </message>
    <message>
        <source>Wohin der Überströmer seitlich zielt, in ° gegen die Richtung zur Bohrungsmitte: gezeigt und behalten, nicht gerechnet.</source>
        <translation>Where the transfer aims sideways, in ° from the direction to the bore&apos;s centre: shown and kept, not computed.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kante v. OT</source>
        <translation>Edge BTDC</translation>
    </message>
    <message>
        <source>oder Steuerzeit</source>
        <translation>or port timing</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Breite (Sehne)</source>
        <translation>Width (chord)</translation>
    </message>
    <message>
        <source>oder abgewickelt</source>
        <translation>or developed</translation>
    </message>
    <message>
        <source>Eckenradius</source>
        <translation>Corner radius</translation>
    </message>
    <message>
        <source>Eckenradius fern</source>
        <translation>Far corner radius</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Lage</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Steg</source>
        <translation>Bridge</translation>
    </message>
    <message>
        <source>Ziel nach oben</source>
        <translation>Aim upwards</translation>
    </message>
    <message>
        <source>Ziel seitlich</source>
        <translation>Aim sideways</translation>
    </message>
    <message>
        <source>Bitte beim Tab „Kopf und Kurbelgehäuse“ eine Zahl eingeben</source>
        <translation>Please enter a number on the tab “Head and crankcase”</translation>
    </message>
    <message>
        <source>Quetschspalt</source>
        <translation>Squish clearance</translation>
    </message>
    <message>
        <source>Der Abstand zwischen Kolbenboden und Quetschkante in OT, gemessen wie mit Lötzinn. Mit ihm werden Kopf und Kurbelgehäuse gerechnet.</source>
        <translation>The gap between piston crown and squish band at TDC, measured as with solder. With it, head and crankcase are computed.</translation>
    </message>
    <message>
        <source>Quetschkantenbreite</source>
        <translation>Squish band width</translation>
    </message>
    <message>
        <source>Die Breite der Quetschkante von der Bohrung nach innen, über 0 und unter dem halben Bohrungsdurchmesser. Leer lassen, wo der Flächenanteil gegeben ist.</source>
        <translation>The width of the squish band from the bore inwards, above 0 and below half the bore. Leave empty where the area ratio is given.</translation>
    </message>
    <message>
        <source>Quetschflächenanteil</source>
        <translation>Squish area ratio</translation>
    </message>
    <message>
        <source>Die Fläche der Quetschkante als Anteil der Bohrungsfläche, über 0 und unter 1, statt ihrer Breite.</source>
        <translation>The area of the squish band as a share of the bore area, above 0 and below 1, instead of its width.</translation>
    </message>
    <message>
        <source>Quetschkantenwinkel</source>
        <translation>Squish band angle</translation>
    </message>
    <message>
        <source>Wie weit die Quetschkante gegen den flachen Kolbenboden geneigt ist, von 0 bis unter 90° (leer: 0, flach).</source>
        <translation>How far the squish band is inclined against a flat piston crown, from 0 to below 90° (empty: 0, flat).</translation>
    </message>
    <message>
        <source>Kurbelgehäusevolumen OT</source>
        <translation>Crankcase volume TDC</translation>
    </message>
    <message>
        <source>Das Volumen unter dem Kolben in OT, über dem Hubraum: mit ihm wird die Kurbelgehäuseverdichtung gezeigt (freiwillig).</source>
        <translation>The volume below the piston at TDC, above the displacement: with it the crankcase compression ratio is shown (optional).</translation>
    </message>
    <message>
        <source>Kurbelgehäusevolumen UT</source>
        <translation>Crankcase volume BDC</translation>
    </message>
    <message>
        <source>Das Volumen unter dem Kolben in UT, statt dem in OT (freiwillig).</source>
        <translation>The volume below the piston at BDC, instead of that at TDC (optional).</translation>
    </message>
    <message>
        <source>Vergaserkonstante</source>
        <translation>Carburettor constant</translation>
    </message>
    <message>
        <source>K in D = K · √(V · N), V der Hubraum in Litern, N die Drehzahl der höchsten Leistung: üblich 0,65 bis 0,9 (leer: 0,8).</source>
        <translation>K in D = K · √(V · N), V the displacement in litres, N the speed of peak power: usually 0.65 to 0.9 (empty: 0.8).</translation>
    </message>
    <message>
        <source>Dichtung Δ</source>
        <translation>Gasket Δ</translation>
    </message>
    <message>
        <source>Eine Kopfdichtung, die um so viel dicker ist (negativ: dünner): gezeigt werden die Werte damit neben den heutigen (freiwillig).</source>
        <translation>A head gasket thicker by this much (negative: thinner): its figures are shown beside today&apos;s (optional).</translation>
    </message>
    <message>
        <source>Soll-Verdichtung effektiv</source>
        <translation>Target trapped compression ratio</translation>
    </message>
    <message>
        <source>Eine effektive Verdichtung, die der Kopf haben soll: gezeigt werden das Brennraumvolumen dafür und wie tief der Kopf abzudrehen ist (freiwillig).</source>
        <translation>A trapped compression ratio the head is to have: shown are the chamber volume for it and how deep the head is to be skimmed (optional).</translation>
    </message>
    <message>
        <source>Soll-Verdichtung geometrisch</source>
        <translation>Target geometric compression ratio</translation>
    </message>
    <message>
        <source>Eine geometrische Verdichtung, die der Kopf haben soll: gezeigt werden das Brennraumvolumen dafür und wie tief der Kopf abzudrehen ist (freiwillig).</source>
        <translation>A geometric compression ratio the head is to have: shown are the chamber volume for it and how deep the head is to be skimmed (optional).</translation>
    </message>
    <message>
        <source>Brennraumvolumen (cm³)</source>
        <translation>Combustion chamber volume (cm³)</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>today</translation>
    </message>
    <message>
        <source>Das Volumen über dem Kolben in OT; mit der Dichtung Δ um π/4 · B² · Δ größer.</source>
        <translation>The volume above the piston at TDC; with the gasket Δ larger by π/4 · B² · Δ.</translation>
    </message>
    <message>
        <source>mit Dichtung Δ</source>
        <translation>with gasket Δ</translation>
    </message>
    <message>
        <source>Quetschspalt (mm)</source>
        <translation>Squish clearance (mm)</translation>
    </message>
    <message>
        <source>Der Quetschspalt; mit der Dichtung um Δ größer.</source>
        <translation>The squish clearance; with the gasket larger by Δ.</translation>
    </message>
    <message>
        <source>(V_t + V_c) / V_c: V_t ist das Volumen von OT bis zur Kante des Kanals, der zuletzt schließt.</source>
        <translation>(V_t + V_c) / V_c: V_t is the volume from TDC to the edge of the port that closes last.</translation>
    </message>
    <message>
        <source>Gefangenes Volumen (cm³)</source>
        <translation>Trapped volume (cm³)</translation>
    </message>
    <message>
        <source>V_t + V_c: das Volumen über dem Kolben, wenn der letzte Kanal schließt.</source>
        <translation>V_t + V_c: the volume above the piston when the last port closes.</translation>
    </message>
    <message>
        <source>MSV (m/s)</source>
        <translation>MSV (m/s)</translation>
    </message>
    <message>
        <source>Die größte Geschwindigkeit des Gases, das die Quetschkante zwischen dem Schließen des Auslasses und OT nach innen verlässt, bei der Drehzahl (docs/head.md).</source>
        <translation>The highest velocity of the gas leaving the squish band inwards between the exhaust closing and TDC, at the engine speed (docs/head.md).</translation>
    </message>
    <message>
        <source>MSV bei (°KW v. OT)</source>
        <translation>MSV at (°CA BTDC)</translation>
    </message>
    <message>
        <source>Wo die Quetschgeschwindigkeit am größten ist, in °KW vor OT.</source>
        <translation>Where the squish velocity is highest, in °CA BTDC.</translation>
    </message>
    <message>
        <source>Die Fläche der Quetschkante als Anteil der Bohrungsfläche.</source>
        <translation>The area of the squish band as a share of the bore area.</translation>
    </message>
    <message>
        <source>Quetschkantendurchmesser</source>
        <translation>Squish band diameter</translation>
    </message>
    <message>
        <source>Der innere Durchmesser der Quetschkante, d = B − 2 · Breite.</source>
        <translation>The inner diameter of the squish band, d = B − 2 · width.</translation>
    </message>
    <message>
        <source>Kurbelgehäuseverdichtung</source>
        <translation>Crankcase compression ratio</translation>
    </message>
    <message>
        <source>V_KG,OT / V_KG,UT mit V_KG,UT = V_KG,OT − V_h.</source>
        <translation>V_cc,TDC / V_cc,BDC with V_cc,BDC = V_cc,TDC − V_h.</translation>
    </message>
    <message>
        <source>Vergaserdurchmesser</source>
        <translation>Carburettor bore</translation>
    </message>
    <message>
        <source>D = K · √(V · N) nach Jennings, V in Litern, N die Drehzahl.</source>
        <translation>D = K · √(V · N) after Jennings, V in litres, N the engine speed.</translation>
    </message>
    <message>
        <source>Gasgeschwindigkeit im Vergaser</source>
        <translation>Gas speed in the carburettor</translation>
    </message>
    <message>
        <source>Die mittlere Geschwindigkeit des Hubraums, einmal je Umdrehung durch den ganzen Querschnitt des Vergasers gesaugt.</source>
        <translation>The mean speed of the displacement drawn once a turn through the carburettor&apos;s full bore.</translation>
    </message>
    <message>
        <source>Brennraum für Soll effektiv</source>
        <translation>Chamber for target trapped</translation>
    </message>
    <message>
        <source>Das Brennraumvolumen, das die Soll-Verdichtung effektiv gibt.</source>
        <translation>The chamber volume that gives the target trapped compression ratio.</translation>
    </message>
    <message>
        <source>Abdrehen für Soll effektiv</source>
        <translation>Skim for target trapped</translation>
    </message>
    <message>
        <source>Wie tief der Kopf an der Bohrung abzudrehen ist (oder die Dichtung dünner); negativ: eine so viel dickere Dichtung.</source>
        <translation>How deep the head is to be skimmed at the bore (or the gasket thinner); negative: a gasket that much thicker.</translation>
    </message>
    <message>
        <source>Quetschspalt danach (effektiv)</source>
        <translation>Squish clearance then (trapped)</translation>
    </message>
    <message>
        <source>Der Quetschspalt nach dem Abdrehen für die Soll-Verdichtung effektiv.</source>
        <translation>The squish clearance after skimming for the target trapped compression ratio.</translation>
    </message>
    <message>
        <source>Brennraum für Soll geometrisch</source>
        <translation>Chamber for target geometric</translation>
    </message>
    <message>
        <source>Das Brennraumvolumen, das die Soll-Verdichtung geometrisch gibt.</source>
        <translation>The chamber volume that gives the target geometric compression ratio.</translation>
    </message>
    <message>
        <source>Abdrehen für Soll geometrisch</source>
        <translation>Skim for target geometric</translation>
    </message>
    <message>
        <source>Quetschspalt danach (geometrisch)</source>
        <translation>Squish clearance then (geometric)</translation>
    </message>
    <message>
        <source>Der Quetschspalt nach dem Abdrehen für die Soll-Verdichtung geometrisch.</source>
        <translation>The squish clearance after skimming for the target geometric compression ratio.</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>°KW</source>
        <translation>°CA</translation>
    </message>
    <message>
        <source>ohne Schränkung (mm)</source>
        <translation>without offset (mm)</translation>
    </message>
    <message>
        <source>mit Schränkung (mm)</source>
        <translation>with offset (mm)</translation>
    </message>
    <message>
        <source>%1 (mm²)</source>
        <translation>%1 (mm²)</translation>
    </message>
    <message>
        <source>Eingabe</source>
        <translation>Input</translation>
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
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Abschnitt</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Zuschnitt Länge (mm)</source>
        <translation>Blank length (mm)</translation>
    </message>
    <message>
        <source>Länge (mm)</source>
        <translation>Length (mm)</translation>
    </message>
    <message>
        <source>d ein (mm)</source>
        <translation>d in (mm)</translation>
    </message>
    <message>
        <source>d aus (mm)</source>
        <translation>d out (mm)</translation>
    </message>
    <message>
        <source>Kegelwinkel (°)</source>
        <translation>Cone angle (°)</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>r innen (mm)</source>
        <translation>r inner (mm)</translation>
    </message>
    <message>
        <source>r außen (mm)</source>
        <translation>r outer (mm)</translation>
    </message>
    <message>
        <source>Winkel (°)</source>
        <translation>Angle (°)</translation>
    </message>
    <message>
        <source>Breite (mm)</source>
        <translation>Width (mm)</translation>
    </message>
    <message>
        <source>Teile</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>L_t wird von der Kolbenoberkante am Auslass gemessen (dort beginnt der Krümmer, der Kanal im Zylinder zählt zu ihm) bis zum engen Ende des Gegenkonus; ab Zylinderflansch ist es L_t weniger der Kanallänge. Das Endrohr liegt dahinter.</source>
        <translation>L_t is measured from the piston crown at the exhaust port (the header begins there; the duct in the cylinder counts as part of it) to the narrow end of the baffle; from the cylinder flange it is L_t less the duct length. The stinger lies beyond.</translation>
    </message>
    <message>
        <source>ohne Schränkung (in)</source>
        <translation>without offset (in)</translation>
    </message>
    <message>
        <source>mit Schränkung (in)</source>
        <translation>with offset (in)</translation>
    </message>
    <message>
        <source>Zuschnitt Länge (in)</source>
        <translation>Blank length (in)</translation>
    </message>
    <message>
        <source>Länge (in)</source>
        <translation>Length (in)</translation>
    </message>
    <message>
        <source>d ein (in)</source>
        <translation>d in (in)</translation>
    </message>
    <message>
        <source>d aus (in)</source>
        <translation>d out (in)</translation>
    </message>
    <message>
        <source>r innen (in)</source>
        <translation>r inner (in)</translation>
    </message>
    <message>
        <source>r außen (in)</source>
        <translation>r outer (in)</translation>
    </message>
    <message>
        <source>Breite (in)</source>
        <translation>Width (in)</translation>
    </message>
</context>
<context>
    <name>Gradtabelle</name>
    <message>
        <source>Bitte bei &quot;Gradtabelle&quot; eine Schrittweite über 0 eingeben</source>
        <translation>Please enter a step above 0 at &quot;Degree table&quot;</translation>
    </message>
    <message>
        <source>Bitte bei &quot;Gradtabelle&quot; ein Ende nicht vor dem Anfang eingeben</source>
        <translation>Please enter an end not before the start at &quot;Degree table&quot;</translation>
    </message>
    <message>
        <source>Die Gradtabelle hat höchstens 7201 Zeilen: bitte eine größere Schrittweite eingeben</source>
        <translation>The degree table has at most 7201 rows: please enter a larger step</translation>
    </message>
    <message>
        <source>Bitte (korrekte) Werte bei &quot;Gradtabelle&quot; eingeben</source>
        <translation>Please enter (valid) values at &quot;Degree table&quot;</translation>
    </message>
</context>
<context>
    <name>Kopf</name>
    <message>
        <source>Bitte einen (korrekten) Quetschspalt über 0 und höchstens so groß wie der Hub eingeben</source>
        <translation>Please enter a (correct) squish clearance above 0 and at most the stroke</translation>
    </message>
    <message>
        <source>Bitte eine (korrekte) Quetschkantenbreite über 0 und unter dem halben Bohrungsdurchmesser eingeben</source>
        <translation>Please enter a (correct) squish band width above 0 and below half the bore</translation>
    </message>
    <message>
        <source>Bitte einen (korrekten) Quetschflächenanteil über 0 und unter 1 eingeben</source>
        <translation>Please enter a (correct) squish area ratio above 0 and below 1</translation>
    </message>
    <message>
        <source>Bitte einen (korrekten) Quetschkantenwinkel von 0 bis unter 90° eingeben</source>
        <translation>Please enter a (correct) squish band angle from 0 to below 90°</translation>
    </message>
    <message>
        <source>Bitte ein (korrektes) Kurbelgehäusevolumen in OT über dem Hubraum eingeben</source>
        <translation>Please enter a (correct) crankcase volume at TDC above the displacement</translation>
    </message>
    <message>
        <source>Bitte ein (korrektes) Kurbelgehäusevolumen in UT über 0 eingeben</source>
        <translation>Please enter a (correct) crankcase volume at BDC above 0</translation>
    </message>
    <message>
        <source>Bitte eine (korrekte) Vergaserkonstante über 0 eingeben</source>
        <translation>Please enter a (correct) carburettor constant above 0</translation>
    </message>
    <message>
        <source>Bitte eine (korrekte) Änderung der Kopfdichtung eingeben, die einen Quetschspalt über 0 und bis zum Hub lässt</source>
        <translation>Please enter a (correct) change of the head gasket that leaves a squish clearance above 0 and up to the stroke</translation>
    </message>
    <message>
        <source>Bitte ein (korrektes) Ziel-Verdichtungsverhältnis über 1 eingeben</source>
        <translation>Please enter a (correct) target compression ratio above 1</translation>
    </message>
    <message>
        <source>Bitte entweder eine Quetschkantenbreite oder einen Quetschflächenanteil eingeben</source>
        <translation>Please enter either a squish band width or a squish area ratio</translation>
    </message>
    <message>
        <source>Bitte (korrekte) Werte eingeben: das Brennraumvolumen ist nicht größer als der Raum über dem Kolben bis zur Quetschkante</source>
        <translation>Please enter (correct) values: the combustion chamber volume is not larger than the space above the piston up to the squish band</translation>
    </message>
    <message>
        <source>Bitte ein (korrektes) Ziel-Verdichtungsverhältnis eingeben: es verlangt, mehr als den Quetschspalt abzudrehen</source>
        <translation>Please enter a (correct) target compression ratio: it asks to machine away more than the squish clearance</translation>
    </message>
    <message>
        <source>Bitte nur ein Kurbelgehäusevolumen eingeben, in OT oder in UT</source>
        <translation>Please enter only one crankcase volume, at TDC or at BDC</translation>
    </message>
    <message>
        <source>Die maximale Quetschgeschwindigkeit von %1 m/s liegt außerhalb der bei der Drehzahl der Höchstleistung üblichen 15 bis 20 m/s (Blair)</source>
        <translation>The maximum squish velocity of %1 m/s lies outside the usual 15 to 20 m/s at the speed of peak power (Blair)</translation>
    </message>
    <message>
        <source>Ohne Auslasskante schließt kein Kanal: nur die geometrischen Werte, die Quetschströmung ab UT</source>
        <translation>Without an exhaust edge no port closes: the geometric figures only, the squish flow from BDC</translation>
    </message>
</context>
<context>
    <name>Laengeneinheit</name>
    <message>
        <source>Zoll (in)</source>
        <translation>inch (in)</translation>
    </message>
    <message>
        <source>„unit“ ist kein Text</source>
        <translation>“unit” is not a text</translation>
    </message>
    <message>
        <source>„unit“ ist %1 statt „mm“ oder „in“</source>
        <translation>“unit” is %1, not “mm” or “in”</translation>
    </message>
</context>
<context>
    <name>Motordatei</name>
    <message>
        <source>%1 (%2) ist kein Text</source>
        <translation>%1 (%2) is not a text</translation>
    </message>
    <message>
        <source>%1 (%2): %3 ist keine Motorklasse (road, enduro, mx oder gp)</source>
        <translation>%1 (%2): %3 is no engine class (road, enduro, mx or gp)</translation>
    </message>
    <message>
        <source>%1 (%2): %3 ist keine Zahl mit Punkt als Dezimaltrennzeichen</source>
        <translation>%1 (%2): %3 is no number with a point as the decimal separator</translation>
    </message>
    <message>
        <source>%1: %2 ist keine Motorklasse</source>
        <translation>%1: %2 is no engine class</translation>
    </message>
    <message>
        <source>%1: %2 ist keine Zahl</source>
        <translation>%1: %2 is no number</translation>
    </message>
    <message>
        <source>zu groß für eine Motordatei</source>
        <translation>too large for an engine file</translation>
    </message>
    <message>
        <source>keine Motordatei von Varnholt (kein gültiges JSON)</source>
        <translation>not an engine file of Varnholt (no valid JSON)</translation>
    </message>
    <message>
        <source>keine Motordatei von Varnholt</source>
        <translation>not an engine file of Varnholt</translation>
    </message>
    <message>
        <source>der Schlüssel %1 steht zweimal darin</source>
        <translation>the key %1 appears twice in it</translation>
    </message>
    <message>
        <source>keine Motordatei von Varnholt (&quot;varnholt&quot; ist keine Version)</source>
        <translation>not an engine file of Varnholt (&quot;varnholt&quot; is no version)</translation>
    </message>
    <message>
        <source>Version %1 einer Motordatei, die erst eine neuere Version von Varnholt liest</source>
        <translation>version %1 of an engine file, which only a newer version of Varnholt reads</translation>
    </message>
    <message>
        <source>„name“ ist kein Text</source>
        <translation>&quot;name&quot; is not a text</translation>
    </message>
    <message>
        <source>„fields“ ist kein Objekt</source>
        <translation>&quot;fields&quot; is not an object</translation>
    </message>
    <message>
        <source>unbekanntes Feld %1</source>
        <translation>unknown field %1</translation>
    </message>
    <message>
        <source>unbekannter Schlüssel %1</source>
        <translation>unknown key %1</translation>
    </message>
    <message>
        <source>der Name ist kein gültiger UTF-8-Text</source>
        <translation>the name is no valid UTF-8 text</translation>
    </message>
    <message>
        <source>%1 (%2): %3 ist weder „ms·mm²/cm³“ noch „s/m“</source>
        <translation>%1 (%2): %3 is neither &quot;ms·mm²/cm³&quot; nor &quot;s/m&quot;</translation>
    </message>
    <message>
        <source>das Fenster %1 in „windows“ ist kein Objekt</source>
        <translation>window %1 in &quot;windows&quot; is not an object</translation>
    </message>
    <message>
        <source>das Fenster %1 in „windows“: %2 ist kein Text</source>
        <translation>window %1 in &quot;windows&quot;: %2 is not a text</translation>
    </message>
    <message>
        <source>das Fenster %1 in „windows“: %2 ist kein Kanal (exhaust, transfer oder intake)</source>
        <translation>window %1 in &quot;windows&quot;: %2 is no port (exhaust, transfer or intake)</translation>
    </message>
    <message>
        <source>das Fenster %1 in „windows“: unbekannter Schlüssel %2</source>
        <translation>window %1 in &quot;windows&quot;: unknown key %2</translation>
    </message>
    <message>
        <source>das Fenster %1 in „windows“: %2 ist keine Zahl mit Punkt als Dezimaltrennzeichen</source>
        <translation>window %1 in &quot;windows&quot;: %2 is no number with a point as the decimal separator</translation>
    </message>
    <message>
        <source>das Fenster %1 in „windows“ nennt keinen Kanal („kind“)</source>
        <translation>window %1 in &quot;windows&quot; names no port (&quot;kind&quot;)</translation>
    </message>
    <message>
        <source>„windows“ ist keine Liste</source>
        <translation>&quot;windows&quot; is not a list</translation>
    </message>
</context>
<context>
    <name>Rechnung</name>
    <message>
        <source>Bitte (korrekte) Werte bei &quot;Basiseingaben&quot; eingeben</source>
        <translation>Please enter (valid) values at &quot;Basic inputs&quot;</translation>
    </message>
    <message>
        <source>Bitte (korrekte) Werte bei &quot;Abstand von OT in SZ&quot; eingeben.</source>
        <translation>Please enter (valid) values at &quot;Distances BTDC to port timings&quot;.</translation>
    </message>
    <message>
        <source>Hinweise</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Bitte (korrekte) Werte &quot;Steuerzeiten in Abstand vor OT&quot; eingeben</source>
        <translation>Please enter (valid) values at &quot;Port timings to distances BTDC&quot;</translation>
    </message>
</context>
<context>
    <name>Tuner</name>
    <message>
        <source>Bitte einen (korrekten) Abstand vor OT zwischen 0 und dem Hub eingeben</source>
        <translation>Please enter a (valid) distance BTDC between 0 and the stroke</translation>
    </message>
    <message>
        <source>Bitte (korrekte) Werte bei &quot;Auslass&quot; eingeben: die Kante liegt unter dem Kolben in UT, der Auslass öffnet nie</source>
        <translation>Please enter (valid) values at &quot;Exhaust&quot;: the edge lies below the piston at BDC, the exhaust never opens</translation>
    </message>
    <message>
        <source>Bitte (korrekte) Werte bei &quot;Auslass&quot; eingeben: die Kante liegt über dem Kolben in OT, der Auslass schließt nie</source>
        <translation>Please enter (valid) values at &quot;Exhaust&quot;: the edge lies above the piston at TDC, the exhaust never closes</translation>
    </message>
    <message>
        <source>Bitte (korrekte) Werte bei &quot;Überströmer&quot; eingeben: die Kante liegt unter dem Kolben in UT, der Überströmer öffnet nie</source>
        <translation>Please enter (valid) values at &quot;Transfer&quot;: the edge lies below the piston at BDC, the transfer never opens</translation>
    </message>
    <message>
        <source>Bitte (korrekte) Werte bei &quot;Überströmer&quot; eingeben: die Kante liegt über dem Kolben in OT, der Überströmer schließt nie</source>
        <translation>Please enter (valid) values at &quot;Transfer&quot;: the edge lies above the piston at TDC, the transfer never closes</translation>
    </message>
    <message>
        <source>Bitte (korrekte) Werte bei &quot;Einlass&quot; eingeben: der Kolbenschaft gibt die Kante nie frei, der Einlass öffnet nie</source>
        <translation>Please enter (valid) values at &quot;Intake&quot;: the piston skirt never uncovers the edge, the intake never opens</translation>
    </message>
    <message>
        <source>Bitte (korrekte) Werte bei &quot;Einlass&quot; eingeben: der Kolbenschaft deckt die Kante nie ab, der Einlass schließt nie</source>
        <translation>Please enter (valid) values at &quot;Intake&quot;: the piston skirt never covers the edge, the intake never closes</translation>
    </message>
    <message>
        <source>Bitte eine (korrekte) Drehzahl über 0 eingeben</source>
        <translation>Please enter a (valid) engine speed above 0</translation>
    </message>
    <message>
        <source>Bitte ein (korrektes) Brennraumvolumen über 0 eingeben</source>
        <translation>Please enter a (valid) combustion chamber volume above 0</translation>
    </message>
    <message>
        <source>Bitte bei &quot;Auslass&quot; eine andere Steuerzeit eingeben: keine Kante gibt sie mit diesem Kurbeltrieb</source>
        <translation>Please enter another timing at &quot;Exhaust&quot;: no edge gives it with this crank train</translation>
    </message>
    <message>
        <source>Bitte bei &quot;Überströmer&quot; eine andere Steuerzeit eingeben: keine Kante gibt sie mit diesem Kurbeltrieb</source>
        <translation>Please enter another timing at &quot;Transfer&quot;: no edge gives it with this crank train</translation>
    </message>
    <message>
        <source>Bitte bei &quot;Einlass&quot; eine andere Steuerzeit eingeben: keine Kante gibt sie mit diesem Kurbeltrieb</source>
        <translation>Please enter another timing at &quot;Intake&quot;: no edge gives it with this crank train</translation>
    </message>
    <message>
        <source>Bitte bei &quot;Auslass&quot; eine (korrekte) Steuerzeit über 0 und unter 360 °KW eingeben</source>
        <translation>Please enter a (valid) timing above 0 and below 360 °CA at &quot;Exhaust&quot;</translation>
    </message>
    <message>
        <source>Bitte bei &quot;Überströmer&quot; eine (korrekte) Steuerzeit über 0 und unter 360 °KW eingeben</source>
        <translation>Please enter a (valid) timing above 0 and below 360 °CA at &quot;Transfer&quot;</translation>
    </message>
    <message>
        <source>Bitte bei &quot;Einlass&quot; eine (korrekte) Steuerzeit über 0 und unter 360 °KW eingeben</source>
        <translation>Please enter a (valid) timing above 0 and below 360 °CA at &quot;Intake&quot;</translation>
    </message>
    <message>
        <source>Bitte eine Länge über 0 eingeben</source>
        <translation>Please enter a length above 0</translation>
    </message>
    <message>
        <source>Bitte (korrekte) Werte bei &quot;Basiseingaben&quot; eingeben: die Pleuellänge ist für diesen Hub zu lang</source>
        <translation>Please enter (valid) values at &quot;Basic inputs&quot;: the con-rod length is too long for this stroke</translation>
    </message>
    <message>
        <source>Bitte (korrekte) Werte bei &quot;Basiseingaben&quot; eingeben: die Pleuellänge ist für Hub und Schränkung zu kurz, die Kurbel dreht nicht durch</source>
        <translation>Please enter (valid) values at &quot;Basic inputs&quot;: the con-rod length is too short for stroke and offset, the crank cannot turn over</translation>
    </message>
</context>
<context>
    <name>Zeitquerschnitt</name>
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
        <source>Bitte bei &quot;%1&quot; %2 eingeben</source>
        <translation>Please enter %2 at &quot;%1&quot;</translation>
    </message>
    <message>
        <source>eine ganze Anzahl Fenster ab 1</source>
        <translation>a whole number of windows from 1</translation>
    </message>
    <message>
        <source>eine (korrekte) Fensterbreite über 0 bis zur Bohrung</source>
        <translation>a (valid) window width above 0 up to the bore</translation>
    </message>
    <message>
        <source>eine (korrekte) abgewickelte Breite über 0 bis zum halben Bohrungsumfang</source>
        <translation>a (valid) developed width above 0 up to half the bore&apos;s circumference</translation>
    </message>
    <message>
        <source>entweder eine Fensterbreite oder eine abgewickelte Breite</source>
        <translation>either a window width or a developed width</translation>
    </message>
    <message>
        <source>einen (korrekten) Eckenradius von 0 bis zur halben Fensterbreite</source>
        <translation>a (valid) corner radius from 0 up to half the window width</translation>
    </message>
    <message>
        <source>eine (korrekte) Fensterhöhe über 0</source>
        <translation>a (valid) window height above 0</translation>
    </message>
    <message>
        <source>Bitte eine (korrekte) Soll-STA über 0 eingeben</source>
        <translation>Please enter a (valid) target STA above 0</translation>
    </message>
    <message>
        <source>einen (korrekten) Eckenradius an der fernen Kante von 0 bis zur halben Fensterbreite, mit einer Fensterhöhe, die beide Eckenradien fasst</source>
        <translation>a (valid) far corner radius from 0 up to half the window width, with a window height that holds both corner radii</translation>
    </message>
    <message>
        <source>eine (korrekte) Stegbreite ab 0, schmaler als das Fenster</source>
        <translation>a (valid) bridge width from 0, narrower than the window</translation>
    </message>
    <message>
        <source>Bitte bei &quot;%1&quot; eine (korrekte) Kante innerhalb des Hubs eingeben</source>
        <translation>Please enter a (valid) edge within the stroke at &quot;%1&quot;</translation>
    </message>
    <message>
        <source>die Soll-STA ergäbe %1 1/min, so schnell dreht kein Motor (höchstens %2 1/min)</source>
        <translation>the target STA would need %1 rpm, no engine runs that fast (at most %2 rpm)</translation>
    </message>
    <message>
        <source>%1; ist sie in %2 gemeint? 1 ms·mm²/cm³ = 0,001 s/m</source>
        <translation>%1; is it meant in %2? 1 ms·mm²/cm³ = 0.001 s/m</translation>
    </message>
    <message>
        <source>Diese Soll-STA erreicht keine Kante innerhalb des Hubs: höchstens %1 ms·mm²/cm³</source>
        <translation>No edge within the stroke reaches this target STA: at most %1 ms·mm²/cm³</translation>
    </message>
    <message>
        <source>Diese Soll-STA erreicht keine Kante innerhalb des Hubs: mindestens %1 ms·mm²/cm³</source>
        <translation>No edge within the stroke reaches this target STA: at least %1 ms·mm²/cm³</translation>
    </message>
    <message>
        <source>Diese Soll-STA erreicht keine Breite innerhalb der Bohrung: höchstens %1 ms·mm²/cm³</source>
        <translation>No width within the bore reaches this target STA: at most %1 ms·mm²/cm³</translation>
    </message>
    <message>
        <source>Diese Soll-STA erreicht keine Breite innerhalb der Bohrung: mindestens %1 ms·mm²/cm³</source>
        <translation>No width within the bore reaches this target STA: at least %1 ms·mm²/cm³</translation>
    </message>
</context>
</TS>
