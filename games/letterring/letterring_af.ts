<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>letterring::GameWindow</name>
    <message>
        <source>The letter wheel</source>
        <translation>Die letterwiel</translation>
    </message>
    <message>
        <source>Click Spin! to turn the wheel</source>
        <translation>Klik Draai! om die wiel te draai</translation>
    </message>
    <message>
        <source>The wheel is turning...</source>
        <translation>Die wiel draai...</translation>
    </message>
    <message>
        <source>Click New game and choose a level</source>
        <translation>Klik Nuwe spel en kies &apos;n vlak</translation>
    </message>
    <message>
        <source>Spin!</source>
        <translation>Draai!</translation>
    </message>
    <message>
        <source>Spin the wheel for the next letter</source>
        <translation>Draai die wiel vir die volgende letter</translation>
    </message>
    <message>
        <source>Create words with these letters</source>
        <translation>Bou woorde met hierdie letters</translation>
    </message>
    <message>
        <source>Points per letter:</source>
        <translation>Punte per letter:</translation>
    </message>
    <message>
        <source>Bonus points: (more than 4-letters)</source>
        <translation>Bonuspunte: (meer as 4-letters)</translation>
    </message>
    <message>
        <source>of</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>%1 words — the computer found %2</source>
        <translation>%1 woorde — die rekenaar het %2 gevind</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAAL</translation>
    </message>
    <message>
        <source>Your words</source>
        <translation>Jou woorde</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>End the round and compare your words</source>
        <translation>Eindig die rondte en vergelyk jou woorde</translation>
    </message>
    <message>
        <source>Your words and the computer&apos;s words</source>
        <translation>Jou woorde en die rekenaar se woorde</translation>
    </message>
    <message>
        <source>Some resource files are missing. Please re-install this program.</source>
        <translation>Sommige hulpbronlêers ontbreek. Installeer asseblief hierdie program weer.</translation>
    </message>
    <message>
        <source>The word lists cannot give letters for this level. Please choose another level, or re-install this program.</source>
        <translation>Die woordelyste kan nie letters vir hierdie vlak gee nie. Kies asseblief &apos;n ander vlak, of installeer hierdie program weer.</translation>
    </message>
    <message>
        <source>%1-Letters = %2</source>
        <translation>%1-Letters = %2</translation>
    </message>
    <message>
        <source>ENTER WORDS HERE:</source>
        <translation>TIK WOORDE HIER IN:</translation>
    </message>
    <message>
        <source>(MIN. 4-LETTER WORDS)</source>
        <translation>(MIN. 4-LETTER WOORDE)</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNTE</translation>
    </message>
    <message>
        <source>SX</source>
        <extracomment>The letters whose plural takes &apos;es in the hint &quot;You have used all the S&apos;es!&quot;</extracomment>
        <translation>LMNRSXZ</translation>
    </message>
    <message>
        <source>You have used all the %1&apos;es!</source>
        <translation>Jy het al die %1&apos;e al gebruik!</translation>
    </message>
    <message>
        <source>You have used all the %1&apos;s!</source>
        <translation>Jy het al die %1&apos;s al gebruik!</translation>
    </message>
    <message>
        <source>You already used this word!</source>
        <translation>Die woord het jy alreeds ingevul!</translation>
    </message>
    <message>
        <source>SEE COMPARISON BELOW:</source>
        <translation>SIEN VERGELYKING HIER ONDER:</translation>
    </message>
    <message>
        <source>You have won!</source>
        <translation>Geluk! Jy het gewen!</translation>
    </message>
    <message>
        <source>It is a draw!</source>
        <translation>Jy en die Rekenaar is gelykop!</translation>
    </message>
    <message>
        <source>Sorry! You have lost!</source>
        <translation>Jammer! Rekenaar het jou gewen!</translation>
    </message>
    <message>
        <source>Computer&apos;s words</source>
        <translation>Rekenaarwoorde</translation>
    </message>
    <message>
        <source>TOTAL: </source>
        <translation>TOTAAL: </translation>
    </message>
    <message>
        <source>Letters: %1</source>
        <translation>Letters: %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose New game and a level. Then spin the wheel with Spin!: every spin gives you one letter.&lt;/p&gt;&lt;p&gt;When all the letters are out, make words of four letters or more with them and type them in, one word on each line, before the time runs out. Longer words earn bonus points.&lt;/p&gt;&lt;p&gt;Choose Finished when you are done. Then your words are set beside the computer&apos;s words: a word you both found counts double.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Kies Nuwe spel en &apos;n vlak. Draai dan die wiel met Draai!: elke draai gee vir jou een letter.&lt;/p&gt;&lt;p&gt;As al die letters uit is, maak woorde van vier letters of meer daarmee en tik hulle in, een woord op elke reël, voor die tyd om is. Langer woorde verdien bonuspunte.&lt;/p&gt;&lt;p&gt;Kies Klaar as jy klaar is. Dan word jou woorde langs die rekenaar se woorde gesit: &apos;n woord wat julle albei gevind het, tel dubbel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Return or Space: spin the wheel</source>
        <translation>Enter of spasie: draai die wiel</translation>
    </message>
    <message>
        <source>Type a word, then Return for the next line; Backspace takes a letter away</source>
        <translation>Tik &apos;n woord, dan Enter vir die volgende reël; Backspace vat &apos;n letter weg</translation>
    </message>
    <message>
        <source>Tab: on to Finished, New game and Top ten</source>
        <translation>Tab: verder na Klaar, Nuwe spel en Top tien</translation>
    </message>
</context>
</TS>
