<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>discstack::GameWindow</name>
    <message>
        <source>Show me</source>
        <translation>Wys my</translation>
    </message>
    <message>
        <source>&lt;&lt; Press P or F12 to pause the game &gt;&gt;</source>
        <translation>&lt;&lt; Druk P of F12 om die spel te onderbreek &gt;&gt;</translation>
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
    <message>
        <source>peg %1: 1 disc</source>
        <translation>pen %1: 1 skyf</translation>
    </message>
    <message>
        <source>peg %1: %2 discs</source>
        <translation>pen %1: %2 skywe</translation>
    </message>
    <message>
        <source>; the top disc of peg %1 picked up</source>
        <translation>; die boonste skyf van pen %1 opgetel</translation>
    </message>
    <message>
        <source>Keys: 1, 2, 3 or the arrows and Return lift a disc and put it down.</source>
        <translation>Sleutels: 1, 2, 3 of die pyltjies en Return lig &apos;n skyf op en sit dit neer.</translation>
    </message>
</context>
</TS>
