<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>tilematch::GameWindow</name>
    <message>
        <source>Keys: the arrows choose a tile, Return picks it up and swaps it with the tile chosen next, Escape puts it back.</source>
        <translation>Sleutels: die pyltjies kies &apos;n teël, Enter tel dit op en ruil dit om met die teël wat jy volgende kies, Escape sit dit terug.</translation>
    </message>
    <message>
        <source>%1: top %2, left %3, right %4, bottom %5</source>
        <translation>%1: bo %2, links %3, regs %4, onder %5</translation>
    </message>
    <message>
        <source>%1; the tile of %2 picked up</source>
        <translation>%1; die teël van %2 opgetel</translation>
    </message>
    <message>
        <source>Drag a tile onto another tile to swap them.</source>
        <translation>Sleep &apos;n teël na &apos;n ander teël om hulle te laat omruil.</translation>
    </message>
    <message>
        <source>Where two tiles touch, their numbers must be the same. Put all nine tiles in their places before the score runs out!</source>
        <translation>Waar twee teëls aan mekaar raak, moet hulle getalle dieselfde wees. Sit al nege teëls op hulle plekke voordat die punte opraak!</translation>
    </message>
    <message>
        <source>Easy: the numbers 1 to 9. Medium: 1 to 6. Hard: 1 to 4, and fewer numbers make it harder.</source>
        <translation>Maklik: die getalle 1 tot 9. Matig: 1 tot 6. Moeilik: 1 tot 4, en minder getalle maak dit moeiliker.</translation>
    </message>
    <message>
        <source>Choose New game to begin.</source>
        <translation>Kies Nuwe spel om te begin.</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Teëls</translation>
    </message>
    <message>
        <source>Tilematch Solution:</source>
        <translation>Tilematch Oplossing:</translation>
    </message>
    <message>
        <source>How to play Tilematch</source>
        <translation>Hoe om Tilematch te speel</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Oplossing</translation>
    </message>
    <message>
        <source>Show the solution</source>
        <translation>Vertoon die oplossing</translation>
    </message>
    <message>
        <source>Your final attempt:</source>
        <translation>Jou finale poging:</translation>
    </message>
</context>
</TS>
