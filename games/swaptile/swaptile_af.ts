<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>swaptile::GameWindow</name>
    <message>
        <source>Keys: the arrows choose a letter, Return marks a word&apos;s first and last letter, Shift and an arrow swap two letters.</source>
        <translation>Sleutels: die pyltjies kies &apos;n letter, Enter merk &apos;n woord se eerste en laaste letter, Shift en &apos;n pyltjie ruil twee letters om.</translation>
    </message>
    <message>
        <source>%1, hint</source>
        <translation>%1, wenk</translation>
    </message>
    <message>
        <source>%1, from row %2, column %3</source>
        <translation>%1, van ry %2, kolom %3</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Wenk</translation>
    </message>
    <message>
        <source>Letter tiles</source>
        <translation>Letterblokkies</translation>
    </message>
    <message>
        <source>Not a word!</source>
        <translation>Nie &apos;n woord nie!</translation>
    </message>
    <message>
        <source>Bonus!</source>
        <translation>Bonus!</translation>
    </message>
    <message>
        <source>New letters!</source>
        <translation>Nuwe letters!</translation>
    </message>
    <message>
        <source>+3 minutes</source>
        <translation>+3 minute</translation>
    </message>
    <message>
        <source>Time is up!</source>
        <translation>Die tyd is verby!</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tyd</translation>
    </message>
    <message>
        <source>Find words in the rows and columns of letters. Drag over a word from its first to its last letter to take it: the longer the word, the more points.</source>
        <translation>Vind woorde in die rye en kolomme letters. Sleep oor &apos;n woord van sy eerste tot sy laaste letter om dit te vat: hoe langer die woord, hoe meer punte.</translation>
    </message>
    <message>
        <source>Drag a letter onto the letter next to it to swap them (or right-click one, then the other). A swap stays when it makes a word or three equal letters in a row.</source>
        <translation>Sleep &apos;n letter na die letter langsaan om hulle om te ruil (of regskliek die een en dan die ander). &apos;n Omruiling bly staan as dit &apos;n woord of drie dieselfde letters in &apos;n ry maak.</translation>
    </message>
    <message>
        <source>Three words in quick succession earn a bonus. A hint shows where a word starts, but costs its points.</source>
        <translation>Drie woorde vinnig na mekaar verdien &apos;n bonus. &apos;n Wenk wys waar &apos;n woord begin, maar kos sy punte.</translation>
    </message>
    <message>
        <source>You have 15 minutes. Choose New game to begin!</source>
        <translation>Jy het 15 minute. Kies Nuwe spel om te begin!</translation>
    </message>
    <message>
        <source>Show where a word starts (it costs its points)</source>
        <translation>Wys waar &apos;n woord begin (dit kos sy punte)</translation>
    </message>
    <message>
        <source>How to play Swaptile</source>
        <translation>Hoe om Swaptile te speel</translation>
    </message>
    <message>
        <source>The word lists (10wlys*.txt) are missing or hold no words, so no game can be played. Please re-install this program.</source>
        <translation>Die woordelyste (10wlys*.txt) ontbreek of bevat geen woorde nie, dus kan geen speletjie gespeel word nie. Installeer asseblief hierdie program weer.</translation>
    </message>
    <message>
        <source>%1 letters</source>
        <translation>%1 letters</translation>
    </message>
    <message>
        <source>Score %1</source>
        <translation>Punte %1</translation>
    </message>
    <message>
        <source>Time left: %1:%2</source>
        <translation>Tyd oor: %1:%2</translation>
    </message>
</context>
</TS>
