<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>DuelTexts</name>
    <message>
        <source>Invalid position!</source>
        <translation>Ongeldige posisie!</translation>
    </message>
    <message>
        <source>You may only place a letter before another letter
at the start of a new word. (row/column)</source>
        <translation>Jy mag net met die begin van &apos;n nuwe woord &apos;n
letter aan die begin plaas!</translation>
    </message>
    <message>
        <source>There are not enough letters left to form a word
in the available space!</source>
        <translation>Daar is nie genoeg letters oor om in die beskikbare
spasie &apos;n woord te vorm nie!</translation>
    </message>
    <message>
        <source>There are not enough space available to form a
word that is listed in the wordlist!</source>
        <translation>Daar is nie genoeg ruimte om &apos;n woord te vorm 
wat in die woordelys is nie!</translation>
    </message>
    <message>
        <source>There is no word in the wordlist that can be 
formed with the letter that you have placed!</source>
        <translation>Die woordelys het geen woorde wat gevorm kan
word met die letter wat jy geplaas het nie!</translation>
    </message>
    <message>
        <source>Please wait, I&apos;m thinking...</source>
        <translation>Wag asseblief, ek dink nog...</translation>
    </message>
    <message>
        <source>You have only 1 move left! Use it wisely.</source>
        <translation>Jy het slegs 1 skuif oor! Gebruik dit oordeelkundig.</translation>
    </message>
    <message>
        <source>Number of moves left: %1</source>
        <translation>Aantal skuiwe oor: %1</translation>
    </message>
    <message>
        <source>Computer moves left: %1</source>
        <translation>Rekenaar skuiwe oor: %1</translation>
    </message>
    <message>
        <source>Invalid row / column!</source>
        <translation>Ongeldige ry / kolom!</translation>
    </message>
    <message>
        <source>Computer is unable to place more letters. 
The Game is over!</source>
        <translation>Rekenaar kan nie verder letters plaas nie. 
Spel is verby!</translation>
    </message>
    <message>
        <source>Computer is unable to place more letters!
You have a maximum of %1 moves left.</source>
        <translation>Rekenaar kan nie verder letters plaas nie!
Jy het nog &apos;n maksimum van %1 skuiwe oor.</translation>
    </message>
    <message>
        <source>Computer is unable to place more letters. You win!
You have %1 moves left to better your score
or click on &apos;STOP game&apos; to end the game.</source>
        <translation>Rekenaar kan nie verder letters plaas nie. Jy Wen!
Om jou punte te verbeter, kan jy nog %1 skuiwe
maak of klik op &apos;STOP speletjie&apos; om die spel te staak.</translation>
    </message>
    <message>
        <source>Computer is unable to place more letters.
You are unable to place more letters.
The Game is over!</source>
        <translation>Rekenaar kan nie verder letters plaas nie.
Jy kan ook nie verder letters plaas nie.
Die spel is verby!</translation>
    </message>
    <message>
        <source>Computer is unable to place more letters! 
The Game is over!</source>
        <translation>Rekenaar kan nie verder &apos;n letter plaas nie! Spel is verby!</translation>
    </message>
    <message>
        <source>Please wait while a new game is loading...</source>
        <translation>Wag asseblief, nuwe speletjie word gelaai...</translation>
    </message>
    <message>
        <source>Release the left mouse button to return to normal board size.</source>
        <translation>Los die knoppie om terug te keer na normale grootte.</translation>
    </message>
    <message>
        <source>There is no need to reduce the size of the board!
Use the arrows to scroll the letters in view.</source>
        <translation>Dis nie nodig om die beeld te verklein nie!</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Speler 1</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Rekenaar</translation>
    </message>
    <message>
        <source>score = </source>
        <translation>punte = </translation>
    </message>
    <message>
        <source>Words created: </source>
        <translation>Woorde reeds gebou: </translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Qty.</source>
        <translation>Hoev.</translation>
    </message>
    <message>
        <source>No game can start without the word list.
Please ask a grown-up to install this game again.</source>
        <translation>Sonder die woordelys kan geen speletjie begin nie.
Vra asseblief &apos;n grootmens om dit weer te installeer.</translation>
    </message>
    <message>
        <source>The word list has no words to play with.
Please ask a grown-up to install this game again.</source>
        <translation>Die woordelys het geen woorde om mee te speel nie.
Vra asseblief &apos;n grootmens om dit weer te installeer.</translation>
    </message>
    <message>
        <source>You have no letters left.
Click on &apos;STOP game&apos; to end the game.</source>
        <translation>Jy het geen letters oor nie.
Klik op &apos;STOP speletjie&apos; om die spel te staak.</translation>
    </message>
    <message>
        <source>Press + to return to normal board size.</source>
        <translation>Druk + om terug te keer na normale grootte.</translation>
    </message>
</context>
<context>
    <name>lexiduel::GameWindow</name>
    <message>
        <source>%1, the computer&apos;s</source>
        <translation>%1, die rekenaar s&apos;n</translation>
    </message>
    <message>
        <source>%1, yours</source>
        <translation>%1, joune</translation>
    </message>
    <message>
        <source>blocked</source>
        <translation>geblokkeer</translation>
    </message>
    <message>
        <source>%1; placing %2</source>
        <translation>%1; plaas %2</translation>
    </message>
    <message>
        <source>%1: you have %2, value %3</source>
        <translation>%1: jy het %2, waarde %3</translation>
    </message>
    <message>
        <source>Letters left</source>
        <translation>Letters oor</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Word list</source>
        <translation>Woordelys</translation>
    </message>
    <message>
        <source>STOP game</source>
        <translation>STOP speletjie</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Rol op</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Rol af</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Rol links</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Rol regs</translation>
    </message>
    <message>
        <source>Hold to see the whole board</source>
        <translation>Hou in om die hele bord te sien</translation>
    </message>
    <message>
        <source>The arrows work during a game</source>
        <translation>Die pyltjies werk tydens &apos;n speletjie</translation>
    </message>
    <message>
        <source>Game over!</source>
        <translation>Spel is verby!</translation>
    </message>
    <message>
        <source>It&apos;s a draw!</source>
        <translation>Gelykop!</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Jy wen!</translation>
    </message>
    <message>
        <source>The computer wins!</source>
        <translation>Die rekenaar wen!</translation>
    </message>
    <message>
        <source>&lt;p style=&apos;font-size:21px; color:#c85a00;&apos;&gt;&lt;b&gt;How to play&lt;/b&gt;&lt;/p&gt;&lt;p&gt;You and the computer take turns to put one letter on the board.&lt;/p&gt;&lt;ul style=&apos;margin-left:-18px;&apos;&gt;&lt;li&gt;Drag one of your yellow letter tiles onto an empty square beside a letter.&lt;/li&gt;&lt;li&gt;Every row and column of letters must still be able to grow into a word of the word list.&lt;/li&gt;&lt;li&gt;Finish a word and it is yours: it shows under &quot;Words created&quot;.&lt;/li&gt;&lt;li&gt;Each letter has a value (the small number). Your score is the value of the letters you still hold, so it goes down as you place letters. &lt;b&gt;The lower score wins!&lt;/b&gt;&lt;/li&gt;&lt;li&gt;The arrows scroll the board; hold the magnifier between them down to see the whole board.&lt;/li&gt;&lt;li&gt;Click &quot;STOP game&quot; when you can go no further: the computer then makes up to five more moves.&lt;/li&gt;&lt;li&gt;Keys: Return on the board goes to your letters; the arrows choose one and Return picks it up; then the arrows choose a square and Return puts the letter there. Escape puts it back. - (or Space on the magnifier) shows the whole board, + shows it at its normal size again.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;p style=&apos;font-size:21px; color:#c85a00;&apos;&gt;&lt;b&gt;Hoe speel ek?&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Jy en die rekenaar plaas om die beurt een letter op die bord.&lt;/p&gt;&lt;ul style=&apos;margin-left:-18px;&apos;&gt;&lt;li&gt;Sleep een van jou geel letterteëls na &apos;n leë blokkie langs &apos;n letter.&lt;/li&gt;&lt;li&gt;Elke ry en kolom letters moet nog &apos;n woord uit die woordelys kan word.&lt;/li&gt;&lt;li&gt;Voltooi &apos;n woord en dit is joune: dit verskyn onder &quot;Woorde reeds gebou&quot;.&lt;/li&gt;&lt;li&gt;Elke letter het &apos;n waarde (die klein getal). Jou punte is die waarde van die letters wat jy nog het, dus daal dit soos jy letters plaas. &lt;b&gt;Die laagste punte wen!&lt;/b&gt;&lt;/li&gt;&lt;li&gt;Die pyltjies rol die bord; hou die vergrootglas in die middel in om die hele bord te sien.&lt;/li&gt;&lt;li&gt;Klik op &quot;STOP speletjie&quot; as jy nie verder kan nie: die rekenaar maak dan nog tot vyf skuiwe.&lt;/li&gt;&lt;li&gt;Sleutels: Enter op die bord gaan na jou letters; die pyltjies kies een en Enter tel dit op; dan kies die pyltjies &apos;n blokkie en Enter sit die letter daar. Escape sit dit terug. - (of spasie op die vergrootglas) wys die hele bord, + wys dit weer op sy gewone grootte.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Space or - shows the whole board, Space or + its normal size</source>
        <translation>Spasie of - wys die hele bord, spasie of + sy gewone grootte</translation>
    </message>
</context>
<context>
    <name>lexiduel::CommentPanel</name>
    <message>
        <source>Message</source>
        <translation>Boodskap</translation>
    </message>
</context>
</TS>
