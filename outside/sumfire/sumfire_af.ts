<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>sumfire::SumfireWindow</name>
    <message>
        <source>Fire the rocket with the answer!</source>
        <translation>Vuur die vuurpyl met die antwoord!</translation>
    </message>
</context>
</TS>
