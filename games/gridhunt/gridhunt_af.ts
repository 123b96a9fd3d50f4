<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>gridhunt::BonusWindow</name>
    <message>
        <source>Bonus</source>
        <translation>Bonuspunte</translation>
    </message>
</context>
<context>
    <name>gridhunt::GameWindow</name>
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
    <message>
        <source>&lt;p&gt;Ten words are hidden among the letters: from left to right, downwards or slanting, and on the higher levels sometimes backwards.&lt;/p&gt;&lt;p&gt;Draw a line with the marker pen from a word&apos;s first letter to its last letter. The W button shows the words you still have to find.&lt;/p&gt;&lt;p&gt;Your score counts down every second, so be quick! A word found soon after the one before earns bonus points. The light bulb shows the answers, but then your score is 0.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tien woorde lê tussen die letters weggesteek: van links na regs, afwaarts of skuins, en op die hoër vlakke soms agterstevoor.&lt;/p&gt;&lt;p&gt;Trek &apos;n lyn met die merkpen van &apos;n woord se eerste letter tot by sy laaste letter. Die W-knoppie wys die woorde wat jy nog moet vind.&lt;/p&gt;&lt;p&gt;Jou punte tel elke sekonde af, so wees vinnig! &apos;n Woord wat kort na die vorige een gevind word, verdien bonuspunte. Die gloeilamp wys die antwoorde, maar dan is jou punte 0.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Arrows: choose a letter</source>
        <translation>Pyltjies: kies &apos;n letter</translation>
    </message>
    <message>
        <source>Return: start a line on a word&apos;s first letter, Return again on its last letter</source>
        <translation>Enter: begin &apos;n lyn op &apos;n woord se eerste letter, weer Enter op sy laaste letter</translation>
    </message>
    <message>
        <source>Escape: take the line back</source>
        <translation>Escape: vat die lyn terug</translation>
    </message>
</context>
</TS>
