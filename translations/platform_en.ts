<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Dateien</name>
    <message>
        <source>das ist ein Ordner</source>
        <translation>that is a folder</translation>
    </message>
    <message>
        <source>das ist keine gewöhnliche Datei, sondern eine FIFO</source>
        <translation>that is not a regular file but a FIFO</translation>
    </message>
    <message>
        <source>das ist keine gewöhnliche Datei, sondern ein Gerät</source>
        <translation>that is not a regular file but a device</translation>
    </message>
    <message>
        <source>das ist keine gewöhnliche Datei, sondern ein Socket</source>
        <translation>that is not a regular file but a socket</translation>
    </message>
    <message>
        <source>das ist keine gewöhnliche Datei</source>
        <translation>that is not a regular file</translation>
    </message>
    <message>
        <source>sein Name ist kein gültiges UTF-8</source>
        <translation>its name is not valid UTF-8</translation>
    </message>
    <message>
        <source>„%1“ kann nicht geschrieben werden: %2</source>
        <translation>&quot;%1&quot; cannot be written: %2</translation>
    </message>
    <message>
        <source> (keine der Dateien ist geschrieben)</source>
        <translation> (none of the files is written)</translation>
    </message>
    <message>
        <source> (schon geschrieben: %1)</source>
        <translation> (already written: %1)</translation>
    </message>
    <message>
        <source>Schreibfehler</source>
        <translation>write error</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Engine</translation>
    </message>
    <message>
        <source>Der Motor kann nicht gespeichert werden: %1</source>
        <translation>The engine cannot be saved: %1</translation>
    </message>
</context>
<context>
    <name>Uebergabe</name>
    <message>
        <source>keine Datei</source>
        <translation>not a file</translation>
    </message>
    <message>
        <source>Motor aus dem Hauptfenster</source>
        <translation>Engine from the main window</translation>
    </message>
    <message>
        <source>„%1“ kann nicht angelegt werden: %2</source>
        <translation>&quot;%1&quot; cannot be created: %2</translation>
    </message>
    <message>
        <source>„%1“ kann nicht geschrieben werden: %2</source>
        <translation>&quot;%1&quot; cannot be written: %2</translation>
    </message>
    <message>
        <source>„%1“ lässt sich nicht starten</source>
        <translation>&quot;%1&quot; cannot be started</translation>
    </message>
    <message>
        <source>„%1“ ist kein übergebener Motor</source>
        <translation>&quot;%1&quot; is not an engine handed over</translation>
    </message>
    <message>
        <source>„%1“ ist nicht mehr da</source>
        <translation>&quot;%1&quot; no longer exists</translation>
    </message>
    <message>
        <source>Steuerdiagramm nicht geöffnet: %1</source>
        <translation>Port-timing diagram not opened: %1</translation>
    </message>
    <message>
        <source>Der Motor kann nicht an das Hauptfenster übergeben werden: %1</source>
        <translation>The engine cannot be sent to the main window: %1</translation>
    </message>
    <message>
        <source>Das Hauptfenster kann nicht geöffnet werden: %1</source>
        <translation>The main window cannot be opened: %1</translation>
    </message>
</context>
</TS>
