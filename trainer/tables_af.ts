<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af_ZA" sourcelanguage="en">
<context>
    <name>Twbform</name>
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
</context>
</TS>
