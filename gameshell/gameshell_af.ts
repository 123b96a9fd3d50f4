<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>GameHelp</name>
    <message>
        <source>[OPTION]...</source>
        <translation>[OPSIE]...</translation>
    </message>
    <message>
        <source>%1, a game of Multiply Meadow: three levels and a top-ten table.</source>
        <translation>%1, &apos;n speletjie van Multiply Meadow: drie vlakke en &apos;n top-tien-tabel.</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Lêers:</translation>
    </message>
    <message>
        <source>the top-ten table, kept in the shared folder (see MM_SHARED_DIR); one in the program folder or the temporary folder is read when the shared folder has none</source>
        <translation>die top-tien-tabel, in die gedeelde gids gehou (sien MM_SHARED_DIR); een in die programgids of die tydelike gids word gelees as die gedeelde gids geen het nie</translation>
    </message>
</context>
<context>
    <name>mm::AboutBox</name>
    <message>
        <source>Dictionaries</source>
        <translation>Woordeboeke</translation>
    </message>
    <message>
        <source>Voices</source>
        <translation>Stemme</translation>
    </message>
    <message>
        <source>Sound font</source>
        <translation>Klankfont</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Lettertipes</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Oor %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Weergawe %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Lisensie: %1</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Erkennings</translation>
    </message>
    <message>
        <source>SCOWL licence (permissive)</source>
        <translation>SCOWL-lisensie (toegeeflik)</translation>
    </message>
    <message>
        <source>Bitstream Vera licence; DejaVu changes public domain</source>
        <translation>Bitstream Vera-lisensie; DejaVu se veranderinge openbare domein</translation>
    </message>
    <message>
        <source>GNU General Public License, version 3 or later</source>
        <translation>GNU General Public License, weergawe 3 of later</translation>
    </message>
</context>
<context>
    <name>mm::FrameTexts</name>
    <message>
        <source>New game</source>
        <translation>Nuwe spel</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Begin &apos;n nuwe spel</translation>
    </message>
    <message>
        <source>Top ten</source>
        <translation>Top tien</translation>
    </message>
    <message>
        <source>The table of top ten scores</source>
        <translation>Tabel met toptien punte</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Hoe speel jy?</translation>
    </message>
    <message>
        <source>Choose a level</source>
        <translation>Kies &apos;n vlak</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Maak toe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punte</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tyd oor</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPEL VERBY</translation>
    </message>
    <message>
        <source>End the game - goodbye!</source>
        <translation>Eindig die speletjie - totsiens!</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Mooi so!</translation>
    </message>
    <message>
        <source>Someone else is saving — trying again…</source>
        <translation>Iemand anders stoor nou — ons probeer weer…</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ry %1, kolom %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
</context>
<context>
    <name>mm::GameFrame</name>
    <message>
        <source>The page on how to play this game could not be found.</source>
        <translation>Die bladsy oor hoe om hierdie speletjie te speel, is nie gevind nie.</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimeer</translation>
    </message>
    <message>
        <source>Multiply Meadow web site</source>
        <translation>Multiply Meadow se webwerf</translation>
    </message>
    <message>
        <source>Type in your name</source>
        <translation>Tik jou naam in</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Oor %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>F1: how to play</source>
        <translation>F1: hoe om te speel</translation>
    </message>
    <message>
        <source>Ctrl+N: new game</source>
        <translation>Ctrl+N: nuwe spel</translation>
    </message>
    <message>
        <source>F11: full screen</source>
        <translation>F11: volskerm</translation>
    </message>
    <message>
        <source>P or F12: pause</source>
        <translation>P of F12: onderbreek</translation>
    </message>
    <message>
        <source>Ctrl+Q: stop playing</source>
        <translation>Ctrl+Q: hou op speel</translation>
    </message>
    <message>
        <source>Do you want to stop playing?</source>
        <translation>Wil jy ophou speel?</translation>
    </message>
    <message>
        <source>F12: pause</source>
        <translation>F12: onderbreek</translation>
    </message>
</context>
<context>
    <name>mm::HowToPlayBox</name>
    <message>
        <source>Keys</source>
        <translation>Sleutels</translation>
    </message>
</context>
<context>
    <name>mm::KeyCursor</name>
    <message>
        <source>Arrow keys move, Return or Space chooses, Escape puts back</source>
        <translation>Pyltjies skuif, Return of spasie kies, Escape sit terug</translation>
    </message>
</context>
<context>
    <name>mm::TopTen</name>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Vlak</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Maklik</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Matig</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Moeilik</translation>
    </message>
</context>
</TS>
