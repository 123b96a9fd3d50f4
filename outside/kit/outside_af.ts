<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>outside::OutsideWindow</name>
    <message>
        <source>Choose a level:</source>
        <translation>Kies &apos;n vlak:</translation>
    </message>
    <message>
        <source>Hi, %1! Choose a level:</source>
        <translation>Hallo %1! Kies &apos;n vlak:</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Speel weer</translation>
    </message>
    <message>
        <source>No scores yet - be the first!</source>
        <translation>Nog geen punte nie - wees die eerste!</translation>
    </message>
    <message>
        <source>Question %1 of %2</source>
        <translation>Vraag %1 van %2</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <translation>Punte: %1</translation>
    </message>
    <message>
        <source>Time&apos;s up! %1</source>
        <translation>Die tyd is om! %1</translation>
    </message>
    <message>
        <source>Oops! %1</source>
        <translation>Oeps! %1</translation>
    </message>
    <message>
        <source>Guest</source>
        <translation>Gas</translation>
    </message>
    <message>
        <source>You got %1 out of %2 right!</source>
        <translation>Jy het %1 uit %2 reg!</translation>
    </message>
    <message>
        <source>A new top-ten score!</source>
        <translation>&apos;n Nuwe top-tien telling!</translation>
    </message>
    <message>
        <source>Your result could not be saved.</source>
        <translation>Jou uitslag kon nie gestoor word nie.</translation>
    </message>
</context>
</TS>
