<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>skyfloat::SkyfloatWindow</name>
    <message>
        <source>Sky Float</source>
        <translation>Lugsweef</translation>
    </message>
    <message>
        <source>Pop the balloon with the answer!</source>
        <translation>Prik die ballon met die antwoord!</translation>
    </message>
</context>
</TS>
