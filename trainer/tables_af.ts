<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>AdminTexts</name>
    <message>
        <source>Please Log-in to identify yourself...</source>
        <translation>Teken in om jouself te identifiseer...</translation>
    </message>
    <message>
        <source>&lt;Select a name from the list&gt;</source>
        <translation>&lt;Selekteer &apos;n naam&gt;</translation>
    </message>
    <message>
        <source>Settings/Admin</source>
        <translation>Verstellings/Admin</translation>
    </message>
    <message>
        <source>Play music intro&apos;s</source>
        <translation>Speel musiek inleidings</translation>
    </message>
    <message>
        <source>Enable sound effects</source>
        <translation>Aktiveer byklanke in speletjies</translation>
    </message>
    <message>
        <source>Run in fullscreen mode</source>
        <translation>Stel resolusie vir volskerm</translation>
    </message>
    <message>
        <source>Clear highscores</source>
        <translation>Wis top-10 puntelys</translation>
    </message>
    <message>
        <source>Clear result history</source>
        <translation>Wis uitslag geskiedenis</translation>
    </message>
    <message>
        <source>Remove all users&apos; names from database</source>
        <translation>Verwyder alle gebruikers name</translation>
    </message>
    <message>
        <source>Remove a specific user&apos;s name</source>
        <translation>Verwyder spesifieke naam</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the highscore list?</source>
        <translation>Is jy seker jy wil die top-10 lys wis?</translation>
    </message>
    <message>
        <source>Are you sure you want to clear the results history?</source>
        <translation>Is jy seker jy wil die uitslag geskiedenis wis?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all the users&apos; names from the database?</source>
        <translation>Is jy seker jy wil al die name uit die databasis verwyder?</translation>
    </message>
    <message>
        <source>%1 has been removed from the database. Do you want to remove another?</source>
        <translation>%1 is van die databasis verwyder. Wil jy nog &apos;n naam verwyder?</translation>
    </message>
    <message>
        <source>Remove a name</source>
        <translation>Verwyder &apos;n naam</translation>
    </message>
    <message>
        <source>Select a name from the list to remove</source>
        <translation>Selekteer &apos;n naam uit die lys om te verwyder</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Please type your name first.</source>
        <translation>Tik asseblief eers jou naam.</translation>
    </message>
    <message>
        <source>Some letters of this name cannot be stored. Please use other letters.</source>
        <translation>Party letters van hierdie naam kan nie gestoor word nie. Gebruik ander letters.</translation>
    </message>
    <message>
        <source>Your name could not be saved, so your results will not be kept. Please tell your teacher.</source>
        <translation>Jou naam kon nie gestoor word nie, dus sal jou resultate nie bewaar word nie. Sê asseblief vir jou onderwyser.</translation>
    </message>
    <message>
        <source>There is nothing to clear.</source>
        <translation>Daar is niks om te wis nie.</translation>
    </message>
    <message>
        <source>This could not be cleared. Please check that the data folder can be written to.</source>
        <translation>Dit kon nie gewis word nie. Maak asseblief seker dat daar in die datavouer geskryf kan word.</translation>
    </message>
    <message>
        <source>%1 could not be removed. Please check that the data folder can be written to.</source>
        <translation>%1 kon nie verwyder word nie. Maak asseblief seker dat daar in die datavouer geskryf kan word.</translation>
    </message>
    <message>
        <source>The list of names is damaged. Do you want to repair it now? Every name that can be read is kept, and a copy of the old list is saved.</source>
        <translation>Die lys van name is beskadig. Wil jy dit nou herstel? Elke naam wat gelees kan word, word behou, en &apos;n afskrif van die ou lys word gestoor.</translation>
    </message>
    <message>
        <source>The list of names could not be repaired. Please try again in a moment, or ask someone who looks after the computers.</source>
        <translation>Die lys van name kon nie herstel word nie. Probeer asseblief nou-nou weer, of vra iemand wat na die rekenaars kyk.</translation>
    </message>
    <message>
        <source>Someone else is saving, so %1 could not be removed yet. Please try again in a moment.</source>
        <translation>Iemand anders stoor nou, dus kon %1 nog nie verwyder word nie. Probeer asseblief nou-nou weer.</translation>
    </message>
</context>
<context>
    <name>ContentMessages</name>
    <message>
        <source>Error reading content! Re-installing the application might fix the problem. Error code = </source>
        <translation>Fout met die lees van inhoud! Om die program weer te installeer kan die probleem dalk oplos. Foutkode = </translation>
    </message>
    <message>
        <source>Some content is missing! Re-installing the application might fix the problem. </source>
        <translation>Van die inhoud ontbreek! Om die program weer te installeer kan die probleem dalk oplos. </translation>
    </message>
    <message>
        <source>The pages could not be written to the file %1.</source>
        <translation>Die bladsye kon nie na die lêer %1 geskryf word nie.</translation>
    </message>
    <message>
        <source>The pages could not be sent to the printer %1.</source>
        <translation>Die bladsye kon nie na die drukker %1 gestuur word nie.</translation>
    </message>
</context>
<context>
    <name>Printouts</name>
    <message>
        <source>The Times Tables Chart - printed with Multiply Meadow</source>
        <translation>Die Maaltafel-Tabel - gedruk met Multiply Meadow</translation>
    </message>
    <message>
        <source>Flash cards of the %1x table - printed with Multiply Meadow</source>
        <translation>Flitskaarte van die %1x tafel - gedruk met Multiply Meadow</translation>
    </message>
    <message>
        <source>The Times Tables Chart</source>
        <translation>Die Maaltafel-Tabel</translation>
    </message>
    <message>
        <source>Flash cards %1x</source>
        <translation>Flitskaarte %1x</translation>
    </message>
</context>
<context>
    <name>ReportPrinting</name>
    <message>
        <source>DATE FROM: %1 TO %2</source>
        <translation>DATUM VANAF: %1 TOT %2</translation>
    </message>
    <message>
        <source>DATE PLAYED</source>
        <translation>DATUM GESPEEL</translation>
    </message>
    <message>
        <source>GAME</source>
        <translation>SPELETJIE</translation>
    </message>
    <message>
        <source>DIFFICULTY</source>
        <translation>M/GRAAD</translation>
    </message>
    <message>
        <source>CORRECT</source>
        <translation>KORREK</translation>
    </message>
    <message>
        <source>OUT OF</source>
        <translation>TEL UIT</translation>
    </message>
    <message>
        <source> % </source>
        <translation> % </translation>
    </message>
    <message>
        <source>REACTION TIME</source>
        <translation>REAKSIE-TYD</translation>
    </message>
    <message>
        <source>SCORE</source>
        <translation>PUNTE</translation>
    </message>
    <message>
        <source>LOG OF: %1</source>
        <translation>LOG VAN: %1</translation>
    </message>
    <message>
        <source>USER NAME: %1</source>
        <translation>GEBRUIKER: %1</translation>
    </message>
</context>
<context>
    <name>ReportTexts</name>
    <message>
        <source>January</source>
        <translation>Januarie</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februarie</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Maart</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mei</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junie</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julie</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Augustus</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Desember</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <extracomment>%1 the month name, %2 the day, %3 the year</extracomment>
        <translation>%2 %1 %3</translation>
    </message>
    <message>
        <source>Sky Float</source>
        <translation>Lugsweef</translation>
    </message>
    <message>
        <source>Ore-Quest</source>
        <translation>Erts-Soek</translation>
    </message>
    <message>
        <source>Tangle-Box</source>
        <translation>Warboks</translation>
    </message>
    <message>
        <source>Sumfire</source>
        <translation>Sumfire</translation>
    </message>
    <message>
        <source>Mouse Trail</source>
        <translation>Muis-Roete</translation>
    </message>
    <message>
        <source>Workbook</source>
        <translation>Werkboek</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>NVT</translation>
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
    <message>
        <source>n/a</source>
        <translation>NVT</translation>
    </message>
    <message>
        <source>(no answer)</source>
        <translation>(geen antwoord)</translation>
    </message>
    <message>
        <source>(answered %1)</source>
        <translation>(antwoord %1)</translation>
    </message>
    <message>
        <source>correct</source>
        <translation>korrek</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>verkeerd</translation>
    </message>
    <message>
        <source>Times Tables &gt;</source>
        <translation>Maaltafels &gt;</translation>
    </message>
    <message>
        <source>Number correct</source>
        <translation>Vrae korrek</translation>
    </message>
    <message>
        <source>Number wrong</source>
        <translation>Vrae verkeerd</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
</context>
<context>
    <name>ResultExport</name>
    <message>
        <source>Entry</source>
        <translation>Inskrywing</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum en tyd</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktiwiteit</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Vlak</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message>
        <source>Answer given</source>
        <translation>Antwoord gegee</translation>
    </message>
    <message>
        <source>Right or wrong</source>
        <translation>Reg of verkeerd</translation>
    </message>
    <message>
        <source>Number right</source>
        <translation>Aantal reg</translation>
    </message>
    <message>
        <source>Out of</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Reaction time (ms)</source>
        <translation>Reaksie-tyd (ms)</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punte</translation>
    </message>
    <message>
        <source>right</source>
        <translation>reg</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>verkeerd</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Uitslag</translation>
    </message>
</context>
<context>
    <name>TablesCommandLine</name>
    <message>
        <source>[OPTION]...</source>
        <translation>[OPSIE]...</translation>
    </message>
    <message>
        <source>The times-tables trainer of Multiply Meadow: learn, drill and print the tables 1x to 12x, follow each child&apos;s progress and start the maths games.</source>
        <translation>Die maaltafel-afrigter van Multiply Meadow: leer, oefen en druk die tafels 1x tot 12x, volg elke kind se vordering en begin die wiskundespeletjies.</translation>
    </message>
    <message>
        <source>Afrikaans or English for this run (else the start-up file&apos;s language, else the user&apos;s locale)</source>
        <translation>Afrikaans of Engels vir hierdie keer (anders die taal van die beginlêer, anders die gebruiker se landinstelling)</translation>
    </message>
    <message>
        <source>writes every child&apos;s results to FILE.csv without opening a window</source>
        <translation>skryf elke kind se uitslae na FILE.csv sonder om &apos;n venster oop te maak</translation>
    </message>
    <message>
        <source>the first one set chooses Afrikaans when it starts with &quot;af&quot;, when neither the option nor a start-up file chooses</source>
        <translation>die eerste een wat gestel is, kies Afrikaans as dit met &quot;af&quot; begin, as nie die opsie nie en ook nie &apos;n beginlêer kies nie</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Lêers:</translation>
    </message>
    <message>
        <source>the start-up file: &quot;language=afrikaans&quot; or &quot;language=english&quot; and &quot;adminname=&lt;name&gt;&quot;, the name that opens the admin options</source>
        <translation>die beginlêer: &quot;language=afrikaans&quot; of &quot;language=english&quot; en &quot;adminname=&lt;naam&gt;&quot;, die naam wat die admin-keuses oopmaak</translation>
    </message>
    <message>
        <source>&lt;program folder&gt;/tt_progparam.ini</source>
        <translation>&lt;programgids&gt;/tt_progparam.ini</translation>
    </message>
    <message>
        <source>the same, where the file above is missing or leaves a line out</source>
        <translation>dieselfde, waar die lêer hierbo ontbreek of &apos;n reël uitlaat</translation>
    </message>
</context>
<context>
    <name>chart::ChartWindow</name>
    <message>
        <source>Your answer was wrong. %1</source>
        <translation>Jou antwoord was verkeerd. %1</translation>
    </message>
    <message>
        <source>The Times Tables Chart is used as an aid to learn your tables. To find an answer for 8x3 for instance, put your right index finger on the 8 in the yellow bar and your left index finger on the 3 in the blue bar. Move your right finger down and the left finger across until your fingers meet in the same block. The answer will be in that block. Click on the printer button below to print this chart. You can also practice and learn with this interactive tables chart. Just click on the GREEN button to start. In this interactive chart, you will have to fill in the missing value(s) when the audio question is played. You can practice as many times as you like, there is no limit.</source>
        <translation>Die Maaltafel-Tabel word gebruik as &apos;n hulpmiddel om jou tafels te leer. Om bv die antwoord te kry vir 8x3, plaas jou regter indeksvinger op die 8 in die geel strokie en jou linker indeksvinger op die 3 in die blou strokie. Beweeg jou regter vinger afwaarts en jou linker vinger dwars totdat jou vingers in dieselfde blok bymekaar kom. Die antwoord is in daardie blok. Klik op die drukker-knoppie om die tabel uit te druk. Klik op die GROEN knoppie om die interaktiewe weergawe te begin waar jy die uitgelate waardes moet voltooi wanneer die oudio vraag teruggespeel word. Jy kan soveel vrae beantwoord as wat jy wil, daar is geen limiet in hierdie afdeling nie.</translation>
    </message>
    <message>
        <source>Select the Tables</source>
        <translation>Selekteer die Maaltafels</translation>
    </message>
    <message>
        <source>Type of Questions</source>
        <translation>Tipe Vrae</translation>
    </message>
    <message>
        <source>All Tables</source>
        <translation>Alle Tafels</translation>
    </message>
    <message>
        <source>Own selection</source>
        <translation>Eie keuse</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Vermenigvuldiging</translation>
    </message>
    <message>
        <source>Multiples</source>
        <translation>Veelvoude</translation>
    </message>
    <message>
        <source>&lt;Click here to start&gt;</source>
        <translation>&lt;Klik hier om te begin&gt;</translation>
    </message>
    <message>
        <source>New Exercise</source>
        <translation>Nuwe Oefening</translation>
    </message>
    <message>
        <source>Play the question again</source>
        <translation>Speel die vraag weer</translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>Druk Tabel</translation>
    </message>
    <message>
        <source>Back to Menu</source>
        <translation>Terug na hoofblad</translation>
    </message>
    <message>
        <source>How to use the chart</source>
        <translation>Hoe om die tabel te gebruik</translation>
    </message>
    <message>
        <source>Choose the questions</source>
        <translation>Kies die vrae</translation>
    </message>
    <message>
        <source>Times Tables Chart</source>
        <translation>Maaltafel-Tabel</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knoppies</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Jou antwoord</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Let wel</translation>
    </message>
    <message>
        <source>Tick at least one table first.</source>
        <translation>Merk eers ten minste een tafel.</translation>
    </message>
    <message>
        <source>The 1x table has no multiples to find. Tick another table too.</source>
        <translation>Die 1x tafel het geen veelvoude om te vind nie. Merk nog &apos;n tafel ook.</translation>
    </message>
    <message>
        <source># Correct</source>
        <translation># Korrek</translation>
    </message>
    <message>
        <source># Wrong</source>
        <translation># Verkeerd</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>%1 x %2 = %3</source>
        <translation>%1 x %2 = %3</translation>
    </message>
    <message>
        <source>right</source>
        <translation>reg</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>verkeerd</translation>
    </message>
</context>
<context>
    <name>TeachersGuide</name>
    <message>
        <source>Guide for teachers</source>
        <translation>Gids vir onderwysers</translation>
    </message>
    <message>
        <source>Some resource files are missing. Please re-install this program.</source>
        <translation>Sommige hulpbronlêers ontbreek. Installeer asseblief hierdie program weer.</translation>
    </message>
</context>
<context>
    <name>Tgameform</name>
    <message>
        <source>Games</source>
        <translation>Speletjies</translation>
    </message>
    <message>
        <source>Some image files are missing! Please re-install this program!</source>
        <translation>Sommige prentlêers ontbreek! Installeer asseblief die program weer!</translation>
    </message>
    <message>
        <source>An application is missing - %1. Please re-install to fix the problem.</source>
        <translation>&apos;n Program ontbreek - %1. Installeer asseblief weer om die probleem reg te stel.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Gaan uit</translation>
    </message>
</context>
<context>
    <name>Tmenuform</name>
    <message>
        <source>Games</source>
        <translation>Speletjies</translation>
    </message>
    <message>
        <source>Workbook/Test</source>
        <translation>Werkboek/Toets</translation>
    </message>
    <message>
        <source>Settings/Admin</source>
        <translation>Verstellings/Admin</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Verslag</translation>
    </message>
    <message>
        <source>Learn/Practice</source>
        <translation>Leer my tafels</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Gaan uit</translation>
    </message>
    <message>
        <source>You are logged in as:</source>
        <translation>Jy is ingeteken as:</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Is jy seker jy wil heeltemal uit die program gaan?</translation>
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
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Learn your Tables</source>
        <translation>Leer jou Tafels</translation>
    </message>
    <message>
        <source>Interactive &amp; Printable Times Tables Chart</source>
        <translation>Interaktiewe en Uitdrukbare Maaltafel-Tabel</translation>
    </message>
    <message>
        <source>Printable Flash Cards</source>
        <translation>Uitdrukbare Flitskaarte</translation>
    </message>
    <message>
        <source>%1x Table</source>
        <translation>%1x Tafel</translation>
    </message>
    <message>
        <source>Adjusting display resolution...</source>
        <translation>Skermresolusie word aangepas...</translation>
    </message>
    <message>
        <source>This program requires a screen resolution of at least 800x600 @ 16bit colour. Please update your display drivers.</source>
        <translation>Hierdie program het ’n skermresolusie van ten minste 800x600 @ 16-bis kleur nodig. Dateer asseblief jou skermdrywers op.</translation>
    </message>
    <message>
        <source>Someone else is saving — trying again…</source>
        <translation>Iemand anders stoor nou — ons probeer weer…</translation>
    </message>
    <message>
        <source>Your results cannot be saved just now. They are kept and will be saved later.</source>
        <translation>Jou resultate kan nie nou gestoor word nie. Hulle word gehou en later gestoor.</translation>
    </message>
    <message>
        <source>Your results could not be saved. Please tell your teacher.</source>
        <translation>Jou resultate kon nie gestoor word nie. Sê asseblief vir jou onderwyser.</translation>
    </message>
</context>
<context>
    <name>Treportform</name>
    <message>
        <source>Tables Chart</source>
        <translation>Tafels-Grafiek</translation>
    </message>
    <message>
        <source>Game Result Log</source>
        <translation>Speletjie Uitslag-Log</translation>
    </message>
    <message>
        <source>Print Chart/Log</source>
        <translation>Druk Grafiek/Log</translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation>Terug na hoofblad</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Maak toe</translation>
    </message>
    <message>
        <source>Report of</source>
        <translation>Verslag van</translation>
    </message>
    <message>
        <source>&lt; Click on a game icon to view the progress chart for that game</source>
        <translation>&lt; Klik op &apos;n speletjie ikoon om die vorderingsgrafiek van die speletjie te vertoon.</translation>
    </message>
    <message>
        <source>Result Log</source>
        <translation>Uitslag-Log</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Vrae</translation>
    </message>
    <message>
        <source>No results yet</source>
        <translation>Nog geen uitslae nie</translation>
    </message>
    <message>
        <source>No worksheet results yet</source>
        <translation>Nog geen werkkaarte nie</translation>
    </message>
    <message>
        <source>Tables Graph</source>
        <translation>Tafels-Grafiek</translation>
    </message>
    <message>
        <source>The graph to the right shows the average percentage of times a question was correctly answered per Times Table. The average is taken over the selected dates.</source>
        <translation>Die grafiek regs wys die gemiddelde persentasie kere wat &apos;n vraag korrek beantwoord was per Maaltafel. Die gemiddeld word geneem oor die geselekteerde datums.</translation>
    </message>
    <message>
        <source>Click on the buttons to view progress history per table &gt;</source>
        <translation>Klik op die Maaltafel knoppies om die vorderings-grafiek te sien &gt;</translation>
    </message>
    <message>
        <source>          * PLEASE NOTE: The graph below only reflects the results achieved in the worksheets section.</source>
        <translation>          * LET WEL: Die grafiek hieronder reflekteer slegs die resultate behaal in die werkkaarte afdeling.</translation>
    </message>
    <message>
        <source>Graph date from: </source>
        <translation>Grafiek-datum vanaf: </translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Date from: </source>
        <translation>Datum vanaf: </translation>
    </message>
    <message>
        <source>Please note: For an entry to appear here, the exercise or game must have been completed (result page shown).</source>
        <translation>Let wel: Vir &apos;n inskrywing om hier te verskyn moet die oefening of speletjie voltooi word tot op die punt waar die uitslag vertoon word.</translation>
    </message>
    <message>
        <source>Click on an entry to view the specific questions that appeared in that exercise.</source>
        <translation>Klik op &apos;n inskrywing om die spesifieke vrae in die oefening te vertoon.</translation>
    </message>
    <message>
        <source>&lt;No date&gt;</source>
        <translation>&lt;Geen datum&gt;</translation>
    </message>
    <message>
        <source>%1x Table: Results (%2)</source>
        <translation>%1x Tafel: Uitslae (%2)</translation>
    </message>
    <message>
        <source>%1x Table: Reaction Time (%2)</source>
        <translation>%1x Tafel: Reaksie-tyd (%2)</translation>
    </message>
    <message>
        <source>%1X TABLE</source>
        <translation>%1X TAFEL</translation>
    </message>
    <message>
        <source>NO DATA AVAILABLE</source>
        <translation>GEEN DATA BESKIKBAAR</translation>
    </message>
    <message>
        <source>Results: %1 (%2)</source>
        <translation>Uitslag: %1 (%2)</translation>
    </message>
    <message>
        <source>Reaction Time: %1 (%2)</source>
        <translation>Reaksie-tyd: %1 (%2)</translation>
    </message>
    <message>
        <source>&lt; Click on a game icon to view the progress chart for that game.</source>
        <translation>&lt; Klik op &apos;n speletjie ikoon om die vorderingsgrafiek van die speletjie te vertoon.</translation>
    </message>
    <message>
        <source>Progress Chart: %1</source>
        <translation>Vorderingsgrafiek: %1</translation>
    </message>
    <message>
        <source>Reaction Time N/A</source>
        <translation>Reaksie-tyd N.V.T.</translation>
    </message>
    <message>
        <source>NO DATA AVAILABLE! </source>
        <translation>GEEN DATA BESKIKBAAR!</translation>
    </message>
    <message>
        <source>ALL TABLES - SUMMARIZED STATISTICS &amp; CHART</source>
        <translation>ALLE TAFELS - OPSOMMENDE STATISTIEK EN GRAFIEK</translation>
    </message>
    <message>
        <source>: PROGRESS IN WORKSHEET EXERCISES (ACCURACY AND REACTION TIME)</source>
        <translation>: VORDERING IN WERKKAART OEFENINGE (AKKURAATHEID EN REAKSIE-TYD)</translation>
    </message>
    <message>
        <source>PROGRESS GRAPH OF RESULTS &amp; REACTION TIMES FOR GAME: </source>
        <translation>VORDERINGSGRAFIEK VAN UITSLAE- EN REAKSIE-TYE VIR SPELETJIE: </translation>
    </message>
    <message>
        <source>Progress report</source>
        <translation>Vorderingsverslag</translation>
    </message>
    <message>
        <source>The report could not be printed. Please check the printer.</source>
        <translation>Die verslag kon nie gedruk word nie. Kyk asseblief na die drukker.</translation>
    </message>
    <message>
        <source>Reading the results…</source>
        <translation>Die resultate word gelees…</translation>
    </message>
    <message>
        <source>Some results could not be read because a file is damaged (%1). Please tell your teacher.</source>
        <translation>Party resultate kon nie gelees word nie, want &apos;n lêer is beskadig (%1). Sê asseblief vir jou onderwyser.</translation>
    </message>
    <message>
        <source>The results could not be saved in %1. Please choose another folder.</source>
        <translation>Die uitslae kon nie in %1 gestoor word nie. Kies asseblief &apos;n ander vouer.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Voer uit…</translation>
    </message>
    <message>
        <source>Spreadsheet (*.csv)</source>
        <translation>Sigblad (*.csv)</translation>
    </message>
</context>
<context>
    <name>Tsplashform</name>
    <message>
        <source>Loading...</source>
        <translation>Program word gelaai...</translation>
    </message>
</context>
<context>
    <name>worksheet::WorksheetWindow</name>
    <message>
        <source>Workbook / Test</source>
        <translation>Werkboek / Toets</translation>
    </message>
    <message>
        <source>Your results</source>
        <translation>Jou resultate</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Potlood</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Vrae</translation>
    </message>
    <message>
        <source>In order to test and monitor the progress for each times table with regards to accuracy and reaction time, you will be given 20 questions to complete as quickly as possible. Select the times table(s) you want to do below, adjust the other settings as required and click on the GREEN button to start. </source>
        <translation>Om die vordering ten opsigte van akkuraatheid en reaksie-tyd van elke tafel te toets en te monitor, gaan jy 20 vrae kry om te beantwoord in die kortste tyd moontlik. Selekteer die maal tafel(s) wat jy wil doen, verander die verstellings soos jy dit verkies, en klik dan op die GROEN knoppie om te begin.</translation>
    </message>
    <message>
        <source>Order of questions</source>
        <translation>Volgorde van vrae</translation>
    </message>
    <message>
        <source>Time limit</source>
        <translation>Tyd limiet</translation>
    </message>
    <message>
        <source>In sequence</source>
        <translation>In volgorde</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Ewekansig</translation>
    </message>
    <message>
        <source>No time limit</source>
        <translation>Geen tyd limiet</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minute</translation>
    </message>
    <message>
        <source>4 minutes</source>
        <translation>4 minute</translation>
    </message>
    <message>
        <source>3 minutes</source>
        <translation>3 minute</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minute</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuut</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 sekondes</translation>
    </message>
    <message>
        <source>Start!</source>
        <translation>Begin!</translation>
    </message>
    <message>
        <source>Back to menu</source>
        <translation>Terug na hoofblad</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Reg</translation>
    </message>
    <message>
        <source>Wrong</source>
        <translation>Verkeerd</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Persentasie</translation>
    </message>
    <message>
        <source>Total time</source>
        <translation>Totale tyd</translation>
    </message>
    <message>
        <source>Average time</source>
        <translation>Gemiddelde tyd</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 sek</translation>
    </message>
    <message>
        <source>Your results could not be saved. Please tell your teacher.</source>
        <translation>Jou resultate kon nie gestoor word nie. Sê asseblief vir jou onderwyser.</translation>
    </message>
    <message>
        <source>Someone else is saving — trying again…</source>
        <translation>Iemand anders stoor nou — ons probeer weer…</translation>
    </message>
    <message>
        <source>Question %1: %2 = %3</source>
        <translation>Vraag %1: %2 = %3</translation>
    </message>
    <message>
        <source>Your answers: %1 right, %2 wrong</source>
        <translation>Jou antwoorde: %1 reg, %2 verkeerd</translation>
    </message>
</context>
</TS>
