<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>Tbonusform</name>
    <message>
        <source>Bonus</source>
        <translation>Bonuspunte</translation>
    </message>
</context>
<context>
    <name>Twordmatrixform</name>
    <message>
        <source>Keys: the arrows choose a letter, Return starts a line there and ends it at the word&apos;s last letter, Escape takes it back.</source>
        <translation>Sleutels: die pyltjies kies &apos;n letter, Enter begin &apos;n lyn daar en eindig dit by die woord se laaste letter, Escape vat dit terug.</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>ry %1, kolom %2: %3</translation>
    </message>
    <message>
        <source>%1, line from row %2, column %3</source>
        <translation>%1, lyn van ry %2, kolom %3</translation>
    </message>
    <message>
        <source>Show me the solution</source>
        <translation>Wys my die oplossing</translation>
    </message>
    <message>
        <source>Do you want to give up and see the solution? Your score becomes 0.</source>
        <translation>Wil jy opgee en die oplossing sien? Jou punte word 0.</translation>
    </message>
    <message>
        <source>Top ten scores</source>
        <translation>Top tien tabel</translation>
    </message>
    <message>
        <source>Wordlist</source>
        <translation>Woordelys</translation>
    </message>
    <message>
        <source>score</source>
        <translation>punte</translation>
    </message>
    <message>
        <source>Letter grid</source>
        <translation>Letterrooster</translation>
    </message>
    <message>
        <source>Time&apos;s up!</source>
        <translation>Die tyd is om!</translation>
    </message>
    <message>
        <source>Find the words that are hidden among the letters. Use the marker to highlight the word on the grid. Click on the &quot;W&quot;-button to view the wordlist.</source>
        <translation>Soek en onderstreep die woorde wat tussen die letters versteek is. Kliek op die &quot;W&quot;-knoppie om die woordelys te sien.</translation>
    </message>
    <message>
        <source>Some animation files are missing! Please re-install this program.</source>
        <translation>Sommige animasielêers ontbreek! Installeer asseblief hierdie program weer.</translation>
    </message>
    <message>
        <source>Some library files are missing. Please re-install this program.</source>
        <translation>Sommige biblioteeklêers ontbreek. Installeer asseblief hierdie program weer.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; holds fewer than five words of %2 letters. Please re-install this program.</source>
        <translation>Die woordelys &quot;%1&quot; bevat minder as vyf woorde van %2 letters. Installeer asseblief hierdie program weer.</translation>
    </message>
    <message>
        <source>No grid could be made from the word list &quot;%1&quot;. Please re-install this program.</source>
        <translation>Geen rooster kon uit die woordelys &quot;%1&quot; gemaak word nie. Installeer asseblief hierdie program weer.</translation>
    </message>
</context>
</TS>
