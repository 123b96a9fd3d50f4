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
        <translation>&lt;Selekteer 'n naam&gt;</translation>
    </message>
    <message>
        <source>Settings/Admin</source>
        <translation>Verstellings/Admin</translation>
    </message>
    <message>
        <source>Play music intro's</source>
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
        <source>Remove all users' names from database</source>
        <translation>Verwyder alle gebruikers name</translation>
    </message>
    <message>
        <source>Remove a specific user's name</source>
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
        <source>Are you sure you want to remove all the users' names from the database?</source>
        <translation>Is jy seker jy wil al die name uit die databasis verwyder?</translation>
    </message>
    <message>
        <source>%1 has been removed from the database. Do you want to remove another?</source>
        <translation>%1 is van die databasis verwyder. Wil jy nog 'n naam verwyder?</translation>
    </message>
    <message>
        <source>Remove a name</source>
        <translation>Verwyder 'n naam</translation>
    </message>
    <message>
        <source>Select a name from the list to remove</source>
        <translation>Selekteer 'n naam uit die lys om te verwyder</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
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
</context>
<context>
    <name>Tsplashform</name>
    <message>
        <source>Loading...</source>
        <translation>Program word gelaai...</translation>
    </message>
</context>
</TS>
