<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Benchmark</name>
    <message>
        <source>Strukturbeleuchtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CColorModule</name>
    <message>
        <source>Farbmodul</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Skalieren und Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(10 x 7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(7 x 10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(13 x 9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(9 x 13)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(13 x 10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(10 x 13)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(15 x 10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(10 x 15)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(18 x 13)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(13 x 18)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(19 x 13)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(13 x 19)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(24 x 18)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(18 x 24)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(30 x 20)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(20 x 30)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2:3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5:3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3:5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5:4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4:5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16:9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9:16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16:10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10:16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>17:10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10:17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25:16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16:25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bildausrichtung wurde abgebrochen, die Bilder sind unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bildausrichtung wurde abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Geisterbildkorrektur wurde abgebrochen, die Bilder sind unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine aktive Belichtung für die HDR-Berechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher für das HDR-Bild zur Verfügung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Belichtungsoptimierung wurde abgebrochen, die Bilder sind unverändert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ungültige Angaben der Belichtungsreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ungültige Angaben der Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Projekt konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StencilCopy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symmetrie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-1 .. 0 EV .. +1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-2 .. 0 EV .. +2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-4 .. 0 EV .. +4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(-6 .. 0 EV .. +6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datendateien passen nicht zur angegebenen Bildgröße</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CHandOver</name>
    <message>
        <source>Der Exportordner ist ein Verweis und wird nicht benutzt: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Exportordner ist kein Ordner: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Exportordner gehört einem anderen Benutzer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Exportordner kann nicht angelegt werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Exportordner kann nicht geschützt werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CImageFile</name>
    <message>
        <source>Datei nicht gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild konnte nicht gelesen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist unvollständig: der fehlende Teil des Bildes ist ergänzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild ist zu groß für den verfügbaren Arbeitsspeicher</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CInterchangeFile</name>
    <message>
        <source>Die Übergabedatei nennt keinen Ordner für das Ergebnis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Dateiname des Ergebnisses in der Übergabedatei ist ungültig: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ergebnisordner der Übergabedatei existiert nicht: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMovieHandling</name>
    <message>
        <source>Videobearbeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Videobearbeitung wirklich abgebrochen werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie wirklich fortfahren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Converting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Video)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Audio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Finalisation)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleInformationAera</name>
    <message>
        <source>Aufnahmedaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FNumber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ExposureTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FocalLength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ISOSpeedRatings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution: %1x%2 Pixel (%3 MP)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>Profile (%1):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Banding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>glatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>farblos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>farbig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vorn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hinten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>größer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schmal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>breit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechts </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSRCompareWindow</name>
    <message>
        <source>Compare view</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CScaleAndSaveWindow</name>
    <message>
        <source>ScalePresetNone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetUser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePreset_Area_2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePreset_Area_4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePreset_Area_9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePreset_Area_16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePreset_Area_25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePreset_Area_100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetWidth_Facebook_1200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresteWidth_Facebook_820</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_2048</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_1600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetWidth_Instagram_1080</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresteWidth_Instagram_600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn1_1536</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_974</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_646</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresteWidth_LinkedIn_550</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_1000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresteWidth_Twitter_1024</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_1280</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_984</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresteWidth_Youtube_2560</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetWidth_Youtube_800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_3840</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_2560</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_1920</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1280</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1024</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_640</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_2160</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1440</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1080</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1024</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_768</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_480</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePreset_Area2_50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePreset_Area2_20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePreset_Area2_10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePreset_Area2_5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePreset_Area2_2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScalePreset_Area2_1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Window Scale Parameter Headline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Window Scale User Parameter Headline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Percent Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Width Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Height Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auflösung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePa_LayerSlots</name>
    <message>
        <source>Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Standard Smart Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Selective Painter Window Radar Collapsible Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>mask_standard_originalblend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_standard_effectblend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_colorfilter_red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_colorfilter_orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow_green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_colorfilter_green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_colorfilter_cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_colorfilter_blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_colorfilter_purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Standard-Masken: Effekte auf Bereiche des Bildes malen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Bildmontage-Masken: ein eigenes Bild in Bereiche des Bildes einblenden</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Textur-Masken: eine Textur über Bereiche des Bildes legen</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>3D-Maske: die Tiefenkarte des Bildes</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorfilter</source>
        <translation>Farbfilter-Masken: einzelne Farbbereiche des Bildes verändern</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorize</source>
        <translation>Einfärben-Masken: Bereiche des Bildes einfärben</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Die Maske dieses Typs wählen, die bearbeitet wird</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Die Wirkung der Maske ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask MaxSubMin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bunt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bilddatei kann nicht gelesen werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScaleH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ScaleV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OffsetH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OffsetV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Softness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Texturdatenbank laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePa_SubTypeMenu</name>
    <message>
        <source>Position Anfang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Runter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position Ende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Allgemeine Elemente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_CINAVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Window Original Image FAMILY_VERDANE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_CINAVO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_VERDANE</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Texturauswahl</translation>
    </message>
</context>
<context>
    <name>CVideoDockWidget</name>
    <message>
        <source>Video Codec 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Codec 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Quality Best</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Quality Better</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Quality Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Quality Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Quality Lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Artefact Unchanged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Artefact Slight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Artefact Strong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Artefact Intensive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Artefact Maximal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Video Window Quellvideo Abspielen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Video Window Zielvideo Abspielen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Video Window FlipX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Video Window FlipY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Expand Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Video Window Codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Video Window Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Video Window Artefact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Artefact:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Position Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Position Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Position Step Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Position Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Position Step Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Position Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Position End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Video Window Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auflösung: %1 x %2 px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge: %1  (%2 fps)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CVideoEdition</name>
    <message>
        <source>Video laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videodatei öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mein Video</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Neuer Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window New Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Load Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meine Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Layer-Datei konnte nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer (*.%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>tooltip Color Adjust Window Realtime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarControls</name>
    <message>
        <source>tooltip Color Adjust Window Zoom 1 to 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Feld leeren</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>NEUTRAL About copyright text &amp; links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über dieses Programm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About credits Liste NEUTRAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About License Liste + Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Client Version</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Speicherfehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Ein schwerwiegender Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>Bildvorbereitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe verdane Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe verdane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe cinavo Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe cinavo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Vorbereitung verdane:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten verdane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PP Voreinstellung Verdane:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext verdane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext verdane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein ganzes Laufwerk wird nicht mit Unterverzeichnissen durchsucht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starte...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PP Voreinstellung Cinavo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext cinavo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext cinavo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Zeigt den Aufnahmeort des Bildes auf einer Karte im Webbrowser.</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR WeightPresets</source>
        <translation>HDR-Gewichtungen</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Wählt, wie die Belichtungen im HDR-Bild gewichtet werden.</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>individuell</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Kongruenz</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Luminanz und Kongruenz</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Schaltet diese Belichtung ein oder aus</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget cinavo</source>
        <translation>Die Belichtungsreihe zeigt die geladenen Einzelbilder mit ihren Gewichten; Bilder ein- oder ausschalten und Belichtung und Gewicht ändern.</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget verdane</source>
        <translation>Die Belichtungsreihe zeigt die geladenen Bilder mit ihren Gewichten; Bilder ein- oder ausschalten und Belichtung und Gewicht ändern.</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>Master</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Belichtungsreihenbild: Klick zeigt es in der Vorschau</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Gewichtungsbild: Klick zeigt es in der Vorschau</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Verwendet eine aus dem Masterbild berechnete Belichtung</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Wie stark dieses Bild im HDR-Bild zählt</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Belichtungswert dieses Bildes in EV</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Zeigt die Luminanz im Histogramm</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Zeigt den Rotkanal im Histogramm</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Zeigt den Grünkanal im Histogramm</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Zeigt den Blaukanal im Histogramm</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Zeigt das Histogramm kumulativ</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>History Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>größer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SPEICHERN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <translation>horizontal spiegeln</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <translation>vertikal spiegeln</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <translation>90 Grad nach links drehen</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <translation>90 Grad nach rechts drehen</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>MP</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Alle Dateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateiformat wird nicht unterstützt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für die Skalierung verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdane Projektdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Ormanda&apos;-Produktfamilie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;Ormanda&apos;-Produktfamilie für die Übertragung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extras</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cinavo Einzelbild laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdane Einzelbild laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte nur eine Datei einladen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expertenmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Stil 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Stil 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Stil 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Stil 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Stil 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Stil 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Stil 7</translation>
    </message>
    <message>
        <source>Verdane Start</source>
        <translation>&lt;h2&gt;Willkommen bei Verdane&lt;/h2&gt;&lt;p&gt;Laden Sie ein Einzelbild oder eine Belichtungsreihe über das Menü Datei oder ziehen Sie Dateien auf das Fenster.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Belichtungsreihenanalyse</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Addon enthält ungültige Dateinamen und wurde nicht importiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Addon konnte nicht vollständig importiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Addon wurde nicht entfernt: seine Dateiliste fehlt oder ist leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übergabe nicht möglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Ergebnisbild konnte nicht gespeichert werden und wird nicht übergeben: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Programm konnte nicht gestartet werden: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web-Animation speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web-Animation als Video...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildsequenz stapeln...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stacking abgeschlossen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Stacking Vorgang ist abgeschlossen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht angelegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Video %1 konnte nicht geschrieben werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdane Einzelbild laden...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW-Entwicklung verdane...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neutral Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Über dieses Programm...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exif</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videoeinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung 32-Bit HDR...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cinavo Projektdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Adjust Window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte nur eine Video-Datei einladen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte laden Sie nur Videodateien ein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video einladen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video speichern...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieses Addon enthält verknüpfte Dateien und wurde nicht importiert.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>individuell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Abschließen und an Lightroom übergeben</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Abschließen und an Photoshop übergeben</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Abschließen und an Photoshop Elements übergeben</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Export abbrechen</translation>
    </message>
    <message>
        <source>Fusion Sums Groupbox</source>
        <translation>Fokusfusion</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Squared</source>
        <translation>Fokus-Stacking: Summe der Quadrate</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Cubed</source>
        <translation>Fokus-Stacking: Summe der Kuben</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Infinity</source>
        <translation>Fokus-Stacking: Maximum</translation>
    </message>
    <message>
        <source>tooltip Fusion Razor Sharp</source>
        <translation>Fokus-Stacking: messerscharf</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>lokale MTB verwenden</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Glättung der Tiefenkarte</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Erosion der Tiefenkarte</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Erhält den meisten Kontrast im HDR-Bild</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Gleicht Kontrast und Kompression des HDR-Bildes aus</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Komprimiert den Dynamikumfang des HDR-Bildes am stärksten</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget cinavo</source>
        <translation>Die HDR-Algorithmen fügen die Einzelbilder zu einem Bild zusammen: Methode, Szenario, Gewichtung und Geisterbildkorrektur wählen.</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget verdane</source>
        <translation>Die HDR-Algorithmen fügen die Belichtungen zu einem Bild zusammen: Methode, Szenario, Gewichtung und Geisterbildkorrektur wählen.</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie weich</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>LumDist scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>LumDist normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>LumDist weich</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>LumDist sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Farbmix scharf</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Farbmix weich</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Farbmix sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>LumEntr scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>LumEntr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>LumEntr sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>LumRGB scharf</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>LumRGB weich</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>LumRGB sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>linLum scharf</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>linLum weich</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>linLum sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>logLum scharf</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>logLum weich</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>logLum sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>quadLum scharf</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>quadLum weich</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>quadLum sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Sat scharf</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Sat weich</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Sat sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>absDist scharf</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>absDist normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>absDist weich</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>absDist sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Detail scharf</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Detail weich</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Detail sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>rgbDetail scharf</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>rgbDetail weich</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>rgbDetail sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>RGBabsDist scharf</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>RGBabsDist normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>RGBabsDist weich</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>RGBabsDist sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>MaxEntropie scharf</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>MaxEntropie normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>MaxEntropie weich</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>MaxEntropie sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>FocusStackMSE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>FocusStackMSE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>FocusStackMSE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>FocusStackMCE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>FocusStackMCE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>FocusStackMCE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>FocusStackPMSE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>FocusStackPMSE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>FocusStackPMSE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>FocusStackPMCE scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>FocusStackPMCE weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>FocusStackPMCE sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>FocusStackRGB scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>FocusStackRGB weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>FocusStackRGB sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>FocusStackVar scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>FocusStackVar weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>FocusStackVar sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>FocusStackLin scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>FocusStackLin weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>FocusStackLin sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>FocusStackLum scharf</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>FocusStackLum weich</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>FocusStackLum sehr weich</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>DetailRemoveMedian scharf</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>DetailRemoveMedian normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>DetailRemoveMedian weich</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>DetailRevealLUM scharf</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>DetailRevealLUM normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>DetailRevealLUM weich</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schnell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LZW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>Englisch GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>Englisch US</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Bildbearbeiter CS6</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>ToolTips</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>nach 1/2 Sekunde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>nach 1 Sekunde</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>immer</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Previewgröße</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximal</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ultra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extrem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maximal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImageCropWindowCheckBox CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm MAC cinavo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm verdane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung cinavo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung verdane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisvideos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PATH_RESULTVIDEOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>eSplGradation custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Blendmode Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: nicht verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In dieser Version nicht verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation type="unfinished">Abschließen und an Lightroom übergeben</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation type="unfinished">Abschließen und an Photoshop übergeben</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation type="unfinished">Abschließen und an Photoshop Elements übergeben</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation type="unfinished">Export abbrechen</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360-Grad-Panorama Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>copy2original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip CopyToOriginalButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget verdane VERSION_NORMAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Ergebnis hat nicht die volle Größe der Belichtungsreihe und wird nicht übernommen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget cinavo VERSION_NORMAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Reset Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT from Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT from Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Active Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Creaste new Verdane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Prev Image Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Image Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Next Image Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Size17 Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Size25 Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Size32 Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Size64 Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Type1 Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Type2 Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Browser Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip LUT Styles Combobox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT AddDatabase Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT DelDatabase Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Save Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Layermethod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Layer Browser Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip LUT Layermethod Combobox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Reset Parameter Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT parameter Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT parameter button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Intensity Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Contrast Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Saturation Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Reset Balance Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT balance Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT balance button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT balance white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT balance white Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT balance black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT balance black Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT balance red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT balance red Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT balance green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT balance green Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT balance blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT balance blue Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT Reset Protect Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT protect Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT protect button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT protect lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT protect lights Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT protect shadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT protect shadows Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT protect saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT protect saturation Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT protect skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT protect skin Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT protect sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LUT protect sky Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT neu erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wollen Sie einen neuen leeren LUT Fotostil erstellen und Ihre aktuellen Einstellungen verwerfen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Name create new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT message not loadable text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT message verdane file loaded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT message size found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT message allowed from 2 to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei enthält %1 von %2 Tabellenzeilen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungültiger Zahlenwert in Zeile %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT not loadable headline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My LUT style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die LUT-Datei konnte nicht geschrieben werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT-Datei einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT-Datei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT einstellbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Add Database Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Enter Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Dieser Name ist nicht möglich: Er darf nicht leer sein und weder &quot;/&quot;, &quot;\&quot;, &quot;..&quot; noch Steuerzeichen enthalten oder mit einem Punkt beginnen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einen LUT Stil mit diesem Namen gibt es schon. Soll er ersetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Preset löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Wollen Sie die aktuell ausgewählte Voreinstellung löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kein LUT vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es sind keine LUT Stile gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUT Browser trotz Verlust der aktuellen Einstellungen starten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My LUT Savename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>organisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>andere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Die Kombination konnte nicht gespeichert werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Duplizieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Presets importieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht exportiert werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>created with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browser öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht angelegt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Kopie konnte nicht gespeichert werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung verschieben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die neue Reihenfolge konnte nicht vollständig gespeichert werden:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen importieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellung exportieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galerie erstellen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget cinavo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget verdane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time elapsed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated time left: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wird ermittelt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cubic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Beta RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace CIE RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Don RGB 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace ECI RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Ekta Space PS5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace sRGB-D65</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB-D65</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Apple RGB-D65</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB-D65</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB-D65</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB-D65</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB-C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colorspace CIE RGB-E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW-Entwicklung verdane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow verdane Topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow verdane VERSION_NORMAL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow AllowScaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation type="unfinished">lokale MTB verwenden</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation type="unfinished">Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW-Entwicklung cinavo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow cinavo Topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow cinavo VERSION_NORMAL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Category [Menu]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]loadVideoAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]saveResultVideoAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Other]realtimeMode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut Window Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notiz eintragen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Abdunkeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromatische Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbdynamik smart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbige Lichter/Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feinabstimmung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaußscher Weichzeichner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradation logarithmisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licht-Bokeh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter begrenzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichter/Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lokaler Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanzkontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten begrenzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonwertausgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonwertausgleich RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentrum belichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>breit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gewogene Farbkanäle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grob</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>groß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hoch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontale Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kurz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mehr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scharf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schmal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abdunkeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Aspekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Belichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Beugung Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Beugung Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Beugung Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Blauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Bleichung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Breite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Cyananteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Detailgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dunkelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dunkelgrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dunkelrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Entfärbung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbdynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbtonung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Feinabstimmung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gelbanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometrie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gradationskurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Grünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Hellblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Hellgrün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Hellrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter begrenzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichter färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtquelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Lichtschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Maskierungskurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Mitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Präzision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Richtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Rotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Ränder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten begrenzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schatten färben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schwarzpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schärfegrenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Seitenverhältnis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Spreizung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Temperatur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Toleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonwert Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonwert Lichter Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonwert Lichter Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonwert Lichter Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonwert Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonwert Schatten Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonwert Schatten Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonwert Schatten Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Unschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Violett</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Violettanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Weichheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Winkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertikale Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weniger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analoges_Korn (HSL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analoges_Korn (HSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dither</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doppler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSL)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hauttöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geschützt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Hauttöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Himmelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO LocalWhitebalance Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO LocalWhitebalance Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Dilate Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Dilate Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Dilate Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DitherFS Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Doppler Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Doppler Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Doppler Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Erode Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Erode Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Dither</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Streuung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX AddGrain Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX AddGrain Körnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX AddGrain Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX FractalGrain ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX FractalGrain Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX FractalGrain Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX FractalGrain Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX FractalHSLGrain ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX FractalHSLGrain Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX FractalHSLGrain Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX FractalHSLGrain Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX FractalHSVGrain ISO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX FractalHSVGrain Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX FractalHSVGrain Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EX FractalHSVGrain Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>viele</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wenige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blauwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Sigmoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grünwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>geringer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Blaustärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Blauwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Grünstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Grünwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Rotstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Rotwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbbalance Cyan-Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbbalance Gelb-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbbalance Magenta-Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbkanäle Grün-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbkanäle Rot-Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbkanäle Rot-Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbpalette Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbpalette Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbpalette Himmelblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbpalette Königsblau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbpalette Lila</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbpalette Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbpalette Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbpalette Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Blauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Grünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Rotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Weißabgleich Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonwerte justieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkle Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkle Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helle Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>helle Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Bleach Bypass Entfärbung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Bleach Bypass Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbkanal Gradation Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbkanal Gradation Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbkanal Gradation Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Percentile Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Percentile Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Percentile Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Sin City Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonwerte Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonwerte Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonwerte dunkle Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonwerte dunkle Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonwerte helle Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonwerte helle Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonwerte helle Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tonwerte tiefe Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dynamische Helligkeit Intensität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Histogramm Abgleich Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Kompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chrominanz ausgleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Gamma Korrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Himmelfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Luminanz addieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Maske anzeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Maske glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Maske invertieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details restaurieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Flächen glätten)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iteration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Konturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_Highlight Recover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Iteration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Konturen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightProtect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (U2HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (UHD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD iter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Luminance (U2HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen Luminance (UHD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Entrauschen Artifacts (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen Luminance (U2HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseArtifactsLumHD MaskenInvers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseArtifactsLumHD Maskenstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD MaskeShow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD MaskenHelligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD MaskenInvers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD Maskenglättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD Maskenstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelU2HDLumSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausdehnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmelsfarben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Hauttöne schützen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organisches Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Farbtonauswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Horizont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskeShow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenBlauanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenGrünanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenHelligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenHighlights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenInvers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenLuminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenMidtones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenRotanteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenSchwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenShadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenSättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenToleranz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenWeiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Maskenglättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Maskenstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA MaskenstärkeNonDetails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA OrganicGreen Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA SkinColor Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA SkyColors Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Verlauf Breite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Verlauf Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Vignette Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MA Vignette Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beugung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chromatische Verschiebung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glasscheibe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trapez entzerren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Twist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>halbiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Wellenreflektion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Xamplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Xfrequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Yamplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Yfrequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Airbag Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Airbag position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Beugung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Drehung Twist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Drehung Winkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Brechung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Lichtquelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Struktur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE HorMirror Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE HorMirror Richtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Horizon Winkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Magnet Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Offset Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Offset Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Scissor Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Scissor Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Scissor Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Scissor Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Stretch Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Stretch Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Stretch Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Stretch Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Trapez Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenHorizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenVertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Trapez Vertikal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Twirl Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Twirl Twist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE VerMirror Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip GE VerMirror Richtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detailtiefe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pastellfarben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Detailtiefe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Pastellfarben Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Polfilter Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Polfilter Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Polfilter Lichter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>viel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wenig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Weißkorrektur Schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Weißkorrektur Schwarz Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Weißkorrektur Schwarz Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Weißkorrektur Schwarz Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Weißkorrektur Weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Weißkorrektur Weiß Cyan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Weißkorrektur Weiß Gelb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Weißkorrektur Weiß Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Makrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Mikrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FarbOffset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Iteration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Posterize Abstufungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR UnderWater Tiefe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Popart Abstufungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Popart Anzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbabstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Popart Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO C64 Raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eckig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rund</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Breite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Randfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Rundung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR colorSolarize Strength</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Farbabstand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basisfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helligkeit ebnen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Helligkeit ebnen Basisfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Helligkeit ebnen Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Helligkeit ebnen Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Helligkeit ebnen Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Nebel reduzieren Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip RGB Transformation (autom.) Helligkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip RGB Transformation (autom.) Iterationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbwert kalibrieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbwert kalibrieren Anzeige</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbwert kalibrieren Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbwert kalibrieren Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbwert kalibrieren Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbwert kalibrieren Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbwert kalibrieren Luminanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Farbwert kalibrieren Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Gap Fill)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren (Farbe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>adaptive Bildschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR ArtEnhance Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR ArtEnhance Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapFill Grenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapFill Iteration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapFill Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapFill Soften</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Makrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Mikrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Artefakt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Farbkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Rauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Artefakt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Feinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Qualität</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Rauschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Verwacklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Plastics Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Plastics Transparenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Plastics position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR waxpaint position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leuchtend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>matt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Warp Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Warp Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Warp Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Warp Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Halftone Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Halftone Schärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Halftone Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Maskierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Weißpunkt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygonize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Relief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Umranden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Auflösen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Ecken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Feinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Randfarbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Relief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Struktur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Umranden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abstrakte Malerei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Ecken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Twist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Pinsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Cubify Rand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Cubify Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Cubify Transparenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Cubify gradation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ausschnitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foto Mosaik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foto Themen-Mosaik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>farbig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Mosaik Ausschnitte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Mosaik Feinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Mosaik Tonung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Mosaik Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bubble-Tea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Dichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Ermitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Bubble Lichtquelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Bubble Raster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Bubble Struktur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Dichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Ermitter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flaggen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motive (Fußball)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motive (Halloween)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Flags Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Flags Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Motiv Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Motiv Typ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anziehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fluktuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Ornament Anziehung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Ornament Ausdehnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Ornament Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Ornament Fluktuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Ornament Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Ornament Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Ornament Strahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Ornament Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flammen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Buttercream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Cross-Entwicklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Dragan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: High-Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Holga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Indian Summer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Infrarot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Lith-Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Lomo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Low-Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fotostil: Orton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hitze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>heiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Fire Aura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Fire Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Fire Flammen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Fire Hitze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Fire Kohäsion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Fire LEER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Fire Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Fire Wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Smoke Dichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Smoke Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Smoke Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Smoke Kohäsion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Smoke LEER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Smoke Wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Smoke Wirbel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip AR Smoke Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Buttercream Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Bleach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Farbe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Intensity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Körnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Rot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Sättigung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Vignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Holga Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip CO Lomo Zentrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Alterung Stärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Alterung Variation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip LI Farbtonauswahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Kohäsion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Bild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Farbton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Kohäsion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Unruhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Glättung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Kohäsion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 Uhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24 Uhr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bogen links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bogen rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Himmelschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Januar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teilung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flach</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hcoh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Abstufungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Aura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Blenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Bogen links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Bogen rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Brechung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dichte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Dynamik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Energie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Fluktuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Glätten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Größe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Himmelschärfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Horizont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Höhe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Linienhärte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Linienstärke</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Pinsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Relief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Solarisierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Strahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Struktur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Teilung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Transparenz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Uhrzeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Variante</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Variation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zunehmend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Bleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Feinheit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Doppelbelichtung)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Licht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Staub)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Tonung)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Vignette)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tief</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Rundung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Vignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Zufall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prägung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Leinen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Papier)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Risse)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Stein)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Stoffe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Prägung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Metalle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Puzzle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Wellen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsfehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtrahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pinselstriche (Aquarell)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Feuerwerk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Glow)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Spot)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Deckkraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Schichten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtfenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspektive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Filmrahmen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Laser)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Struktur (Projektion)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Perspektive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip Spiegelung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Natürlich ausgewogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surreal leuchtend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landschaft klar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait sanft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natürlich kräftig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natürlich klar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natürlich hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natürlich mit tiefem Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natürlich grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natürlich weich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDR Effekt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neonträume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traumwelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kino Blockbuster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abendrot Farbschema</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goldene Stunde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dramatischer Himmel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morgennebel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sattes Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infrarot Schwarzweiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architektur Struktur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kühle Moderne</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Architektur Schwarzweiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stadt bei Nacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matte Fassaden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alte Stadt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High-Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait Schwarzweiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warmes Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait Film</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low-Key Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ölgemälde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aquarell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kohlezeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barockes Gemälde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vintage Foto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lomo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rot bleibt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video natürlich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video kräftig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dokumentarisch matt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kino Teal &amp; Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pastellvideo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kino Nacht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kino warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sonnenuntergang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grüne Natur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Film Schwarzweiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Super 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stummfilm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>natürlich, ausgewogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natürlich, kräftig, Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natürlich, klar, Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natürlich, hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natürlich, Himmel, Blau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natürlich, Grün</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>natürlich, weich, Haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leuchten, Traum, kräftig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details, dramatisch, Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neon, Nacht, Pop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traum, weich, Pastell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kino, Kontrast, warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Traum, warm, Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>klar, Himmel, kräftig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>golden, warm, Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dramatisch, Himmel, Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich, kühl, Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grün, kräftig, Licht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzweiß, Traum, Leuchten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details, Struktur, klar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kühl, klar, Stadt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzweiß, Kontrast, dramatisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nacht, Stadt, Neon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>matt, Film, Stadt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sepia, Retro, Körnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weich, Haut, warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hell, weich, Haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzweiß, Haut, Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warm, Licht, Haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Film, Körnung, Haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dunkel, dramatisch, Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malerei, Textur, kräftig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malerei, Papier, Pastell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichnung, dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichnung, Papier, Schwarzweiß</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malerei, warm, dunkel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retro, Film, Rahmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retro, kräftig, Vignette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzweiß, dramatisch, Pop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video, natürlich, ausgewogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video, kräftig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video, matt, ausgewogen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kino, warm, Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video, Pastell, hell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kino, Nacht, kühl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kino, Film, Kontrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kino, warm, Haut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video, golden, warm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video, Grün, kräftig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schwarzweiß, Film, Körnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retro, Film, Körnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sepia, Retro, Vignette</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <message>
        <source>CINAVO VERSION_NORMAL</source>
        <translation>1</translation>
    </message>
    <message>
        <source>VERDANE VERSION_NORMAL</source>
        <translation>1</translation>
    </message>
</context>
<context>
    <name>ProgressWindowTitle</name>
    <message>
        <source>Ladevorgang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlauf aktualisieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisiere System</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Programmstarts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos eingeladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos per Drag &amp; Drop geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Registrierung repariert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei der Dateitypen-Registrierung war beschädigt und wurde neu geschrieben. Die beschädigte Datei liegt unter:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdane Projektdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cinavo Projektdatei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in setting Registry values</source>
        <translation>Fehler beim Setzen der Registrierungswerte</translation>
    </message>
    <message>
        <source>registration database update failed for key &apos;%1&apos;.</source>
        <translation>Die Registrierungsdatenbank konnte für den Schlüssel &apos;%1&apos; nicht aktualisiert werden.</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Sekunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
