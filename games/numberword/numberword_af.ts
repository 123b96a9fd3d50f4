<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>numberword::GameWindow</name>
    <message>
        <source>Start a new puzzle</source>
        <translation>Begin &apos;n nuwe raaisel</translation>
    </message>
    <message>
        <source>Solve</source>
        <translation>Los op</translation>
    </message>
    <message>
        <source>Show the solution and end the game</source>
        <translation>Wys die oplossing en beëindig die spel</translation>
    </message>
    <message>
        <source>How to play Numberword</source>
        <translation>Hoe om Numberword te speel</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Sakrekenaar</translation>
    </message>
    <message>
        <source>A pocket calculator</source>
        <translation>&apos;n Sakrekenaar</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Raaisel</translation>
    </message>
    <message>
        <source>Puzzle grid</source>
        <translation>Raaiselrooster</translation>
    </message>
    <message>
        <source>Click &quot;%1&quot; and choose a level.</source>
        <translation>Klik op &quot;%1&quot; en kies &apos;n vlak.</translation>
    </message>
    <message>
        <source>Press F12 to resume the game</source>
        <translation>Druk F12 om die spel te hervat</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punte</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laai</translation>
    </message>
    <message>
        <source>Points: %1</source>
        <translation>Punte: %1</translation>
    </message>
    <message>
        <source> Please wait...Loading new puzzle........</source>
        <translation> Wag asseblief...Raaisel word gelaai.......</translation>
    </message>
    <message>
        <source>Consonants: </source>
        <translation>Konsonante: </translation>
    </message>
    <message>
        <source>Vowels: </source>
        <translation>Vokale: </translation>
    </message>
    <message>
        <source>The letter clues can not be deleted nor changed!</source>
        <translation>Die letter leidrade kan nie uitgevee of verander word nie!</translation>
    </message>
    <message>
        <source> *****  Press &lt;F12&gt; to resume the game *****</source>
        <translation> *****  Druk &lt;F12&gt; om die spel te hervat *****</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: leeg</translation>
    </message>
    <message>
        <source>%1: %2, given</source>
        <translation>%1: %2, gegee</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>numberword</name>
    <message>
        <source>&gt; Clues are NOT available on this level of difficulty!</source>
        <translation>&gt; Leidrade word NIE gegee op hierdie moeilikheidsgraad nie!</translation>
    </message>
    <message>
        <source>&gt; Look at the letter values to find the remaining letter.</source>
        <translation>&gt; Kyk na die letterwaardes om die oorblywende letter te vind.</translation>
    </message>
    <message>
        <source>No clues available</source>
        <translation>Geen leidrade beskikbaar nie</translation>
    </message>
    <message>
        <source> Right-click with your mouse for a clue - (minus %1 points)</source>
        <translation> Regs-klik met jou muis vir &apos;n leidraad - (minus %1 punte)</translation>
    </message>
    <message>
        <source> Clue = </source>
        <translation> Leidraad = </translation>
    </message>
    <message>
        <source>Some resource files are missing. Please re-install this program.</source>
        <translation>Sommige hulpbronlêers ontbreek. Installeer asseblief hierdie program weer.</translation>
    </message>
    <message>
        <source>The word list &quot;%1&quot; holds no words that fit the puzzle. Please re-install this program.</source>
        <translation>Die woordelys &quot;%1&quot; bevat geen woorde wat in die raaisel pas nie. Installeer asseblief hierdie program weer.</translation>
    </message>
    <message>
        <source>No puzzle could be made from the word list &quot;%1&quot;. Please re-install this program.</source>
        <translation>Geen raaisel kon uit die woordelys &quot;%1&quot; gemaak word nie. Installeer asseblief hierdie program weer.</translation>
    </message>
</context>
<context>
    <name>numberword::CalculatorDialog</name>
    <message>
        <source>Calculate</source>
        <translation>Bereken</translation>
    </message>
</context>
</TS>
