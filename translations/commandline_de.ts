<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Laengeneinheit</name>
    <message>
        <source>Only a &quot;table&quot;, &quot;ports&quot;, &quot;edges&quot;, &quot;ignition&quot;, &quot;timearea&quot; or &quot;pipe&quot; request takes a &quot;unit&quot;.</source>
        <translation>Nur eine Anfrage „table“, „ports“, „edges“, „ignition“, „timearea“ oder „pipe“ nimmt eine „unit“.</translation>
    </message>
    <message>
        <source>The value of &quot;unit&quot; must be &quot;mm&quot; or &quot;in&quot;, not %1.</source>
        <translation>Der Wert von „unit“ muss „mm“ oder „in“ sein, nicht %1.</translation>
    </message>
</context>
</TS>
