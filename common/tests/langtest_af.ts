<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>LanguageTest</name>
    <message>
        <source>Good morning</source>
        <translation>Goeie môre</translation>
    </message>
    <message>
        <source>Please Log-in to identify yourself...</source>
        <translation>Teken in om jouself te identifiseer...</translation>
    </message>
</context>
</TS>
