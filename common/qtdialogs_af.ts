<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af">
<context>
    <name>QPageSetupWidget</name>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>DD</source>
        <translation>DD</translation>
    </message>
    <message>
        <source>in</source>
        <translation>dm</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>pt</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>P̸</source>
        <translation>P̸</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>bottom margin</source>
        <translation>onderste kantlyn</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Paper source:</source>
        <translation>Papierbron:</translation>
    </message>
    <message>
        <source>right margin</source>
        <translation>regterkantlyn</translation>
    </message>
    <message>
        <source>Pica (P̸)</source>
        <translation>Pica (P̸)</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Kantlyne</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eie grootte</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landskap</translation>
    </message>
    <message>
        <source>Page Layout</source>
        <translation>Bladuitleg</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Oriëntasie</translation>
    </message>
    <message>
        <source>Didot (DD)</source>
        <translation>Didot (DD)</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portret</translation>
    </message>
    <message>
        <source>Page order:</source>
        <translation>Bladvolgorde:</translation>
    </message>
    <message>
        <source>top margin</source>
        <translation>boonste kantlyn</translation>
    </message>
    <message>
        <source>left margin</source>
        <translation>linkerkantlyn</translation>
    </message>
    <message>
        <source>Page size:</source>
        <translation>Bladgrootte:</translation>
    </message>
    <message>
        <source>Cicero (CC)</source>
        <translation>Cicero (CC)</translation>
    </message>
    <message>
        <source>Reverse portrait</source>
        <translation>Omgekeerde portret</translation>
    </message>
    <message>
        <source>Millimeters (mm)</source>
        <translation>Millimeter (mm)</translation>
    </message>
    <message>
        <source>Points (pt)</source>
        <translation>Punte (pt)</translation>
    </message>
    <message>
        <source>Pages per sheet:</source>
        <translation>Blaaie per vel:</translation>
    </message>
    <message>
        <source>Inches (in)</source>
        <translation>Duim (dm)</translation>
    </message>
    <message>
        <source>Reverse landscape</source>
        <translation>Omgekeerde landskap</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hoogte:</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Maak oop</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Stoor</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Staak</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Pas toe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Maak toe</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstel</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Probeer weer</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Herstel verstekwaardes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselleer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoreer</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ee vir almal</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Stoor alles</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Gooi weg</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja vir &amp;almal</translation>
    </message>
</context>
<context>
    <name>QPrintSettingsOutput</name>
    <message>
        <source>to</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Af</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Print all</source>
        <translation>Druk alles</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Blaaie</translation>
    </message>
    <message>
        <source>Current Page</source>
        <translation>Huidige blad</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Keuse</translation>
    </message>
    <message>
        <source>Copies</source>
        <translation>Afskrifte</translation>
    </message>
    <message>
        <source>Print range</source>
        <translation>Drukreeks</translation>
    </message>
    <message>
        <source>Color Mode</source>
        <translation>Kleurmodus</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opsies</translation>
    </message>
    <message>
        <source>Output Settings</source>
        <translation>Uitvoerinstellings</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Omgekeerd</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grysskaal</translation>
    </message>
    <message>
        <source>Collate</source>
        <translation>Sorteer</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Afskrifte:</translation>
    </message>
    <message>
        <source>Short side binding</source>
        <translation>Bind aan kort kant</translation>
    </message>
    <message>
        <source>Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.</source>
        <translation>Gee blaaie of reekse, geskei deur kommas. &apos;n Reeks is twee getalle met &apos;n koppelteken tussen hulle. Byvoorbeeld: 3,5-7,9 druk blaaie 3, 5, 6, 7 en 9.</translation>
    </message>
    <message>
        <source>Pages from</source>
        <translation>Blaaie van</translation>
    </message>
    <message>
        <source>Double Sided Printing</source>
        <translation>Dubbelkantige drukwerk</translation>
    </message>
    <message>
        <source>Page Set:</source>
        <translation>Bladstel:</translation>
    </message>
    <message>
        <source>Long side binding</source>
        <translation>Bind aan lang kant</translation>
    </message>
</context>
<context>
    <name>QPrintWidget</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Soort:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>Output &amp;file:</source>
        <translation>Uitvoer&amp;lêer:</translation>
    </message>
    <message>
        <source>P&amp;roperties</source>
        <translation>&amp;Eienskappe</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorskou</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukker</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Plek:</translation>
    </message>
</context>
<context>
    <name>QCupsJobWidget</name>
    <message>
        <source>Job</source>
        <translation>Drukwerk</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Einde:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Banner Pages</source>
        <translation>Voorblaaie</translation>
    </message>
    <message>
        <source>Night (18:00 to 05:59)</source>
        <translation>Nag (18:00 tot 05:59)</translation>
    </message>
    <message>
        <source>Specific Time</source>
        <translation>Op ’n bepaalde tyd</translation>
    </message>
    <message>
        <source>Billing information:</source>
        <translation>Rekeninginligting:</translation>
    </message>
    <message>
        <source>Scheduled printing:</source>
        <translation>Geskeduleerde drukwerk:</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Geheim</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Uiters geheim</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Begin:</translation>
    </message>
    <message>
        <source>Day (06:00 to 17:59)</source>
        <translation>Dag (06:00 tot 17:59)</translation>
    </message>
    <message>
        <source>Second Shift (16:00 to 23:59)</source>
        <translation>Tweede skof (16:00 tot 23:59)</translation>
    </message>
    <message>
        <source>Job Control</source>
        <translation>Drukwerkbeheer</translation>
    </message>
    <message>
        <source>Weekend (Saturday to Sunday)</source>
        <translation>Naweek (Saterdag tot Sondag)</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Classified</source>
        <translation>Vertroulik (geklassifiseer)</translation>
    </message>
    <message>
        <source>Third Shift (00:00 to 07:59)</source>
        <translation>Derde skof (00:00 tot 07:59)</translation>
    </message>
    <message>
        <source>Hold Indefinitely</source>
        <translation>Hou onbepaald terug</translation>
    </message>
    <message>
        <source>Print Immediately</source>
        <translation>Druk dadelik</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Vertroulik</translation>
    </message>
    <message>
        <source>Job priority:</source>
        <translation>Drukwerkprioriteit:</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Oop</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Maak oop</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Maak oop</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Stoor</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Lêers</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Wys </translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; is teen skryf beskerm.
Wil jy dit tog uitvee?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Is jy seker jy wil &apos;%1&apos; uitvee?</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Lys van plekke en boekmerke</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Lêer&amp;naam:</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Alt+Up</source>
        <translation>Alt+Up</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Vee uit</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuwe vouer</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Ouervouer</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nuwe vouer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwyder</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Kyk in:</translation>
    </message>
    <message>
        <source>Alt+Right</source>
        <translation>Alt+Right</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Skep &apos;n nuwe vouer</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Lêers van soort:</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Soek vouer</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Wys &amp;versteekte lêers</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Stoor as</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Vouer nie gevind nie.
Kyk asseblief of die vouer se naam reg is.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Kantbalk</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Lysaansig</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Kies</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Vee uit</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle lêers (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle lêers (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Vouers</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Hernoem</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Kon nie die vouer uitvee nie.</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Vouer:</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 bestaan reeds.
Wil jy dit vervang?</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorentoe</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Gaan vorentoe</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Gaan na die ouervouer</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Onlangse plekke</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Gaan terug</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Wissel na detailaansig</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Skep nuwe vouer</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detailaansig</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Lêer nie gevind nie.
Kyk asseblief of die lêernaam reg is.</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Wissel na lysaansig</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>File</source>
        <translation>Lêer</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Skyf</translation>
    </message>
    <message>
        <source>File Folder</source>
        <translation>Lêervouer</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Vouer</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kortpad</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesWidget</name>
    <message>
        <source>Form</source>
        <translation>Vorm</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Blad</translation>
    </message>
    <message>
        <source>There are conflicts in some options. Please fix them.</source>
        <translation>Sommige opsies bots. Maak dit asseblief reg.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gevorderd</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>My rekenaar</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Rekenaar</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Datum gewysig</translation>
    </message>
</context>
<context>
    <name>QPrintDialog</name>
    <message>
        <source>Even Pages</source>
        <translation>Ewe blaaie</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Druk</translation>
    </message>
    <message>
        <source>&amp;Options &lt;&lt;</source>
        <translation>&amp;Opsies &lt;&lt;</translation>
    </message>
    <message>
        <source>&amp;Options &gt;&gt;</source>
        <translation>&amp;Opsies &gt;&gt;</translation>
    </message>
    <message>
        <source>Left to Right, Top to Bottom</source>
        <translation>Links na regs, bo na onder</translation>
    </message>
    <message>
        <source>Right to Left, Bottom to Top</source>
        <translation>Regs na links, onder na bo</translation>
    </message>
    <message>
        <source>Write PDF file</source>
        <translation>Skryf PDF-lêer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Druk</translation>
    </message>
    <message>
        <source>1 (1x1)</source>
        <translation>1 (1x1)</translation>
    </message>
    <message>
        <source>Options &apos;Pages Per Sheet&apos; and &apos;Page Set&apos; cannot be used together.
Please turn one of those options off.</source>
        <translation>Die opsies &apos;Blaaie per vel&apos; en &apos;Bladstel&apos; kan nie saam gebruik word nie.
Skakel asseblief een van die twee af.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to overwrite it?</source>
        <translation>%1 bestaan reeds.
Wil jy dit oorskryf?</translation>
    </message>
    <message>
        <source>2 (2x1)</source>
        <translation>2 (2x1)</translation>
    </message>
    <message>
        <source>Left to Right, Bottom to Top</source>
        <translation>Links na regs, onder na bo</translation>
    </message>
    <message>
        <source>4 (2x2)</source>
        <translation>4 (2x2)</translation>
    </message>
    <message>
        <source>Odd Pages</source>
        <translation>Onewe blaaie</translation>
    </message>
    <message>
        <source>Local file</source>
        <translation>Plaaslike lêer</translation>
    </message>
    <message>
        <source>6 (2x3)</source>
        <translation>6 (2x3)</translation>
    </message>
    <message>
        <source>16 (4x4)</source>
        <translation>16 (4x4)</translation>
    </message>
    <message>
        <source>There are conflicts in duplex settings. Do you want to fix them?</source>
        <translation>Die dubbelkantinstellings bots. Wil jy dit regmaak?</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>Druk na lêer (PDF)</translation>
    </message>
    <message>
        <source>Print To File ...</source>
        <translation>Druk na lêer ...</translation>
    </message>
    <message>
        <source>Invalid Pages Definition</source>
        <translation>Ongeldige blaaie</translation>
    </message>
    <message>
        <source>%1 does not follow the correct syntax. Please use &apos;,&apos; to separate ranges and pages, &apos;-&apos; to define ranges and make sure ranges do not intersect with each other.</source>
        <translation>%1 is nie reg geskryf nie. Gebruik asseblief &apos;,&apos; tussen reekse en blaaie, &apos;-&apos; vir &apos;n reeks, en maak seker die reekse oorvleuel nie.</translation>
    </message>
    <message>
        <source>9 (3x3)</source>
        <translation>9 (3x3)</translation>
    </message>
    <message>
        <source>Right to Left, Top to Bottom</source>
        <translation>Regs na links, bo na onder</translation>
    </message>
    <message>
        <source>Bottom to Top, Left to Right</source>
        <translation>Onder na bo, links na regs</translation>
    </message>
    <message>
        <source>The &apos;From&apos; value cannot be greater than the &apos;To&apos; value.</source>
        <translation>Die &apos;Van&apos;-waarde kan nie groter as die &apos;Tot&apos;-waarde wees nie.</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Alle blaaie</translation>
    </message>
    <message>
        <source>Duplex Settings Conflicts</source>
        <translation>Dubbelkantinstellings bots</translation>
    </message>
    <message>
        <source>%1 is a directory.
Please choose a different file name.</source>
        <translation>%1 is &apos;n vouer.
Kies asseblief &apos;n ander lêernaam.</translation>
    </message>
    <message>
        <source>File %1 is not writable.
Please choose a different file name.</source>
        <translation>Lêer %1 kan nie geskryf word nie.
Kies asseblief &apos;n ander lêernaam.</translation>
    </message>
    <message>
        <source>Bottom to Top, Right to Left</source>
        <translation>Onder na bo, regs na links</translation>
    </message>
    <message>
        <source>Top to Bottom, Left to Right</source>
        <translation>Bo na onder, links na regs</translation>
    </message>
    <message>
        <source>Top to Bottom, Right to Left</source>
        <translation>Bo na onder, regs na links</translation>
    </message>
</context>
<context>
    <name>QPrintPropertiesDialog</name>
    <message>
        <source>Advanced Option Conflicts</source>
        <translation>Gevorderde opsies bots</translation>
    </message>
    <message>
        <source>Job Options</source>
        <translation>Drukwerkopsies</translation>
    </message>
    <message>
        <source>Page Setup Conflicts</source>
        <translation>Bladopstelling bots</translation>
    </message>
    <message>
        <source>There are conflicts in some advanced options. Do you want to fix them?</source>
        <translation>Sommige gevorderde opsies bots. Wil jy dit regmaak?</translation>
    </message>
    <message>
        <source>There are conflicts in page setup options. Do you want to fix them?</source>
        <translation>Die bladopstelling-opsies bots. Wil jy dit regmaak?</translation>
    </message>
    <message>
        <source>Printer Properties</source>
        <translation>Drukkereienskappe</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Wys besonderhede...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Versteek besonderhede...</translation>
    </message>
</context>
<context>
    <name>QCupsPrinterSupport</name>
    <message>
        <source>Authentication needed to use %1 on %2.</source>
        <translation>Jy moet aanmeld om %1 op %2 te gebruik.</translation>
    </message>
    <message>
        <source>Authentication needed to use %1.</source>
        <translation>Jy moet aanmeld om %1 te gebruik.</translation>
    </message>
    <message>
        <source>Authentication Needed</source>
        <translation>Aanmelding nodig</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wagwoord:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikernaam:</translation>
    </message>
</context>
<context>
    <name>Print Device Input Slot</name>
    <message>
        <source>Automatic</source>
        <translation>Outomaties</translation>
    </message>
</context>
<context>
    <name>Print Device Output Bin</name>
    <message>
        <source>Automatic</source>
        <translation>Outomaties</translation>
    </message>
</context>
<context>
    <name>QPageSize</name>
    <message>
        <source>A0</source>
        <translation>A0</translation>
    </message>
    <message>
        <source>A1</source>
        <translation>A1</translation>
    </message>
    <message>
        <source>A2</source>
        <translation>A2</translation>
    </message>
    <message>
        <source>A3</source>
        <translation>A3</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>A5</source>
        <translation>A5</translation>
    </message>
    <message>
        <source>A6</source>
        <translation>A6</translation>
    </message>
    <message>
        <source>A7</source>
        <translation>A7</translation>
    </message>
    <message>
        <source>A8</source>
        <translation>A8</translation>
    </message>
    <message>
        <source>A9</source>
        <translation>A9</translation>
    </message>
    <message>
        <source>B0</source>
        <translation>B0</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>B3</source>
        <translation>B3</translation>
    </message>
    <message>
        <source>B4</source>
        <translation>B4</translation>
    </message>
    <message>
        <source>B5</source>
        <translation>B5</translation>
    </message>
    <message>
        <source>B6</source>
        <translation>B6</translation>
    </message>
    <message>
        <source>B7</source>
        <translation>B7</translation>
    </message>
    <message>
        <source>B8</source>
        <translation>B8</translation>
    </message>
    <message>
        <source>B9</source>
        <translation>B9</translation>
    </message>
    <message>
        <source>A10</source>
        <translation>A10</translation>
    </message>
    <message>
        <source>B10</source>
        <translation>B10</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Letter / ANSI A</source>
        <translation>Brief / ANSI A</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Envelope Monarch</source>
        <translation>Koevert Monarch</translation>
    </message>
    <message>
        <source>Architect A</source>
        <translation>Argitek A</translation>
    </message>
    <message>
        <source>Architect B</source>
        <translation>Argitek B</translation>
    </message>
    <message>
        <source>Architect C</source>
        <translation>Argitek C</translation>
    </message>
    <message>
        <source>Architect D</source>
        <translation>Argitek D</translation>
    </message>
    <message>
        <source>Architect E</source>
        <translation>Argitek E</translation>
    </message>
    <message>
        <source>Letter Extra</source>
        <translation>Brief Ekstra</translation>
    </message>
    <message>
        <source>Letter Small</source>
        <translation>Brief Klein</translation>
    </message>
    <message>
        <source>Envelope You 4</source>
        <translation>Koevert You 4</translation>
    </message>
    <message>
        <source>Envelope US 10</source>
        <translation>Koevert US 10</translation>
    </message>
    <message>
        <source>Envelope US 11</source>
        <translation>Koevert US 11</translation>
    </message>
    <message>
        <source>Envelope US 12</source>
        <translation>Koevert US 12</translation>
    </message>
    <message>
        <source>Envelope US 14</source>
        <translation>Koevert US 14</translation>
    </message>
    <message>
        <source>Envelope PRC 1</source>
        <translation>Koevert PRC 1</translation>
    </message>
    <message>
        <source>Envelope PRC 2</source>
        <translation>Koevert PRC 2</translation>
    </message>
    <message>
        <source>Envelope PRC 3</source>
        <translation>Koevert PRC 3</translation>
    </message>
    <message>
        <source>Envelope PRC 4</source>
        <translation>Koevert PRC 4</translation>
    </message>
    <message>
        <source>Envelope PRC 5</source>
        <translation>Koevert PRC 5</translation>
    </message>
    <message>
        <source>Envelope PRC 6</source>
        <translation>Koevert PRC 6</translation>
    </message>
    <message>
        <source>Envelope PRC 7</source>
        <translation>Koevert PRC 7</translation>
    </message>
    <message>
        <source>Envelope PRC 8</source>
        <translation>Koevert PRC 8</translation>
    </message>
    <message>
        <source>Envelope PRC 9</source>
        <translation>Koevert PRC 9</translation>
    </message>
    <message>
        <source>Envelope C65</source>
        <translation>Koevert C65</translation>
    </message>
    <message>
        <source>Envelope DL</source>
        <translation>Koevert DL</translation>
    </message>
    <message>
        <source>Envelope B4</source>
        <translation>Koevert B4</translation>
    </message>
    <message>
        <source>Envelope B5</source>
        <translation>Koevert B5</translation>
    </message>
    <message>
        <source>Envelope B6</source>
        <translation>Koevert B6</translation>
    </message>
    <message>
        <source>Envelope C0</source>
        <translation>Koevert C0</translation>
    </message>
    <message>
        <source>Envelope C1</source>
        <translation>Koevert C1</translation>
    </message>
    <message>
        <source>Envelope C2</source>
        <translation>Koevert C2</translation>
    </message>
    <message>
        <source>Envelope C3</source>
        <translation>Koevert C3</translation>
    </message>
    <message>
        <source>Envelope C4</source>
        <translation>Koevert C4</translation>
    </message>
    <message>
        <source>Envelope C5</source>
        <translation>Koevert C5</translation>
    </message>
    <message>
        <source>Envelope C6</source>
        <translation>Koevert C6</translation>
    </message>
    <message>
        <source>Envelope C7</source>
        <translation>Koevert C7</translation>
    </message>
    <message>
        <source>Executive (7.5 x 10 in)</source>
        <translation>Executive (7.5 x 10 dm)</translation>
    </message>
    <message>
        <source>ANSI C</source>
        <translation>ANSI C</translation>
    </message>
    <message>
        <source>ANSI D</source>
        <translation>ANSI D</translation>
    </message>
    <message>
        <source>ANSI E</source>
        <translation>ANSI E</translation>
    </message>
    <message>
        <source>A4 Plus</source>
        <translation>A4 Plus</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eie grootte</translation>
    </message>
    <message>
        <source>JIS B0</source>
        <translation>JIS B0</translation>
    </message>
    <message>
        <source>JIS B1</source>
        <translation>JIS B1</translation>
    </message>
    <message>
        <source>JIS B2</source>
        <translation>JIS B2</translation>
    </message>
    <message>
        <source>JIS B3</source>
        <translation>JIS B3</translation>
    </message>
    <message>
        <source>JIS B4</source>
        <translation>JIS B4</translation>
    </message>
    <message>
        <source>JIS B5</source>
        <translation>JIS B5</translation>
    </message>
    <message>
        <source>JIS B6</source>
        <translation>JIS B6</translation>
    </message>
    <message>
        <source>JIS B7</source>
        <translation>JIS B7</translation>
    </message>
    <message>
        <source>JIS B8</source>
        <translation>JIS B8</translation>
    </message>
    <message>
        <source>JIS B9</source>
        <translation>JIS B9</translation>
    </message>
    <message>
        <source>A3 Extra</source>
        <translation>A3 Ekstra</translation>
    </message>
    <message>
        <source>PRC 16K</source>
        <translation>PRC 16K</translation>
    </message>
    <message>
        <source>PRC 32K</source>
        <translation>PRC 32K</translation>
    </message>
    <message>
        <source>Quarto</source>
        <translation>Quarto</translation>
    </message>
    <message>
        <source>PRC 32K Big</source>
        <translation>PRC 32K Big</translation>
    </message>
    <message>
        <source>A4 Extra</source>
        <translation>A4 Ekstra</translation>
    </message>
    <message>
        <source>A4 Small</source>
        <translation>A4 Klein</translation>
    </message>
    <message>
        <source>Executive (7.25 x 10.5 in)</source>
        <translation>Executive (7.25 x 10.5 dm)</translation>
    </message>
    <message>
        <source>Postcard</source>
        <translation>Poskaart</translation>
    </message>
    <message>
        <source>Tabloid / ANSI B</source>
        <translation>Tabloid / ANSI B</translation>
    </message>
    <message>
        <source>A5 Extra</source>
        <translation>A5 Ekstra</translation>
    </message>
    <message>
        <source>B5 Extra</source>
        <translation>B5 Ekstra</translation>
    </message>
    <message>
        <source>Envelope Invite</source>
        <translation>Koevert Uitnodiging</translation>
    </message>
    <message>
        <source>Envelope Chou 3</source>
        <translation>Koevert Chou 3</translation>
    </message>
    <message>
        <source>Envelope Chou 4</source>
        <translation>Koevert Chou 4</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Staat</translation>
    </message>
    <message>
        <source>Fan-fold German (8.5 x 12 in)</source>
        <translation>Kettingpapier Duits (8.5 x 12 dm)</translation>
    </message>
    <message>
        <source>Envelope PRC 10</source>
        <translation>Koevert PRC 10</translation>
    </message>
    <message>
        <source>Envelope Kaku 2</source>
        <translation>Koevert Kaku 2</translation>
    </message>
    <message>
        <source>Envelope Kaku 3</source>
        <translation>Koevert Kaku 3</translation>
    </message>
    <message>
        <source>Envelope US 9</source>
        <translation>Koevert US 9</translation>
    </message>
    <message>
        <source>%1 x %2 in</source>
        <translation>%1 x %2 dm</translation>
    </message>
    <message>
        <source>Super A</source>
        <translation>Super A</translation>
    </message>
    <message>
        <source>Super B</source>
        <translation>Super B</translation>
    </message>
    <message>
        <source>Fan-fold US (14.875 x 11 in)</source>
        <translation>Kettingpapier VSA (14.875 x 11 dm)</translation>
    </message>
    <message>
        <source>Fan-fold German Legal (8.5 x 13 in)</source>
        <translation>Kettingpapier Duits Legal (8.5 x 13 dm)</translation>
    </message>
    <message>
        <source>Custom (%1in x %2in)</source>
        <translation>Eie grootte (%1dm x %2dm)</translation>
    </message>
    <message>
        <source>Custom (%1mm x %2mm)</source>
        <translation>Eie grootte (%1mm x %2mm)</translation>
    </message>
    <message>
        <source>Custom (%1CC x %2CC)</source>
        <translation>Eie grootte (%1CC x %2CC)</translation>
    </message>
    <message>
        <source>Custom (%1DD x %2DD)</source>
        <translation>Eie grootte (%1DD x %2DD)</translation>
    </message>
    <message>
        <source>Custom (%1pc x %2pc)</source>
        <translation>Eie grootte (%1pc x %2pc)</translation>
    </message>
    <message>
        <source>Custom (%1pt x %2pt)</source>
        <translation>Eie grootte (%1pt x %2pt)</translation>
    </message>
    <message>
        <source>Letter Plus</source>
        <translation>Brief Plus</translation>
    </message>
    <message>
        <source>Tabloid Extra</source>
        <translation>Tabloid Ekstra</translation>
    </message>
    <message>
        <source>Envelope Italian</source>
        <translation>Koevert Italiaans</translation>
    </message>
    <message>
        <source>Double Postcard</source>
        <translation>Dubbele poskaart</translation>
    </message>
    <message>
        <source>Legal Extra</source>
        <translation>Legal Ekstra</translation>
    </message>
    <message>
        <source>Folio (8.27 x 13 in)</source>
        <translation>Folio (8.27 x 13 dm)</translation>
    </message>
    <message>
        <source>Ledger / ANSI B</source>
        <translation>Ledger / ANSI B</translation>
    </message>
    <message>
        <source>JIS B10</source>
        <translation>JIS B10</translation>
    </message>
    <message>
        <source>Envelope Personal</source>
        <translation>Koevert Persoonlik</translation>
    </message>
</context>
</TS>
