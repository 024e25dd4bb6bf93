<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>TForm1</name>
    <message>
        <source>Basiseingaben</source>
        <translation>Basic inputs</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Stroke</translation>
    </message>
    <message>
        <source>Basiseingaben: Hub, mm</source>
        <translation>Basic inputs: stroke, mm</translation>
    </message>
    <message>
        <source>Bohrung</source>
        <translation>Bore</translation>
    </message>
    <message>
        <source>Basiseingaben: Bohrung, mm</source>
        <translation>Basic inputs: bore, mm</translation>
    </message>
    <message>
        <source>Pleuellänge</source>
        <translation>Rod length</translation>
    </message>
    <message>
        <source>Basiseingaben: Pleuellänge, mm</source>
        <translation>Basic inputs: con-rod length, mm</translation>
    </message>
    <message>
        <source>Kolbenlänge</source>
        <translation>Piston length</translation>
    </message>
    <message>
        <source>Basiseingaben: Kolbenlänge, mm</source>
        <translation>Basic inputs: piston length, mm</translation>
    </message>
    <message>
        <source>Schränkung</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Basiseingaben: Schränkung, mm</source>
        <translation>Basic inputs: cylinder offset, mm</translation>
    </message>
    <message>
        <source>Zündwinkel</source>
        <translation>Ignition angle</translation>
    </message>
    <message>
        <source>Basiseingaben: Zündwinkel, °Kw</source>
        <translation>Basic inputs: ignition angle, °CA BTDC</translation>
    </message>
    <message>
        <source>°Kw</source>
        <translation>°CA</translation>
    </message>
    <message>
        <source>Steuerzeiten in Abstand vor OT</source>
        <translation>Port timings to distances BTDC</translation>
    </message>
    <message>
        <source>      ohne 
Schränkung</source>
        <translation>    without
     offset</translation>
    </message>
    <message>
        <source>        mit 
Schränkung</source>
        <translation>      with
     offset</translation>
    </message>
    <message>
        <source>Auslass</source>
        <translation>Exhaust</translation>
    </message>
    <message>
        <source>Steuerzeiten: Auslass, Steuerzeit, °Kw</source>
        <translation>Port timings: exhaust, timing, °CA</translation>
    </message>
    <message>
        <source>Steuerzeiten: Auslass, Abstand ohne Schränkung, mm</source>
        <translation>Port timings: exhaust, distance without offset, mm</translation>
    </message>
    <message>
        <source>Steuerzeiten: Auslass, Abstand mit Schränkung, mm</source>
        <translation>Port timings: exhaust, distance with offset, mm</translation>
    </message>
    <message>
        <source>Überströmer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Steuerzeiten: Überströmer, Steuerzeit, °Kw</source>
        <translation>Port timings: transfer, timing, °CA</translation>
    </message>
    <message>
        <source>Steuerzeiten: Überströmer, Abstand ohne Schränkung, mm</source>
        <translation>Port timings: transfer, distance without offset, mm</translation>
    </message>
    <message>
        <source>Steuerzeiten: Überströmer, Abstand mit Schränkung, mm</source>
        <translation>Port timings: transfer, distance with offset, mm</translation>
    </message>
    <message>
        <source>Einlass</source>
        <translation>Intake</translation>
    </message>
    <message>
        <source>Steuerzeiten: Einlass, Steuerzeit, °Kw</source>
        <translation>Port timings: intake, timing, °CA</translation>
    </message>
    <message>
        <source>Steuerzeiten: Einlass, Abstand ohne Schränkung, mm</source>
        <translation>Port timings: intake, distance without offset, mm</translation>
    </message>
    <message>
        <source>Steuerzeiten: Einlass, Abstand mit Schränkung, mm</source>
        <translation>Port timings: intake, distance with offset, mm</translation>
    </message>
    <message>
        <source>Abstand vor OT in SZ (ohne Schränkung)</source>
        <translation>Distances BTDC to port timings (without offset)</translation>
    </message>
    <message>
        <source>Abstand vor OT: Auslass, Abstand, mm</source>
        <translation>Distances BTDC: exhaust, distance, mm</translation>
    </message>
    <message>
        <source>Abstand vor OT: Auslass, Steuerzeit, °Kw</source>
        <translation>Distances BTDC: exhaust, timing, °CA</translation>
    </message>
    <message>
        <source>Abstand vor OT: Überströmer, Abstand, mm</source>
        <translation>Distances BTDC: transfer, distance, mm</translation>
    </message>
    <message>
        <source>Abstand vor OT: Überströmer, Steuerzeit, °Kw</source>
        <translation>Distances BTDC: transfer, timing, °CA</translation>
    </message>
    <message>
        <source>Abstand vor OT: Einlass, Abstand, mm</source>
        <translation>Distances BTDC: intake, distance, mm</translation>
    </message>
    <message>
        <source>Abstand vor OT: Einlass, Steuerzeit, °Kw</source>
        <translation>Distances BTDC: intake, timing, °CA</translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Hubraum</source>
        <translation>Displacement</translation>
    </message>
    <message>
        <source>Ausgabe: Hubraum, cm³</source>
        <translation>Output: displacement, cm³</translation>
    </message>
    <message>
        <source>effektiver Hub</source>
        <translation>Eff. stroke</translation>
    </message>
    <message>
        <source>Ausgabe: effektiver Hub, mm</source>
        <translation>Output: effective stroke, mm</translation>
    </message>
    <message>
        <source>Zündzeitpunkt</source>
        <translation>Ignition timing</translation>
    </message>
    <message>
        <source>Ausgabe: Zündzeitpunkt ohne Schränkung, mm</source>
        <translation>Output: ignition timing without offset, mm BTDC</translation>
    </message>
    <message>
        <source>mm, ohne Schränkung</source>
        <translation>mm, without offset</translation>
    </message>
    <message>
        <source>Ausgabe: Zündzeitpunkt mit Schränkung, mm</source>
        <translation>Output: ignition timing with offset, mm BTDC</translation>
    </message>
    <message>
        <source>mm, mit Schränkung</source>
        <translation>mm, with offset</translation>
    </message>
    <message>
        <source>Berechnen: Ausgabe</source>
        <translation>Calculate: output</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Voreinstellung: S50</source>
        <translation>Preset: S50</translation>
    </message>
    <message>
        <source>Voreinstellung: S51</source>
        <translation>Preset: S51</translation>
    </message>
    <message>
        <source>Berechnen: Steuerzeiten in Abstand vor OT</source>
        <translation>Calculate: port timings to distances BTDC</translation>
    </message>
    <message>
        <source>Beispiel: Steuerzeiten in Abstand vor OT</source>
        <translation>Example: port timings to distances BTDC</translation>
    </message>
    <message>
        <source>Beispiel</source>
        <translation>Example</translation>
    </message>
    <message>
        <source>Beispiel: Abstand vor OT in SZ</source>
        <translation>Example: distances BTDC to port timings</translation>
    </message>
    <message>
        <source>Berechnen: Abstand vor OT in SZ</source>
        <translation>Calculate: distances BTDC to port timings</translation>
    </message>
    <message>
        <source>Hinweise</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Voreinstellung: 601</source>
        <translation>Preset: 601</translation>
    </message>
    <message>
        <source>Voreinstellung: NS1</source>
        <translation>Preset: NS1</translation>
    </message>
    <message>
        <source>Kolbenüber-/unterstand</source>
        <translation>Piston above/below deck at TDC</translation>
    </message>
    <message>
        <source>Kolbenüber-/unterstand: über OT positiv, unter OT negativ, mm</source>
        <translation>Piston above/below deck at TDC: above positive, below negative, mm</translation>
    </message>
    <message>
        <source>Kolben läuft über OT: +</source>
        <translation>Piston above deck: +</translation>
    </message>
    <message>
        <source>Kolben läuft unter OT: -</source>
        <translation>Piston below deck: -</translation>
    </message>
    <message>
        <source>Steuerdiagramm öffnen</source>
        <translation>Open port-timing diagram</translation>
    </message>
    <message>
        <source>Öffnet das Steuerdiagramm mit Basiseingaben, Kolbenüber-/unterstand und den Abständen der Kanten</source>
        <translation>Opens the port-timing diagram with the basic inputs, the piston above/below deck and the edge distances</translation>
    </message>
    <message>
        <source>Motor aus dem Steuerdiagramm nicht übernommen: %1</source>
        <translation>Engine from the port-timing diagram not taken over: %1</translation>
    </message>
</context>
<context>
    <name>ui::ResultMarks</name>
    <message>
        <source>Ergebnis von „%1“</source>
        <translation>Result of &quot;%1&quot;</translation>
    </message>
    <message>
        <source>, veraltet</source>
        <translation>, out of date</translation>
    </message>
</context>
</TS>
