<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>orequest::OrequestWindow</name>
    <message>
        <source>Ore-Quest</source>
        <translation>Erts-Soek</translation>
    </message>
    <message>
        <source>Pick the nugget with the answer!</source>
        <translation>Kies die goudklont met die antwoord!</translation>
    </message>
</context>
</TS>
