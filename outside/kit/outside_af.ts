<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>OutsideHelp</name>
    <message>
        <source>[USER LANGUAGE MUSIC SOUNDS]</source>
        <translation>[GEBRUIKER TAAL MUSIEK KLANKE]</translation>
    </message>
    <message>
        <source>%1, a maths game of Multiply Meadow, started from the games menu of the times-tables trainer (tables). Started by hand it plays without keeping results.</source>
        <translation>%1, &apos;n wiskundespeletjie van Multiply Meadow, wat uit die speletjieskieslys van die maaltafel-afrigter (tables) begin. As dit met die hand begin word, speel dit sonder om uitslae te hou.</translation>
    </message>
    <message>
        <source>the games menu&apos;s socket, set by the trainer when it starts the game</source>
        <translation>die speletjieskieslys se sok, wat die afrigter stel as dit die speletjie begin</translation>
    </message>
    <message>
        <source>Arguments (given by the trainer):</source>
        <translation>Argumente (wat die afrigter gee):</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>GEBRUIKER</translation>
    </message>
    <message>
        <source>the child&apos;s key, under which the results are kept</source>
        <translation>die kind se sleutel, waaronder die uitslae gehou word</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>TAAL</translation>
    </message>
    <message>
        <source>A for Afrikaans, E for English</source>
        <translation>A vir Afrikaans, E vir Engels</translation>
    </message>
    <message>
        <source>MUSIC SOUNDS</source>
        <translation>MUSIEK KLANKE</translation>
    </message>
    <message>
        <source>1 or 0: music and sound effects on or off</source>
        <translation>1 of 0: musiek en klankeffekte aan of af</translation>
    </message>
</context>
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
