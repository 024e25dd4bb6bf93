<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Anfrage</name>
    <message>
        <source>A request needs exactly one of %1 (%2 may come with &quot;fields&quot;).</source>
        <translation>Eine Anfrage braucht genau einen von %1 (zu %2 darf &quot;fields&quot; kommen).</translation>
    </message>
    <message>
        <source>Only a &quot;write&quot; request takes a &quot;pattern&quot;.</source>
        <translation>Nur eine &quot;write&quot;-Anfrage nimmt ein &quot;pattern&quot;.</translation>
    </message>
    <message>
        <source>Only a &quot;fields&quot; request takes &quot;clicks&quot;.</source>
        <translation>Nur eine &quot;fields&quot;-Anfrage nimmt &quot;clicks&quot;.</translation>
    </message>
    <message>
        <source>The request could not be answered: %1</source>
        <translation>Die Anfrage konnte nicht beantwortet werden: %1</translation>
    </message>
    <message>
        <source>The value of &quot;edges&quot; must be an object with &quot;exhaust&quot;, &quot;transfer&quot; and &quot;intake&quot; where wanted.</source>
        <translation>Der Wert von &quot;edges&quot; muss ein Objekt sein, mit &quot;exhaust&quot;, &quot;transfer&quot; und &quot;intake&quot;, wo gewünscht.</translation>
    </message>
    <message>
        <source>Unknown key %1 in &quot;edges&quot;: it takes &quot;exhaust&quot;, &quot;transfer&quot; and &quot;intake&quot;.</source>
        <translation>Unbekannter Schlüssel %1 in &quot;edges&quot;: er nimmt &quot;exhaust&quot;, &quot;transfer&quot; und &quot;intake&quot;.</translation>
    </message>
    <message>
        <source>The value of &quot;fields&quot; must be an object of field texts.</source>
        <translation>Der Wert von &quot;fields&quot; muss ein Objekt aus Feldtexten sein.</translation>
    </message>
    <message>
        <source>Unknown field %1.</source>
        <translation>Unbekanntes Feld %1.</translation>
    </message>
    <message>
        <source>The text of field %1 must be a string.</source>
        <translation>Der Text des Felds %1 muss eine Zeichenkette sein.</translation>
    </message>
    <message>
        <source>The value of &quot;clicks&quot; must be an array of handler names.</source>
        <translation>Der Wert von &quot;clicks&quot; muss ein Array aus Handlernamen sein.</translation>
    </message>
    <message>
        <source>A request holds at most %1 clicks; this one holds %2.</source>
        <translation>Eine Anfrage enthält höchstens %1 Klicks; diese enthält %2.</translation>
    </message>
    <message>
        <source>Every click must be a handler name as a string.</source>
        <translation>Jeder Klick muss ein Handlername als Zeichenkette sein.</translation>
    </message>
    <message>
        <source>Unknown handler %1.</source>
        <translation>Unbekannter Handler %1.</translation>
    </message>
    <message>
        <source>The value of &quot;ignition&quot; must be an object with &quot;distance&quot;.</source>
        <translation>Der Wert von &quot;ignition&quot; muss ein Objekt mit &quot;distance&quot; sein.</translation>
    </message>
    <message>
        <source>Unknown key %1 in &quot;ignition&quot;: it takes &quot;distance&quot;.</source>
        <translation>Unbekannter Schlüssel %1 in &quot;ignition&quot;: er nimmt &quot;distance&quot;.</translation>
    </message>
    <message>
        <source>&quot;ignition&quot; needs &quot;distance&quot;, the distance before TDC in mm.</source>
        <translation>&quot;ignition&quot; braucht &quot;distance&quot;, den Abstand vor OT in mm.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>&quot;rpm&quot;, &quot;class&quot;, &quot;stages&quot;, &quot;proportions&quot;, &quot;temperature&quot;, &quot;speed_of_sound&quot;, &quot;port_area&quot;, &quot;exhaust&quot;, &quot;port_length&quot;, &quot;seam&quot; and &quot;thickness&quot;</source>
        <translation>&quot;rpm&quot;, &quot;class&quot;, &quot;stages&quot;, &quot;proportions&quot;, &quot;temperature&quot;, &quot;speed_of_sound&quot;, &quot;port_area&quot;, &quot;exhaust&quot;, &quot;port_length&quot;, &quot;seam&quot; und &quot;thickness&quot;</translation>
    </message>
    <message>
        <source>The value of &quot;proportions&quot; must be an array of texts, header to baffle.</source>
        <translation>Der Wert von &quot;proportions&quot; muss ein Array aus Texten sein, vom Krümmer bis zum Gegenkonus.</translation>
    </message>
    <message>
        <source>The value of &quot;pipe&quot; must be an object with %1.</source>
        <translation>Der Wert von &quot;pipe&quot; muss ein Objekt mit %1 sein.</translation>
    </message>
    <message>
        <source>Unknown key %1 in &quot;pipe&quot;: it takes %2.</source>
        <translation>Unbekannter Schlüssel %1 in &quot;pipe&quot;: er nimmt %2.</translation>
    </message>
    <message>
        <source>The value of &quot;ports&quot; must be an object, with &quot;rpm&quot; and &quot;clearance&quot; where wanted.</source>
        <translation>Der Wert von &quot;ports&quot; muss ein Objekt sein, mit &quot;rpm&quot; und &quot;clearance&quot;, wo gewünscht.</translation>
    </message>
    <message>
        <source>Unknown key %1 in &quot;ports&quot;: it takes &quot;rpm&quot; and &quot;clearance&quot;.</source>
        <translation>Unbekannter Schlüssel %1 in &quot;ports&quot;: er nimmt &quot;rpm&quot; und &quot;clearance&quot;.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; must be a string.</source>
        <translation>Der Wert von &quot;%1&quot; muss eine Zeichenkette sein.</translation>
    </message>
    <message>
        <source>The line holds a NUL byte, which is not valid JSON (within a text, write \u0000).</source>
        <translation>Die Zeile enthält ein NUL-Byte, das kein gültiges JSON ist (in einem Text \u0000 schreiben).</translation>
    </message>
    <message>
        <source>The line is not valid JSON.</source>
        <translation>Die Zeile ist kein gültiges JSON.</translation>
    </message>
    <message>
        <source>The key %1 appears twice in one object.</source>
        <translation>Der Schlüssel %1 steht zweimal in einem Objekt.</translation>
    </message>
    <message>
        <source>The request must be a JSON object.</source>
        <translation>Die Anfrage muss ein JSON-Objekt sein.</translation>
    </message>
    <message>
        <source>Unknown key %1.</source>
        <translation>Unbekannter Schlüssel %1.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; must be exactly one character.</source>
        <translation>Der Wert von &quot;%1&quot; muss genau ein Zeichen sein.</translation>
    </message>
    <message>
        <source>The value of &quot;%1&quot; cannot be a separator: a digit, &quot;+&quot;, &quot;-&quot;, an ASCII letter or a control character.</source>
        <translation>Der Wert von &quot;%1&quot; kann kein Trennzeichen sein: eine Ziffer, &quot;+&quot;, &quot;-&quot;, ein ASCII-Buchstabe oder ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>The line is longer than %1 bytes.</source>
        <translation>Die Zeile ist länger als %1 Bytes.</translation>
    </message>
    <message>
        <source>The value of &quot;table&quot; must be an object with &quot;from&quot;, &quot;to&quot; and &quot;step&quot;.</source>
        <translation>Der Wert von &quot;table&quot; muss ein Objekt mit &quot;from&quot;, &quot;to&quot; und &quot;step&quot; sein.</translation>
    </message>
    <message>
        <source>Unknown key %1 in &quot;table&quot;: it takes &quot;from&quot;, &quot;to&quot; and &quot;step&quot;.</source>
        <translation>Unbekannter Schlüssel %1 in &quot;table&quot;: er nimmt &quot;from&quot;, &quot;to&quot; und &quot;step&quot;.</translation>
    </message>
    <message>
        <source>A &quot;table&quot; request needs &quot;from&quot;, &quot;to&quot; and &quot;step&quot;.</source>
        <translation>Eine &quot;table&quot;-Anfrage braucht &quot;from&quot;, &quot;to&quot; und &quot;step&quot;.</translation>
    </message>
    <message>
        <source>The table&apos;s answer would be longer than %1 bytes: ask for fewer rows.</source>
        <translation>Die Antwort der Tabelle wäre länger als %1 Bytes: bitte weniger Zeilen anfragen.</translation>
    </message>
    <message>
        <source>&quot;exhaust&quot;, &quot;transfer&quot; and &quot;intake&quot;</source>
        <translation>&quot;exhaust&quot;, &quot;transfer&quot; und &quot;intake&quot;</translation>
    </message>
    <message>
        <source>The value of &quot;timearea&quot; must be an object with &quot;rpm&quot; and any of %1.</source>
        <translation>Der Wert von &quot;timearea&quot; muss ein Objekt mit &quot;rpm&quot; und beliebigen von %1 sein.</translation>
    </message>
    <message>
        <source>The value of %1 must be an object with &quot;ports&quot;, &quot;width&quot; or &quot;developed_width&quot;, &quot;radius&quot; and &quot;height&quot;.</source>
        <translation>Der Wert von %1 muss ein Objekt mit &quot;ports&quot;, &quot;width&quot; oder &quot;developed_width&quot;, &quot;radius&quot; und &quot;height&quot; sein.</translation>
    </message>
    <message>
        <source>Unknown key %1 in %2: it takes &quot;ports&quot;, &quot;width&quot;, &quot;developed_width&quot;, &quot;radius&quot; and &quot;height&quot;.</source>
        <translation>Unbekannter Schlüssel %1 in %2: er nimmt &quot;ports&quot;, &quot;width&quot;, &quot;developed_width&quot;, &quot;radius&quot; und &quot;height&quot;.</translation>
    </message>
    <message>
        <source>The value of &quot;write&quot; must be 16 hex digits, the bits of a double.</source>
        <translation>Der Wert von &quot;write&quot; müssen 16 Hexziffern sein, die Bits eines double.</translation>
    </message>
    <message>
        <source>A &quot;write&quot; request needs a &quot;pattern&quot;.</source>
        <translation>Eine &quot;write&quot;-Anfrage braucht ein &quot;pattern&quot;.</translation>
    </message>
    <message>
        <source>Unknown pattern %1: use &quot;%5.2f&quot; or &quot;%5.3f&quot;.</source>
        <translation>Unbekanntes Muster %1: &quot;%5.2f&quot; oder &quot;%5.3f&quot; verwenden.</translation>
    </message>
    <message>
        <source>The value of &quot;solve&quot; must be an object with &quot;rpm&quot;, &quot;kind&quot;, &quot;window&quot;, &quot;target_sta&quot;, &quot;unknown&quot; and the windows.</source>
        <translation>Der Wert von &quot;solve&quot; muss ein Objekt mit &quot;rpm&quot;, &quot;kind&quot;, &quot;window&quot;, &quot;target_sta&quot;, &quot;unknown&quot; und den Fenstern sein.</translation>
    </message>
    <message>
        <source>Unknown key %1 in &quot;solve&quot;: it takes &quot;rpm&quot;, &quot;kind&quot;, &quot;window&quot;, &quot;target_sta&quot;, &quot;sta_unit&quot;, &quot;unknown&quot;, &quot;exhaust&quot;, &quot;transfer&quot; and &quot;intake&quot;.</source>
        <translation>Unbekannter Schlüssel %1 in &quot;solve&quot;: er nimmt &quot;rpm&quot;, &quot;kind&quot;, &quot;window&quot;, &quot;target_sta&quot;, &quot;sta_unit&quot;, &quot;unknown&quot;, &quot;exhaust&quot;, &quot;transfer&quot; und &quot;intake&quot;.</translation>
    </message>
    <message>
        <source>The &quot;kind&quot; of &quot;solve&quot; must be &quot;exhaust&quot;, &quot;transfer&quot;, &quot;intake&quot; or &quot;blowdown&quot;.</source>
        <translation>Die &quot;kind&quot; von &quot;solve&quot; muss &quot;exhaust&quot;, &quot;transfer&quot;, &quot;intake&quot; oder &quot;blowdown&quot; sein.</translation>
    </message>
    <message>
        <source>The &quot;unknown&quot; of &quot;solve&quot; must be &quot;edge&quot; or &quot;width&quot;.</source>
        <translation>Die &quot;unknown&quot; von &quot;solve&quot; muss &quot;edge&quot; oder &quot;width&quot; sein.</translation>
    </message>
    <message>
        <source>The &quot;solve&quot; request has no windows of %1.</source>
        <translation>Die Anfrage &quot;solve&quot; hat keine Fenster bei %1.</translation>
    </message>
    <message>
        <source>No window named %1 among the windows of %2.</source>
        <translation>Kein Fenster namens %1 unter den Fenstern von %2.</translation>
    </message>
    <message>
        <source>The list %1 must hold at least one window.</source>
        <translation>Die Liste %1 muss mindestens ein Fenster enthalten.</translation>
    </message>
    <message>
        <source>Each window of %1 must be an object with &quot;ports&quot;, &quot;width&quot; or &quot;developed_width&quot;, &quot;radius&quot;, &quot;height&quot;, &quot;far_radius&quot;, &quot;bridge&quot;, &quot;name&quot;, &quot;edge&quot; and &quot;position&quot;.</source>
        <translation>Jedes Fenster von %1 muss ein Objekt mit &quot;ports&quot;, &quot;width&quot; oder &quot;developed_width&quot;, &quot;radius&quot;, &quot;height&quot;, &quot;far_radius&quot;, &quot;bridge&quot;, &quot;name&quot;, &quot;edge&quot; und &quot;position&quot; sein.</translation>
    </message>
    <message>
        <source>Unknown key %1 in a window of %2: it takes &quot;ports&quot;, &quot;width&quot;, &quot;developed_width&quot;, &quot;radius&quot;, &quot;height&quot;, &quot;far_radius&quot;, &quot;bridge&quot;, &quot;name&quot;, &quot;edge&quot; and &quot;position&quot;.</source>
        <translation>Unbekannter Schlüssel %1 in einem Fenster von %2: er nimmt &quot;ports&quot;, &quot;width&quot;, &quot;developed_width&quot;, &quot;radius&quot;, &quot;height&quot;, &quot;far_radius&quot;, &quot;bridge&quot;, &quot;name&quot;, &quot;edge&quot; und &quot;position&quot;.</translation>
    </message>
    <message>
        <source>The value of &quot;sta_target&quot; must be an object with any of &quot;exhaust&quot;, &quot;transfer&quot;, &quot;intake&quot; and &quot;blowdown&quot;.</source>
        <translation>Der Wert von &quot;sta_target&quot; muss ein Objekt mit beliebigen von &quot;exhaust&quot;, &quot;transfer&quot;, &quot;intake&quot; und &quot;blowdown&quot; sein.</translation>
    </message>
    <message>
        <source>Unknown key %1 in &quot;sta_target&quot;: it takes &quot;exhaust&quot;, &quot;transfer&quot;, &quot;intake&quot; and &quot;blowdown&quot;.</source>
        <translation>Unbekannter Schlüssel %1 in &quot;sta_target&quot;: er nimmt &quot;exhaust&quot;, &quot;transfer&quot;, &quot;intake&quot; und &quot;blowdown&quot;.</translation>
    </message>
    <message>
        <source>Unknown key %1 in &quot;timearea&quot;: it takes &quot;rpm&quot;, %2, &quot;sta_target&quot; and &quot;sta_unit&quot;.</source>
        <translation>Unbekannter Schlüssel %1 in &quot;timearea&quot;: er nimmt &quot;rpm&quot;, %2, &quot;sta_target&quot; und &quot;sta_unit&quot;.</translation>
    </message>
    <message>
        <source>The &quot;sta_unit&quot; must be &quot;ms·mm²/cm³&quot; or &quot;s/m&quot;, not %1.</source>
        <translation>Die &quot;sta_unit&quot; muss &quot;ms·mm²/cm³&quot; oder &quot;s/m&quot; sein, nicht %1.</translation>
    </message>
    <message>
        <source>The &quot;position&quot; of the window %1 must be a number (° around the bore).</source>
        <translation>Die &quot;position&quot; des Fensters %1 muss eine Zahl sein (° um die Bohrung).</translation>
    </message>
    <message>
        <source>The value of &quot;head&quot; must be an object with &quot;rpm&quot;, &quot;chamber_volume&quot;, &quot;squish_clearance&quot; and &quot;band_width&quot; or &quot;squish_ratio&quot;.</source>
        <translation>Der Wert von &quot;head&quot; muss ein Objekt mit &quot;rpm&quot;, &quot;chamber_volume&quot;, &quot;squish_clearance&quot; und &quot;band_width&quot; oder &quot;squish_ratio&quot; sein.</translation>
    </message>
    <message>
        <source>Unknown key %1 in &quot;head&quot;: it takes &quot;rpm&quot;, &quot;chamber_volume&quot;, &quot;squish_clearance&quot;, &quot;band_width&quot;, &quot;squish_ratio&quot;, &quot;band_angle&quot;, &quot;crankcase_volume&quot;, &quot;crankcase_volume_bdc&quot;, &quot;carb_constant&quot;, &quot;gasket_delta&quot;, &quot;trapped_cr_target&quot;, &quot;geometric_cr_target&quot;, &quot;exhaust&quot; and &quot;transfer&quot;.</source>
        <translation>Unbekannter Schlüssel %1 in &quot;head&quot;: er nimmt &quot;rpm&quot;, &quot;chamber_volume&quot;, &quot;squish_clearance&quot;, &quot;band_width&quot;, &quot;squish_ratio&quot;, &quot;band_angle&quot;, &quot;crankcase_volume&quot;, &quot;crankcase_volume_bdc&quot;, &quot;carb_constant&quot;, &quot;gasket_delta&quot;, &quot;trapped_cr_target&quot;, &quot;geometric_cr_target&quot;, &quot;exhaust&quot; und &quot;transfer&quot;.</translation>
    </message>
</context>
<context>
    <name>Batch-Befehlszeile</name>
    <message>
        <source>cannot write to standard output</source>
        <translation>kann nicht in die Standardausgabe schreiben</translation>
    </message>
    <message>
        <source>out of memory: a request could not be answered</source>
        <translation>kein Speicher mehr: eine Anfrage konnte nicht beantwortet werden</translation>
    </message>
    <message>
        <source>--lang given twice</source>
        <translation>--lang zweimal angegeben</translation>
    </message>
    <message>
        <source>--lang takes de or en, not &quot;%1&quot;</source>
        <translation>--lang nimmt de oder en, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>takes one option at most</source>
        <translation>nimmt höchstens eine Option</translation>
    </message>
    <message>
        <source>unknown option &quot;%1&quot;</source>
        <translation>unbekannte Option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no arguments are taken, &quot;%1&quot; is one</source>
        <translation>nimmt keine Argumente, &quot;%1&quot; ist eines</translation>
    </message>
    <message>
        <source>cannot read standard input</source>
        <translation>kann die Standardeingabe nicht lesen</translation>
    </message>
</context>
<context>
    <name>Batchhilfe</name>
    <message>
        <source>Blanks around a number are ignored; then comes an optional sign and
digits with at most one decimal separator and an optional exponent (&quot;41,4&quot;, &quot;-0,5&quot;, &quot;1,5e3&quot;), or
&quot;inf&quot; or &quot;nan&quot; in any case, which are infinity and NaN and are computed with like any other
number. A lone decimal separator, a sign with one, or an exponent alone (&quot;E5&quot;) is zero. Not
numbers are: the empty text, blanks only, a sign alone, a text holding the thousands separator
(or a &quot;.&quot; where the decimal separator is another character), and one of more than 255
characters.</source>
        <translation>Leerzeichen um eine Zahl werden übergangen; dann folgen ein Vorzeichen, wo gewünscht, und
Ziffern mit höchstens einem Dezimaltrennzeichen und einem Exponenten, wo gewünscht (&quot;41,4&quot;, &quot;-0,5&quot;,
&quot;1,5e3&quot;), oder &quot;inf&quot; oder &quot;nan&quot; in beliebiger Schreibung, die unendlich und NaN sind und wie jede
andere Zahl gerechnet werden. Ein Dezimaltrennzeichen allein, ein Vorzeichen mit einem oder ein
Exponent allein (&quot;E5&quot;) ist null. Keine Zahlen sind: der leere Text, nur Leerzeichen, ein
Vorzeichen allein, ein Text mit dem Tausendertrennzeichen (oder einem &quot;.&quot;, wo das
Dezimaltrennzeichen ein anderes Zeichen ist) und einer von mehr als 255 Zeichen.</translation>
    </message>
    <message>
        <source>The %1 fields, by name.</source>
        <translation>Die %1 Felder, nach Namen.</translation>
    </message>
    <message>
        <source>Inputs, which the calculations read:</source>
        <translation>Eingaben, die die Berechnungen lesen:</translation>
    </message>
    <message>
        <source>Results, which they write:</source>
        <translation>Ergebnisse, die sie schreiben:</translation>
    </message>
    <message>
        <source>The hint, which every calculation sets:</source>
        <translation>Der Hinweis, den jede Berechnung setzt:</translation>
    </message>
    <message>
        <source>The %1 clicks: the handlers of the window&apos;s buttons, in their order.</source>
        <translation>Die %1 Klicks: die Handler der Knöpfe des Fensters, in ihrer Reihenfolge.</translation>
    </message>
    <message>
        <source>Number texts: %1</source>
        <translation>Zahlentexte: %1</translation>
    </message>
    <message>
        <source>Units: mm; cm3, cubic centimetres; deg, degrees of crank angle (&quot;Kw&quot; in the window).
</source>
        <translation>Einheiten: mm; cm3, Kubikzentimeter; deg, Grad Kurbelwinkel (&quot;Kw&quot; im Fenster).
</translation>
    </message>
    <message>
        <source>reads %1;
      writes %2, then hinweis</source>
        <translation>liest %1;
      schreibt %2, dann hinweis</translation>
    </message>
    <message>
        <source>Units: mm; cm3, cubic centimetres; deg, degrees of crank angle (in the window
\(lq\(deKw\(rq).
</source>
        <translation>Einheiten: mm; cm3, Kubikzentimeter; deg, Grad Kurbelwinkel (im Fenster
\(lq\(deKw\(rq).
</translation>
    </message>
    <message>
        <source>Reads %1;
writes %2, then hinweis.</source>
        <translation>Liest %1;
schreibt %2, dann hinweis.</translation>
    </message>
    <message>
        <source>  read    the 80-bit value of a number text, as 20 hex digits (null: not a number)
            {&quot;read&quot;: &quot;41,4&quot;, &quot;decimal&quot;: &quot;,&quot;, &quot;thousands&quot;: &quot;.&quot;}
</source>
        <translation>  read    der 80-Bit-Wert eines Zahlentexts, als 20 Hexziffern (null: keine Zahl)
            {&quot;read&quot;: &quot;41,4&quot;, &quot;decimal&quot;: &quot;,&quot;, &quot;thousands&quot;: &quot;.&quot;}
</translation>
    </message>
    <message>
        <source>  write   the bits of a double as text, with pattern &quot;%5.2f&quot; or &quot;%5.3f&quot;
            {&quot;write&quot;: &quot;3ff8000000000000&quot;, &quot;pattern&quot;: &quot;%5.2f&quot;, &quot;decimal&quot;: &quot;,&quot;}
</source>
        <translation>  write   die Bits eines double als Text, mit dem Muster &quot;%5.2f&quot; oder &quot;%5.3f&quot;
            {&quot;write&quot;: &quot;3ff8000000000000&quot;, &quot;pattern&quot;: &quot;%5.2f&quot;, &quot;decimal&quot;: &quot;,&quot;}
</translation>
    </message>
    <message>
        <source>  fields  texts for any of the fields below, then button handlers to run in order; the
          answer holds the texts of all of them
            {&quot;fields&quot;: {&quot;ein_hub&quot;: &quot;44&quot;}, &quot;clicks&quot;: [&quot;button_S51Click&quot;, &quot;button_HubraumClick&quot;]}
</source>
        <translation>  fields  Texte für beliebige der Felder unten, dann Handler der Knöpfe, der Reihe nach
          ausgeführt; die Antwort enthält die Texte aller Felder
            {&quot;fields&quot;: {&quot;ein_hub&quot;: &quot;44&quot;}, &quot;clicks&quot;: [&quot;button_S51Click&quot;, &quot;button_HubraumClick&quot;]}
</translation>
    </message>
    <message>
        <source>  table   the degree table: for each angle from &quot;from&quot; to &quot;to&quot; by &quot;step&quot; (°KW after TDC),
          the piston&apos;s distance before TDC without and with the offset (mm), as the window
          shows them for that ignition angle; reads ein_hub, ein_pleuel, ein_schraenkung
            {&quot;table&quot;: {&quot;from&quot;: &quot;0&quot;, &quot;to&quot;: &quot;360&quot;, &quot;step&quot;: &quot;0,5&quot;}, &quot;fields&quot;: {&quot;ein_hub&quot;: &quot;44&quot;,
             &quot;ein_pleuel&quot;: &quot;85&quot;, &quot;ein_schraenkung&quot;: &quot;2&quot;}, &quot;decimal&quot;: &quot;,&quot;}
            -&gt; {&quot;table&quot;: [[&quot; 0,00&quot;, &quot;0,000&quot;, &quot;0,000&quot;], [&quot; 0,50&quot;, &quot;0,001&quot;, &quot;0,001&quot;], ...]}
</source>
        <translation>  table   die Gradtabelle: für jeden Winkel von &quot;from&quot; bis &quot;to&quot; in Schritten von &quot;step&quot; (°KW
          nach OT) der Abstand des Kolbens vor OT ohne und mit Schränkung (mm), wie das Fenster
          sie für diesen Zündwinkel zeigt; liest ein_hub, ein_pleuel, ein_schraenkung
            {&quot;table&quot;: {&quot;from&quot;: &quot;0&quot;, &quot;to&quot;: &quot;360&quot;, &quot;step&quot;: &quot;0,5&quot;}, &quot;fields&quot;: {&quot;ein_hub&quot;: &quot;44&quot;,
             &quot;ein_pleuel&quot;: &quot;85&quot;, &quot;ein_schraenkung&quot;: &quot;2&quot;}, &quot;decimal&quot;: &quot;,&quot;}
            -&gt; {&quot;table&quot;: [[&quot; 0,00&quot;, &quot;0,000&quot;, &quot;0,000&quot;], [&quot; 0,50&quot;, &quot;0,001&quot;, &quot;0,001&quot;], ...]}
</translation>
    </message>
    <message>
        <source>  ports   the port events with the offset from the edge distances ein_abstand_a/_u/_e and
          ein_hub, ein_pleuel, ein_kolben, ein_schraenkung, kolbenstand: &quot;bdc&quot;, &quot;exhaust&quot;,
          &quot;transfer&quot;, &quot;intake&quot; (each &quot;opens&quot;, &quot;closes&quot;, &quot;duration&quot; in °KW after TDC) and
          &quot;blowdown&quot;; with &quot;rpm&quot; (1/min) &quot;blowdown_ms&quot;, with &quot;clearance&quot; (cm³, and ein_bohr)
          &quot;compression&quot; and &quot;trapped_compression&quot;
            {&quot;ports&quot;: {&quot;rpm&quot;: &quot;9000&quot;, &quot;clearance&quot;: &quot;5,8&quot;}, &quot;fields&quot;: {...}, &quot;decimal&quot;: &quot;,&quot;}
</source>
        <translation>  ports   die Steuerzeiten mit Schränkung aus den Kantenabständen ein_abstand_a/_u/_e und
          ein_hub, ein_pleuel, ein_kolben, ein_schraenkung, kolbenstand: &quot;bdc&quot;, &quot;exhaust&quot;,
          &quot;transfer&quot;, &quot;intake&quot; (je &quot;opens&quot;, &quot;closes&quot;, &quot;duration&quot; in °KW nach OT) und
          &quot;blowdown&quot; (Vorauslass); mit &quot;rpm&quot; (1/min) &quot;blowdown_ms&quot;, mit &quot;clearance&quot; (cm³, und
          ein_bohr) &quot;compression&quot; und &quot;trapped_compression&quot; (Verdichtung, effektiv)
            {&quot;ports&quot;: {&quot;rpm&quot;: &quot;9000&quot;, &quot;clearance&quot;: &quot;5,8&quot;}, &quot;fields&quot;: {...}, &quot;decimal&quot;: &quot;,&quot;}
</translation>
    </message>
    <message>
        <source>  edges   the edge distance before TDC (as ein_abstand_*: the intake&apos;s with ein_kolben, all
          less kolbenstand) that gives each target duration (°KW) with the offset
            {&quot;edges&quot;: {&quot;exhaust&quot;: &quot;192&quot;, &quot;transfer&quot;: &quot;130&quot;, &quot;intake&quot;: &quot;150&quot;}, &quot;fields&quot;: {...}}
            -&gt; {&quot;edges&quot;: {&quot;exhaust&quot;: &quot;22,570&quot;, &quot;transfer&quot;: &quot;33,678&quot;, &quot;intake&quot;: &quot;69,009&quot;}}
</source>
        <translation>  edges   der Kantenabstand vor OT (wie ein_abstand_*: der des Einlasses mit ein_kolben, alle
          abzüglich kolbenstand), der jede Soll-Steuerzeit (°KW) mit Schränkung ergibt
            {&quot;edges&quot;: {&quot;exhaust&quot;: &quot;192&quot;, &quot;transfer&quot;: &quot;130&quot;, &quot;intake&quot;: &quot;150&quot;}, &quot;fields&quot;: {...}}
            -&gt; {&quot;edges&quot;: {&quot;exhaust&quot;: &quot;22,570&quot;, &quot;transfer&quot;: &quot;33,678&quot;, &quot;intake&quot;: &quot;69,009&quot;}}
</translation>
    </message>
    <message>
        <source>  ignition  the ignition angle before TDC for a distance before TDC (mm), with and without
          the offset: {&quot;ignition&quot;: {&quot;distance&quot;: &quot;1,504&quot;}, &quot;fields&quot;: {...}}
            -&gt; {&quot;ignition&quot;: {&quot;angle&quot;: &quot;19,003&quot;, &quot;angle_without_offset&quot;: &quot;19,020&quot;}}
</source>
        <translation>  ignition  der Zündwinkel vor OT für einen Abstand vor OT (mm), mit und ohne Schränkung:
          {&quot;ignition&quot;: {&quot;distance&quot;: &quot;1,504&quot;}, &quot;fields&quot;: {...}}
            -&gt; {&quot;ignition&quot;: {&quot;angle&quot;: &quot;19,003&quot;, &quot;angle_without_offset&quot;: &quot;19,020&quot;}}
</translation>
    </message>
    <message>
        <source>  pipe    the expansion chamber for the exhaust duration of the fields (ein_hub, ein_pleuel,
          ein_schraenkung, kolbenstand, ein_abstand_a) at &quot;rpm&quot; (1/min), for the &quot;class&quot; road,
          enduro, mx or gp with 2 or 3 &quot;stages&quot;: the &quot;speed_of_sound&quot; (m/s; from &quot;temperature&quot;
          in °C, or the class&apos;s), the &quot;tuned_length&quot; L_t = a0·duration/(12·rpm) from the piston
          face at the exhaust port (mm; with &quot;port_length&quot; in the cylinder also
          &quot;flange_length&quot;), and each section&apos;s &quot;length&quot;, &quot;d_in&quot;, &quot;d_out&quot; (mm, &quot;%5.1f&quot;) and
          &quot;angle&quot; (°, &quot;%5.2f&quot;) from the &quot;port_area&quot; (mm²) or the full area of an &quot;exhaust&quot; as
          timearea takes it (with &quot;height&quot;, and ein_bohr); &quot;proportions&quot;, &quot;seam&quot; and
          &quot;thickness&quot; (mm) optional; and the flat &quot;patterns&quot;, one a section
            {&quot;pipe&quot;: {&quot;rpm&quot;: &quot;11500&quot;, &quot;class&quot;: &quot;mx&quot;, &quot;stages&quot;: &quot;2&quot;, &quot;port_area&quot;: &quot;1045&quot;},
             &quot;fields&quot;: {...}, &quot;decimal&quot;: &quot;,&quot;}
            -&gt; {&quot;pipe&quot;: {&quot;speed_of_sound&quot;: &quot;592,3&quot;, &quot;tuned_length&quot;: &quot;747,9&quot;, ...,
                &quot;sections&quot;: [{&quot;name&quot;: &quot;header&quot;, ...}, ...], &quot;patterns&quot;: [...]}}
</source>
        <translation>  pipe    der Resonanzauspuff für die Auslasssteuerzeit der Felder (ein_hub, ein_pleuel,
          ein_schraenkung, kolbenstand, ein_abstand_a) bei &quot;rpm&quot; (1/min), für die &quot;class&quot; road,
          enduro, mx oder gp mit 2 oder 3 &quot;stages&quot;: die &quot;speed_of_sound&quot; (m/s; aus &quot;temperature&quot;
          in °C, oder die der Klasse), die &quot;tuned_length&quot; L_t = a0·Steuerzeit/(12·rpm) ab der
          Kolbenfläche am Auslass (mm; mit &quot;port_length&quot; im Zylinder auch &quot;flange_length&quot;),
          und für jeden Abschnitt &quot;length&quot;, &quot;d_in&quot;, &quot;d_out&quot; (mm, &quot;%5.1f&quot;) und &quot;angle&quot; (°,
          &quot;%5.2f&quot;) aus der &quot;port_area&quot; (mm²) oder der vollen Fläche eines &quot;exhaust&quot;, wie
          timearea ihn nimmt (mit &quot;height&quot;, und ein_bohr); &quot;proportions&quot;, &quot;seam&quot; und
          &quot;thickness&quot; (mm) nach Wunsch; und die Schnittmuster &quot;patterns&quot;, eines je Abschnitt
            {&quot;pipe&quot;: {&quot;rpm&quot;: &quot;11500&quot;, &quot;class&quot;: &quot;mx&quot;, &quot;stages&quot;: &quot;2&quot;, &quot;port_area&quot;: &quot;1045&quot;},
             &quot;fields&quot;: {...}, &quot;decimal&quot;: &quot;,&quot;}
            -&gt; {&quot;pipe&quot;: {&quot;speed_of_sound&quot;: &quot;592,3&quot;, &quot;tuned_length&quot;: &quot;747,9&quot;, ...,
                &quot;sections&quot;: [{&quot;name&quot;: &quot;header&quot;, ...}, ...], &quot;patterns&quot;: [...]}}
</translation>
    </message>
    <message>
        <source>Usage: varnholt-batch [--lang de|en] [--help | --version]

The Varnholt calculator without a window. Reads requests from standard input, one JSON object
a line, and writes one JSON answer a line to standard output, in order.

</source>
        <translation>Aufruf: varnholt-batch [--lang de|en] [--help | --version]

Der Varnholt-Rechner ohne Fenster. Liest Anfragen aus der Standardeingabe, ein JSON-Objekt je
Zeile, und schreibt eine JSON-Antwort je Zeile in die Standardausgabe, der Reihe nach.

</translation>
    </message>
    <message>
        <source>          A table, ports, edges, ignition, timearea or pipe calculation that fails
          answers {&quot;error&quot;: &quot;...&quot;, &quot;input&quot;: &quot;...&quot;}.

Crank angles run in the direction of rotation, after TDC; the ignition angle counts before
TDC, so the column with offset of a table row at phi is the ignition point for 360 - phi. A
positive offset puts bottom dead centre after 180°.

A request without &quot;decimal&quot; or &quot;thousands&quot; takes that separator from the regional settings
(LC_NUMERIC; on Windows the user&apos;s regional format). A separator is one character, and not a
digit, &quot;+&quot;, &quot;-&quot;, an ASCII letter or a control character.

Limits: a line holds at most 1 MiB (1048576 bytes, not counting its newline and a CR before
it); a longer one is answered with one error and skipped. A &quot;fields&quot; request holds at most
256 clicks, and a &quot;table&quot; answer at most 1 MiB. Texts of a request that an error quotes are cut
to 64 characters.

A bad request is answered with {&quot;error&quot;: &quot;...&quot;} and the next line is read. Exit status: 0 at
the end of the input, 1 when requests cannot be read, answers cannot be written or memory runs
out, 2 for a bad command line.

The messages (the errors&apos; texts, the hint, the pipe&apos;s warnings and this help) are German or
English: as --lang says, else as the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set
(on Windows the display language), English for any other. The keys, the names of fields and
clicks and the numbers of the answers are the same in both.
</source>
        <translation>          Eine Berechnung von table, ports, edges, ignition, timearea oder pipe, die
          scheitert, antwortet {&quot;error&quot;: &quot;...&quot;, &quot;input&quot;: &quot;...&quot;}.

Kurbelwinkel laufen in Drehrichtung, nach OT; der Zündwinkel zählt vor OT, also ist die Spalte
mit Schränkung einer Tabellenzeile bei phi der Zündzeitpunkt für 360 - phi. Eine positive
Schränkung legt den unteren Totpunkt hinter 180°.

Eine Anfrage ohne &quot;decimal&quot; oder &quot;thousands&quot; nimmt dieses Trennzeichen aus den
Regionaleinstellungen (LC_NUMERIC; unter Windows das Regionalformat des Benutzers). Ein
Trennzeichen ist ein Zeichen, und keine Ziffer, kein &quot;+&quot;, &quot;-&quot;, kein ASCII-Buchstabe und kein
Steuerzeichen.

Grenzen: eine Zeile enthält höchstens 1 MiB (1048576 Bytes, ohne ihren Zeilenumbruch und ein CR
davor); eine längere bekommt einen Fehler und wird übersprungen. Eine &quot;fields&quot;-Anfrage enthält
höchstens 256 Klicks, eine &quot;table&quot;-Antwort höchstens 1 MiB. Texte einer Anfrage, die ein Fehler
zitiert, werden auf 64 Zeichen gekürzt.

Eine fehlerhafte Anfrage bekommt {&quot;error&quot;: &quot;...&quot;}, und die nächste Zeile wird gelesen.
Rückgabewert: 0 am Ende der Eingabe, 1, wenn Anfragen nicht gelesen, Antworten nicht geschrieben
werden können oder der Speicher ausgeht, 2 für eine fehlerhafte Befehlszeile.

Die Meldungen (die Texte der Fehler, der Hinweis, die Warnungen des Auspuffs und diese Hilfe)
sind deutsch oder englisch: wie --lang sagt, sonst wie die erste gesetzte von LANGUAGE, LC_ALL,
LC_MESSAGES und LANG (unter Windows die Anzeigesprache), englisch für jede andere. Die
Schlüssel, die Namen der Felder und Klicks und die Zahlen der Antworten sind in beiden gleich.
</translation>
    </message>
    <message>
        <source>  timearea  for any of &quot;exhaust&quot;, &quot;transfer&quot; and &quot;intake&quot;: &quot;ports&quot; windows (1 if left out) of
          &quot;width&quot; (the chord, mm) or &quot;developed_width&quot; (along the wall, mm), with &quot;radius&quot; at
          the timing edge&apos;s corners (mm, 0) and &quot;height&quot; (mm, none); each port kind&apos;s
          &quot;angle_area&quot; n·∫a dφ over its open span (mm²·°, &quot;%5.2f&quot;) and, with &quot;rpm&quot; (1/min), its
          &quot;sta&quot; AA/(6·rpm·V), V the displacement (ms·mm²/cm³, &quot;%5.3f&quot;); with the exhaust the
          &quot;blowdown&quot; up to the transfer opening. Reads ein_hub, ein_bohr, ein_pleuel,
          ein_schraenkung, kolbenstand, the ports&apos; ein_abstand_* and for the intake ein_kolben
            {&quot;timearea&quot;: {&quot;rpm&quot;: &quot;11500&quot;, &quot;exhaust&quot;: {&quot;width&quot;: &quot;27&quot;, &quot;radius&quot;: &quot;3&quot;}},
             &quot;fields&quot;: {...}, &quot;decimal&quot;: &quot;,&quot;}
            -&gt; {&quot;timearea&quot;: {&quot;exhaust&quot;: {&quot;angle_area&quot;: &quot;55110,89&quot;, &quot;sta&quot;: &quot;16,001&quot;},
                &quot;blowdown&quot;: {&quot;angle_area&quot;: &quot;3288,87&quot;, &quot;sta&quot;: &quot;0,955&quot;}}}
          A port kind may be a list of windows, each with the keys above and &quot;far_radius&quot;
          (the far edge&apos;s corners), &quot;bridge&quot; (its width, measured as the window&apos;s), &quot;name&quot;,
          &quot;edge&quot; (its timing edge, mm from the cylinder top as ein_abstand_*; the field&apos;s if
          left out) and &quot;position&quot; (° around the bore); the kind then answers its sum and
          &quot;windows&quot;, each with &quot;name&quot;, &quot;opens&quot;, &quot;closes&quot; (°KW after TDC), &quot;angle_area&quot; and
          &quot;sta&quot;. The blowdown runs to the first transfer window&apos;s opening. &quot;sta_target&quot; with
          any of &quot;exhaust&quot;, &quot;transfer&quot;, &quot;intake&quot;, &quot;blowdown&quot; (in &quot;sta_unit&quot;: &quot;ms·mm²/cm³&quot; or
          &quot;s/m&quot;) adds each one&apos;s &quot;target_rpm&quot;, the speed at which it is met
            {&quot;timearea&quot;: {&quot;rpm&quot;: &quot;11500&quot;, &quot;exhaust&quot;: [{&quot;name&quot;: &quot;main&quot;, &quot;width&quot;: &quot;38&quot;,
             &quot;bridge&quot;: &quot;4&quot;, &quot;edge&quot;: &quot;27&quot;}, {&quot;name&quot;: &quot;aux&quot;, &quot;ports&quot;: &quot;2&quot;, &quot;width&quot;: &quot;12&quot;,
             &quot;edge&quot;: &quot;29&quot;}]}, &quot;fields&quot;: {...}}
</source>
        <translation>  timearea  für beliebige von &quot;exhaust&quot;, &quot;transfer&quot; und &quot;intake&quot;: &quot;ports&quot; Fenster (1, wo
          weggelassen) mit &quot;width&quot; (die Sehne, mm) oder &quot;developed_width&quot; (entlang der Wand, mm),
          mit &quot;radius&quot; an den Ecken der Steuerkante (mm, 0) und &quot;height&quot; (mm, keine); für jede
          Kanalart der &quot;angle_area&quot; n·∫a dφ über ihre offene Spanne (mm²·°, &quot;%5.2f&quot;) und, mit
          &quot;rpm&quot; (1/min), ihr &quot;sta&quot; AA/(6·rpm·V), V der Hubraum (ms·mm²/cm³, &quot;%5.3f&quot;); mit dem
          Auslass der &quot;blowdown&quot; (Vorauslass) bis zum Öffnen der Überströmer. Liest ein_hub,
          ein_bohr, ein_pleuel, ein_schraenkung, kolbenstand, die ein_abstand_* der Kanäle und
          für den Einlass ein_kolben
            {&quot;timearea&quot;: {&quot;rpm&quot;: &quot;11500&quot;, &quot;exhaust&quot;: {&quot;width&quot;: &quot;27&quot;, &quot;radius&quot;: &quot;3&quot;}},
             &quot;fields&quot;: {...}, &quot;decimal&quot;: &quot;,&quot;}
            -&gt; {&quot;timearea&quot;: {&quot;exhaust&quot;: {&quot;angle_area&quot;: &quot;55110,89&quot;, &quot;sta&quot;: &quot;16,001&quot;},
                &quot;blowdown&quot;: {&quot;angle_area&quot;: &quot;3288,87&quot;, &quot;sta&quot;: &quot;0,955&quot;}}}
          Eine Kanalart kann eine Liste von Fenstern sein, jedes mit den Schlüsseln oben und
          &quot;far_radius&quot; (die Ecken der fernen Kante), &quot;bridge&quot; (seine Breite, gemessen wie die des
          Fensters), &quot;name&quot;, &quot;edge&quot; (seine Steuerkante, mm vom Zylinderkopf wie ein_abstand_*;
          die des Felds, wo weggelassen) und &quot;position&quot; (° um die Bohrung); die Kanalart gibt
          dann ihre Summe und &quot;windows&quot;, jedes mit &quot;name&quot;, &quot;opens&quot;, &quot;closes&quot; (°KW nach OT),
          &quot;angle_area&quot; und &quot;sta&quot;. Der Vorauslass reicht bis zum Öffnen des ersten
          Überströmfensters. &quot;sta_target&quot; mit beliebigen von &quot;exhaust&quot;, &quot;transfer&quot;, &quot;intake&quot;,
          &quot;blowdown&quot; (in &quot;sta_unit&quot;: &quot;ms·mm²/cm³&quot; oder &quot;s/m&quot;) gibt für jedes die &quot;target_rpm&quot;,
          die Drehzahl, bei der es erreicht wird
            {&quot;timearea&quot;: {&quot;rpm&quot;: &quot;11500&quot;, &quot;exhaust&quot;: [{&quot;name&quot;: &quot;main&quot;, &quot;width&quot;: &quot;38&quot;,
             &quot;bridge&quot;: &quot;4&quot;, &quot;edge&quot;: &quot;27&quot;}, {&quot;name&quot;: &quot;aux&quot;, &quot;ports&quot;: &quot;2&quot;, &quot;width&quot;: &quot;12&quot;,
             &quot;edge&quot;: &quot;29&quot;}]}, &quot;fields&quot;: {...}}
</translation>
    </message>
    <message>
        <source>  solve   the one unknown of a window, its &quot;edge&quot; (mm from the cylinder top, &quot;%5.3f&quot;) or
          its &quot;width&quot; (as it is given, chord or developed, &quot;%5.2f&quot;), at which its &quot;kind&quot;&apos;s STA
          (&quot;exhaust&quot;, &quot;transfer&quot;, &quot;intake&quot; or &quot;blowdown&quot;, all its windows summed) is
          &quot;target_sta&quot; (in &quot;sta_unit&quot;, &quot;ms·mm²/cm³&quot; or &quot;s/m&quot;) at &quot;rpm&quot;; &quot;window&quot; names it
          in its kind&apos;s list (the blowdown&apos;s: an exhaust window), the windows as timearea
          takes them. The answer is rounded to the digits written and meets the target to
          the digits it was typed with; its &quot;opens&quot; and &quot;closes&quot; (°KW after TDC) and &quot;sta&quot;
            {&quot;solve&quot;: {&quot;rpm&quot;: &quot;11500&quot;, &quot;kind&quot;: &quot;exhaust&quot;, &quot;window&quot;: &quot;main&quot;,
             &quot;target_sta&quot;: &quot;16,5&quot;, &quot;unknown&quot;: &quot;edge&quot;, &quot;exhaust&quot;: [{&quot;name&quot;: &quot;main&quot;, ...}]},
             &quot;fields&quot;: {...}, &quot;decimal&quot;: &quot;,&quot;}
            -&gt; {&quot;solve&quot;: {&quot;edge&quot;: &quot;27,025&quot;, &quot;opens&quot;: &quot;82,423&quot;, &quot;closes&quot;: &quot;277,577&quot;,
                &quot;width&quot;: &quot;38,00&quot;, &quot;sta&quot;: &quot;16,500&quot;}}
</source>
        <translation>  solve   die eine Unbekannte eines Fensters, seine &quot;edge&quot; (mm vom Zylinderkopf, &quot;%5.3f&quot;)
          oder seine &quot;width&quot; (wie gegeben, Sehne oder abgewickelt, &quot;%5.2f&quot;), bei der das STA
          seiner &quot;kind&quot; (&quot;exhaust&quot;, &quot;transfer&quot;, &quot;intake&quot; oder &quot;blowdown&quot;, alle ihre Fenster
          zusammen) bei &quot;rpm&quot; gleich &quot;target_sta&quot; ist (in &quot;sta_unit&quot;, &quot;ms·mm²/cm³&quot; oder &quot;s/m&quot;);
          &quot;window&quot; nennt es in der Liste seiner Kanalart (beim Vorauslass: ein Auslassfenster),
          die Fenster wie timearea sie nimmt. Die Antwort ist auf die geschriebenen Stellen
          gerundet und trifft das Ziel auf die Stellen, mit denen es getippt wurde; dazu ihre
          &quot;opens&quot; und &quot;closes&quot; (°KW nach OT) und &quot;sta&quot;
            {&quot;solve&quot;: {&quot;rpm&quot;: &quot;11500&quot;, &quot;kind&quot;: &quot;exhaust&quot;, &quot;window&quot;: &quot;main&quot;,
             &quot;target_sta&quot;: &quot;16,5&quot;, &quot;unknown&quot;: &quot;edge&quot;, &quot;exhaust&quot;: [{&quot;name&quot;: &quot;main&quot;, ...}]},
             &quot;fields&quot;: {...}, &quot;decimal&quot;: &quot;,&quot;}
            -&gt; {&quot;solve&quot;: {&quot;edge&quot;: &quot;27,025&quot;, &quot;opens&quot;: &quot;82,423&quot;, &quot;closes&quot;: &quot;277,577&quot;,
                &quot;width&quot;: &quot;38,00&quot;, &quot;sta&quot;: &quot;16,500&quot;}}
</translation>
    </message>
    <message>
        <source>  head    the cylinder head and crankcase at &quot;rpm&quot; (1/min) from &quot;chamber_volume&quot; (cm³, all
          above the crown at TDC), &quot;squish_clearance&quot; (mm, with the gasket) and the band&apos;s
          &quot;band_width&quot; (mm) or &quot;squish_ratio&quot;, &quot;band_angle&quot; (°, 0): &quot;geometric_cr&quot; and, with
          an exhaust, &quot;trapped_cr&quot; (&quot;%5.2f&quot;) and &quot;trapped_volume&quot; (cm³); &quot;msv&quot; (m/s) and
          &quot;msv_angle&quot; (° BTDC) with the &quot;squish_curve&quot; by the degree, &quot;squish_ratio&quot;;
          &quot;crankcase_cr&quot; from &quot;crankcase_volume&quot; (at TDC) or &quot;crankcase_volume_bdc&quot;; the
          &quot;carb_bore&quot; (mm) K·√(V·rpm), V in litres, K &quot;carb_constant&quot; (0,8), with its mean
          &quot;carb_speed&quot; (m/s). &quot;gasket_delta&quot; (mm) answers the figures again as &quot;what_if&quot;;
          &quot;trapped_cr_target&quot; or &quot;geometric_cr_target&quot; the chamber and &quot;turn_depth&quot; for it.
          The exhaust closes at its highest window: &quot;exhaust&quot; (and &quot;transfer&quot;) as timearea
          takes them, or the fields&apos; edges. Reads ein_hub, ein_bohr, ein_pleuel,
          ein_schraenkung, kolbenstand, ein_abstand_a, ein_abstand_u
            {&quot;head&quot;: {&quot;rpm&quot;: &quot;11500&quot;, &quot;chamber_volume&quot;: &quot;9,5&quot;, &quot;squish_clearance&quot;: &quot;1&quot;,
             &quot;band_width&quot;: &quot;8&quot;, &quot;gasket_delta&quot;: &quot;-0,1&quot;}, &quot;fields&quot;: {...}, &quot;decimal&quot;: &quot;,&quot;}
            -&gt; {&quot;head&quot;: {&quot;geometric_cr&quot;: &quot;14,14&quot;, &quot;trapped_cr&quot;: &quot; 7,63&quot;, &quot;msv&quot;: &quot;30,66&quot;, ...}}
</source>
        <translation>  head    Zylinderkopf und Kurbelgehäuse bei &quot;rpm&quot; (1/min) aus &quot;chamber_volume&quot; (cm³, alles über
          dem Kolbenboden in OT), &quot;squish_clearance&quot; (mm, mit Dichtung) und der Quetschkante
          &quot;band_width&quot; (mm) oder &quot;squish_ratio&quot;, &quot;band_angle&quot; (°, 0): &quot;geometric_cr&quot; und, mit
          Auslass, &quot;trapped_cr&quot; (&quot;%5.2f&quot;) und &quot;trapped_volume&quot; (cm³); &quot;msv&quot; (m/s) und
          &quot;msv_angle&quot; (° vor OT) mit der &quot;squish_curve&quot; je Grad, &quot;squish_ratio&quot;;
          &quot;crankcase_cr&quot; aus &quot;crankcase_volume&quot; (in OT) oder &quot;crankcase_volume_bdc&quot;; der
          &quot;carb_bore&quot; (mm) K·√(V·rpm), V in Litern, K &quot;carb_constant&quot; (0,8), mit seiner
          mittleren &quot;carb_speed&quot; (m/s). &quot;gasket_delta&quot; (mm) gibt die Werte erneut als
          &quot;what_if&quot;; &quot;trapped_cr_target&quot; oder &quot;geometric_cr_target&quot; den Brennraum und
          &quot;turn_depth&quot; dafür. Der Auslass schließt an seinem höchsten Fenster: &quot;exhaust&quot; (und
          &quot;transfer&quot;) wie bei timearea, oder die Kanten der Felder. Liest ein_hub, ein_bohr,
          ein_pleuel, ein_schraenkung, kolbenstand, ein_abstand_a, ein_abstand_u
            {&quot;head&quot;: {&quot;rpm&quot;: &quot;11500&quot;, &quot;chamber_volume&quot;: &quot;9,5&quot;, &quot;squish_clearance&quot;: &quot;1&quot;,
             &quot;band_width&quot;: &quot;8&quot;, &quot;gasket_delta&quot;: &quot;-0,1&quot;}, &quot;fields&quot;: {...}, &quot;decimal&quot;: &quot;,&quot;}
            -&gt; {&quot;head&quot;: {&quot;geometric_cr&quot;: &quot;14,14&quot;, &quot;trapped_cr&quot;: &quot; 7,63&quot;, &quot;msv&quot;: &quot;30,66&quot;, ...}}
</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>Usage: varnholt [--lang de|en] [--help | --version] [Qt&apos;s options, such as -style NAME]

Opens the Varnholt window, a calculator for the crank drive and the piston-controlled ports of
two-stroke engines: type the engine&apos;s measures and press a group&apos;s &quot;Berechnen&quot; (or Enter in one
of its fields) for the effective stroke, the displacement, the ignition points, the port edges&apos;
distances before TDC and the port timings. Results that no longer belong to the inputs are
drawn grey until they are computed again.

Numbers are read and written with the decimal and thousands separators of the regional settings
(LC_ALL, LC_NUMERIC, LANG; on Windows the user&apos;s regional format).

  --help        print this help and exit
  --version     print the version and exit
  --lang de|en  the window and these messages in German or English; without it the window
                keeps the language chosen in its menu (else the system&apos;s), and the messages
                follow LANGUAGE, LC_ALL, LC_MESSAGES or LANG (on Windows the display language)

F2 or the window&apos;s context menu opens the Steuerdiagramm (varnholt-diagramm) with this window&apos;s
engine, and F2 there hands it back. &quot;--handover NAME&quot; is how the Steuerdiagramm starts this
window with its engine: NAME is the engine file it wrote, which is read and removed.

Qt&apos;s own options (-platform NAME, -style NAME, -reverse and the others &quot;man varnholt&quot; names)
go to Qt; any other argument is refused. Exit status: 0 when the window is closed or the help
or version is printed, 1 when the help or version cannot be written whole, 2 for a bad command
line.

&quot;man varnholt&quot; tells the whole of it; varnholt-batch is the same calculator without a window.
</source>
        <translation>Aufruf: varnholt [--lang de|en] [--help | --version] [Optionen von Qt, etwa -style NAME]

Öffnet das Varnholt-Fenster, einen Rechner für den Kurbeltrieb und die kolbengesteuerten Kanäle
von Zweitaktmotoren: die Maße des Motors eingeben und das &quot;Berechnen&quot; einer Gruppe drücken (oder
Enter in einem ihrer Felder) für den effektiven Hub, den Hubraum, die Zündzeitpunkte, die
Abstände der Kanalkanten vor OT und die Steuerzeiten. Ergebnisse, die nicht mehr zu den
Eingaben gehören, sind grau, bis sie neu berechnet werden.

Zahlen werden mit dem Dezimal- und dem Tausendertrennzeichen der Regionaleinstellungen gelesen
und geschrieben (LC_ALL, LC_NUMERIC, LANG; unter Windows das Regionalformat des Benutzers).

  --help        diese Hilfe ausgeben und beenden
  --version     die Version ausgeben und beenden
  --lang de|en  das Fenster und diese Meldungen deutsch oder englisch; ohne die Option behält
                das Fenster die Sprache, die in seinem Menü gewählt ist (sonst die des Systems),
                und die Meldungen folgen LANGUAGE, LC_ALL, LC_MESSAGES oder LANG (unter Windows
                der Anzeigesprache)

F2 oder das Kontextmenü des Fensters öffnet das Steuerdiagramm (varnholt-diagramm) mit dem Motor
dieses Fensters, und F2 dort gibt ihn zurück. &quot;--handover NAME&quot; ist, wie das Steuerdiagramm
dieses Fenster mit seinem Motor startet: NAME ist die Motordatei, die es schrieb; sie wird
gelesen und entfernt.

Die Optionen von Qt (-platform NAME, -style NAME, -reverse und die anderen, die &quot;man varnholt&quot;
nennt) gehen an Qt; jedes andere Argument wird abgewiesen. Rückgabewert: 0, wenn das Fenster
geschlossen oder die Hilfe oder Version ausgegeben ist, 1, wenn die Hilfe oder Version nicht
ganz geschrieben werden kann, 2 für eine fehlerhafte Befehlszeile.

&quot;man varnholt&quot; sagt alles; varnholt-batch ist derselbe Rechner ohne Fenster.
</translation>
    </message>
    <message>
        <source>no file or other argument is taken, not &apos;%1&apos;</source>
        <translation>nimmt keine Datei und kein anderes Argument, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--handover given twice</source>
        <translation>--handover zweimal angegeben</translation>
    </message>
    <message>
        <source>--handover needs a file name</source>
        <translation>--handover braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--handover needs a file name, not the option %1</source>
        <translation>--handover braucht einen Dateinamen, nicht die Option %1</translation>
    </message>
    <message>
        <source>--lang given twice</source>
        <translation>--lang zweimal angegeben</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 stands alone</source>
        <translation>%1 steht allein</translation>
    </message>
    <message>
        <source>--lang takes de or en, not &apos;%1&apos;</source>
        <translation>--lang nimmt de oder en, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Mehr mit &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>cannot write to standard output</source>
        <translation>kann nicht in die Standardausgabe schreiben</translation>
    </message>
</context>
<context>
    <name>Diagramm-Befehlszeile</name>
    <message>
        <source>--wheel: the diameter is a number from 100 to 300 (mm), not &apos;%1&apos;</source>
        <translation>--wheel: der Durchmesser ist eine Zahl von 100 bis 300 (mm), nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--wheel-hole: the hole&apos;s diameter is a number from 0 to 30 % of the wheel&apos;s (mm), not &apos;%1&apos;</source>
        <translation>--wheel-hole: der Durchmesser des Lochs ist eine Zahl von 0 bis 30 % des Durchmessers der Scheibe (mm), nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--table: the step is %1, 1, 2 or 5, not &apos;%2&apos;</source>
        <translation>--table: die Schrittweite ist %1, 1, 2 oder 5, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>a diameter and a file</source>
        <translation>einen Durchmesser und eine Datei</translation>
    </message>
    <message>
        <source>a step and a file</source>
        <translation>eine Schrittweite und eine Datei</translation>
    </message>
    <message>
        <source>one engine file at most, not &apos;%1&apos; and &apos;%2&apos;</source>
        <translation>höchstens eine Motordatei, nicht &apos;%1&apos; und &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--lang given twice</source>
        <translation>--lang zweimal angegeben</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>%1 needs %2, not the option %3</source>
        <translation>%1 braucht %2, nicht die Option %3</translation>
    </message>
    <message>
        <source>%1 given twice</source>
        <translation>%1 zweimal angegeben</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>eine Datei</translation>
    </message>
    <message>
        <source>a list</source>
        <translation>eine Liste</translation>
    </message>
    <message>
        <source>a diameter</source>
        <translation>einen Durchmesser</translation>
    </message>
    <message>
        <source>a file name</source>
        <translation>einen Dateinamen</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 stands alone</source>
        <translation>%1 steht allein</translation>
    </message>
    <message>
        <source>%1 needs --wheel</source>
        <translation>%1 braucht --wheel</translation>
    </message>
    <message>
        <source>--handover opens the window with the handed-over engine alone</source>
        <translation>--handover öffnet das Fenster allein mit dem übergebenen Motor</translation>
    </message>
    <message>
        <source>the exports need an engine file</source>
        <translation>die Exporte brauchen eine Motordatei</translation>
    </message>
    <message>
        <source>the engine file&apos;s name</source>
        <translation>der Name der Motordatei</translation>
    </message>
    <message>
        <source>%1: the file name</source>
        <translation>%1: der Dateiname</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is the engine file</source>
        <translation>%1: &apos;%2&apos; ist die Motordatei</translation>
    </message>
    <message>
        <source>%1 and %2 write the same file &apos;%3&apos;</source>
        <translation>%1 und %2 schreiben dieselbe Datei &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not valid UTF-8</source>
        <translation>%1 &apos;%2&apos; ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not valid UTF-16</source>
        <translation>%1 &apos;%2&apos; ist kein gültiges UTF-16</translation>
    </message>
    <message>
        <source>Usage: varnholt-diagramm [--lang de|en] [ENGINE.json]
       varnholt-diagramm ENGINE.json [--sheet FILE.pdf] [--wheel DIAMETER FILE.pdf
                         [--wheel-options LIST] [--wheel-hole DIAMETER]]
                         [--circle FILE.svg] [--table STEP FILE.csv]
                         [--pipe-patterns FILE.pdf] [--pipe-dxf FILE.dxf]
                         [--pipe-table FILE.csv] [--port-map FILE.pdf]
                         [--port-map-svg FILE.svg] [--port-map-dxf FILE.dxf]
       varnholt-diagramm --handover NAME
       varnholt-diagramm --help | --version

Without an export option, opens the Steuerdiagramm window, with ENGINE.json when given (else
the engine last opened or saved, or the S51 preset). With any export option, writes those
files from the engine file and opens no window:

  --sheet FILE.pdf          the A4 sheet: inputs, figures, timing circle, piston travel and
                            degree table (by the STEP of --table where given, else by 1)
  --wheel DIAMETER FILE.pdf a degree wheel at true scale, DIAMETER in mm (100 to 300),
                            numbered 0 to 360 in the direction of rotation, on the
                            smallest of A4, A3 and A2 that holds it
  --wheel-options LIST      the wheel&apos;s options, LIST of these words, comma-separated:
                              both-ways  numbered 0 to 180 each way of TDC, v. OT / n. OT
                              arrow      an arrow for the direction of rotation
                              mirrored   counter-clockwise, for a wheel read from the other
                                         side of the crank (the texts stay readable)
                              events     the port events as short ticks on the rim
                              a4-parts   on A4, a larger wheel in parts with alignment marks
  --wheel-hole DIAMETER     a centre hole of DIAMETER mm, drawn as a cut line (0: none; at
                            most 30 % of the wheel&apos;s diameter)
  --circle FILE.svg         the timing circle (where built with Qt SVG)
  --table STEP FILE.csv     the degree table, STEP 0.5, 1, 2 or 5 degrees (written with the
                            regional decimal separator: 0,5 under German settings)
  --pipe-patterns FILE.pdf  the expansion chamber&apos;s flat patterns at true scale on A4, a
                            larger part in tiles with alignment marks, a 100 mm check bar
                            (4 in where the lengths are in inches) on every page
  --pipe-dxf FILE.dxf       the same patterns as DXF for a cutter, in millimetres, one
                            closed outline a part on its section&apos;s layer
  --pipe-table FILE.csv     the pipe&apos;s sections and patterns as CSV
  --port-map FILE.pdf       the port map, the liner unrolled with every window, at true
                            scale on A4 landscape, a larger map in tiles with alignment
                            marks, a check bar across and one down on every page
  --port-map-svg FILE.svg   the port map scaled (where built with Qt SVG)
  --port-map-dxf FILE.dxf   the port map as DXF R12 in millimetres for marking the liner:
                            the windows&apos; outlines on the layer CUT, marks on MARK, texts on
                            TEXT
The port map needs the bore, the crank drive and at least one window.
The pipe is the engine file&apos;s (&quot;pipe.class&quot; and the other &quot;pipe.&quot; keys, &quot;rpm&quot; the speed);
its lengths count from the piston face at the exhaust port (L_t), and from the flange.
The exports write their lengths in the engine file&apos;s unit, millimetres or inches (&quot;unit&quot;: &quot;in&quot;
in the file); --wheel and --wheel-hole take millimetres.

--handover NAME opens the window with the engine the main window (varnholt) handed over in the
file NAME of the user&apos;s runtime folder, and removes that file: F2 in the main window does this,
and F2 here (&quot;An Hauptfenster übergeben&quot;) hands the engine back.

The exports are all written or none: each goes to a temporary file first, and they replace
their files only when every one of them is whole. An option takes the arguments after it as
they are (--sheet -x.pdf writes &quot;-x.pdf&quot;), but never one beginning with &quot;--&quot;; after &quot;--&quot; an
argument is the engine file. Numbers on the command line and in the exports use the decimal
separator of the regional settings. Exit status: 0 on success, 1 when a file cannot be read or
written or a calculation fails (no export is then written), 2 for a bad command line.

--lang de|en, with any of these, writes the window, the exports and these messages in German or
English. Without it the window keeps the language chosen in its menu (else the system&apos;s), and
the exports and messages follow LANGUAGE, LC_ALL, LC_MESSAGES or LANG (on Windows the display
language).
</source>
        <translation>Aufruf: varnholt-diagramm [--lang de|en] [MOTOR.json]
        varnholt-diagramm MOTOR.json [--sheet DATEI.pdf] [--wheel DURCHMESSER DATEI.pdf
                          [--wheel-options LISTE] [--wheel-hole DURCHMESSER]]
                          [--circle DATEI.svg] [--table SCHRITT DATEI.csv]
                          [--pipe-patterns DATEI.pdf] [--pipe-dxf DATEI.dxf]
                          [--pipe-table DATEI.csv] [--port-map DATEI.pdf]
                          [--port-map-svg DATEI.svg] [--port-map-dxf DATEI.dxf]
        varnholt-diagramm --handover NAME
        varnholt-diagramm --help | --version

Ohne eine Exportoption öffnet es das Fenster Steuerdiagramm, mit MOTOR.json, wo angegeben (sonst
mit dem zuletzt geöffneten oder gespeicherten Motor oder der Voreinstellung S51). Mit einer
Exportoption schreibt es diese Dateien aus der Motordatei und öffnet kein Fenster:

  --sheet DATEI.pdf          das A4-Blatt: Eingaben, Kennwerte, Steuerkreis, Kolbenweg und
                             Gradtabelle (in der SCHRITT-Weite von --table, wo angegeben, sonst 1)
  --wheel DURCHMESSER DATEI.pdf
                             eine Gradscheibe in wahrer Größe, DURCHMESSER in mm (100 bis 300),
                             von 0 bis 360 in Drehrichtung beziffert, auf dem kleinsten von A4,
                             A3 und A2, das sie fasst
  --wheel-options LISTE      die Optionen der Scheibe, LISTE aus diesen Wörtern, durch Kommas
                             getrennt:
                               both-ways  von 0 bis 180 beiderseits von OT beziffert, v. OT / n. OT
                               arrow      ein Pfeil für die Drehrichtung
                               mirrored   gegen den Uhrzeigersinn, für eine Scheibe, die von der
                                          anderen Seite der Kurbel gelesen wird (die Texte
                                          bleiben lesbar)
                               events     die Steuerzeiten als kurze Striche am Rand
                               a4-parts   auf A4, eine größere Scheibe in Teilen mit Passmarken
  --wheel-hole DURCHMESSER   ein Mittelloch von DURCHMESSER mm, als Schnittlinie gezeichnet
                             (0: keines; höchstens 30 % des Durchmessers der Scheibe)
  --circle DATEI.svg         der Steuerkreis (wo mit Qt SVG gebaut)
  --table SCHRITT DATEI.csv  die Gradtabelle, SCHRITT 0.5, 1, 2 oder 5 Grad (mit dem
                             Dezimaltrennzeichen der Region geschrieben: 0,5 unter deutschen
                             Einstellungen)
  --pipe-patterns DATEI.pdf  die Schnittmuster des Resonanzauspuffs in wahrer Größe auf A4, ein
                             größeres Teil in Kacheln mit Passmarken, ein Prüfbalken von 100 mm
                             (4 in, wo die Längen in Zoll sind) auf jeder Seite
  --pipe-dxf DATEI.dxf       dieselben Muster als DXF für einen Schneider, in Millimetern, eine
                             geschlossene Kontur je Teil auf der Ebene seines Abschnitts
  --pipe-table DATEI.csv     die Abschnitte und Muster des Auspuffs als CSV
  --port-map DATEI.pdf       die Kanalkarte, die abgewickelte Laufbuchse mit jedem Fenster, in
                             wahrer Größe auf A4 quer, eine größere Karte in Kacheln mit
                             Passmarken, ein Prüfbalken quer und einer hoch auf jeder Seite
  --port-map-svg DATEI.svg   die Kanalkarte skaliert (wo mit Qt SVG gebaut)
  --port-map-dxf DATEI.dxf   die Kanalkarte als DXF R12 in Millimetern zum Anreißen der
                             Laufbuchse: die Umrisse der Fenster auf der Ebene CUT, Marken auf
                             MARK, Texte auf TEXT
Die Kanalkarte braucht die Bohrung, den Kurbeltrieb und mindestens ein Fenster.
Der Auspuff ist der der Motordatei (&quot;pipe.class&quot; und die anderen &quot;pipe.&quot;-Schlüssel, &quot;rpm&quot; die
Drehzahl); seine Längen zählen ab der Kolbenfläche am Auslass (L_t) und ab dem Flansch.
Die Exporte schreiben ihre Längen in der Einheit der Motordatei, Millimeter oder Zoll
(&quot;unit&quot;: &quot;in&quot; in der Datei); --wheel und --wheel-hole nehmen Millimeter.

--handover NAME öffnet das Fenster mit dem Motor, den das Hauptfenster (varnholt) in der Datei
NAME im Laufzeitordner des Benutzers übergab, und entfernt diese Datei: F2 im Hauptfenster tut
das, und F2 hier (&quot;An Hauptfenster übergeben&quot;) gibt den Motor zurück.

Die Exporte werden alle geschrieben oder keiner: jeder geht erst in eine temporäre Datei, und sie
ersetzen ihre Dateien erst, wenn jeder von ihnen ganz ist. Eine Option nimmt die Argumente nach
ihr, wie sie sind (--sheet -x.pdf schreibt &quot;-x.pdf&quot;), aber nie eines, das mit &quot;--&quot; beginnt; nach
&quot;--&quot; ist ein Argument die Motordatei. Zahlen auf der Befehlszeile und in den Exporten verwenden
das Dezimaltrennzeichen der Regionaleinstellungen. Rückgabewert: 0 bei Erfolg, 1, wenn eine Datei
nicht gelesen oder geschrieben werden kann oder eine Berechnung scheitert (dann wird kein Export
geschrieben), 2 für eine fehlerhafte Befehlszeile.

--lang de|en, mit jeder dieser Formen, schreibt das Fenster, die Exporte und diese Meldungen
deutsch oder englisch. Ohne die Option behält das Fenster die Sprache, die in seinem Menü gewählt
ist (sonst die des Systems), und die Exporte und Meldungen folgen LANGUAGE, LC_ALL, LC_MESSAGES
oder LANG (unter Windows der Anzeigesprache).
</translation>
    </message>
</context>
<context>
    <name>Felder</name>
    <message>
        <source>stroke H</source>
        <translation>Hub H</translation>
    </message>
    <message>
        <source>bore B</source>
        <translation>Bohrung B</translation>
    </message>
    <message>
        <source>connecting-rod length L, centre to centre</source>
        <translation>Pleuellänge L, Mitte bis Mitte</translation>
    </message>
    <message>
        <source>piston length K, crown edge to the skirt&apos;s lower edge</source>
        <translation>Kolbenlänge K, Kante des Bodens bis zur Unterkante des Hemds</translation>
    </message>
    <message>
        <source>offset e of the cylinder axis from the crankshaft centre</source>
        <translation>Schränkung e der Zylinderachse gegen die Mitte der Kurbelwelle</translation>
    </message>
    <message>
        <source>ignition angle z before TDC</source>
        <translation>Zündwinkel z vor OT</translation>
    </message>
    <message>
        <source>displacement, from the effective stroke</source>
        <translation>Hubraum, aus dem effektiven Hub</translation>
    </message>
    <message>
        <source>effective stroke: the piston&apos;s travel from TDC to BDC</source>
        <translation>effektiver Hub: der Weg des Kolbens von OT bis UT</translation>
    </message>
    <message>
        <source>ignition point: the piston&apos;s distance before TDC at angle z, without offset</source>
        <translation>Zündzeitpunkt: der Abstand des Kolbens vor OT beim Winkel z, ohne Schränkung</translation>
    </message>
    <message>
        <source>ignition point: the piston&apos;s distance before TDC at angle z, with offset</source>
        <translation>Zündzeitpunkt: der Abstand des Kolbens vor OT beim Winkel z, mit Schränkung</translation>
    </message>
    <message>
        <source>piston over-stand k at TDC: crown above the cylinder&apos;s top face +, below -</source>
        <translation>Kolbenstand k in OT: Boden über der Oberkante des Zylinders +, darunter -</translation>
    </message>
    <message>
        <source>exhaust port timing</source>
        <translation>Steuerzeit des Auslasses</translation>
    </message>
    <message>
        <source>transfer port timing</source>
        <translation>Steuerzeit der Überströmer</translation>
    </message>
    <message>
        <source>intake port timing</source>
        <translation>Steuerzeit des Einlasses</translation>
    </message>
    <message>
        <source>exhaust port&apos;s upper edge before TDC, without offset</source>
        <translation>Oberkante des Auslasses vor OT, ohne Schränkung</translation>
    </message>
    <message>
        <source>transfer port&apos;s upper edge before TDC, without offset</source>
        <translation>Oberkante der Überströmer vor OT, ohne Schränkung</translation>
    </message>
    <message>
        <source>intake port&apos;s lower edge before TDC, without offset</source>
        <translation>Unterkante des Einlasses vor OT, ohne Schränkung</translation>
    </message>
    <message>
        <source>exhaust port&apos;s upper edge before TDC, with offset</source>
        <translation>Oberkante des Auslasses vor OT, mit Schränkung</translation>
    </message>
    <message>
        <source>transfer port&apos;s upper edge before TDC, with offset</source>
        <translation>Oberkante der Überströmer vor OT, mit Schränkung</translation>
    </message>
    <message>
        <source>intake port&apos;s lower edge before TDC, with offset</source>
        <translation>Unterkante des Einlasses vor OT, mit Schränkung</translation>
    </message>
    <message>
        <source>exhaust port&apos;s upper edge before TDC</source>
        <translation>Oberkante des Auslasses vor OT</translation>
    </message>
    <message>
        <source>transfer port&apos;s upper edge before TDC</source>
        <translation>Oberkante der Überströmer vor OT</translation>
    </message>
    <message>
        <source>intake port&apos;s lower edge before TDC</source>
        <translation>Unterkante des Einlasses vor OT</translation>
    </message>
    <message>
        <source>exhaust port timing from ein_abstand_a, without offset</source>
        <translation>Steuerzeit des Auslasses aus ein_abstand_a, ohne Schränkung</translation>
    </message>
    <message>
        <source>transfer port timing from ein_abstand_u, without offset</source>
        <translation>Steuerzeit der Überströmer aus ein_abstand_u, ohne Schränkung</translation>
    </message>
    <message>
        <source>intake port timing from ein_abstand_e, without offset</source>
        <translation>Steuerzeit des Einlasses aus ein_abstand_e, ohne Schränkung</translation>
    </message>
    <message>
        <source>&quot;Hinweise&quot;, or the message of the last calculation that failed</source>
        <translation>&quot;Hinweise&quot;, oder die Meldung der letzten Berechnung, die scheiterte</translation>
    </message>
</context>
<context>
    <name>Gradscheibe</name>
    <message>
        <source>--wheel-options: &apos;%1&apos; is none of both-ways, arrow, mirrored, events, a4-parts</source>
        <translation>--wheel-options: „%1“ ist keines von both-ways, arrow, mirrored, events, a4-parts</translation>
    </message>
</context>
<context>
    <name>Klicks</name>
    <message>
        <source>base calculation: effective stroke, displacement and the ignition points</source>
        <translation>Grundberechnung: effektiver Hub, Hubraum und die Zündzeitpunkte</translation>
    </message>
    <message>
        <source>preset: the S50&apos;s stroke, bore, rod, piston, offset and ignition angle</source>
        <translation>Voreinstellung: Hub, Bohrung, Pleuel, Kolben, Schränkung und Zündwinkel der S50</translation>
    </message>
    <message>
        <source>preset: the S51&apos;s stroke, bore, rod, piston, offset and ignition angle</source>
        <translation>Voreinstellung: Hub, Bohrung, Pleuel, Kolben, Schränkung und Zündwinkel der S51</translation>
    </message>
    <message>
        <source>port timings to the port edges&apos; distances before TDC, without and with offset</source>
        <translation>Steuerzeiten zu den Abständen der Kanalkanten vor OT, ohne und mit Schränkung</translation>
    </message>
    <message>
        <source>example timings 175, 120, 150; empties the distances without offset</source>
        <translation>Beispielsteuerzeiten 175, 120, 150; leert die Abstände ohne Schränkung</translation>
    </message>
    <message>
        <source>example distances 26, 35, 69; empties the timings computed from them</source>
        <translation>Beispielabstände 26, 35, 69; leert die daraus berechneten Steuerzeiten</translation>
    </message>
    <message>
        <source>the port edges&apos; distances before TDC to port timings, without offset</source>
        <translation>die Abstände der Kanalkanten vor OT zu Steuerzeiten, ohne Schränkung</translation>
    </message>
    <message>
        <source>reset: empties every field but kolbenstand and hinweis</source>
        <translation>Zurücksetzen: leert jedes Feld außer kolbenstand und hinweis</translation>
    </message>
    <message>
        <source>preset: the 601&apos;s stroke, bore, rod, piston, offset and ignition angle</source>
        <translation>Voreinstellung: Hub, Bohrung, Pleuel, Kolben, Schränkung und Zündwinkel des 601</translation>
    </message>
    <message>
        <source>preset: the NS1&apos;s stroke, bore, rod, piston, offset and ignition angle</source>
        <translation>Voreinstellung: Hub, Bohrung, Pleuel, Kolben, Schränkung und Zündwinkel der NS1</translation>
    </message>
</context>
<context>
    <name>Laengeneinheit</name>
    <message>
        <source>Only a &quot;table&quot;, &quot;ports&quot;, &quot;edges&quot;, &quot;ignition&quot;, &quot;timearea&quot; or &quot;pipe&quot; request takes a &quot;unit&quot;.</source>
        <translation>Nur eine Anfrage &quot;table&quot;, &quot;ports&quot;, &quot;edges&quot;, &quot;ignition&quot;, &quot;timearea&quot; oder &quot;pipe&quot; nimmt eine &quot;unit&quot;.</translation>
    </message>
    <message>
        <source>The value of &quot;unit&quot; must be &quot;mm&quot; or &quot;in&quot;, not %1.</source>
        <translation>Der Wert von &quot;unit&quot; muss &quot;mm&quot; oder &quot;in&quot; sein, nicht %1.</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Copyright (C) 2026 the Varnholt developers
License GPL-3.0-or-later: GNU GPL version 3 or later.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 die Entwickler von Varnholt
Lizenz GPL-3.0-or-later: GNU GPL Version 3 oder später.
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.
</translation>
    </message>
</context>
</TS>
