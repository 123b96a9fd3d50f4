<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>the folder for users, results and scores; without it /var/lib/multiply-meadow/ when this account may write there, else ~/.local/share/multiply-meadow/</source>
        <translation>die gids vir gebruikers, uitslae en tellings; daarsonder /var/lib/multiply-meadow/ as hierdie rekening daar mag skryf, anders ~/.local/share/multiply-meadow/</translation>
    </message>
    <message>
        <source>replaces ~/.local/share in the account&apos;s own folder</source>
        <translation>vervang ~/.local/share in die rekening se eie gids</translation>
    </message>
    <message>
        <source>the folder for temporary files (default /tmp)</source>
        <translation>die gids vir tydelike lêers (gewoonlik /tmp)</translation>
    </message>
    <message>
        <source>the folder for the program&apos;s local sockets</source>
        <translation>die gids vir die program se plaaslike sokke</translation>
    </message>
    <message>
        <source>the sound output; &quot;dummy&quot; plays nothing</source>
        <translation>die klankuitset; &quot;dummy&quot; speel niks</translation>
    </message>
    <message>
        <source>closes the program after this many milliseconds (for checks of an installation)</source>
        <translation>sluit die program ná soveel millisekondes (om &apos;n installasie na te gaan)</translation>
    </message>
    <message>
        <source>Usage: %1 %2</source>
        <translation>Gebruik: %1 %2</translation>
    </message>
    <message>
        <source>shows this help and ends</source>
        <translation>wys hierdie hulp en eindig</translation>
    </message>
    <message>
        <source>shows the version and ends</source>
        <translation>wys die weergawe en eindig</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opsies:</translation>
    </message>
    <message>
        <source>Environment:</source>
        <translation>Omgewing:</translation>
    </message>
    <message>
        <source>Licence: GNU General Public License, version 3 or later</source>
        <translation>Lisensie: GNU General Public License, weergawe 3 of later</translation>
    </message>
    <message>
        <source>unknown option %1; &quot;%2 --help&quot; lists the options.</source>
        <translation>onbekende opsie %1; &quot;%2 --help&quot; noem die opsies.</translation>
    </message>
</context>
</TS>
