<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>tanglebox::TangleboxWindow</name>
    <message>
        <source>Tangle-Box</source>
        <translation>Warboks</translation>
    </message>
    <message>
        <source>Box %1 of %2</source>
        <translation>Boks %1 van %2</translation>
    </message>
    <message>
        <source>Tie each question to its answer!</source>
        <translation>Bind elke vraag aan sy antwoord!</translation>
    </message>
    <message>
        <source>Here are the answers.</source>
        <translation>Hier is die antwoorde.</translation>
    </message>
</context>
</TS>
