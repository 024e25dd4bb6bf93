<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>TForm1</name>
    <message>
        <source>Varnholt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/varnholt/kolben.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clGradientInactiveCaption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basiseingaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basiseingaben: Hub, mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bohrung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basiseingaben: Bohrung, mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pleuellänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basiseingaben: Pleuellänge, mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolbenlänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basiseingaben: Kolbenlänge, mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schränkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basiseingaben: Schränkung, mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zündwinkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basiseingaben: Zündwinkel, °Kw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>°Kw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steuerzeiten in Abstand vor OT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      ohne 
Schränkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        mit 
Schränkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auslass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steuerzeiten: Auslass, Steuerzeit, °Kw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steuerzeiten: Auslass, Abstand ohne Schränkung, mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clWhite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steuerzeiten: Auslass, Abstand mit Schränkung, mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überströmer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steuerzeiten: Überströmer, Steuerzeit, °Kw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steuerzeiten: Überströmer, Abstand ohne Schränkung, mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steuerzeiten: Überströmer, Abstand mit Schränkung, mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einlass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steuerzeiten: Einlass, Steuerzeit, °Kw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steuerzeiten: Einlass, Abstand ohne Schränkung, mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steuerzeiten: Einlass, Abstand mit Schränkung, mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand vor OT in SZ (ohne Schränkung)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand vor OT: Auslass, Abstand, mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand vor OT: Auslass, Steuerzeit, °Kw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand vor OT: Überströmer, Abstand, mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand vor OT: Überströmer, Steuerzeit, °Kw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand vor OT: Einlass, Abstand, mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstand vor OT: Einlass, Steuerzeit, °Kw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hubraum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe: Hubraum, cm³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm³</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>effektiver Hub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe: effektiver Hub, mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zündzeitpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe: Zündzeitpunkt ohne Schränkung, mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm, ohne Schränkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabe: Zündzeitpunkt mit Schränkung, mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm, mit Schränkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnen: Ausgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung: S50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung: S51</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S51</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnen: Steuerzeiten in Abstand vor OT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispiel: Steuerzeiten in Abstand vor OT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispiel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispiel: Abstand vor OT in SZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnen: Abstand vor OT in SZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinweise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V0.4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VH-Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>:/varnholt/bild.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung: 601</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>601</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung: NS1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NS1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolbenüber-/unterstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolbenüber-/unterstand: über OT positiv, unter OT negativ, mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolben läuft über OT: +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kolben läuft unter OT: -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steuerdiagramm öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnet das Steuerdiagramm mit Basiseingaben, Kolbenüber-/unterstand und den Abständen der Kanten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
