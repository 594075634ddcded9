<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME_NEUTRAL VERDANE</source>
        <translation>Verdane</translation>
    </message>
    <message>
        <source>VERSION_NAME VERDANE</source>
        <translation>Verdane 1</translation>
    </message>
    <message>
        <source>VERSION_NAME_NEUTRAL CINAVO</source>
        <translation>Cinavo</translation>
    </message>
    <message>
        <source>VERSION_NAME CINAVO</source>
        <translation>Cinavo 1</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client version</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>A serious memory error has occurred</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>A serious error has occurred</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>A project file has been saved - this project will be loaded automatically the next time the program starts normally.</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialising system</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Registrierung repariert</source>
        <translation>Registration repaired</translation>
    </message>
    <message>
        <source>Die Datei der Dateitypen-Registrierung war beschädigt und wurde neu geschrieben. Die beschädigte Datei liegt unter:
%1</source>
        <translation>The file-type registration file was damaged and has been written anew. The damaged file was kept as:
%1</translation>
    </message>
</context>
</TS>
