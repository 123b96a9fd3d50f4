<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>mousetrail::MousetrailWindow</name>
    <message>
        <source>Mouse Trail</source>
        <translation>Muis-Roete</translation>
    </message>
    <message>
        <source>Multiples of %1: step on %2, %3, %4 … to the cheese</source>
        <translation>Veelvoude van %1: trap op %2, %3, %4 … tot by die kaas</translation>
    </message>
    <message>
        <source>Mouse hole</source>
        <translation>Muisgat</translation>
    </message>
    <message>
        <source>Cheese</source>
        <translation>Kaas</translation>
    </message>
    <message>
        <source>The next one is %1 × %2 = %3.</source>
        <translation>Die volgende een is %1 × %2 = %3.</translation>
    </message>
    <message>
        <source>Yum! The mouse found the cheese.</source>
        <translation>Lekker! Die muis het die kaas gekry.</translation>
    </message>
</context>
</TS>
