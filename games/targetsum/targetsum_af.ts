<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>targetsum::GameWindow</name>
    <message>
        <source>Number grid</source>
        <translation>Getalrooster</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punte</translation>
    </message>
    <message>
        <source>How to play Target Sum</source>
        <translation>Hoe om Teikensom te speel</translation>
    </message>
    <message>
        <source>Back to the game</source>
        <translation>Terug na die spel</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Oplossing</translation>
    </message>
    <message>
        <source>Give up and see the solution</source>
        <translation>Gee op en sien die oplossing</translation>
    </message>
    <message>
        <source>My attempt</source>
        <translation>My poging</translation>
    </message>
    <message>
        <source>Back to your final attempt</source>
        <translation>Terug na jou finale poging</translation>
    </message>
    <message>
        <source>Making a new puzzle...</source>
        <translation>Maak &apos;n nuwe raaisel...</translation>
    </message>
    <message>
        <source>Every row and every column is a sum. Its answer, the target, stands at its end.</source>
        <translation>Elke ry en elke kolom is &apos;n som. Sy antwoord, die teiken, staan aan sy einde.</translation>
    </message>
    <message>
        <source>Click a flashing box or go to it with the arrow keys and type a number; in a flashing circle type + - x or /.</source>
        <translation>Klik op &apos;n flikkerende blokkie of gaan soontoe met die pyltjies en tik &apos;n getal; in &apos;n flikkerende sirkel tik + - x of /.</translation>
    </message>
    <message>
        <source>Space or Backspace empties the box or circle again.</source>
        <translation>Spasie of Backspace maak die blokkie of sirkel weer leeg.</translation>
    </message>
    <message>
        <source>A target turns green with a tick when its sum is right. Make them all green before your points run out!</source>
        <translation>&apos;n Teiken word groen met &apos;n regmerkie as sy som reg is. Maak hulle almal groen voordat jou punte opraak!</translation>
    </message>
    <message>
        <source>Easy: numbers are missing. Medium: numbers and signs. Hard: only signs.</source>
        <translation>Maklik: getalle ontbreek. Matig: getalle en tekens. Moeilik: net tekens.</translation>
    </message>
    <message>
        <source>Solution for this puzzle:</source>
        <translation>Oplossing vir hierdie raaisel:</translation>
    </message>
    <message>
        <source>Your final attempt: </source>
        <translation>Jou finale poging: </translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>times</source>
        <translation>maal</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>gedeel deur</translation>
    </message>
    <message>
        <source>row %1, sign %2: %3</source>
        <translation>ry %1, teken %2: %3</translation>
    </message>
    <message>
        <source>column %1, sign %2: %3</source>
        <translation>kolom %1, teken %2: %3</translation>
    </message>
    <message>
        <source>total: %1</source>
        <translation>totaal: %1</translation>
    </message>
    <message>
        <source>row %1, target %2: %3</source>
        <translation>ry %1, teiken %2: %3</translation>
    </message>
    <message>
        <source>column %1, target %2: %3</source>
        <translation>kolom %1, teiken %2: %3</translation>
    </message>
    <message>
        <source>right</source>
        <translation>reg</translation>
    </message>
    <message>
        <source>not yet right</source>
        <translation>nog nie reg nie</translation>
    </message>
</context>
<context>
    <name>targetsum::CalculatorPanel</name>
    <message>
        <source>Calculator</source>
        <translation>Sakrekenaar</translation>
    </message>
</context>
</TS>
