<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>TForm1</name>
    <message>
        <source>New game</source>
        <translation>Nuwe spel</translation>
    </message>
    <message>
        <source>Top ten</source>
        <translation>Top tien</translation>
    </message>
    <message>
        <source>Show me</source>
        <translation>Wys my</translation>
    </message>
    <message>
        <source>&lt;&lt; Press F12 to pause the game &gt;&gt;</source>
        <translation>&lt;&lt; Druk F12 om die spel te onderbreek &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; HOW TO PLAY &gt;&gt;</source>
        <translation>&lt;&lt; HOE OM TE SPEEL &gt;&gt;</translation>
    </message>
    <message>
        <source>Pegs</source>
        <translation>Penne</translation>
    </message>
    <message>
        <source>No. of moves: %1 (%2)</source>
        <translation>Aantal skuiwe: %1 (%2)</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punte: %1</translation>
    </message>
</context>
</TS>
