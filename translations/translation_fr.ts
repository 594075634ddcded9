<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>Benchmark</name>
    <message>
        <source>Strukturbeleuchtung</source>
        <translation>Éclairage de texture</translation>
    </message>
    <message>
        <source>Geometrie</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Details extrahieren</source>
        <translation>Extraction des détails</translation>
    </message>
    <message>
        <source>Farbtöne</source>
        <translation>Teintes</translation>
    </message>
    <message>
        <source>Skizze</source>
        <translation>Esquisse</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>Ihr Ergebnis</source>
        <translation>Votre résultat</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>points</translation>
    </message>
</context>
<context>
    <name>CColorModule</name>
    <message>
        <source>Farbmodul</source>
        <translation>Module couleur</translation>
    </message>
</context>
<context>
    <name>CCompareDockWidget</name>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>tooltip Compare Window Vertikal</source>
        <translation>Ligne de séparation verticale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Horizontal</source>
        <translation>Ligne de séparation horizontale</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal1</source>
        <translation>Ligne de séparation diagonale du haut à droite vers le bas à gauche</translation>
    </message>
    <message>
        <source>tooltip Compare Window Diagonal2</source>
        <translation>Ligne de séparation diagonale du haut à gauche vers le bas à droite</translation>
    </message>
    <message>
        <source>tooltip Compare Window Buffer Flip</source>
        <translation>Échange les côtés avant et après</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Toggle</source>
        <translation>Marque les pixels des zones de luminance choisies</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Mode</source>
        <translation>Zones marquées : autour des seuils, entre eux ou en dehors</translation>
    </message>
    <message>
        <source>tooltip Compare Window Luminance Thresholds</source>
        <translation>Faites glisser les deux seuils ; un double-clic en rétablit un</translation>
    </message>
</context>
<context>
    <name>CCropBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset</source>
        <translation>Supprimer le recadrage et tous les réglages de cette fenêtre</translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Redimensionner et enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Skalieren und Speichern</source>
        <translation>Choisir une taille plus petite pour l’image enregistrée, puis enregistrer</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Speichern</source>
        <translation>Enregistrer l’image résultat avec ce recadrage</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Übernehmen</source>
        <translation>Recadrer chaque image de la série d’expositions</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Crop Window Abbrechen</source>
        <translation>Fermer la fenêtre sans enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Exposure Series Abbrechen</source>
        <translation>Fermer la fenêtre sans modifier la série d’expositions</translation>
    </message>
</context>
<context>
    <name>CCropSubtitleControls</name>
    <message>
        <source>Texteingabe</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>tooltip Crop Window SubTitle</source>
        <translation>Texte incrusté dans l’image enregistrée</translation>
    </message>
    <message>
        <source>tooltip Crop Window Background</source>
        <translation>Fond sombre derrière le texte</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Small</source>
        <translation>Texte petit</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Normal</source>
        <translation>Texte moyen</translation>
    </message>
    <message>
        <source>tooltip Crop Window Font Large</source>
        <translation>Texte grand</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Bottom</source>
        <translation>Texte en bas</translation>
    </message>
    <message>
        <source>tooltip Crop Window Position Top</source>
        <translation>Texte en haut</translation>
    </message>
</context>
<context>
    <name>CCropTopControls</name>
    <message>
        <source>ItemDesc_Aspect_Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB_Fixed</source>
        <translation>Format de l’image</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Free_AB</source>
        <translation>Rapport libre A:B</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Foto</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>(10 x 7)</source>
        <translation>(10 x 7)</translation>
    </message>
    <message>
        <source>(7 x 10)</source>
        <translation>(7 x 10)</translation>
    </message>
    <message>
        <source>(13 x 9)</source>
        <translation>(13 x 9)</translation>
    </message>
    <message>
        <source>(9 x 13)</source>
        <translation>(9 x 13)</translation>
    </message>
    <message>
        <source>(13 x 10)</source>
        <translation>(13 x 10)</translation>
    </message>
    <message>
        <source>(10 x 13)</source>
        <translation>(10 x 13)</translation>
    </message>
    <message>
        <source>(15 x 10)</source>
        <translation>(15 x 10)</translation>
    </message>
    <message>
        <source>(10 x 15)</source>
        <translation>(10 x 15)</translation>
    </message>
    <message>
        <source>(18 x 13)</source>
        <translation>(18 x 13)</translation>
    </message>
    <message>
        <source>(13 x 18)</source>
        <translation>(13 x 18)</translation>
    </message>
    <message>
        <source>(19 x 13)</source>
        <translation>(19 x 13)</translation>
    </message>
    <message>
        <source>(13 x 19)</source>
        <translation>(13 x 19)</translation>
    </message>
    <message>
        <source>(24 x 18)</source>
        <translation>(24 x 18)</translation>
    </message>
    <message>
        <source>(18 x 24)</source>
        <translation>(18 x 24)</translation>
    </message>
    <message>
        <source>(30 x 20)</source>
        <translation>(30 x 20)</translation>
    </message>
    <message>
        <source>(20 x 30)</source>
        <translation>(20 x 30)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Kleinst</source>
        <translation>Moyen format 6 x 4,5</translation>
    </message>
    <message>
        <source>(hoch)</source>
        <translation>(portrait)</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Klassisch</source>
        <translation>Moyen format 6 x 6</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Rechteckig</source>
        <translation>Moyen format 6 x 7</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Mittelformat_Gross</source>
        <translation>Moyen format 6 x 9</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Pocket_Film</source>
        <translation>Film Pocket</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Instamatic_Filme</source>
        <translation>Film Instamatic</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Kleinbild_Halbformate</source>
        <translation>Demi-format 24 x 24</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Minox_Filme</source>
        <translation>Film Minox</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Portraet</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>2:1</source>
        <translation>2:1</translation>
    </message>
    <message>
        <source>1:2</source>
        <translation>1:2</translation>
    </message>
    <message>
        <source>3:2</source>
        <translation>3:2</translation>
    </message>
    <message>
        <source>2:3</source>
        <translation>2:3</translation>
    </message>
    <message>
        <source>4:3</source>
        <translation>4:3</translation>
    </message>
    <message>
        <source>3:4</source>
        <translation>3:4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_A4</source>
        <translation>Papier A4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_B4</source>
        <translation>Papier B4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_C4</source>
        <translation>Enveloppe C4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Din_D4</source>
        <translation>Papier D4</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Goldener_Schnitt</source>
        <translation>Nombre d’or</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte</source>
        <translation>Carte postale</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_Gross</source>
        <translation>Grande carte postale</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US</source>
        <translation>Carte postale US</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Postkarte_US_Gross</source>
        <translation>Grande carte postale US</translation>
    </message>
    <message>
        <source>ItemDesc_Aspect_Monitor</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>5:3</source>
        <translation>5:3</translation>
    </message>
    <message>
        <source>3:5</source>
        <translation>3:5</translation>
    </message>
    <message>
        <source>5:4</source>
        <translation>5:4</translation>
    </message>
    <message>
        <source>4:5</source>
        <translation>4:5</translation>
    </message>
    <message>
        <source>16:9</source>
        <translation>16:9</translation>
    </message>
    <message>
        <source>9:16</source>
        <translation>9:16</translation>
    </message>
    <message>
        <source>16:10</source>
        <translation>16:10</translation>
    </message>
    <message>
        <source>10:16</source>
        <translation>10:16</translation>
    </message>
    <message>
        <source>17:10</source>
        <translation>17:10</translation>
    </message>
    <message>
        <source>10:17</source>
        <translation>10:17</translation>
    </message>
    <message>
        <source>25:16</source>
        <translation>25:16</translation>
    </message>
    <message>
        <source>16:25</source>
        <translation>16:25</translation>
    </message>
    <message>
        <source>tooltip Crop Window Reset Aspect Ratio</source>
        <translation>Revenir au plus grand recadrage du format choisi</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio</source>
        <translation>Format du recadrage</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value A</source>
        <translation>Largeur du rapport</translation>
    </message>
    <message>
        <source>tooltip Crop Window Aspect Ratio Value B</source>
        <translation>Hauteur du rapport</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Crop</source>
        <translation>Redimensionner symétriquement autour du centre</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines None</source>
        <translation>Sans lignes d’aide</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenerSchnitt</source>
        <translation>Lignes du nombre d’or</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines Drittel</source>
        <translation>Règle des tiers</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral</source>
        <translation>Spirale d’or</translation>
    </message>
    <message>
        <source>tooltip Crop Window Center Marking</source>
        <translation>Marquer le centre du recadrage</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipX</source>
        <translation>Retourner la spirale horizontalement</translation>
    </message>
    <message>
        <source>tooltip Crop Window Helplines GoldenSpiral FlipY</source>
        <translation>Retourner la spirale verticalement</translation>
    </message>
</context>
<context>
    <name>CCropWindow</name>
    <message>
        <source>tooltip Crop Window Image Crop Size</source>
        <translation>Taille du recadrage en pixels de l’image</translation>
    </message>
    <message>
        <source>Crop Window Title</source>
        <translation>Recadrer l’image résultat</translation>
    </message>
    <message>
        <source>Crop Window Exposure Series Title</source>
        <translation>Recadrer la série d’expositions</translation>
    </message>
    <message>
        <source>%1 x %2  Pixel  (%3 Megapixel)</source>
        <translation>%1 x %2  pixels  (%3 mégapixels)</translation>
    </message>
</context>
<context>
    <name>CExposureSeries</name>
    <message>
        <source>wurde erfolgreich ausgerichtet</source>
        <translation>a été alignée avec succès</translation>
    </message>
    <message>
        <source>erreichte keine Verbesserung</source>
        <translation>n&apos;a apporté aucune amélioration</translation>
    </message>
    <message>
        <source>benötigt keine Ausrichtung</source>
        <translation>ne nécessite aucun alignement</translation>
    </message>
    <message>
        <source>enthält zu wenig Information</source>
        <translation>contient trop peu d&apos;informations</translation>
    </message>
    <message>
        <source>enthält einen Leerzeiger</source>
        <translation>contient un pointeur nul</translation>
    </message>
    <message>
        <source>nicht genug freier Speicher verfügbar</source>
        <translation>pas assez de mémoire libre disponible</translation>
    </message>
    <message>
        <source>Berechne Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des images</translation>
    </message>
    <message>
        <source>Masterbild wird temporär umbelichtet</source>
        <translation>L&apos;image maître est réexposée temporairement</translation>
    </message>
    <message>
        <source>wird temporär umbelichtet</source>
        <translation>est réexposée temporairement</translation>
    </message>
    <message>
        <source>Berechne Rotate-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement en rotation</translation>
    </message>
    <message>
        <source>Berechne Verschiebungs-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement par décalage</translation>
    </message>
    <message>
        <source>Berechne Zoom-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement par zoom</translation>
    </message>
    <message>
        <source>Berechne Detail-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des détails</translation>
    </message>
    <message>
        <source>Berechne Mikrodetail-Bildausrichtung</source>
        <translation>Calcul de l&apos;alignement des micro-détails</translation>
    </message>
    <message>
        <source>Unnötige Bereiche werden entfernt</source>
        <translation>Suppression des zones inutiles</translation>
    </message>
    <message>
        <source>Die Bildausrichtung wurde abgebrochen, die Bilder sind unverändert.</source>
        <translation>L&apos;alignement des images a été annulé ; les images sont inchangées.</translation>
    </message>
    <message>
        <source>Die Bildausrichtung wurde abgebrochen.</source>
        <translation>L&apos;alignement des images a été annulé.</translation>
    </message>
    <message>
        <source>Masterbild wird wieder hergestellt</source>
        <translation>Restauration de l&apos;image maître</translation>
    </message>
    <message>
        <source>Erstelle Preview Belichtungsreihe</source>
        <translation>Création de l&apos;aperçu de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Ermittle Geisterbilder</source>
        <translation>Détection des images fantômes</translation>
    </message>
    <message>
        <source>Die Geisterbildkorrektur wurde abgebrochen, die Bilder sind unverändert.</source>
        <translation>La correction des images fantômes a été annulée ; les images sont inchangées.</translation>
    </message>
    <message>
        <source>Glätte Geisterbildbereiche</source>
        <translation>Lissage des zones fantômes</translation>
    </message>
    <message>
        <source>Die maximale Anzahl ladbarer Bilddateien ist erreicht.</source>
        <translation>Le nombre maximal de fichiers image chargeables est atteint.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat nicht die passene Auflösung.</source>
        <translation>Le fichier image chargé n&apos;a pas la résolution correspondante.</translation>
    </message>
    <message>
        <source>Die geladene Bilddatei hat eine zu geringe Auflösung.</source>
        <translation>Le fichier image chargé a une résolution trop faible.</translation>
    </message>
    <message>
        <source>Bild wird vorbereitet</source>
        <translation>Préparation de l&apos;image</translation>
    </message>
    <message>
        <source>Es konnten nicht alle Bilder geladen werden.</source>
        <translation>Toutes les images n&apos;ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Berechne HDR-Bild</source>
        <translation>Calcul de l&apos;image HDR</translation>
    </message>
    <message>
        <source>Keine aktive Belichtung für die HDR-Berechnung</source>
        <translation>Aucune exposition active pour le calcul HDR</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher für das HDR-Bild zur Verfügung.</source>
        <translation>Il n&apos;y a pas assez de mémoire disponible pour l&apos;image HDR.</translation>
    </message>
    <message>
        <source>Erzeuge Gewichtungsmaps</source>
        <translation>Création des cartes de pondération</translation>
    </message>
    <message>
        <source>Fusioniere Belichtungsreihe</source>
        <translation>Fusion de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>HDR-Berechnung abgeschlossen</source>
        <translation>Calcul HDR terminé</translation>
    </message>
    <message>
        <source>Berechne Belichtungsreihen Optimierung</source>
        <translation>Calcul de l&apos;optimisation de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungen werden ermittelt</source>
        <translation>Détermination des expositions</translation>
    </message>
    <message>
        <source>Die Belichtungsoptimierung wurde abgebrochen, die Bilder sind unverändert.</source>
        <translation>L&apos;optimisation de l&apos;exposition a été annulée ; les images sont inchangées.</translation>
    </message>
    <message>
        <source>Belichtungsreihen Optimierung abgeschlossen</source>
        <translation>Optimisation de la série d&apos;expositions terminée</translation>
    </message>
    <message>
        <source>Speichere Projektdatei.</source>
        <translation>Enregistrement du fichier de projet.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird komprimiert</source>
        <translation>Compression de l&apos;image de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Bitte Geduld</source>
        <translation>Veuillez patienter</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht geschrieben werden</source>
        <translation>Un fichier n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>Projekt gespeichert</source>
        <translation>Projet enregistré</translation>
    </message>
    <message>
        <source>Lade Projektdatei.</source>
        <translation>Chargement du fichier de projet.</translation>
    </message>
    <message>
        <source>Projekt could not be loaded</source>
        <translation>Le projet n&apos;a pas pu être chargé</translation>
    </message>
    <message>
        <source>ungültige Angaben der Belichtungsreihe</source>
        <translation>données de série d&apos;expositions non valides</translation>
    </message>
    <message>
        <source>ungültige Angaben der Belichtung</source>
        <translation>données d&apos;exposition non valides</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Il n&apos;y a pas assez de mémoire disponible.</translation>
    </message>
    <message>
        <source>Belichtungsreihenbild wird dekomprimiert</source>
        <translation>Décompression de l&apos;image de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Eine Datei konnte nicht gelesen werden</source>
        <translation>Un fichier n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>Erzeuge Previewbilder</source>
        <translation>Création des images d&apos;aperçu</translation>
    </message>
    <message>
        <source>Erzeuge synthetische Bilder</source>
        <translation>Création des images synthétiques</translation>
    </message>
    <message>
        <source>Projekt geladen</source>
        <translation>Projet chargé</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Automatischer Kantenangleich</source>
        <translation>Raccord automatique des bords</translation>
    </message>
    <message>
        <source>Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?</source>
        <translation>Quelle méthode de raccord automatique des bords faut-il utiliser ?</translation>
    </message>
    <message>
        <source>Kantenngleich StencilCopy</source>
        <translation>

StencilCopy : copie des zones semblables de l&apos;image sur les raccords ; idéal pour les structures irrégulières.</translation>
    </message>
    <message>
        <source>Kantenngleich Radial</source>
        <translation>

Radial : conserve le centre de l&apos;image et fond ses bords dans une copie décalée.</translation>
    </message>
    <message>
        <source>Kantenngleich Symmetrie</source>
        <translation>

Symétrie : mélange l&apos;image avec son reflet vers les bords.</translation>
    </message>
    <message>
        <source>Kantenngleich Kein</source>
        <translation>

Sans raccord : l&apos;image est seulement mise à l&apos;échelle.</translation>
    </message>
    <message>
        <source>StencilCopy</source>
        <translation>StencilCopy</translation>
    </message>
    <message>
        <source>Radial</source>
        <translation>Radial</translation>
    </message>
    <message>
        <source>Symmetrie</source>
        <translation>Symétrie</translation>
    </message>
    <message>
        <source>Kein Kantenangleich</source>
        <translation>Sans raccord des bords</translation>
    </message>
    <message>
        <source>Strukturgröße</source>
        <translation>Taille des structures</translation>
    </message>
    <message>
        <source>Welche Art von Strukturen wollen Sie angleichen?</source>
        <translation>Quel type de structures voulez-vous raccorder ?</translation>
    </message>
    <message>
        <source>Infotext sehr feine Strukturen</source>
        <translation>

Structures très fines : beaucoup de petites zones (sable, tissu).</translation>
    </message>
    <message>
        <source>Infotext feine Strukturen</source>
        <translation>

Structures fines : zones moyennes (gravier, écorce).</translation>
    </message>
    <message>
        <source>Infotext grobe Strukturen</source>
        <translation>

Structures grossières : peu de grandes zones (pierres, nuages).</translation>
    </message>
    <message>
        <source>sehr feine Strukturen</source>
        <translation>Structures très fines</translation>
    </message>
    <message>
        <source>feine Strukturen</source>
        <translation>Structures fines</translation>
    </message>
    <message>
        <source>grobe Strukturen</source>
        <translation>Structures grossières</translation>
    </message>
    <message>
        <source>Helligkeitsangleich</source>
        <translation>Égalisation de la luminosité</translation>
    </message>
    <message>
        <source>Soll ein automatischer Helligkeitsangleich durchgeführt werden?</source>
        <translation>Faut-il égaliser automatiquement la luminosité ?</translation>
    </message>
    <message>
        <source>Infotext automatischer Helligkeitsangleich</source>
        <translation>

Atténue les grandes différences de luminosité, afin que les répétitions ne montrent pas de motif clair-sombre.</translation>
    </message>
    <message>
        <source>Helligkeit angleichen</source>
        <translation>Égaliser la luminosité</translation>
    </message>
    <message>
        <source>nicht angleichen</source>
        <translation>Ne pas égaliser</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Wie viele Belichtungen soll die Belichtungsreihe beinhalten?</source>
        <translation>Combien d&apos;expositions la série doit-elle contenir ?</translation>
    </message>
    <message>
        <source>Drei</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Fünf</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Sieben</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Neun</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Elf</source>
        <translation>Onze</translation>
    </message>
    <message>
        <source>Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?</source>
        <translation>Quelle plage d&apos;exposition la série créée doit-elle couvrir ?</translation>
    </message>
    <message>
        <source>(-1 .. 0 EV .. +1)</source>
        <translation>(-1 .. 0 IL .. +1)</translation>
    </message>
    <message>
        <source>(-2 .. 0 EV .. +2)</source>
        <translation>(-2 .. 0 IL .. +2)</translation>
    </message>
    <message>
        <source>(-4 .. 0 EV .. +4)</source>
        <translation>(-4 .. 0 IL .. +4)</translation>
    </message>
    <message>
        <source>(-6 .. 0 EV .. +6)</source>
        <translation>(-6 .. 0 IL .. +6)</translation>
    </message>
    <message>
        <source>Welches Verfahren soll verwendet werden?</source>
        <translation>Quelle méthode faut-il utiliser ?</translation>
    </message>
    <message>
        <source>Belichtung (EV)</source>
        <translation>Exposition (IL)</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Biasframes</source>
        <translation>Images bias</translation>
    </message>
    <message>
        <source>Darkframes</source>
        <translation>Images dark</translation>
    </message>
    <message>
        <source>Flatframes</source>
        <translation>Images flat</translation>
    </message>
    <message>
        <source>Lightframes</source>
        <translation>Images light</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln</source>
        <translation>Empiler une séquence d&apos;images</translation>
    </message>
    <message>
        <source>Welche Art von Bildern wollen Sie stapeln?</source>
        <translation>Quel type d&apos;images voulez-vous empiler ?</translation>
    </message>
    <message>
        <source>Die Datendateien passen nicht zur angegebenen Bildgröße</source>
        <translation>Les fichiers de données ne correspondent pas à la taille d&apos;image indiquée</translation>
    </message>
</context>
<context>
    <name>CGePaBottomControls</name>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Reset</source>
        <translation>Supprimer toutes les géométries de cet effet</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Positive</source>
        <translation>Ajouter une géométrie dans laquelle l’effet s’applique</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Add Negative</source>
        <translation>Ajouter une géométrie dont l’effet est retiré</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert Selected</source>
        <translation>Inverser la géométrie sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Duplicate Selected</source>
        <translation>Dupliquer la géométrie sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Delete Selected</source>
        <translation>Supprimer la géométrie sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Invert All</source>
        <translation>Inverser toutes les géométries</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries None</source>
        <translation>N’afficher aucune superposition de l’effet</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries Single</source>
        <translation>Afficher la superposition de la géométrie sélectionnée et survolée (clic droit : intensité)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Display Geometries All</source>
        <translation>Afficher la superposition de toutes les géométries (clic droit : intensité)</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Next Geometry</source>
        <translation>Sélectionner la géométrie suivante</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Select Previous Geometry</source>
        <translation>Sélectionner la géométrie précédente</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Beenden</source>
        <translation>Fermer l’éditeur de géométries</translation>
    </message>
    <message>
        <source>Darstellung stark</source>
        <translation>Affichage fort</translation>
    </message>
    <message>
        <source>Darstellung normal</source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <source>Darstellung schwach</source>
        <translation>Affichage faible</translation>
    </message>
</context>
<context>
    <name>CGePaTopControls</name>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Exponent</source>
        <translation>Forme de la géométrie sélectionnée : losange, ellipse ou rectangle</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Weich</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Scharf</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Sharpness</source>
        <translation>Netteté du bord de la géométrie sélectionnée</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Gering</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Hoch</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>tooltip Geometry Window Intensity</source>
        <translation>Intensité de l’effet dans la géométrie sélectionnée</translation>
    </message>
</context>
<context>
    <name>CGeometryPainter</name>
    <message>
        <source>Geometry Painter</source>
        <translation>Éditeur de géométries</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Effacer toutes les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment effacer toutes les géométries ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CHandOver</name>
    <message>
        <source>Der Exportordner ist ein Verweis und wird nicht benutzt: %1</source>
        <translation>Le dossier d&apos;exportation est un lien et n&apos;est pas utilisé : %1</translation>
    </message>
    <message>
        <source>Der Exportordner ist kein Ordner: %1</source>
        <translation>Le dossier d&apos;exportation n&apos;est pas un dossier : %1</translation>
    </message>
    <message>
        <source>Der Exportordner gehört einem anderen Benutzer: %1</source>
        <translation>Le dossier d&apos;exportation appartient à un autre utilisateur : %1</translation>
    </message>
    <message>
        <source>Der Exportordner kann nicht angelegt werden: %1</source>
        <translation>Le dossier d&apos;exportation ne peut pas être créé : %1</translation>
    </message>
    <message>
        <source>Der Exportordner kann nicht geschützt werden: %1</source>
        <translation>Le dossier d&apos;exportation ne peut pas être protégé : %1</translation>
    </message>
</context>
<context>
    <name>CImageFile</name>
    <message>
        <source>Datei nicht gefunden</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Le fichier n&apos;est pas une image</translation>
    </message>
    <message>
        <source>Bild konnte nicht gelesen werden</source>
        <translation>L&apos;image n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>Unbekannter Fehler</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>Die Datei ist unvollständig: der fehlende Teil des Bildes ist ergänzt</source>
        <translation>Le fichier est incomplet : la partie manquante de l&apos;image a été complétée</translation>
    </message>
    <message>
        <source>Das Bild ist zu groß für den verfügbaren Arbeitsspeicher</source>
        <translation>L&apos;image est trop grande pour la mémoire disponible</translation>
    </message>
    <message>
        <source>Die Datei enthält Metadaten, die nicht sicher gelesen werden können, und wird nicht geöffnet</source>
        <translation>Le fichier contient des métadonnées qui ne peuvent pas être lues sans risque ; il n&apos;est pas ouvert</translation>
    </message>
</context>
<context>
    <name>CImageLoader</name>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Lade Bild</source>
        <translation>Chargement de l&apos;image</translation>
    </message>
    <message>
        <source>Prüfe Datei</source>
        <translation>Vérification du fichier</translation>
    </message>
</context>
<context>
    <name>CInterchangeFile</name>
    <message>
        <source>Die Übergabedatei nennt keinen Ordner für das Ergebnis.</source>
        <translation>Le fichier de transfert n&apos;indique aucun dossier pour le résultat.</translation>
    </message>
    <message>
        <source>Der Dateiname des Ergebnisses in der Übergabedatei ist ungültig: %1</source>
        <translation>Le nom de fichier du résultat dans le fichier de transfert n&apos;est pas valide : %1</translation>
    </message>
    <message>
        <source>Der Ergebnisordner der Übergabedatei existiert nicht: %1</source>
        <translation>Le dossier de résultat du fichier de transfert n&apos;existe pas : %1</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>Datei ist kein Bild</source>
        <translation>Le fichier n&apos;est pas une image</translation>
    </message>
</context>
<context>
    <name>CMovieHandling</name>
    <message>
        <source>Videobearbeitung</source>
        <translation>Traitement vidéo</translation>
    </message>
    <message>
        <source>Soll die Videobearbeitung wirklich abgebrochen werden?</source>
        <translation>Voulez-vous vraiment arrêter le traitement vidéo ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Das gewähle Videoformat wird zu einer großen Videodatei führen. Möchten sie wirklich fortfahren?</source>
        <translation>Le format vidéo choisi produira un fichier vidéo très volumineux. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File</source>
        <translation>Traitement du fichier vidéo</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Converting)</source>
        <translation>Traitement du fichier vidéo (conversion)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Video)</source>
        <translation>Traitement du fichier vidéo (vidéo)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Audio)</source>
        <translation>Traitement du fichier vidéo (audio)</translation>
    </message>
    <message>
        <source>MovieHandling Processing Video File (Finalisation)</source>
        <translation>Traitement du fichier vidéo (finalisation)</translation>
    </message>
    <message>
        <source>Im temporären Ordner %1 ist kein Platz mehr frei.</source>
        <translation>Il n&apos;y a plus de place libre dans le dossier temporaire %1.</translation>
    </message>
    <message>
        <source>ffmpeg wurde nicht regulär beendet.</source>
        <translation>ffmpeg ne s&apos;est pas terminé normalement.</translation>
    </message>
    <message>
        <source>ffmpeg hat mit dem Code %1 abgebrochen.</source>
        <translation>ffmpeg s&apos;est arrêté avec le code %1.</translation>
    </message>
    <message>
        <source>Das Video wurde gespeichert, doch %1 von %2 Tonspuren der Quelle fehlen darin.</source>
        <translation type="vanished">La vidéo a été enregistrée, mais %1 des %2 pistes audio de la source y manquent.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ffmpeg hat von einer Tonspur nur %1 s von %2 s geschrieben.</source>
        <translation>ffmpeg n&apos;a écrit que %1 s sur %2 s d&apos;une piste audio.</translation>
    </message>
    <message>
        <source>Die Videobearbeitung wurde vom Benutzer abgebrochen.</source>
        <translation>L&apos;exportation a été interrompue par l&apos;utilisateur.</translation>
    </message>
    <message numerus="yes">
        <source>Das Video wurde ohne Ton gespeichert: Die %n Tonspuren der Quelle fehlen darin.</source>
        <translation>
            <numerusform>La vidéo a été enregistrée sans son : la piste audio de la source y manque.</numerusform>
            <numerusform>La vidéo a été enregistrée sans son : les %n pistes audio de la source y manquent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Das Video wurde gespeichert, doch %n von %1 Tonspuren der Quelle fehlen darin.</source>
        <translation>
            <numerusform>La vidéo a été enregistrée, mais %n des %1 pistes audio de la source y manque.</numerusform>
            <numerusform>La vidéo a été enregistrée, mais %n des %1 pistes audio de la source y manquent.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CRawModule</name>
    <message>
        <source>Raw Adjust Window</source>
        <translation>Fenêtre d&apos;ajustement RAW</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Faut-il réinitialiser tous les réglages à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="vanished">Enregistrer</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation type="vanished">Histogramme</translation>
    </message>
</context>
<context>
    <name>CRawModuleCheckBoxDescContainer</name>
    <message>
        <source>Automatisch einpassen</source>
        <translation>Ajuster automatiquement</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window DistortionAutofit</source>
        <translation>Met à l&apos;échelle l&apos;image corrigée pour qu&apos;il ne reste aucun bord vide.</translation>
    </message>
    <message>
        <source>360-Grad Panorama-Modus</source>
        <translation>Mode panorama 360 degrés</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window PanoramaMode</source>
        <translation>Traite l&apos;image comme un panorama à 360 degrés dont les bords gauche et droit se rejoignent.</translation>
    </message>
</context>
<context>
    <name>CRawModuleColorPicker</name>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Pipette</source>
        <translation>Prélève la couleur de balance des blancs sur un pixel de l&apos;aperçu.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen</source>
        <translation>Rétablit la dernière couleur de balance des blancs chargée.</translation>
    </message>
</context>
<context>
    <name>CRawModuleControls</name>
    <message>
        <source>tooltip Raw Adjust Window Group Defaults</source>
        <translation>Rétablit les valeurs par défaut des réglages de cette section.</translation>
    </message>
    <message>
        <source>Bereich zurücksetzen</source>
        <translation>Réinitialiser la section</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?</source>
        <translation>Rétablir les valeurs par défaut des réglages de cette section ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window No Presets Available</source>
        <translation>Indique si les valeurs de ce groupe sont les valeurs par défaut (Defaults) ou vos propres réglages (User). Aucun préréglage n&apos;est disponible pour ce groupe.</translation>
    </message>
</context>
<context>
    <name>CRawModuleExposure</name>
    <message>
        <source>Masterbild</source>
        <translation>Image maîtresse</translation>
    </message>
</context>
<context>
    <name>CRawModuleGridControl</name>
    <message>
        <source>tooltip Raw Adjust Window Grid</source>
        <translation>Affiche une grille d&apos;aide sur l&apos;aperçu.</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Size</source>
        <translation>Taille des cases de la grille d&apos;aide.</translation>
    </message>
    <message>
        <source>Sichtbarkeit</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Grid Visibility</source>
        <translation>Intensité de la grille d&apos;aide sur l&apos;aperçu.</translation>
    </message>
</context>
<context>
    <name>CRawModuleGroupData</name>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen / Schärfen</source>
        <translation>Débruitage / Netteté</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtre de couleur</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Verzeichnung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>FX</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>Allgemein</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Chromatische Adaption</source>
        <translation>Adaptation chromatique</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Bildrauschen</source>
        <translation>Bruit de l&apos;image</translation>
    </message>
    <message>
        <source>Bildschärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Correction du blanc</translation>
    </message>
    <message>
        <source>Schwarzkorrektur</source>
        <translation>Correction du noir</translation>
    </message>
    <message>
        <source>EV-Wert</source>
        <translation>Valeur IL</translation>
    </message>
    <message>
        <source>Helligkeit &amp; Kontrast</source>
        <translation>Luminosité et contraste</translation>
    </message>
    <message>
        <source>Schatten &amp; Licht</source>
        <translation>Ombres et lumière</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro-détails</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>Farbfehlerkorrektur</source>
        <translation>Correction des défauts de couleur</translation>
    </message>
    <message>
        <source>Farb FX</source>
        <translation>Effets de couleur</translation>
    </message>
    <message>
        <source>Farbkanäle</source>
        <translation>Canaux de couleur</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>Objektiv-Verzeichnung</source>
        <translation>Distorsion de l&apos;objectif</translation>
    </message>
    <message>
        <source>Horizont &amp; Perspektive</source>
        <translation>Horizon et perspective</translation>
    </message>
    <message>
        <source>Trapez-Korrektur</source>
        <translation>Correction trapèze</translation>
    </message>
    <message>
        <source>Aspekt-Ratio</source>
        <translation>Rapport d&apos;aspect</translation>
    </message>
    <message>
        <source>Bildrettung</source>
        <translation>Sauvetage de l&apos;image</translation>
    </message>
    <message>
        <source>Spezial-Effekte</source>
        <translation>Effets spéciaux</translation>
    </message>
    <message>
        <source>Verläufe</source>
        <translation>Dégradés</translation>
    </message>
</context>
<context>
    <name>CRawModuleHistogrammAera</name>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>RGB:</source>
        <translation>RVB :</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color RGB</source>
        <translation>Rouge, vert et bleu de l&apos;aperçu sous la souris.</translation>
    </message>
    <message>
        <source>HSL:</source>
        <translation>TSL :</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Mouse Pos Color HSL</source>
        <translation>Teinte, saturation et luminosité de l&apos;aperçu sous la souris.</translation>
    </message>
</context>
<context>
    <name>CRawModuleInformationAera</name>
    <message>
        <source>Aufnahmedaten</source>
        <translation>Données de prise de vue</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FNumber</source>
        <translation>Ouverture (nombre f) de l&apos;exposition maîtresse.</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ExposureTime</source>
        <translation>Temps de pose de l&apos;exposition maîtresse.</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif FocalLength</source>
        <translation>Focale de l&apos;exposition maîtresse.</translation>
    </message>
    <message>
        <source>tooltip CRawModuleInformationAera Exif ISOSpeedRatings</source>
        <translation>Sensibilité ISO de l&apos;exposition maîtresse.</translation>
    </message>
    <message>
        <source>Resolution: %1x%2 Pixel (%3 MP)</source>
        <translation>Résolution : %1x%2 pixels (%3 MP)</translation>
    </message>
</context>
<context>
    <name>CRawModuleLowerControls</name>
    <message>
        <source>Anwenden</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Anwenden</source>
        <translation>Développe la série d&apos;expositions avec ces réglages et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Schließen</source>
        <translation>Ferme la fenêtre sans modifier la série d&apos;expositions.</translation>
    </message>
</context>
<context>
    <name>CRawModuleOptionsAera</name>
    <message>
        <source>Optionen</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Zoom</source>
        <translation>Agrandit l&apos;aperçu, de l&apos;image entière à dix fois la taille réelle.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Brightness</source>
        <translation>Luminosité de l&apos;aperçu seulement ; le développement n&apos;est pas modifié.</translation>
    </message>
</context>
<context>
    <name>CRawModuleProfileControls</name>
    <message>
        <source>Profile (%1):</source>
        <translation>Profils (%1) :</translation>
    </message>
    <message>
        <source>Profil speichern</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Soll das Profil gespeichert werden?</source>
        <translation>Voulez-vous enregistrer le profil ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?</source>
        <translation>Voulez-vous rétablir les réglages enregistrés ?</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen gespeichert werden?</source>
        <translation>Voulez-vous enregistrer les réglages ?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Es können keine weiteren User Profile hinzugefügt werden.</source>
        <translation>Il n&apos;est plus possible d&apos;ajouter des profils utilisateur.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>User Profil hinzufügen</source>
        <translation>Ajouter un profil utilisateur</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Mein Profil</source>
        <translation>Mon profil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Profil umbennen</source>
        <translation>Renommer le profil</translation>
    </message>
    <message>
        <source>Profil löschen</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Soll das Profil wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le profil ?</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Add User Profile</source>
        <translation>Ajoute un profil utilisateur avec les valeurs par défaut.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Defaults</source>
        <translation>Réinitialise tous les réglages à leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Reset To Profile</source>
        <translation>Rétablit les réglages enregistrés dans le profil.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window List Of Profiles</source>
        <translation>Profils d&apos;appareil et profils utilisateur. Un clic droit sur une entrée de la liste ouverte permet de la sélectionner, de la renommer ou de la supprimer.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Save Profile</source>
        <translation>Enregistre les réglages dans le profil sélectionné.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Set Auto Profile</source>
        <translation>Sélectionne le profil de l&apos;appareil qui a pris la photo.</translation>
    </message>
    <message>
        <source>Auswählen</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Umbennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>CRawModuleRotatePicker</name>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker</source>
        <translation>Tracez dans l&apos;aperçu une ligne le long d&apos;un élément qui doit être horizontal ou vertical ; la rotation le redresse.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle</source>
        <translation>Affiche l&apos;arc d&apos;angle autour de la ligne tracée.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSelector</name>
    <message>
        <source>tooltip Raw Adjust Window Category Selector All</source>
        <translation>Affiche toutes les sections.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Category Selector %1</source>
        <translation>Affiche uniquement la section %1.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSliderDescContainer</name>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Temperatur</source>
        <translation>Température de couleur de la lumière en kelvins.</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch </source>
        <translation>élevée </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Qualität</source>
        <translation>Qualité du débruitage et de la netteté ; plus élevée, plus lente.</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen</source>
        <translation>Intensité de la réduction du bruit de luminance.</translation>
    </message>
    <message>
        <source>Farbrauschen</source>
        <translation>Bruit chromatique</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbe</source>
        <translation>Intensité de la réduction du bruit chromatique.</translation>
    </message>
    <message>
        <source>Farbwolken</source>
        <translation>Nuages de couleur</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken</source>
        <translation>Supprime les grandes taches de bruit chromatique.</translation>
    </message>
    <message>
        <source>Banding</source>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Banding</source>
        <translation>Supprime les bandes dues au capteur.</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>rau</source>
        <translation>rugueux</translation>
    </message>
    <message>
        <source>glatt</source>
        <translation>lisse</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Glätten</source>
        <translation>Lisse les structures fines.</translation>
    </message>
    <message>
        <source>Hotpixel</source>
        <translation>Pixels chauds</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel</source>
        <translation>Supprime les défauts isolés et clairs du capteur.</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Renforcer la netteté</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window EntrauschenSchärfen Schärfen</source>
        <translation>Renforce la netteté après le débruitage.</translation>
    </message>
    <message>
        <source>Cyan/Rot</source>
        <translation>Cyan/Rouge</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance CyanRot</source>
        <translation>Décale les couleurs entre cyan et rouge.</translation>
    </message>
    <message>
        <source>Magenta/Grün</source>
        <translation>Magenta/Vert</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance MagentaGrün</source>
        <translation>Décale les couleurs entre magenta et vert.</translation>
    </message>
    <message>
        <source>Gelb/Blau</source>
        <translation>Jaune/Bleu</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance GelbBlau</source>
        <translation>Décale les couleurs entre jaune et bleu.</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß</source>
        <translation>Luminosité des tons les plus clairs.</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß CyanRot</source>
        <translation>Teinte les tons clairs entre cyan et rouge.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün</source>
        <translation>Teinte les tons clairs entre magenta et vert.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Weiß GelbBlau</source>
        <translation>Teinte les tons clairs entre jaune et bleu.</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz</source>
        <translation>Luminosité des tons les plus sombres.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz CyanRot</source>
        <translation>Teinte les tons sombres entre cyan et rouge.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün</source>
        <translation>Teinte les tons sombres entre magenta et vert.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau</source>
        <translation>Teinte les tons sombres entre jaune et bleu.</translation>
    </message>
    <message>
        <source>EV</source>
        <translation>IL</translation>
    </message>
    <message>
        <source>-10 EV</source>
        <translation>-10 IL</translation>
    </message>
    <message>
        <source>10 EV</source>
        <translation>10 IL</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV</source>
        <translation>Correction d&apos;exposition en valeurs IL entières.</translation>
    </message>
    <message>
        <source>EV Feinheit</source>
        <translation>IL fin</translation>
    </message>
    <message>
        <source>-1 EV</source>
        <translation>-1 IL</translation>
    </message>
    <message>
        <source>1 EV</source>
        <translation>1 IL</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung EV Feinheit</source>
        <translation>Correction fine de l&apos;exposition à l&apos;intérieur d&apos;une valeur IL.</translation>
    </message>
    <message>
        <source>Brillianz</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>brilliant</source>
        <translation>brillant</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Brillianz</source>
        <translation>Ajoute de la brillance : renforce le contraste de luminance de façon naturelle.</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Helligkeit</source>
        <translation>Luminosité des tons moyens (gamma).</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Dynamische Helligkeit</source>
        <translation>Éclaircit ou assombrit les tons sombres et moyens en préservant les hautes lumières.</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Kontrast</source>
        <translation>Contraste global de l&apos;image.</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten</source>
        <translation>Assombrit ou éclaircit les ombres.</translation>
    </message>
    <message>
        <source>Schatten normalisieren</source>
        <translation>Normaliser les ombres</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schatten Normalisieren</source>
        <translation>Remonte les zones sombres vers les tons moyens.</translation>
    </message>
    <message>
        <source>Lichter normalisieren</source>
        <translation>Normaliser les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter Normalisieren</source>
        <translation>Ramène les zones trop claires vers les tons moyens.</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Lichter</source>
        <translation>Assombrit ou éclaircit les hautes lumières.</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weicher Kontrast</source>
        <translation>Contraste doux qui ménage les tons extrêmes.</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Schwarzpunkt</source>
        <translation>Définit le ton qui devient noir pur.</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Belichtung Weißpunkt</source>
        <translation>Définit le ton qui devient blanc pur.</translation>
    </message>
    <message>
        <source>Klarheit</source>
        <translation>Clarté</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>net</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit</source>
        <translation>Contraste local des grandes structures.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Schatten</source>
        <translation>Intensité de la clarté dans les ombres.</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Mitteltöne</source>
        <translation>Intensité de la clarté dans les tons moyens.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Klarheit Lichter</source>
        <translation>Intensité de la clarté dans les hautes lumières.</translation>
    </message>
    <message>
        <source>Mikrodetails</source>
        <translation>Micro-détails</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails</source>
        <translation>Contraste local des structures fines.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Schatten</source>
        <translation>Intensité des micro-détails dans les ombres.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne</source>
        <translation>Intensité des micro-détails dans les tons moyens.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Mikrodetails Lichter</source>
        <translation>Intensité des micro-détails dans les hautes lumières.</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>details</source>
        <translation>détaillé</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Detail Weiche Details</source>
        <translation>Adoucit ou accentue les détails fins.</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Diffraction vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Grün</source>
        <translation>Met à l&apos;échelle le canal vert par rapport aux autres (aberration latérale).</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Diffraction bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Blau</source>
        <translation>Met à l&apos;échelle le canal bleu par rapport aux autres (aberration latérale).</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Diffraction rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Beugung Rot</source>
        <translation>Met à l&apos;échelle le canal rouge par rapport aux autres (aberration latérale).</translation>
    </message>
    <message>
        <source>Aberrationsk.</source>
        <translation>Corr. aberration</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Aberrationskorrektur</source>
        <translation>Supprime les franges colorées sur les bords contrastés.</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbdynamik</source>
        <translation>Augmente davantage la saturation des couleurs faibles que des couleurs fortes.</translation>
    </message>
    <message>
        <source>Leuchtkraft</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Leuchtkraft</source>
        <translation>Saturation de toutes les couleurs.</translation>
    </message>
    <message>
        <source>farblos</source>
        <translation>incolore</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Schatten</source>
        <translation>Saturation des ombres.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Lichter</source>
        <translation>Saturation des hautes lumières.</translation>
    </message>
    <message>
        <source>Pastell</source>
        <translation>Pastel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Pastell</source>
        <translation>Effet pastel aux couleurs plus claires et douces.</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Blanchiment</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Bleichen</source>
        <translation>Effet sans blanchiment : moins de couleur, plus de contraste.</translation>
    </message>
    <message>
        <source>Gamma Rot</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Rot</source>
        <translation>Gamma du canal rouge.</translation>
    </message>
    <message>
        <source>Gamma Grün</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Grün</source>
        <translation>Gamma du canal vert.</translation>
    </message>
    <message>
        <source>Gamma Blau</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Gamma Blau</source>
        <translation>Gamma du canal bleu.</translation>
    </message>
    <message>
        <source>Farbwinkel</source>
        <translation>Angle de teinte</translation>
    </message>
    <message>
        <source>-180</source>
        <translation>-180</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Farbe Farbwinkel</source>
        <translation>Fait tourner toutes les teintes sur le cercle chromatique.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Rot</source>
        <translation>Intensité des tons rouges.</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Orange</source>
        <translation>Intensité des tons orange.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Gelb</source>
        <translation>Intensité des tons jaunes.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Grün</source>
        <translation>Intensité des tons verts.</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Himmelblau</source>
        <translation>Intensité des tons bleu ciel.</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Königsblau</source>
        <translation>Intensité des tons bleu roi.</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Violett</source>
        <translation>Intensité des tons violets.</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Palette Magenta</source>
        <translation>Intensité des tons magenta.</translation>
    </message>
    <message>
        <source>Randlicht</source>
        <translation>Vignetage</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Randlicht</source>
        <translation>Assombrit ou éclaircit les coins de l&apos;image.</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction de l&apos;objectif</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>Barillet</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>Coussinet</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Linsenkorrektur</source>
        <translation>Corrige la distorsion en barillet ou en coussinet de l&apos;objectif.</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Drehung</source>
        <translation>Fait pivoter l&apos;image en minutes d&apos;arc.</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>vorn</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>hinten</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Vertikal</source>
        <translation>Corrige la perspective verticale.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Horizontal</source>
        <translation>Corrige la perspective horizontale.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>plus petit</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>plus grand</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Zoom</source>
        <translation>Agrandit ou réduit l&apos;image.</translation>
    </message>
    <message>
        <source>Trapez L-R</source>
        <translation>Trapèze G-D</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Vertikal</source>
        <translation>Correction trapèze entre gauche et droite.</translation>
    </message>
    <message>
        <source>Trapez O-U</source>
        <translation>Trapèze H-B</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Trapez Horizontal</source>
        <translation>Correction trapèze entre haut et bas.</translation>
    </message>
    <message>
        <source>Strecken L-R</source>
        <translation>Étirer G-D</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Horizontal</source>
        <translation>Étire l&apos;image vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>Strecken O-U</source>
        <translation>Étirer H-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Strecken Vertikal</source>
        <translation>Étire l&apos;image vers le haut ou le bas.</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Aspekt</source>
        <translation>Modifie le rapport d&apos;aspect de l&apos;image.</translation>
    </message>
    <message>
        <source>Verschiebung L-R</source>
        <translation>Décalage G-D</translation>
    </message>
    <message>
        <source>rechts </source>
        <translation>droite </translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung L-R</source>
        <translation>Décale l&apos;image vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>Verschiebung O-U</source>
        <translation>Décalage H-B</translation>
    </message>
    <message>
        <source>tooltip Raw Adjust Window Verzeichnung Verschiebung O-U</source>
        <translation>Décale l&apos;image vers le haut ou le bas.</translation>
    </message>
</context>
<context>
    <name>CRawModuleSpinBoxDescContainer</name>
    <message>
        <source>tooltip Raw Adjust Window Weißabgleich Farbe</source>
        <translation>Rouge, vert et bleu de la couleur qui devient neutre.</translation>
    </message>
</context>
<context>
    <name>CSRCompareWindow</name>
    <message>
        <source>Compare view</source>
        <translation>Vue comparative</translation>
    </message>
</context>
<context>
    <name>CScaleAndSaveWindow</name>
    <message>
        <source>ScalePresetNone</source>
        <translation>Taille du recadrage (sans redimensionnement)</translation>
    </message>
    <message>
        <source>ScalePresetUser</source>
        <translation>Taille personnalisée</translation>
    </message>
    <message>
        <source>ScalePreset_Area_2</source>
        <translation>1/2 des pixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area_4</source>
        <translation>1/4 des pixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area_9</source>
        <translation>1/9 des pixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area_16</source>
        <translation>1/16 des pixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area_25</source>
        <translation>1/25 des pixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area_100</source>
        <translation>1/100 des pixels</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Facebook_1200</source>
        <translation>Facebook : largeur 1200 px</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Facebook_820</source>
        <translation>Facebook : largeur 820 px</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_2048</source>
        <translation>Flickr : largeur 2048 px</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Flicker_1600</source>
        <translation>Flickr : largeur 1600 px</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Instagram_1080</source>
        <translation>Instagram : largeur 1080 px</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Instagram_600</source>
        <translation>Instagram : largeur 600 px</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn1_1536</source>
        <translation>LinkedIn : largeur 1536 px</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_974</source>
        <translation>LinkedIn : largeur 974 px</translation>
    </message>
    <message>
        <source>ScalePresetWidth_LinkedIn_646</source>
        <translation>LinkedIn : largeur 646 px</translation>
    </message>
    <message>
        <source>ScalePresteWidth_LinkedIn_550</source>
        <translation>LinkedIn : largeur 550 px</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_1000</source>
        <translation>Pinterest : largeur 1000 px</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Pinterest_600</source>
        <translation>Pinterest : largeur 600 px</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_600</source>
        <translation>Twitter : largeur 1500 px</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Twitter_1024</source>
        <translation>Twitter : largeur 1024 px</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Twitter_400</source>
        <translation>Twitter : largeur 400 px</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_1280</source>
        <translation>Xing : largeur 1280 px</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Xing_984</source>
        <translation>Xing : largeur 984 px</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Youtube_2560</source>
        <translation>YouTube : largeur 2560 px</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Youtube_800</source>
        <translation>YouTube : largeur 800 px</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_3840</source>
        <translation>Écran : largeur 3840 px</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_2560</source>
        <translation>Écran : largeur 2560 px</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_1920</source>
        <translation>Écran : largeur 1920 px</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1600</source>
        <translation>Écran : largeur 1600 px</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1280</source>
        <translation>Écran : largeur 1280 px</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_1024</source>
        <translation>Écran : largeur 1024 px</translation>
    </message>
    <message>
        <source>ScalePresetWidth_Monitor_800</source>
        <translation>Écran : largeur 800 px</translation>
    </message>
    <message>
        <source>ScalePresteWidth_Monitor_640</source>
        <translation>Écran : largeur 640 px</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_2160</source>
        <translation>Écran : hauteur 2160 px</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1440</source>
        <translation>Écran : hauteur 1440 px</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1200</source>
        <translation>Écran : hauteur 1200 px</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1080</source>
        <translation>Écran : hauteur 1080 px</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_1024</source>
        <translation>Écran : hauteur 1024 px</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_768</source>
        <translation>Écran : hauteur 768 px</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_600</source>
        <translation>Écran : hauteur 600 px</translation>
    </message>
    <message>
        <source>ScalePresetHeight_Monitor_480</source>
        <translation>Écran : hauteur 480 px</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_50</source>
        <translation>50 mégapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_20</source>
        <translation>20 mégapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_10</source>
        <translation>10 mégapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_5</source>
        <translation>5 mégapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_2</source>
        <translation>2 mégapixels</translation>
    </message>
    <message>
        <source>ScalePreset_Area2_1</source>
        <translation>1 mégapixel</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Speichern</source>
        <translation>Enregistrer l’image résultat redimensionnée</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Abbrechen</source>
        <translation>Retour à la fenêtre de recadrage en gardant la taille</translation>
    </message>
    <message>
        <source>Skalieren und Speichern</source>
        <translation>Redimensionner et enregistrer</translation>
    </message>
    <message>
        <source>Crop Window Scale Parameter Headline</source>
        <translation>Tailles prédéfinies</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Presets</source>
        <translation>Tailles des sites web et des écrans</translation>
    </message>
    <message>
        <source>Crop Window Scale User Parameter Headline</source>
        <translation>Taille personnalisée</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Percent Value</source>
        <translation>Échelle en pour cent du recadrage</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Width Value</source>
        <translation>Largeur en pixels ; la hauteur suit</translation>
    </message>
    <message>
        <source>tooltip Crop Window Scale Height Value</source>
        <translation>Hauteur en pixels ; la largeur suit</translation>
    </message>
    <message>
        <source>Skalierung:</source>
        <translation>Échelle :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Auflösung:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
</context>
<context>
    <name>CSePa_ColorWheel</name>
    <message>
        <source>tooltip Selective Painter Window Color Wheel Grating</source>
        <translation>Afficher la roue sous forme de grille de teintes fixes</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close Color Wheel</source>
        <translation>Fermer la roue chromatique sans choisir de couleur</translation>
    </message>
</context>
<context>
    <name>CSePa_LayerSlots</name>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Intensity</source>
        <translation>Intensité avec laquelle l&apos;effet du masque est appliqué</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Remove Mask</source>
        <translation>Supprimer le masque avec tous ses réglages</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Layer FX Selector</source>
        <translation>Mode de fusion du calque du masque avec l&apos;image</translation>
    </message>
    <message>
        <source>Smart Mode</source>
        <translation>Mode intelligent</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Standard Smart Mode</source>
        <translation>Calculer l&apos;effet avec sa méthode alternative adaptée à l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation type="vanished">Rétablir les réglages par défaut de ce masque</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation type="vanished">Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation type="vanished">Voulez-vous vraiment réinitialiser les réglages de cette section ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Maske Löschen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Soll die Maske inklusive aller Einstellungen gelöscht werden?</source>
        <translation>Voulez-vous supprimer le masque avec tous ses réglages ?</translation>
    </message>
    <message>
        <source>Soll die untergeordnete Maske wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le masque subordonné ?</translation>
    </message>
</context>
<context>
    <name>CSePa_MainControls</name>
    <message>
        <source>Selective Painter Window Radar Collapsible Title</source>
        <translation>Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Radar Collapsible</source>
        <translation>Vue de l&apos;image entière ; cliquer ou glisser pour déplacer la vue, la molette pour zoomer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window 1-Zu-1 Zoom</source>
        <translation>Afficher l&apos;image à 1:1 (un pixel de l&apos;image par pixel d&apos;écran)</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Zoom</source>
        <translation>Zoom de la vue de peinture</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskControls</name>
    <message>
        <source>mask_standard_originalblend</source>
        <translation>Fusion avec l&apos;original</translation>
    </message>
    <message>
        <source>mask_standard_expose_pos</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>mask_standard_expose_neg</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>mask_standard_colorize_pos</source>
        <translation>Plus de saturation</translation>
    </message>
    <message>
        <source>mask_standard_colorize_neg</source>
        <translation>Moins de saturation</translation>
    </message>
    <message>
        <source>mask_standard_hueshift</source>
        <translation>Restaurer la couleur</translation>
    </message>
    <message>
        <source>mask_standard_sharpen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>mask_standard_blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>mask_standard_details_pos</source>
        <translation>Plus de détails</translation>
    </message>
    <message>
        <source>mask_standard_details_neg</source>
        <translation>Moins de détails</translation>
    </message>
    <message>
        <source>mask_standard_contrast_pos</source>
        <translation>Plus de contraste</translation>
    </message>
    <message>
        <source>mask_standard_contrast_neg</source>
        <translation>Moins de contraste</translation>
    </message>
    <message>
        <source>mask_standard_redeyes</source>
        <translation>Yeux rouges</translation>
    </message>
    <message>
        <source>mask_standard_beauty</source>
        <translation>Lissage de la peau</translation>
    </message>
    <message>
        <source>mask_standard_effectblend</source>
        <translation>Fusion avec les effets</translation>
    </message>
    <message>
        <source>mask_colorfilter_red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>mask_colorfilter_orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>mask_colorfilter_yellow_green</source>
        <translation>Jaune-vert</translation>
    </message>
    <message>
        <source>mask_colorfilter_green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>mask_colorfilter_cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>mask_colorfilter_blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>mask_colorfilter_purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Mask control</source>
        <translation>Contrôle du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Standard</source>
        <translation>Masques standard : peindre des effets sur des parties de l’image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Composite</source>
        <translation>Masques de composition : fondre une image de votre choix dans des parties de l’image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select Texture</source>
        <translation>Masques de texture : poser une texture sur des parties de l’image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Select 3D</source>
        <translation>Masque 3D : la carte de profondeur de l’image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorfilter</source>
        <translation>Masques de filtre couleur : modifier des plages de couleur de l’image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Type Colorize</source>
        <translation>Masques de coloration : teinter des parties de l’image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Subtype Selector</source>
        <translation>Choisir le masque de ce type à modifier</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Activate Mask</source>
        <translation>Activer ou désactiver l’effet du masque</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation type="vanished">Actif</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Undo</source>
        <translation>Annuler la dernière modification du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Redo</source>
        <translation>Rétablir la modification annulée du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Invert Mask</source>
        <translation>Inverser le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Clear Mask</source>
        <translation>Effacer le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Light</source>
        <translation>Éroder légèrement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Erode Mask Strong</source>
        <translation>Éroder fortement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Light</source>
        <translation>Dilater légèrement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Dilate Mask Strong</source>
        <translation>Dilater fortement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Light</source>
        <translation>Adoucir légèrement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Smooth Mask Strong</source>
        <translation>Adoucir fortement le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Copy Mask</source>
        <translation>Copier le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask</source>
        <translation>Coller le masque copié</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Max</source>
        <translation>Coller le masque copié en gardant la valeur la plus grande</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask Min</source>
        <translation>Coller le masque copié en gardant la valeur la plus petite</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paste Mask MaxSubMin</source>
        <translation>Coller le masque copié comme la valeur la plus grande moins la plus petite</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Save Mask</source>
        <translation>Enregistrer le masque comme image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Load Mask</source>
        <translation>Charger le masque depuis une image</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="vanished">Standard</translation>
    </message>
    <message>
        <source>Composite</source>
        <translation type="vanished">Composition</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation type="vanished">Texture</translation>
    </message>
    <message>
        <source>3D</source>
        <translation type="vanished">3D</translation>
    </message>
    <message>
        <source>Colorfilter</source>
        <translation type="vanished">Filtre de couleur</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation type="vanished">Coloriser</translation>
    </message>
    <message>
        <source>mask_composite_%1</source>
        <translation>Composition %1</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proportions</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Aspect</source>
        <translation>Étirer l&apos;image horizontalement ou verticalement</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Zoom</source>
        <translation>Agrandir ou réduire l&apos;image</translation>
    </message>
    <message>
        <source>Scroll horizontal</source>
        <translation>Défilement horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Horizontal</source>
        <translation>Déplacer l&apos;image vers la gauche ou la droite</translation>
    </message>
    <message>
        <source>Scroll vertical</source>
        <translation>Défilement vertical</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Scroll Vertical</source>
        <translation>Déplacer l&apos;image vers le haut ou le bas</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Luminance</source>
        <translation>Luminosité de l&apos;image</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Contrast</source>
        <translation>Contraste de l&apos;image</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>grau</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>bunt</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Saturation</source>
        <translation>Saturation des couleurs de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Selector</source>
        <translation>Cliquer pour charger une image dans ce masque de composition</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Tiling</source>
        <translation>Répéter l&apos;image en mosaïque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Auto Aspect</source>
        <translation>Conserver les proportions de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Horizontally</source>
        <translation>Retourner l&apos;image de gauche à droite</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Composite Image Flip Vertically</source>
        <translation>Retourner l&apos;image de haut en bas</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Die Bilddatei kann nicht gelesen werden:</source>
        <translation>Le fichier image ne peut pas être lu :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Scale</source>
        <translation>Taille de la texture</translation>
    </message>
    <message>
        <source>ScaleH</source>
        <translation>Échelle horizontale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleH</source>
        <translation>Étirer la texture horizontalement</translation>
    </message>
    <message>
        <source>ScaleV</source>
        <translation>Échelle verticale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture ScaleV</source>
        <translation>Étirer la texture verticalement</translation>
    </message>
    <message>
        <source>OffsetH</source>
        <translation>Décalage horizontal</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetH</source>
        <translation>Décaler la texture vers la gauche ou la droite</translation>
    </message>
    <message>
        <source>OffsetV</source>
        <translation>Décalage vertical</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture OffsetV</source>
        <translation>Décaler la texture vers le haut ou le bas</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Luminance</source>
        <translation>Luminosité de la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Contrast</source>
        <translation>Contraste de la texture</translation>
    </message>
    <message>
        <source>GammaR</source>
        <translation>Gamma rouge</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaR</source>
        <translation>Gamma du canal rouge de la texture</translation>
    </message>
    <message>
        <source>GammaG</source>
        <translation>Gamma vert</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaG</source>
        <translation>Gamma du canal vert de la texture</translation>
    </message>
    <message>
        <source>GammaB</source>
        <translation>Gamma bleu</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture GammaB</source>
        <translation>Gamma du canal bleu de la texture</translation>
    </message>
    <message>
        <source>Color source</source>
        <translation>Source de couleur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Color source</source>
        <translation>Prendre les couleurs de la texture, de l&apos;image ou d&apos;un mélange des deux</translation>
    </message>
    <message>
        <source>Specularity</source>
        <translation>Brillance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Specularity</source>
        <translation>Netteté des reflets sur le relief de la texture</translation>
    </message>
    <message>
        <source>Image structure</source>
        <translation>Structure de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Image Structure</source>
        <translation>Part de la structure propre de l&apos;image qui reste visible</translation>
    </message>
    <message>
        <source>Distortion horizontal</source>
        <translation>Distorsion horizontale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Horizontal</source>
        <translation>Courber la texture horizontalement selon l&apos;image</translation>
    </message>
    <message>
        <source>Distortion vertical</source>
        <translation>Distorsion verticale</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Distortion Vertical</source>
        <translation>Courber la texture verticalement selon l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Selector</source>
        <translation>Cliquer pour choisir la texture de ce masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Defaults</source>
        <translation>Rétablir les valeurs par défaut de cette page</translation>
    </message>
    <message>
        <source>Einstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser les réglages de cette zone ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CSePa_MaskDisplayControls</name>
    <message>
        <source>Mask opacity</source>
        <translation>Opacité du masque</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Opacity</source>
        <translation>Intensité d&apos;affichage du masque sélectionné sur l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Mask Color</source>
        <translation>Couleur d&apos;affichage du masque</translation>
    </message>
</context>
<context>
    <name>CSePa_PageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Close</source>
        <translation>Fermer le pinceau sélectif et appliquer les masques à l&apos;image</translation>
    </message>
</context>
<context>
    <name>CSePa_PaintControls</name>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add</source>
        <translation>Peindre : ajouter au masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Add Clip</source>
        <translation>Peindre : ajouter au masque, limité à la valeur peinte</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract</source>
        <translation>Peindre : retirer du masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Subtract Clip</source>
        <translation>Peindre : retirer du masque, limité à la valeur peinte</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Smooth</source>
        <translation>Peindre : adoucir le masque</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Pick</source>
        <translation>Créer un masque par couleur ou luminance</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Paint Mode Fill</source>
        <translation>Remplir le masque à partir d&apos;un point</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Edgedetect</source>
        <translation>Détection des bords</translation>
    </message>
    <message>
        <source>Softness</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Fill</source>
        <translation>Mode de pinceau : remplissage</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Brush Mode Raycast</source>
        <translation>Mode de pinceau : lancer de rayons</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Color</source>
        <translation>Mode de sélection : par couleur</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Pick Mode Luminanz</source>
        <translation>Mode de sélection : par luminance</translation>
    </message>
</context>
<context>
    <name>CSePa_Selector</name>
    <message>
        <source>Texturdatenbank laden</source>
        <translation>Charger la base de textures</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich ersetzt werden?</source>
        <translation>Voulez-vous vraiment remplacer la base de textures actuelle ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Texturdatenbank zurücksetzen</source>
        <translation>Réinitialiser la base de textures</translation>
    </message>
    <message>
        <source>Soll die aktuelle Texturdatenbank wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser la base de textures actuelle ?</translation>
    </message>
</context>
<context>
    <name>CSePa_SubTypeMenu</name>
    <message>
        <source>Position Anfang</source>
        <translation>Placer en premier</translation>
    </message>
    <message>
        <source>Position Hoch</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Position Runter</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Position Ende</source>
        <translation>Placer en dernier</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Maske umbenennen</source>
        <translation>Renommer le masque</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Saisissez un nouveau nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureDatabaseControls</name>
    <message>
        <source>Texturdatenbank</source>
        <translation>Base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Database Controls</source>
        <translation>Charger, enregistrer ou réinitialiser toutes vos textures en une fois</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load Database</source>
        <translation>Remplacer vos textures par celles d&apos;un fichier de base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save Database</source>
        <translation>Enregistrer toutes vos textures dans un fichier de base de textures</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Reset Database</source>
        <translation>Supprimer toutes vos propres textures</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureGeneralControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Selector</source>
        <translation>Fermer le sélecteur de textures</translation>
    </message>
</context>
<context>
    <name>CSePa_TextureThumbnail</name>
    <message>
        <source>tooltip Selective Painter Window Texture Open Additional</source>
        <translation>Afficher les boutons pour charger, enregistrer et supprimer cette texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Close Additional</source>
        <translation>Masquer les boutons de la texture</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Load</source>
        <translation>Créer une texture à partir d&apos;un fichier image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Save</source>
        <translation>Enregistrer cette texture comme fichier image</translation>
    </message>
    <message>
        <source>tooltip Selective Painter Window Texture Delete</source>
        <translation>Supprimer cette texture</translation>
    </message>
</context>
<context>
    <name>CSePlBottomControls</name>
    <message>
        <source>tooltip Sequence Player Window Defaults</source>
        <translation>Rétablir la vitesse, le mode, le fondu et la pondération par défaut</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Close</source>
        <translation>Fermer le lecteur de séquence</translation>
    </message>
</context>
<context>
    <name>CSePlTopControls</name>
    <message>
        <source>tooltip Sequence Player Window Enable Image Blend</source>
        <translation>Fondu enchaîné entre expositions voisines (désactivé : bascule à mi-chemin)</translation>
    </message>
    <message>
        <source>Gewichtung</source>
        <translation>Pondération</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Weight Blend</source>
        <translation>Intensité de l&apos;ombrage de chaque exposition par ses poids HDR</translation>
    </message>
</context>
<context>
    <name>CSelectivePainter</name>
    <message>
        <source>Selective Painter Window</source>
        <translation>Fenêtre du pinceau sélectif</translation>
    </message>
</context>
<context>
    <name>CSequencePlayer</name>
    <message>
        <source>Sequence Player</source>
        <translation>Lecteur de séquence</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode PingPong</source>
        <translation>Lecture aller-retour</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Forward</source>
        <translation>Lecture en avant, reprise à la première exposition</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Mode Backward</source>
        <translation>Lecture en arrière, reprise à la dernière exposition</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Play Pause</source>
        <translation>Lecture ou pause</translation>
    </message>
    <message>
        <source>Geschwindigkeit</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip Sequence Player Window Speed</source>
        <translation>Vitesse de lecture</translation>
    </message>
</context>
<context>
    <name>CStencilPainter</name>
    <message>
        <source>Allgemeine Elemente</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Zoom</source>
        <translation>Zoom de la vue de l’image</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Variation</source>
        <translation>Afficher une vue qui fait ressortir poussières et rayures</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Variation Intensity</source>
        <translation>Intensité de la vue poussières et rayures</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Active</source>
        <translation>Afficher l’image avec les corrections appliquées</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Show Sources</source>
        <translation>Afficher les cercles source de toutes les corrections</translation>
    </message>
    <message>
        <source>Stencil Parameter</source>
        <translation>Réglages des corrections</translation>
    </message>
    <message>
        <source>StencilQualityFast</source>
        <translation>Recherche : rapide</translation>
    </message>
    <message>
        <source>StencilQualityGood</source>
        <translation>Recherche : bonne</translation>
    </message>
    <message>
        <source>StencilQualityExcellent</source>
        <translation>Recherche : excellente</translation>
    </message>
    <message>
        <source>StencilQualityWiderange</source>
        <translation>Recherche : étendue</translation>
    </message>
    <message>
        <source>StencilQualityUltrawiderange</source>
        <translation>Recherche : très étendue</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Qualities</source>
        <translation>Qualité de la recherche automatique de la source</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil</source>
        <translation>Placer une nouvelle correction au prochain clic sur l’image</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>tooltip Stencil Window New Stencil Size</source>
        <translation>Taille des nouvelles corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Recalc All</source>
        <translation>Rechercher à nouveau les sources de toutes les corrections</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete All</source>
        <translation>Supprimer toutes les corrections</translation>
    </message>
    <message>
        <source>Selektierter Bereich</source>
        <translation>Zone sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Stencil Size</source>
        <translation>Taille de la correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Best Match</source>
        <translation>Rechercher la meilleure source pour la correction sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Delete</source>
        <translation>Supprimer la correction sélectionnée</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>tooltip Stencil Window Finish</source>
        <translation>Fermer l’éditeur de corrections</translation>
    </message>
    <message>
        <source>Korrektureinheiten</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Alle Korrekturen löschen</source>
        <translation>Supprimer toutes les corrections</translation>
    </message>
    <message>
        <source>Sollen alle Korrekturen wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer toutes les corrections ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Korrektur löschen</source>
        <translation>Supprimer la correction</translation>
    </message>
    <message>
        <source>Soll die ausgewählte Korrektur wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer la correction sélectionnée ?</translation>
    </message>
</context>
<context>
    <name>CSuRe_InfoAera</name>
    <message>
        <source>Compare Window Original Image FAMILY_CINAVO</source>
        <translation>Image d&apos;origine</translation>
    </message>
    <message>
        <source>Compare Window Original Image FAMILY_VERDANE</source>
        <translation>Image d&apos;origine</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_CINAVO</source>
        <translation>Résultat Cinavo</translation>
    </message>
    <message>
        <source>Compare Window Processed Image FAMILY_VERDANE</source>
        <translation>Résultat Verdane</translation>
    </message>
</context>
<context>
    <name>CSuRe_PageControls</name>
    <message>
        <source>Compare Window Discard</source>
        <translation>Rejeter</translation>
    </message>
    <message>
        <source>tooltip Compare Window Discard</source>
        <translation>Ferme la fenêtre</translation>
    </message>
    <message>
        <source>Compare Window Accept</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Compare Window Accept</source>
        <translation>Ferme la comparaison</translation>
    </message>
</context>
<context>
    <name>CSuRe_TopControls</name>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode0</source>
        <translation>Séparé au milieu : résultat à gauche, original à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode1</source>
        <translation>Séparé au milieu : original à gauche, résultat à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode2</source>
        <translation>Côte à côte : résultat à gauche, original à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Display Mode3</source>
        <translation>Côte à côte : original à gauche, résultat à droite</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Radar</source>
        <translation>Vue d&apos;ensemble de toute l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom</source>
        <translation>Loupe qui suit le pointeur</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode0</source>
        <translation>Loupe centrée sur le pointeur</translation>
    </message>
    <message>
        <source>tooltip Super Resolution Compare Window Zoom Mode1</source>
        <translation>Loupe à côté du pointeur</translation>
    </message>
</context>
<context>
    <name>CTextureSelector</name>
    <message>
        <source>Texture Selector</source>
        <translation>Sélecteur de texture</translation>
    </message>
</context>
<context>
    <name>CVideoDockWidget</name>
    <message>
        <source>Video Codec 0</source>
        <translation>H.264 (MP4)</translation>
    </message>
    <message>
        <source>Video Codec 1</source>
        <translation>Non compressé (AVI)</translation>
    </message>
    <message>
        <source>Video Quality Best</source>
        <translation>Optimale</translation>
    </message>
    <message>
        <source>Video Quality Better</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>Video Quality Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Video Quality Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Video Quality Lowest</source>
        <translation>Minimale</translation>
    </message>
    <message>
        <source>Video Artefact Unchanged</source>
        <translation>Inchangé</translation>
    </message>
    <message>
        <source>Video Artefact Slight</source>
        <translation>Léger</translation>
    </message>
    <message>
        <source>Video Artefact Strong</source>
        <translation>Fort</translation>
    </message>
    <message>
        <source>Video Artefact Intensive</source>
        <translation>Intensif</translation>
    </message>
    <message>
        <source>Video Artefact Maximal</source>
        <translation>Maximal</translation>
    </message>
    <message>
        <source>tooltip Video Window Quellvideo Abspielen</source>
        <translation>Lire la vidéo source</translation>
    </message>
    <message>
        <source>tooltip Video Window Zielvideo Abspielen</source>
        <translation>Lire la vidéo résultat</translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Audio</source>
        <translation>Copier le son dans le résultat</translation>
    </message>
    <message>
        <source>tooltip Video Window Copy Metadata</source>
        <translation>Copier les métadonnées dans le résultat</translation>
    </message>
    <message>
        <source>tooltip Video Window FlipX</source>
        <translation>Miroir horizontal de chaque image</translation>
    </message>
    <message>
        <source>tooltip Video Window FlipY</source>
        <translation>Retourner chaque image verticalement</translation>
    </message>
    <message>
        <source>tooltip Expand Timeline</source>
        <translation>Afficher plus d’images dans la ligne de temps</translation>
    </message>
    <message>
        <source>tooltip Video Window Codec</source>
        <translation>Codec vidéo du résultat</translation>
    </message>
    <message>
        <source>tooltip Video Window Quality</source>
        <translation>Qualité du résultat</translation>
    </message>
    <message>
        <source>tooltip Video Window Artefact</source>
        <translation>Réduction des artefacts de compression</translation>
    </message>
    <message>
        <source>Codec:</source>
        <translation>Codec :</translation>
    </message>
    <message>
        <source>Video Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Video Artefact:</source>
        <translation>Artefacts :</translation>
    </message>
    <message>
        <source>Video Position Start</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>Video Position Left</source>
        <translation>Une seconde en arrière</translation>
    </message>
    <message>
        <source>Video Position Step Left</source>
        <translation>Une image en arrière</translation>
    </message>
    <message>
        <source>Video Position Center</source>
        <translation>Au milieu</translation>
    </message>
    <message>
        <source>Video Position Step Right</source>
        <translation>Une image en avant</translation>
    </message>
    <message>
        <source>Video Position Right</source>
        <translation>Une seconde en avant</translation>
    </message>
    <message>
        <source>Video Position End</source>
        <translation>À la fin</translation>
    </message>
    <message>
        <source>Video Speichern</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <source>tooltip Video Window Speichern</source>
        <translation>Traiter tout le clip et l’enregistrer</translation>
    </message>
    <message>
        <source>Auflösung: %1 x %2 px</source>
        <translation>Résolution : %1 x %2 px</translation>
    </message>
    <message>
        <source>Länge: %1  (%2 fps)</source>
        <translation>Durée : %1  (%2 i/s)</translation>
    </message>
    <message>
        <source>Länge: %1</source>
        <translation>Durée : %1</translation>
    </message>
</context>
<context>
    <name>CVideoEdition</name>
    <message>
        <source>Video laden</source>
        <translation>Ouvrir une vidéo</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <source>Videodatei öffnen</source>
        <translation>Ouverture du fichier vidéo</translation>
    </message>
    <message>
        <source>Mein Video</source>
        <translation>Ma vidéo</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorBaseControls</name>
    <message>
        <source>Quell Farbton</source>
        <translation>Teinte source</translation>
    </message>
    <message>
        <source>Ziel Farbton</source>
        <translation>Teinte cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Farbton</source>
        <translation>Déplace la plage de teintes sélectionnée sur le cercle chromatique</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Farbton</source>
        <translation>Teinte vers laquelle les couleurs sélectionnées sont déplacées</translation>
    </message>
    <message>
        <source>Quell Sättigung</source>
        <translation>Saturation source</translation>
    </message>
    <message>
        <source>Ziel Sättigung</source>
        <translation>Saturation cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Sättigung</source>
        <translation>Déplace la plage de saturation sélectionnée</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Sättigung</source>
        <translation>Saturation vers laquelle les couleurs sélectionnées sont déplacées</translation>
    </message>
    <message>
        <source>Quell Belichtung</source>
        <translation>Luminosité source</translation>
    </message>
    <message>
        <source>Ziel Belichtung</source>
        <translation>Luminosité cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Quell Belichtung</source>
        <translation>Les couleurs plus sombres sortent progressivement de la sélection</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Ziel Belichtung</source>
        <translation>Luminosité vers laquelle les couleurs sélectionnées sont déplacées</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorControls</name>
    <message>
        <source>Neuer Layer</source>
        <translation>Nouveau calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window New Layer</source>
        <translation>Ajoute un calque de couleur (six au plus)</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Layers</source>
        <translation>Enregistre tous les calques dans un fichier de calques</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Load Layers</source>
        <translation>Remplace les calques par ceux d’un fichier de calques</translation>
    </message>
    <message>
        <source>Layer löschen</source>
        <translation>Supprimer le calque</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer ce calque ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Layer speichern</source>
        <translation>Enregistrer les calques</translation>
    </message>
    <message>
        <source>Meine Layer</source>
        <translation>Mes calques</translation>
    </message>
    <message>
        <source>Die Layer-Datei konnte nicht geschrieben werden.</source>
        <translation>Le fichier de calques n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Layer laden</source>
        <translation>Charger des calques</translation>
    </message>
    <message>
        <source>Sollen bestehende Layer wirklich überschrieben werden?</source>
        <translation>Voulez-vous vraiment remplacer les calques existants ?</translation>
    </message>
    <message>
        <source>Layer einladen</source>
        <translation>Charger des calques</translation>
    </message>
    <message>
        <source>Layer (*.%1)</source>
        <translation>Calques (*.%1)</translation>
    </message>
</context>
<context>
    <name>ColorModule::CColorLayer</name>
    <message>
        <source>tooltip Color Adjust Window Open Layer</source>
        <translation>Ouvre ou ferme le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Layer Active</source>
        <translation>Le calque participe au calcul</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Source Color</source>
        <translation>Prélever dans l’image la couleur à remplacer</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pick Destination Color</source>
        <translation>Prélever la nouvelle couleur sur la roue chromatique</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Remove Layer</source>
        <translation>Supprime le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Up</source>
        <translation>Monte le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Move Layer Down</source>
        <translation>Descend le calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Invert Source Color</source>
        <translation>Inverse la sélection : toutes les couleurs sauf celle choisie changent</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Layer Data</source>
        <translation>Copie les réglages du calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Paste Layer Data</source>
        <translation>Remplace les réglages du calque par ceux copiés</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Modified Mask</source>
        <translation>Affiche les pixels modifiés par ce calque</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Save Modified Mask</source>
        <translation>Enregistre les pixels modifiés par ce calque comme image de masque</translation>
    </message>
    <message>
        <source>Parameterbereich</source>
        <translation>Plage des paramètres</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Parameters Area</source>
        <translation>Faites glisser les rayons, les arcs ou tout le secteur pour changer les couleurs sélectionnées</translation>
    </message>
    <message>
        <source>Quell Parameter</source>
        <translation>Paramètres source</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Show Source Base Parameters</source>
        <translation>Affiche ou masque les curseurs de la source</translation>
    </message>
    <message>
        <source>Quell Weichheit</source>
        <translation>Douceur de la source</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Source Softness</source>
        <translation>Largeur de la transition douce autour des couleurs sélectionnées</translation>
    </message>
    <message>
        <source>Ziel Parameter</source>
        <translation>Paramètres cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Copy Source Parameters To Destination</source>
        <translation>Copie la couleur source dans la cible</translation>
    </message>
    <message>
        <source>Ziel Sättigungs Kontrast</source>
        <translation>Contraste de saturation cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Saturation Contrast</source>
        <translation>Étend ou resserre les saturations des couleurs remplacées</translation>
    </message>
    <message>
        <source>Ziel Belichtungs Kontrast</source>
        <translation>Contraste de luminosité cible</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Destination Value Contrast</source>
        <translation>Étend ou resserre la luminosité des couleurs remplacées</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Reset Color Settings</source>
        <translation>Réinitialise les réglages de couleur du calque</translation>
    </message>
    <message>
        <source>tooltip Source Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Couleur source&lt;br/&gt;R : %1&lt;br/&gt;V : %2&lt;br/&gt;B : %3</translation>
    </message>
    <message>
        <source>tooltip Destination Color&lt;br/&gt;R: %1&lt;br/&gt;G: %2&lt;br/&gt;B: %3</source>
        <translation>Couleur cible&lt;br/&gt;R : %1&lt;br/&gt;V : %2&lt;br/&gt;B : %3</translation>
    </message>
    <message>
        <source>Layer kopieren</source>
        <translation>Coller le calque</translation>
    </message>
    <message>
        <source>Soll dieser Layer wirklich durch die kopierten Daten ersetzt werden?</source>
        <translation>Voulez-vous vraiment remplacer ce calque par les données copiées ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Farbeinstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages de couleur</translation>
    </message>
    <message>
        <source>Sollen die Farbeinstellungen wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser les réglages de couleur ?</translation>
    </message>
    <message>
        <source>Quell Farbe kopieren</source>
        <translation>Copier la couleur source</translation>
    </message>
    <message>
        <source>Soll die Quell Farbe wirklich ins Ziel kopiert werden?</source>
        <translation>Voulez-vous vraiment copier la couleur source dans la cible ?</translation>
    </message>
</context>
<context>
    <name>ColorModule::CDisplayControls</name>
    <message>
        <source>tooltip Color Adjust Window Realtime</source>
        <translation>Recalculer l’image pendant que l’on fait glisser un cercle chromatique</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Modified Mask Color</source>
        <translation>Couleur du masque des pixels modifiés</translation>
    </message>
    <message>
        <source>tooltip Color Adjust Window Pickable Mask Color</source>
        <translation>Marquer en blanc au lieu de noir les couleurs impossibles à prélever</translation>
    </message>
</context>
<context>
    <name>ColorModule::CPageControls</name>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ColorModule::CRadarControls</name>
    <message>
        <source>tooltip Color Adjust Window Zoom 1 to 1</source>
        <translation>Affiche l’image à 1:1</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>GUI::CLineEdit</name>
    <message>
        <source>tooltip LineEdit Clear Button</source>
        <translation>Effacer le champ</translation>
    </message>
</context>
<context>
    <name>HDRAboutWindow</name>
    <message>
        <source>NEUTRAL About copyright text &amp; links</source>
        <translation>&lt;p&gt;Travail des tons et des couleurs pour la photographie : fusion HDR, mappage des tons et post-traitement.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;CODE_HOMEPAGEURL&quot;&gt;CODE_HOMEPAGEURL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Über dieses Programm</source>
        <translation>À propos de ce programme</translation>
    </message>
    <message>
        <source>About Groupbox Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>About Groupbox Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>About credits Liste NEUTRAL</source>
        <translation>&lt;p&gt;Qt, FreeImage, PoCL et GoogleTest, avec nos remerciements à leurs auteurs.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste + Video</source>
        <translation>&lt;p&gt;FFmpeg : LGPL / GPL, voir sa documentation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About License Liste</source>
        <translation>&lt;p&gt;Qt : LGPL 3. FreeImage : FreeImage Public License. PoCL : MIT.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Groupbox License</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About verlassen</source>
        <translation>Fermer la fenêtre À propos</translation>
    </message>
</context>
<context>
    <name>HDRAlgorithmBrowser</name>
    <message>
        <source>Varianten-Browser</source>
        <translation>Navigateur de variantes</translation>
    </message>
    <message>
        <source>Taste [Entf] zum Entfernen einer Variante</source>
        <translation>Touche [Suppr] pour retirer une variante</translation>
    </message>
    <message>
        <source>Komprimieren</source>
        <translation>Compacter</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser komprimieren</source>
        <translation>Retire de la grille les variantes marquées</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser zurücksetzen</source>
        <translation>Rétablit toutes les variantes et la vue de départ</translation>
    </message>
    <message>
        <source>Browser schließen</source>
        <translation>Fermer le navigateur</translation>
    </message>
    <message>
        <source>tooltip VariantenBrowser schließen</source>
        <translation>Ferme le navigateur sans choix</translation>
    </message>
</context>
<context>
    <name>HDRApplication</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Client Version</source>
        <translation>Version du client</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Speicherfehler ist aufgetreten</source>
        <translation>Une grave erreur de mémoire s&apos;est produite</translation>
    </message>
    <message>
        <source>Ein schwerwiegender Fehler ist aufgetreten</source>
        <translation>Une grave erreur s&apos;est produite</translation>
    </message>
    <message>
        <source>Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch geladen.</source>
        <translation>Un fichier de projet a été enregistré - ce projet sera chargé automatiquement au prochain démarrage normal du programme.</translation>
    </message>
</context>
<context>
    <name>HDRBatchExposureWidget</name>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l&apos;image</translation>
    </message>
    <message>
        <source>Belichtungsreihe konnte nicht geladen werden.</source>
        <translation>La série d&apos;expositions n&apos;a pas pu être chargée.</translation>
    </message>
    <message>
        <source>Post Processing</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe verdane Browser</source>
        <translation>Série trouvée dans le dossier. Double-cliquez sur l&apos;aperçu ou utilisez le menu contextuel pour l&apos;ouvrir comme projet.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe verdane</source>
        <translation>Série trouvée dans le dossier. Les séries cochées sont traitées au lancement du traitement par lots.</translation>
    </message>
    <message>
        <source>Als Projekt öffnen</source>
        <translation>Ouvrir comme projet</translation>
    </message>
    <message>
        <source>Bild deaktivieren</source>
        <translation>Désactiver l&apos;image</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe cinavo Browser</source>
        <translation>Série d&apos;expositions trouvée dans le dossier. Double-cliquez sur l&apos;aperçu ou utilisez le menu contextuel pour l&apos;ouvrir comme projet.</translation>
    </message>
    <message>
        <source>gefundene Belichtungsreihe cinavo</source>
        <translation>Série d&apos;expositions trouvée dans le dossier. Les séries cochées sont traitées au lancement ; le menu contextuel déplace, coupe, colle et retire des images.</translation>
    </message>
    <message>
        <source>Belichtungsreihe deaktivieren</source>
        <translation>Désactiver la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe entfernen</source>
        <translation>Retirer la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Bild in neue Reihe verschieben</source>
        <translation>Déplacer l&apos;image dans une nouvelle série</translation>
    </message>
    <message>
        <source>Bild ausschneiden</source>
        <translation>Couper l&apos;image</translation>
    </message>
    <message>
        <source>Bild einfügen</source>
        <translation>Coller l&apos;image</translation>
    </message>
</context>
<context>
    <name>HDRBatchProcessThread</name>
    <message>
        <source>%1 Bilder geschrieben, %2 fehlgeschlagen</source>
        <translation type="vanished">%1 images enregistrées, %2 en échec</translation>
    </message>
    <message>
        <source>abgeschlossen</source>
        <translation>terminé(s)</translation>
    </message>
    <message>
        <source>geschätze Restzeit</source>
        <translation>temps restant estimé</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>Zu wenig Arbeitsspeicher</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Speichere</source>
        <translation>Enregistrement de</translation>
    </message>
    <message numerus="yes">
        <source>%n Bilder geschrieben</source>
        <translation>
            <numerusform>%n image enregistrée</numerusform>
            <numerusform>%n images enregistrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fehlgeschlagen</source>
        <translation>
            <numerusform>%n en échec</numerusform>
            <numerusform>%n en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beim Einlesen ausgelassen</source>
        <translation>
            <numerusform>%n écartée à la lecture du dossier</numerusform>
            <numerusform>%n écartées à la lecture du dossier</numerusform>
        </translation>
    </message>
    <message>
        <source>vom Benutzer abgebrochen</source>
        <translation>annulé par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>nicht lesbar</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>zu klein</source>
        <translation>trop petite</translation>
    </message>
    <message>
        <source>zu groß</source>
        <translation>trop grande</translation>
    </message>
    <message>
        <source>nicht vorzubereiten</source>
        <translation>impossible à préparer</translation>
    </message>
    <message>
        <source>zu dunkel</source>
        <translation>trop sombre</translation>
    </message>
    <message>
        <source>zu hell</source>
        <translation>trop claire</translation>
    </message>
    <message>
        <source>keine Belichtungsreihe frei</source>
        <translation>aucune série libre</translation>
    </message>
    <message numerus="yes">
        <source>%n weitere</source>
        <translation>
            <numerusform>%n autre</numerusform>
            <numerusform>%n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>Beim Einlesen ausgelassen</source>
        <translation>Écartée à la lecture du dossier</translation>
    </message>
</context>
<context>
    <name>HDRBatchWindow</name>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>PNG 16-Bit (*.png)</source>
        <translation>PNG 16 bits (*.png)</translation>
    </message>
    <message>
        <source>Jpeg 16-Bit (*.jp2)</source>
        <translation>JPEG 2000 16 bits (*.jp2)</translation>
    </message>
    <message>
        <source>Radiance RGBE (*.hdr)</source>
        <translation>Radiance RGBE (*.hdr)</translation>
    </message>
    <message>
        <source>Open EXR (*.exr)</source>
        <translation>OpenEXR (*.exr)</translation>
    </message>
    <message>
        <source>TIFF 32-Bit (*.tif32)</source>
        <translation>TIFF 32 bits (*.tif32)</translation>
    </message>
    <message>
        <source>Portable Floatmap 32-Bit (*.pfm)</source>
        <translation>Portable Float Map 32 bits (*.pfm)</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Quelldaten</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Quellordner:</source>
        <translation>Dossier source :</translation>
    </message>
    <message>
        <source>Tooltip Quellpfad auswählen</source>
        <translation>Choisissez le dossier dont les images doivent être traitées.</translation>
    </message>
    <message>
        <source>Zuordnung:</source>
        <translation>Regroupement :</translation>
    </message>
    <message>
        <source>Zuordnungsverfahren wählen</source>
        <translation>Choisissez comment les images sont regroupées en séries.</translation>
    </message>
    <message>
        <source>Automatische Zuordnung</source>
        <translation>Regroupement automatique</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images individuelles</translation>
    </message>
    <message>
        <source>2-Bilder Gruppierung</source>
        <translation>Groupes de 2 images</translation>
    </message>
    <message>
        <source>3-Bilder Gruppierung</source>
        <translation>Groupes de 3 images</translation>
    </message>
    <message>
        <source>4-Bilder Gruppierung</source>
        <translation>Groupes de 4 images</translation>
    </message>
    <message>
        <source>5-Bilder Gruppierung</source>
        <translation>Groupes de 5 images</translation>
    </message>
    <message>
        <source>6-Bilder Gruppierung</source>
        <translation>Groupes de 6 images</translation>
    </message>
    <message>
        <source>7-Bilder Gruppierung</source>
        <translation>Groupes de 7 images</translation>
    </message>
    <message>
        <source>8-Bilder Gruppierung</source>
        <translation>Groupes de 8 images</translation>
    </message>
    <message>
        <source>9-Bilder Gruppierung</source>
        <translation>Groupes de 9 images</translation>
    </message>
    <message>
        <source>Unterverzeichnisse einbeziehen</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Checkbox rekursiv</source>
        <translation>Rechercher aussi dans les sous-dossiers du dossier source.</translation>
    </message>
    <message>
        <source>Ausgabedaten</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Zielordner:</source>
        <translation>Dossier cible :</translation>
    </message>
    <message>
        <source>Tooltip Ausgabepfad auswählen</source>
        <translation>Choisissez le dossier dans lequel les résultats sont écrits.</translation>
    </message>
    <message>
        <source>Zielformat:</source>
        <translation>Format cible :</translation>
    </message>
    <message>
        <source>Speicherformat wählen</source>
        <translation>Choisissez le format de fichier des résultats.</translation>
    </message>
    <message>
        <source>Dateifilter</source>
        <translation>Filtre de fichiers</translation>
    </message>
    <message>
        <source>Dateityp:</source>
        <translation>Type de fichier :</translation>
    </message>
    <message>
        <source>tooltip Dateiextension Filter wählen</source>
        <translation>Seuls les fichiers de ce type sont listés.</translation>
    </message>
    <message>
        <source>alle Bilder</source>
        <translation>toutes les images</translation>
    </message>
    <message>
        <source>Kamera RAW</source>
        <translation>RAW d&apos;appareil photo</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Tif</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>HDR-Formate</source>
        <translation>Formats HDR</translation>
    </message>
    <message>
        <source>Textfilter:</source>
        <translation>Filtre de texte :</translation>
    </message>
    <message>
        <source>tooltip Textfilter eingeben</source>
        <translation>Seuls les fichiers dont le nom contient ce texte sont listés.</translation>
    </message>
    <message>
        <source>Verarbeitung</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>HDR Vorbereitung verdane:</source>
        <translation>Préparation HDR :</translation>
    </message>
    <message>
        <source>Tooltip HDR Vorbereiten verdane</source>
        <translation>Ouvre les réglages de développement RAW utilisés pour le chargement, l&apos;alignement et l&apos;anti-fantôme.</translation>
    </message>
    <message>
        <source>Batch HDR Preset</source>
        <translation>Opérateur HDR utilisé pour chaque série.</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360°</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Traite les bords gauche et droit de l&apos;image comme reliés.</translation>
    </message>
    <message>
        <source>PP Voreinstellung Verdane:</source>
        <translation>Préréglage :</translation>
    </message>
    <message>
        <source>Batch PostProcessing Preset</source>
        <translation>Préréglage de post-traitement appliqué à chaque série.</translation>
    </message>
    <message>
        <source>automatische Bildoptimierung</source>
        <translation>optimisation automatique de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip automatische Bildoptimierung</source>
        <translation>Optimise automatiquement chaque image.</translation>
    </message>
    <message>
        <source>Batch Einzelbildbereich</source>
        <translation>Les séries trouvées dans le dossier source ; la plus récente est en haut.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung auf Standardwerte zurücksetzen</source>
        <translation>Réinitialiser le traitement par lots à ses valeurs par défaut.</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stapelverarbeitung Abbrechen</source>
        <translation>Fermer le traitement par lots.</translation>
    </message>
    <message>
        <source>Stapelverarbeitung starten</source>
        <translation>Traiter toutes les séries cochées et enregistrer les résultats.</translation>
    </message>
    <message>
        <source>Batchbutton Beenden</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Browser beenden</source>
        <translation>Fermer le navigateur d&apos;images.</translation>
    </message>
    <message>
        <source>Bilddaten-Browser</source>
        <translation>Navigateur d&apos;images</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext verdane</source>
        <translation>&lt;h3&gt;Navigateur d&apos;images&lt;/h3&gt;&lt;p&gt;Choisissez un dossier : ses images sont affichées en séries. Double-cliquez sur un aperçu ou utilisez le menu contextuel pour ouvrir une série comme projet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext verdane</source>
        <translation>&lt;h3&gt;Traitement par lots&lt;/h3&gt;&lt;p&gt;Choisissez un dossier source et un dossier cible. Chaque série cochée est fusionnée, traitée et enregistrée dans le dossier cible ; les fichiers existants ne sont jamais écrasés.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Bitte gültigen Quell &amp; Zielordner wählen...</source>
        <translation>Veuillez choisir un dossier source et un dossier cible valides...</translation>
    </message>
    <message>
        <source>Starten</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Der Quellordner wird nach Dateien durchsucht.</source>
        <translation>Recherche de fichiers dans le dossier source.</translation>
    </message>
    <message>
        <source>Ein ganzes Laufwerk wird nicht mit Unterverzeichnissen durchsucht.</source>
        <translation>Un lecteur entier n&apos;est pas parcouru avec ses sous-dossiers.</translation>
    </message>
    <message>
        <source>Der Quellordner enthält keine Bilddateien.</source>
        <translation>Le dossier source ne contient aucun fichier image.</translation>
    </message>
    <message>
        <source>Order wird nach Bildmaterial durchsucht...</source>
        <translation>Recherche d&apos;images dans le dossier...</translation>
    </message>
    <message>
        <source>Quellpfad auswählen</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>Zielpfad auswählen</source>
        <translation>Choisir le dossier cible</translation>
    </message>
    <message>
        <source>Previews der gefundenen Bilder werden erzeugt...</source>
        <translation>Création des aperçus des images trouvées...</translation>
    </message>
    <message>
        <source>Bildersuche abgeschlossen</source>
        <translation>Recherche d&apos;images terminée</translation>
    </message>
    <message>
        <source>Bilder anpassen oder Berechnung starten</source>
        <translation>Ajustez les images ou lancez le traitement</translation>
    </message>
    <message>
        <source>starte...</source>
        <translation>démarrage...</translation>
    </message>
    <message>
        <source>Progress Stapelverarbeitung starten</source>
        <translation>Démarrage du traitement par lots</translation>
    </message>
    <message>
        <source>Wird abgebrochen</source>
        <translation>Annulation en cours</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Séries d&apos;expositions</translation>
    </message>
    <message>
        <source>Batch Belichtungsreihenbereich</source>
        <translation>Les séries d&apos;expositions trouvées dans le dossier source ; la plus récente est en haut.</translation>
    </message>
    <message>
        <source>Button alle Reihen aktivieren</source>
        <translation>Activer toutes les séries</translation>
    </message>
    <message>
        <source>alle Reihen aktivieren</source>
        <translation>Coche toutes les séries : elles seront toutes traitées.</translation>
    </message>
    <message>
        <source>Button alle Reihen deaktivieren</source>
        <translation>Désactiver toutes les séries</translation>
    </message>
    <message>
        <source>alle Reihen deaktivieren</source>
        <translation>Décoche toutes les séries : aucune n&apos;est traitée avant d&apos;être cochée à nouveau.</translation>
    </message>
    <message>
        <source>Button 1-Bild Reihen entfernen</source>
        <translation>Retirer les séries d&apos;une image</translation>
    </message>
    <message>
        <source>1-Bild Reihen entfernen</source>
        <translation>Retire toutes les séries qui ne contiennent qu&apos;une image.</translation>
    </message>
    <message>
        <source>HDR Voreinstellung:</source>
        <translation>Préréglage HDR :</translation>
    </message>
    <message>
        <source>PP Voreinstellung Cinavo:</source>
        <translation>Préréglage :</translation>
    </message>
    <message>
        <source>HDRBatchWindowBrowser Infotext cinavo</source>
        <translation>&lt;h3&gt;Navigateur d&apos;images&lt;/h3&gt;&lt;p&gt;Choisissez un dossier : ses images sont regroupées en séries d&apos;expositions. Double-cliquez sur un aperçu ou utilisez le menu contextuel pour ouvrir une série comme projet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRBatchWindow Infotext cinavo</source>
        <translation>&lt;h3&gt;Traitement par lots&lt;/h3&gt;&lt;p&gt;Choisissez un dossier source et un dossier cible. Les images sont regroupées en séries d&apos;au plus trois expositions ; ajustez les séries par leur menu contextuel. Chaque série cochée est fusionnée, traitée et enregistrée dans le dossier cible ; les fichiers existants ne sont jamais écrasés.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Order wird nach Belichtungsreihen durchsucht...</source>
        <translation>Recherche de séries d&apos;expositions dans le dossier...</translation>
    </message>
    <message>
        <source>Previews der gefundenen Belichtungsreihen werden erzeugt...</source>
        <translation>Création des aperçus des séries d&apos;expositions trouvées...</translation>
    </message>
    <message>
        <source>Belichtungsreihen anpassen oder Berechnung starten</source>
        <translation>Ajustez les séries d&apos;expositions ou lancez le traitement</translation>
    </message>
    <message>
        <source>Nichts zu berechnen: keine Belichtungsreihe ist ausgewählt.</source>
        <translation>Rien à traiter : aucune série d&apos;expositions n&apos;est sélectionnée.</translation>
    </message>
    <message>
        <source>Nichts zu berechnen: kein Bild ist ausgewählt.</source>
        <translation>Rien à traiter : aucune image n&apos;est sélectionnée.</translation>
    </message>
    <message numerus="yes">
        <source>Nichts zu berechnen: %n Bilder wurden beim Einlesen ausgelassen.</source>
        <translation>
            <numerusform>Rien à traiter : %n image a été écartée à la lecture du dossier.</numerusform>
            <numerusform>Rien à traiter : %n images ont été écartées à la lecture du dossier.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nichts zu berechnen: Der Quellordner enthält keine Bilddateien.</source>
        <translation>Rien à traiter : le dossier source ne contient aucun fichier image.</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht als Bild gelesen werden.</source>
        <translation>Le fichier n’a pas pu être lu comme une image.</translation>
    </message>
    <message>
        <source>Das Bild ist zu groß, um geladen zu werden.</source>
        <translation>L’image est trop grande pour être chargée.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht für die Stapelverarbeitung vorbereitet werden.</source>
        <translation>L’image n’a pas pu être préparée pour le traitement par lots.</translation>
    </message>
    <message>
        <source>Das Bild ist fast ganz schwarz und wird keiner Belichtungsreihe zugeordnet.</source>
        <translation>L’image est presque entièrement noire et n’est placée dans aucune série d’expositions.</translation>
    </message>
    <message>
        <source>Das Bild ist fast ganz weiß und wird keiner Belichtungsreihe zugeordnet.</source>
        <translation>L’image est presque entièrement blanche et n’est placée dans aucune série d’expositions.</translation>
    </message>
    <message>
        <source>Keine Belichtungsreihe konnte das Bild aufnehmen.</source>
        <translation>Aucune série d’expositions n’a pu accueillir l’image.</translation>
    </message>
    <message numerus="yes">
        <source>... und %n weitere beim Einlesen ausgelassen</source>
        <translation>
            <numerusform>... et %n autre écartée à la lecture du dossier</numerusform>
            <numerusform>... et %n autres écartées à la lecture du dossier</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HDRBenchmarkWindow</name>
    <message>
        <source>Benchmark Window Title</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow TextSize Combobox</source>
        <translation>Taille du texte de la page de résultats</translation>
    </message>
    <message>
        <source>textgröße: klein</source>
        <translation>taille du texte : petite</translation>
    </message>
    <message>
        <source>textgröße: normal</source>
        <translation>taille du texte : normale</translation>
    </message>
    <message>
        <source>textgröße: groß</source>
        <translation>taille du texte : grande</translation>
    </message>
    <message>
        <source>textgröße: sehr groß</source>
        <translation>taille du texte : très grande</translation>
    </message>
    <message>
        <source>Benchmark Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip BenchnarkWindow verlassen</source>
        <translation>Termine le test de performance et ferme la fenêtre</translation>
    </message>
</context>
<context>
    <name>HDRExifDockwidget</name>
    <message>
        <source>GPS auf Google Maps öffnen</source>
        <translation>Ouvrir la position GPS dans Google Maps</translation>
    </message>
    <message>
        <source>tooltip GPS auf Google Maps öffnen</source>
        <translation>Affiche sur une carte dans le navigateur web l&apos;endroit où la photo a été prise.</translation>
    </message>
</context>
<context>
    <name>HDRExposureDockWidget</name>
    <message>
        <source>HDR WeightPresets</source>
        <translation>Préréglages de pondération HDR</translation>
    </message>
    <message>
        <source>tooltip HDRWeightPreset Groupbox</source>
        <translation>Choisit comment les expositions sont pondérées dans l&apos;image HDR.</translation>
    </message>
    <message>
        <source>HDR WeightPreset custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>HDR WeightPreset equal</source>
        <translation>Égal</translation>
    </message>
    <message>
        <source>HDR WeightPreset Luminance</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>HDR WeightPreset Congruence</source>
        <translation>Concordance</translation>
    </message>
    <message>
        <source>HDR WeightPreset LuminanceCongruence</source>
        <translation>Luminance et concordance</translation>
    </message>
    <message>
        <source>tooltip Belichtungsreihenbild an/aus</source>
        <translation>Active ou désactive cette exposition</translation>
    </message>
    <message numerus="yes">
        <source>Belichtungsreihe mit %n Bild(ern)</source>
        <translation>
            <numerusform>Série d&apos;expositions avec %n image</numerusform>
            <numerusform>Série d&apos;expositions avec %n images</numerusform>
        </translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d&apos;expositions</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget cinavo</source>
        <translation>La série d&apos;expositions montre les images chargées avec leurs pondérations ; activez ou désactivez des images et modifiez leur exposition et leur pondération.</translation>
    </message>
    <message>
        <source>HDRExposureDockWidget verdane</source>
        <translation>La série d&apos;expositions montre les images chargées avec leurs pondérations ; activez ou désactivez des images et modifiez leur exposition et leur pondération.</translation>
    </message>
</context>
<context>
    <name>HDRExposureGroupBox</name>
    <message>
        <source>tooltip Belichtungsreihenbild</source>
        <translation>Image de la série : cliquez pour l&apos;afficher dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>tooltip Gewichtungsbild</source>
        <translation>Carte de pondération : cliquez pour l&apos;afficher dans l&apos;aperçu</translation>
    </message>
    <message>
        <source>Master</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Synthetisch</source>
        <translation>Synthétique</translation>
    </message>
    <message>
        <source>tooltip Synthetisch checkbox</source>
        <translation>Utilise une exposition calculée à partir de l&apos;image maître</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <source>Globales Gewicht</source>
        <translation>Pondération globale</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>forte</translation>
    </message>
    <message>
        <source>tooltip Global weight slider</source>
        <translation>Importance de cette image dans l&apos;image HDR</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Valeur d&apos;exposition</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip EV slider</source>
        <translation>Valeur d&apos;exposition de cette image en IL</translation>
    </message>
    <message>
        <source>Löschen nicht möglich</source>
        <translation>Suppression impossible</translation>
    </message>
    <message>
        <source>Dieses Bild kann nicht gelöscht werden, da es momentan das einzig aktive Bild ist.</source>
        <translation>Cette image ne peut pas être supprimée car c&apos;est actuellement la seule image active.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRGradientWindow</name>
    <message>
        <source>Select a Gradient Preset</source>
        <translation>Choisir un dégradé prédéfini</translation>
    </message>
    <message>
        <source>Tooltip GradientButtonPreset auswählen</source>
        <translation>Choisir ce dégradé</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Fenster schließen</source>
        <translation>Fermer la fenêtre</translation>
    </message>
</context>
<context>
    <name>HDRGrainDefaultWindow</name>
    <message>
        <source>Select a GrainDefault Preset</source>
        <translation>Choisir le grain par défaut</translation>
    </message>
    <message>
        <source>Welchen GrainDefault-Stil bevorzugen Sie?</source>
        <translation>Quel grain par défaut préférez-vous ?</translation>
    </message>
    <message>
        <source>GrainDefault 1 Name</source>
        <translation>Sans grain</translation>
    </message>
    <message>
        <source>GrainDefault 2 Name</source>
        <translation>Avec grain argentique</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton inaktiv auswählen</source>
        <translation>Choisir : pas de grain par défaut</translation>
    </message>
    <message>
        <source>Tooltip GrainDefaultButton aktiv auswählen</source>
        <translation>Choisir : grain argentique par défaut</translation>
    </message>
</context>
<context>
    <name>HDRHistogramDockWidget</name>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>tooltip Histogramm Luminanz</source>
        <translation>Affiche la luminance dans l&apos;histogramme</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>tooltip Histogramm Rotanteil</source>
        <translation>Affiche le canal rouge dans l&apos;histogramme</translation>
    </message>
    <message>
        <source>G</source>
        <translation>V</translation>
    </message>
    <message>
        <source>tooltip Histogramm Grünanteil</source>
        <translation>Affiche le canal vert dans l&apos;histogramme</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>tooltip Histogramm Blauanteil</source>
        <translation>Affiche le canal bleu dans l&apos;histogramme</translation>
    </message>
    <message>
        <source>kumulativ</source>
        <translation>cumulatif</translation>
    </message>
    <message>
        <source>tooltip Histogramm kumulativ</source>
        <translation>Affiche l&apos;histogramme de façon cumulative</translation>
    </message>
</context>
<context>
    <name>HDRHistoryView</name>
    <message>
        <source>History Viewer</source>
        <translation>Visionneuse d&apos;historique</translation>
    </message>
    <message>
        <source>Tooltip Historyview Suchfilter</source>
        <translation>N&apos;affiche que les entrées dont les chemins d&apos;image contiennent ce texte</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>tooltip Histoyview ImageButton</source>
        <translation>Affiche les entrées d&apos;images</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>tooltip Histoyview ProjectButton</source>
        <translation>Affiche les entrées de projets</translation>
    </message>
    <message>
        <source>Tooltip History Daysback</source>
        <translation>N&apos;affiche que les entrées de cette période</translation>
    </message>
    <message>
        <source>History löschen</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>tooltip History löschen</source>
        <translation>Supprime toutes les entrées de l&apos;historique</translation>
    </message>
    <message>
        <source>Automatisch</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>tooltip History automatisch</source>
        <translation>Fait défiler les entrées automatiquement</translation>
    </message>
    <message>
        <source>History Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Historyview verlassen</source>
        <translation>Ferme la visionneuse d&apos;historique</translation>
    </message>
    <message>
        <source>heute</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>1 Woche</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>1 Monat</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>3 Monate</source>
        <translation>3 mois</translation>
    </message>
    <message>
        <source>1 Jahr</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>tout</translation>
    </message>
    <message>
        <source>Eintrag</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Auflösung</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>mégapixels</translation>
    </message>
    <message>
        <source>Kameradaten</source>
        <translation>Données de l&apos;appareil</translation>
    </message>
    <message>
        <source>Hinzugefügt</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>keine Einträge gefunden</source>
        <translation>aucune entrée trouvée</translation>
    </message>
    <message>
        <source>History löschen?</source>
        <translation>Effacer l&apos;historique ?</translation>
    </message>
    <message>
        <source>Wollen Sie alle History Einträge endgültig löschen?</source>
        <translation>Voulez-vous supprimer définitivement toutes les entrées de l&apos;historique ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>HDRImagePreview</name>
    <message>
        <source>Vorschaumodus an/aus</source>
        <translation>Mode aperçu activé/désactivé</translation>
    </message>
    <message>
        <source>Echtzeitberechnung an/aus</source>
        <translation>Calcul en temps réel activé/désactivé</translation>
    </message>
    <message>
        <source>neu berechnen</source>
        <translation>recalculer</translation>
    </message>
    <message>
        <source>Grenzpixel anzeigen</source>
        <translation>Afficher les pixels écrêtés</translation>
    </message>
    <message>
        <source>Originalgröße</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Zoomfaktor</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kleiner</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>größer</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>passende Größe</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Zusatzfunktionen ein-/ausblenden</source>
        <translation>Afficher/masquer les fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Belichtungsreihe zuschneiden</source>
        <translation>Recadrer la série d&apos;expositions</translation>
    </message>
    <message>
        <source>horizontal spiegeln COLOR SILVER</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>vertikal spiegeln COLOR SILVER</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>90 Grad nach links drehen COLOR SILVER</source>
        <translation>Faire pivoter de 90 degrés à gauche</translation>
    </message>
    <message>
        <source>90 Grad nach rechts drehen COLOR SILVER</source>
        <translation>Faire pivoter de 90 degrés à droite</translation>
    </message>
    <message>
        <source>SPEICHERN</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Pixel</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Abkürzung Megapixel</source>
        <translation>Mpx</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
</context>
<context>
    <name>HDRInfoDialog</name>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>HDRMainWindow</name>
    <message>
        <source>Expertenmodus</source>
        <translation>Mode expert</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Warnung</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.</source>
        <translation>La taille de l&apos;image ne peut pas être modifiée en mode plug-in de filtre.</translation>
    </message>
    <message>
        <source>Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.</source>
        <translation>De nouvelles images ne peuvent pas être chargées en mode plug-in de filtre.</translation>
    </message>
    <message>
        <source>Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.</source>
        <translation>Le traitement par lots ne peut pas être lancé en mode plug-in de filtre.</translation>
    </message>
    <message>
        <source>Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.</source>
        <translation>Les navigateurs d&apos;images ne peuvent pas être utilisés en mode plug-in de filtre.</translation>
    </message>
    <message>
        <source>Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den Stand-Alone-Modus.</source>
        <translation>Les images du plug-in de filtre ne peuvent pas être chargées en mode autonome. Veuillez fermer le mode autonome.</translation>
    </message>
    <message>
        <source>Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.</source>
        <translation>En mode plug-in de filtre, les images ne peuvent être envoyées qu&apos;au plug-in de filtre.</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Charger le projet</translation>
    </message>
    <message>
        <source>Projekt überschreiben nicht nöglich</source>
        <translation>Impossible d&apos;écraser le projet</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht überschrieben werden.</source>
        <translation>Les projets d&apos;exemple ne peuvent pas être écrasés.</translation>
    </message>
    <message>
        <source>MyProject</source>
        <translation>MonProjet</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Projekt nicht gespeichert. Speichern?</source>
        <translation>Projet non enregistré. L&apos;enregistrer ?</translation>
    </message>
    <message>
        <source>Projektdateien unvollständig.</source>
        <translation>Fichiers du projet incomplets.</translation>
    </message>
    <message>
        <source>Projektdateien sind nicht kompatibel.</source>
        <translation>Les fichiers du projet ne sont pas compatibles.</translation>
    </message>
    <message>
        <source>Undo-Speicherplatz</source>
        <translation>Espace des points d&apos;annulation</translation>
    </message>
    <message>
        <source>Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. Wollen Sie die Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Il reste peu d&apos;espace pour d&apos;autres points d&apos;annulation. Voulez-vous que les points d&apos;annulation soient nettoyés automatiquement ?</translation>
    </message>
    <message>
        <source>Die maximale Anzahl an Undo-Punkten ist erreicht. Wollen Sie die ältesten Undo-Punkte automatisch bereinigen lassen?</source>
        <translation>Le nombre maximal de points d&apos;annulation est atteint. Voulez-vous que les points d&apos;annulation les plus anciens soient nettoyés automatiquement ?</translation>
    </message>
    <message>
        <source>Undo recovery</source>
        <translation>Récupération des points d&apos;annulation</translation>
    </message>
    <message>
        <source>Alle Dateien</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Dateiformat wird nicht unterstützt:</source>
        <translation>Le format de fichier n&apos;est pas pris en charge :</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.</source>
        <translation>Pas assez de mémoire disponible pour recadrer l&apos;image.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher für die Skalierung verfügbar.</source>
        <translation>Pas assez de mémoire disponible pour la mise à l&apos;échelle.</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher zum Speichern verfügbar.</source>
        <translation>Pas assez de mémoire disponible pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Speichern erfolgreich</source>
        <translation>Enregistrement réussi</translation>
    </message>
    <message>
        <source>wird als HDR .hdr gespeichert.</source>
        <translation>est en cours d’enregistrement en HDR .hdr.</translation>
    </message>
    <message>
        <source>wird als OpenEXR .exr gespeichert.</source>
        <translation>est en cours d’enregistrement en OpenEXR .exr.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .tif32 gespeichert.</source>
        <translation>est en cours d’enregistrement en .tif32 32 bits.</translation>
    </message>
    <message>
        <source>wird als 32-Bit .pfm gespeichert.</source>
        <translation>est en cours d’enregistrement en .pfm 32 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .tif gespeichert.</source>
        <translation>est en cours d’enregistrement en .tif 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .png gespeichert.</source>
        <translation>est en cours d’enregistrement en .png 8 bits.</translation>
    </message>
    <message>
        <source>wird als 8-Bit .jpg gespeichert.</source>
        <translation>est en cours d’enregistrement en .jpg 8 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .tiff gespeichert.</source>
        <translation>est en cours d’enregistrement en .tiff 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .png gespeichert.</source>
        <translation>est en cours d’enregistrement en .png 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .jp2 gespeichert.</source>
        <translation>est en cours d’enregistrement en .jp2 16 bits.</translation>
    </message>
    <message>
        <source>wird als 16-Bit .ppm gespeichert.</source>
        <translation>est en cours d’enregistrement en .ppm 16 bits.</translation>
    </message>
    <message>
        <source>MyImage</source>
        <translation>MonImage</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen für SendTo?</source>
        <translation>Mode aperçu ! Recalculer avant l&apos;envoi ?</translation>
    </message>
    <message>
        <source>Preview-Modus! Neu berechnen?</source>
        <translation>Mode aperçu ! Recalculer ?</translation>
    </message>
    <message>
        <source>StyleSheet 1</source>
        <translation>Style 1</translation>
    </message>
    <message>
        <source>StyleSheet 2</source>
        <translation>Style 2</translation>
    </message>
    <message>
        <source>StyleSheet 3</source>
        <translation>Style 3</translation>
    </message>
    <message>
        <source>StyleSheet 4</source>
        <translation>Style 4</translation>
    </message>
    <message>
        <source>StyleSheet 5</source>
        <translation>Style 5</translation>
    </message>
    <message>
        <source>StyleSheet 6</source>
        <translation>Style 6</translation>
    </message>
    <message>
        <source>StyleSheet 7</source>
        <translation>Style 7</translation>
    </message>
    <message>
        <source>Verdane Start</source>
        <translation>&lt;h2&gt;Bienvenue dans Verdane&lt;/h2&gt;&lt;p&gt;Chargez une image isolée ou une série d&apos;expositions depuis le menu Fichier, ou déposez des fichiers sur la fenêtre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Verdane Projektdatei</source>
        <translation>Fichier de projet Verdane</translation>
    </message>
    <message>
        <source>Automatisch gespeichertes Projekt</source>
        <translation>Projet enregistré automatiquement</translation>
    </message>
    <message>
        <source>Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?</source>
        <translation>Un projet enregistré automatiquement a été trouvé. Voulez-vous le charger ?</translation>
    </message>
    <message>
        <source>64-Bit</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>Neuigkeiten</source>
        <translation>Actualités</translation>
    </message>
    <message>
        <source>Überträgt das aktuelle Bild an die ausgewählte Anwendung der &apos;Ormanda&apos;-Produktfamilie.</source>
        <translation>Envoie l&apos;image actuelle à l&apos;application choisie de la famille de produits « Ormanda ».</translation>
    </message>
    <message>
        <source>Wählen Sie eine Anwendung der &apos;Ormanda&apos;-Produktfamilie für die Übertragung.</source>
        <translation>Choisissez une application de la famille de produits « Ormanda » pour le transfert.</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Projekte...</source>
        <translation>Projets...</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Ansicht</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Styles...</source>
        <translation>Styles...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Defaultfont</source>
        <translation>Police par défaut</translation>
    </message>
    <message>
        <source>Fontsize...</source>
        <translation>Taille de police...</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Modules complémentaires</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Bildfunktionen</source>
        <translation>Fonctions d&apos;image</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Window Caption</source>
        <translation>Analyse de la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Keine ungenutzten Bilder gefunden</source>
        <translation>Aucune image inutilisée trouvée</translation>
    </message>
    <message>
        <source>Es konnten keine ungenutzten Bilder gefunden werden.</source>
        <translation>Aucune image inutilisée n&apos;a pu être trouvée.</translation>
    </message>
    <message>
        <source>Bilddaten werden gespiegelt</source>
        <translation>Retournement des données d&apos;image</translation>
    </message>
    <message>
        <source>Bilddaten werden gedreht</source>
        <translation>Rotation des données d&apos;image</translation>
    </message>
    <message>
        <source>Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst</source>
        <translation>La zone choisie est inférieure à la taille minimale. La zone est ajustée</translation>
    </message>
    <message>
        <source>Bilddaten werden zugeschnitten</source>
        <translation>Recadrage des données d&apos;image</translation>
    </message>
    <message>
        <source>Belichtungsreihe</source>
        <translation>Série d&apos;expositions</translation>
    </message>
    <message>
        <source>HDR Algorithmen</source>
        <translation>Algorithmes HDR</translation>
    </message>
    <message>
        <source>Exif-Informationen</source>
        <translation>Informations EXIF</translation>
    </message>
    <message>
        <source>HDR-Histogramm</source>
        <translation>Histogramme HDR</translation>
    </message>
    <message>
        <source>Informationen</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Ladevorgang abgelehnt</source>
        <translation>Chargement refusé</translation>
    </message>
    <message>
        <source>Während einer Berechnung können keine neue Bilddaten geladen werden.</source>
        <translation>Aucune nouvelle donnée d&apos;image ne peut être chargée pendant un calcul.</translation>
    </message>
    <message>
        <source>Cinavo Einzelbild laden</source>
        <translation>Cinavo : charger une image</translation>
    </message>
    <message>
        <source>Verdane Einzelbild laden</source>
        <translation>Verdane : charger une image</translation>
    </message>
    <message>
        <source>Bildsequenz laden</source>
        <translation>Charger une séquence d&apos;images</translation>
    </message>
    <message>
        <source>Bitte nur eine Datei einladen.</source>
        <translation>Veuillez charger un seul fichier.</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern</source>
        <translation>Enregistrer l&apos;image résultat</translation>
    </message>
    <message>
        <source>Speichern wird vorbereitet.</source>
        <translation>Préparation de l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Berechne Post Processing</source>
        <translation>Calcul du post-traitement</translation>
    </message>
    <message>
        <source>Addon importieren</source>
        <translation>Importer un module</translation>
    </message>
    <message>
        <source>Dieses Addon ist nicht kompatibel zu</source>
        <translation>Ce module n&apos;est pas compatible avec</translation>
    </message>
    <message>
        <source>Dieses Addon benötigt mindestens die Programmversion</source>
        <translation>Ce module nécessite au moins la version du programme</translation>
    </message>
    <message>
        <source>Ihre Programmversion ist</source>
        <translation>Votre version du programme est</translation>
    </message>
    <message>
        <source>Dieses Addon enthält ungültige Dateinamen und wurde nicht importiert.</source>
        <translation>Ce module contient des noms de fichiers non valides et n&apos;a pas été importé.</translation>
    </message>
    <message>
        <source>Das Addon konnte nicht vollständig importiert werden.</source>
        <translation>Le module n&apos;a pas pu être importé entièrement.</translation>
    </message>
    <message>
        <source>Addon importiert</source>
        <translation>Module importé</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich importiert.</source>
        <translation>Le module a été importé avec succès.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich:</source>
        <translation>REDÉMARRAGE nécessaire :</translation>
    </message>
    <message>
        <source>Um das Addon nutzen zu können, schließen Sie bitte das Programm und starten es erneut.</source>
        <translation>Pour utiliser le module, fermez le programme et redémarrez-le.</translation>
    </message>
    <message>
        <source>Es konnten keine importierten Addons gefunden werden.</source>
        <translation>Aucun module importé n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>deaktiviert</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>erfordert</source>
        <translation>nécessite</translation>
    </message>
    <message>
        <source>veränderte Dateien wurden festgestellt.</source>
        <translation>des fichiers modifiés ont été détectés.</translation>
    </message>
    <message>
        <source>NEUSTART erforderlich</source>
        <translation>REDÉMARRAGE nécessaire</translation>
    </message>
    <message>
        <source>Aktivierung</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Deaktivierung</source>
        <translation>Désactivation</translation>
    </message>
    <message>
        <source>Addon Information</source>
        <translation>Informations sur les modules</translation>
    </message>
    <message>
        <source>Addon entfernen</source>
        <translation>Supprimer un module</translation>
    </message>
    <message>
        <source>Wollen Sie das Addon wirklich entfernen?</source>
        <translation>Voulez-vous vraiment supprimer le module ?</translation>
    </message>
    <message>
        <source>Addon entfernt</source>
        <translation>Module supprimé</translation>
    </message>
    <message>
        <source>Das Addon wurde erfolgtreich entfernt.</source>
        <translation>Le module a été supprimé avec succès.</translation>
    </message>
    <message>
        <source>Diese Erweiterung wird mit dem nächsten Start der Hauptanwendung wirksam.</source>
        <translation>Cette extension prendra effet au prochain démarrage de l&apos;application principale.</translation>
    </message>
    <message>
        <source>Das Addon wurde nicht entfernt: seine Dateiliste fehlt oder ist leer.</source>
        <translation>Le module n&apos;a pas été supprimé : sa liste de fichiers est absente ou vide.</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Textur als Bilddatei speichern</source>
        <translation>Enregistrer la texture comme fichier image</translation>
    </message>
    <message>
        <source>Texture Database (*.tdb)</source>
        <translation>Base de textures (*.tdb)</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrer la base de textures</translation>
    </message>
    <message>
        <source>My Texturdatabase</source>
        <translation>Ma base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Charger une base de textures</translation>
    </message>
    <message>
        <source>Kuvendatei</source>
        <translation>Fichier de courbe</translation>
    </message>
    <message>
        <source>Kurvendatei einladen</source>
        <translation>Charger un fichier de courbe</translation>
    </message>
    <message>
        <source>Kurvendatei speichern</source>
        <translation>Enregistrer le fichier de courbe</translation>
    </message>
    <message>
        <source>My Curve</source>
        <translation>Ma courbe</translation>
    </message>
    <message>
        <source>Nicht genug Arbeitsspeicher vorhanden.</source>
        <translation>Mémoire disponible insuffisante.</translation>
    </message>
    <message>
        <source>Übergabe nicht möglich</source>
        <translation>Transmission impossible</translation>
    </message>
    <message>
        <source>Das Ergebnisbild konnte nicht gespeichert werden und wird nicht übergeben: %1</source>
        <translation>L&apos;image résultante n&apos;a pas pu être enregistrée et n&apos;est pas transmise : %1</translation>
    </message>
    <message>
        <source>Das Programm konnte nicht gestartet werden: %1</source>
        <translation>Le programme n&apos;a pas pu être démarré : %1</translation>
    </message>
    <message>
        <source>Export nicht möglich</source>
        <translation>Exportation impossible</translation>
    </message>
    <message>
        <source>Beispielprojekte können nicht exportiert werden.</source>
        <translation>Les projets d&apos;exemple ne peuvent pas être exportés.</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird erzeugt.</source>
        <translation>Création de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Automatisch öffnen</source>
        <translation>Ouvrir automatiquement</translation>
    </message>
    <message>
        <source>Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?</source>
        <translation>Ouvrir la série d&apos;expositions créée dans votre éditeur externe ?</translation>
    </message>
    <message>
        <source>Belichtungsreihe wird exportiert.</source>
        <translation>Exportation de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Tiefenkarte wird gespeichert</source>
        <translation>Enregistrement de la carte de profondeur</translation>
    </message>
    <message>
        <source>Maske wird gespeichert</source>
        <translation>Enregistrement du masque</translation>
    </message>
    <message>
        <source>Nicht genug RAM zum Speichern verfügbar.</source>
        <translation>Mémoire insuffisante pour l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen...</source>
        <translation>Créer une série d&apos;expositions...</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren...</source>
        <translation>Exporter la série d&apos;expositions...</translation>
    </message>
    <message>
        <source>BIASframes auswählen</source>
        <translation>Sélectionner les images BIAS</translation>
    </message>
    <message>
        <source>DARKframes auswählen</source>
        <translation>Sélectionner les images DARK</translation>
    </message>
    <message>
        <source>FLATframes auswählen</source>
        <translation>Sélectionner les images FLAT</translation>
    </message>
    <message>
        <source>LIGHTframes auswählen</source>
        <translation>Sélectionner les images LIGHT</translation>
    </message>
    <message>
        <source>Masterbias</source>
        <translation>Masterbias</translation>
    </message>
    <message>
        <source>Masterdark</source>
        <translation>Masterdark</translation>
    </message>
    <message>
        <source>Masterflat</source>
        <translation>Masterflat</translation>
    </message>
    <message>
        <source>Masterlight</source>
        <translation>Masterlight</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für das Stacking-Ergebnisbild</source>
        <translation>Mémoire insuffisante pour l&apos;image résultat de l&apos;empilement</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für die Bildverrechnung</source>
        <translation>Mémoire insuffisante pour le calcul de l&apos;image</translation>
    </message>
    <message>
        <source>Web-Animation speichern...</source>
        <translation>Enregistrer l&apos;animation web...</translation>
    </message>
    <message>
        <source>Web-Animation als Video...</source>
        <translation>Animation web en vidéo...</translation>
    </message>
    <message>
        <source>Bildsequenz stapeln...</source>
        <translation>Empiler une séquence d&apos;images...</translation>
    </message>
    <message>
        <source>Stacking abgeschlossen</source>
        <translation>Empilement terminé</translation>
    </message>
    <message>
        <source>Der Stacking Vorgang ist abgeschlossen.</source>
        <translation>L&apos;empilement est terminé.</translation>
    </message>
    <message>
        <source>gestapeltes Bild speichern</source>
        <translation>Enregistrer l&apos;image empilée</translation>
    </message>
    <message>
        <source>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Das gestapelte Bild wurde nicht gespeichert.</source>
        <translation>L&apos;image empilée n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <source>Der Ordner %1 kann nicht angelegt werden.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Erstellt mit</source>
        <translation>Créé avec</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden.</source>
        <translation>Le fichier %1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>Video speichern</source>
        <translation>Enregistrer la vidéo</translation>
    </message>
    <message>
        <source>Das Video %1 konnte nicht geschrieben werden.</source>
        <translation>La vidéo %1 n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Animation web</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Projekt öffnen...</source>
        <translation>Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Beispiel laden</source>
        <translation>Charger un exemple</translation>
    </message>
    <message>
        <source>Projekt speichern unter...</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <source>Verdane Einzelbild laden...</source>
        <translation>Charger une image unique...</translation>
    </message>
    <message>
        <source>Bilddaten-Browser...</source>
        <translation>Navigateur de données d&apos;image...</translation>
    </message>
    <message>
        <source>History anzeigen...</source>
        <translation>Afficher l&apos;historique...</translation>
    </message>
    <message>
        <source>Ergebnisbild speichern...</source>
        <translation>Enregistrer l&apos;image finale...</translation>
    </message>
    <message>
        <source>Ergebnisbild drucken...</source>
        <translation>Imprimer l&apos;image finale...</translation>
    </message>
    <message>
        <source>Ergebnisbild in die Zwischenablage...</source>
        <translation>Copier l&apos;image finale dans le presse-papiers...</translation>
    </message>
    <message>
        <source>Ergebnisbild extern öffnen</source>
        <translation>Ouvrir l&apos;image finale dans un programme externe</translation>
    </message>
    <message>
        <source>Undopunkt setzen</source>
        <translation>Créer un point de restauration</translation>
    </message>
    <message>
        <source>Undopunkt holen</source>
        <translation>Charger un point de restauration</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Bildsequenz Player</source>
        <translation>Lecteur de séquence d&apos;images</translation>
    </message>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse panoramique</translation>
    </message>
    <message>
        <source>Compare Window</source>
        <translation>Fenêtre de comparaison</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Mappage tonal/post-traitement</translation>
    </message>
    <message>
        <source>RAW-Entwicklung verdane...</source>
        <translation>Développement RAW...</translation>
    </message>
    <message>
        <source>Fenster zurücksetzen</source>
        <translation>Réinitialiser les fenêtres</translation>
    </message>
    <message>
        <source>Einstellungen...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen</source>
        <translation>Paramètres de calcul</translation>
    </message>
    <message>
        <source>Neutral Homepage</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Benchmark</source>
        <translation>Test de performance</translation>
    </message>
    <message>
        <source>Updateprüfung</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Über dieses Programm...</source>
        <translation>À propos de ce programme...</translation>
    </message>
    <message>
        <source>Shortcut Window...</source>
        <translation>Raccourcis clavier...</translation>
    </message>
    <message>
        <source>Rawformat Window...</source>
        <translation>Formats RAW pris en charge...</translation>
    </message>
    <message>
        <source>Informationsfenster</source>
        <translation>Fenêtre d&apos;informations</translation>
    </message>
    <message>
        <source>Exif</source>
        <translation>EXIF</translation>
    </message>
    <message>
        <source>Histogramm</source>
        <translation>Histogramme</translation>
    </message>
    <message>
        <source>Interface ein/ausblenden</source>
        <translation>Afficher/masquer l&apos;interface</translation>
    </message>
    <message>
        <source>StyleSheet free</source>
        <translation>Couleur libre</translation>
    </message>
    <message>
        <source>Addon Informationen</source>
        <translation>Informations sur les extensions</translation>
    </message>
    <message>
        <source>Timeline Window</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Videoeinstellungen</source>
        <translation>Réglages vidéo</translation>
    </message>
    <message>
        <source>Stapelverarbeitung...</source>
        <translation>Traitement par lots...</translation>
    </message>
    <message>
        <source>Stapelverarbeitung 32-Bit HDR...</source>
        <translation>Traitement par lots HDR 32 bits...</translation>
    </message>
    <message>
        <source>Cinavo Projektdatei</source>
        <translation>Fichier de projet Cinavo</translation>
    </message>
    <message>
        <source>Raw Adjust Window...</source>
        <translation>Fenêtre d&apos;ajustement RAW...</translation>
    </message>
    <message>
        <source>Bitte nur eine Video-Datei einladen.</source>
        <translation>Veuillez ne charger qu&apos;un seul fichier vidéo.</translation>
    </message>
    <message>
        <source>Bitte laden Sie nur Videodateien ein.</source>
        <translation>Veuillez ne charger que des fichiers vidéo.</translation>
    </message>
    <message>
        <source>Video einladen...</source>
        <translation>Charger une vidéo...</translation>
    </message>
    <message>
        <source>Video speichern...</source>
        <translation>Enregistrer la vidéo...</translation>
    </message>
    <message>
        <source>Dieses Addon enthält verknüpfte Dateien und wurde nicht importiert.</source>
        <translation>Ce module contient des fichiers liés et n&apos;a pas été importé.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Einleitung</source>
        <translation>Les images de la série d&apos;expositions ont été vérifiées : trop sombres, trop claires ou floues.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Nur 1 Bild aktiv</source>
        <translation>Une seule image est active : l&apos;analyse a besoin d&apos;au moins deux images actives.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Es wurden keine Auffälligkeiten in den aktiven Bildern der Belichtungsreihe gefunden.</source>
        <translation>Aucun problème n&apos;a été trouvé dans les images actives de la série d&apos;expositions.</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -2</source>
        <translation>très sombre</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum -1</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 1</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Lum 2</source>
        <translation>très clair</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 1</source>
        <translation>légèrement flou</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: Sharp 2</source>
        <translation>flou</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: BildNr</source>
        <translation>Image n°</translation>
    </message>
    <message>
        <source>Belichtungsreihenanalyse: mind. 1 Bild aktiv</source>
        <translation>Lors de la désactivation, au moins une image de la série reste active.</translation>
    </message>
    <message>
        <source>Interface zurücksetzen</source>
        <translation>Réinitialiser l&apos;interface</translation>
    </message>
    <message>
        <source>Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Réinitialiser tous les réglages de l&apos;interface à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Berechnungseinstellungen zurücksetzen</source>
        <translation>Réinitialiser les réglages de calcul</translation>
    </message>
    <message>
        <source>Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?</source>
        <translation>Réinitialiser tous les réglages de calcul à leurs valeurs par défaut ?</translation>
    </message>
    <message>
        <source>Update-Information</source>
        <translation>Informations de mise à jour</translation>
    </message>
    <message>
        <source>Diese Adresse im Browser öffnen?</source>
        <translation>Ouvrir cette adresse dans le navigateur ?</translation>
    </message>
    <message>
        <source>Eine neue Version ist verfügbar</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>Zum Download bitte den Link anklicken</source>
        <translation>Cliquez sur le lien pour la télécharger</translation>
    </message>
    <message>
        <source>Sie benutze die aktuelle Version</source>
        <translation>Vous utilisez la version actuelle</translation>
    </message>
    <message>
        <source>Fontsize 1</source>
        <translation>Taille de police 1</translation>
    </message>
    <message>
        <source>Fontsize 2</source>
        <translation>Taille de police 2</translation>
    </message>
    <message>
        <source>Fontsize 3</source>
        <translation>Taille de police 3</translation>
    </message>
    <message>
        <source>Fontsize 4</source>
        <translation>Taille de police 4</translation>
    </message>
    <message>
        <source>Fontsize 5</source>
        <translation>Taille de police 5</translation>
    </message>
    <message>
        <source>Es konnte nicht geprüft werden, ob eine neue Version verfügbar ist.</source>
        <translation>Impossible de vérifier si une nouvelle version est disponible.</translation>
    </message>
</context>
<context>
    <name>HDROperatorDockWidget</name>
    <message>
        <source>HDR-Dynamik Optimierung</source>
        <translation>Optimisation de la dynamique HDR</translation>
    </message>
    <message>
        <source>Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?</source>
        <translation>Il est recommandé d&apos;effectuer l&apos;optimisation de la dynamique HDR en mode aperçu. L&apos;activer pour l&apos;occasion ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur aktivieren?</source>
        <translation>Activer la correction automatique des images fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die automatische Geisterbildkorrektur aktiviert werden?</source>
        <translation>Voulez-vous vraiment supprimer les pondérations actuelles et activer la correction automatique des images fantômes ?</translation>
    </message>
    <message>
        <source>automatische Geisterbildkorrektur deaktivieren?</source>
        <translation>Désactiver la correction automatique des images fantômes ?</translation>
    </message>
    <message>
        <source>Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur deaktiviert werden?</source>
        <translation>Voulez-vous vraiment supprimer les pondérations actuelles et désactiver la correction des images fantômes ?</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>sehr weich</source>
        <translation>très doux</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>individuell</source>
        <translation>individuel</translation>
    </message>
    <message>
        <source>Dynamik:</source>
        <translation>Dynamique :</translation>
    </message>
    <message>
        <source>Dynamik: nur im Vollbild-Modus</source>
        <translation>Dynamique : en mode image entière seulement</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Exporter -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminer et exporter vers Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Exporter -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminer et exporter vers Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exporter -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminer et exporter vers Photoshop Elements</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Annuler l&apos;exportation</translation>
    </message>
    <message>
        <source>HDR Methode</source>
        <translation>Méthode HDR</translation>
    </message>
    <message>
        <source>Szenario</source>
        <translation>Scénario</translation>
    </message>
    <message>
        <source>Metrik: Tageslicht</source>
        <translation>Métrique : lumière du jour</translation>
    </message>
    <message>
        <source>Metrik: Landschaft</source>
        <translation>Métrique : paysage</translation>
    </message>
    <message>
        <source>Metrik: blaue Stunde</source>
        <translation>Métrique : heure bleue</translation>
    </message>
    <message>
        <source>Metrik: Architektur</source>
        <translation>Métrique : architecture</translation>
    </message>
    <message>
        <source>Metrik: Innenraum</source>
        <translation>Métrique : intérieur</translation>
    </message>
    <message>
        <source>Metrik: Nachtaufnahme</source>
        <translation>Métrique : prise de vue de nuit</translation>
    </message>
    <message>
        <source>Metrik: Innen &amp; Außen</source>
        <translation>Métrique : intérieur et extérieur</translation>
    </message>
    <message>
        <source>Diskrete Fusion (standard)</source>
        <translation>Fusion discrète (standard)</translation>
    </message>
    <message>
        <source>Integrale Fusion (Ultra HDR)</source>
        <translation>Fusion intégrale (Ultra HDR)</translation>
    </message>
    <message>
        <source>Fusion Sums Groupbox</source>
        <translation>Fusion de mise au point</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Squared</source>
        <translation>Empilement de mise au point : somme des carrés</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Cubed</source>
        <translation>Empilement de mise au point : somme des cubes</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Focus Infinity</source>
        <translation>Empilement de mise au point : maximum</translation>
    </message>
    <message>
        <source>tooltip Fusion Razor Sharp</source>
        <translation>Empilement de mise au point : ultra-net</translation>
    </message>
    <message>
        <source>HDR Presets</source>
        <translation>Préréglages HDR</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>utiliser le MTB local</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de sport/feu</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Tiefenkarte</source>
        <translation>Carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte invertieren</source>
        <translation>Inverser la carte de profondeur</translation>
    </message>
    <message>
        <source>Depthmap Glättung</source>
        <translation>Lissage de la carte de profondeur</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Depthmap Erode</source>
        <translation>Érosion de la carte de profondeur</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>HDR-Dynamik</source>
        <translation>Dynamique HDR</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Hochkontrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Hochkontrast Button</source>
        <translation>Conserve le plus de contraste dans l&apos;image HDR</translation>
    </message>
    <message>
        <source>Optimal</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Optimal Button</source>
        <translation>Équilibre contraste et compression de l&apos;image HDR</translation>
    </message>
    <message>
        <source>Komprimiert</source>
        <translation>Compressé</translation>
    </message>
    <message>
        <source>Tooltip Sigmoid Komprimiert Button</source>
        <translation>Compresse le plus la dynamique de l&apos;image HDR</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget cinavo</source>
        <translation>Les algorithmes HDR combinent les images en une seule : choisissez la méthode, le scénario, le préréglage de pondération et la correction des images fantômes.</translation>
    </message>
    <message>
        <source>HDROperatorDockWidget verdane</source>
        <translation>Les algorithmes HDR combinent les expositions en une seule image : choisissez la méthode, le scénario, le préréglage de pondération et la correction des images fantômes.</translation>
    </message>
    <message>
        <source>HDR Preset Durchschintt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>HDR Preset Entropie scharf</source>
        <translation>Entropie net</translation>
    </message>
    <message>
        <source>HDR Preset Entropie normal</source>
        <translation>Entropie normal</translation>
    </message>
    <message>
        <source>HDR Preset Entropie weich</source>
        <translation>Entropie doux</translation>
    </message>
    <message>
        <source>HDR Preset Entropie sehr weich</source>
        <translation>Entropie très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumDist scharf</source>
        <translation>Distance de luminance net</translation>
    </message>
    <message>
        <source>HDR Preset LumDist normal</source>
        <translation>Distance de luminance normal</translation>
    </message>
    <message>
        <source>HDR Preset LumDist weich</source>
        <translation>Distance de luminance doux</translation>
    </message>
    <message>
        <source>HDR Preset LumDist sehr weich</source>
        <translation>Distance de luminance très doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix scharf</source>
        <translation>Mélange de couleurs net</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix weich</source>
        <translation>Mélange de couleurs doux</translation>
    </message>
    <message>
        <source>HDR Preset Farbmix sehr weich</source>
        <translation>Mélange de couleurs très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr scharf</source>
        <translation>Entropie de luminance net</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr weich</source>
        <translation>Entropie de luminance doux</translation>
    </message>
    <message>
        <source>HDR Preset LumEntr sehr weich</source>
        <translation>Entropie de luminance très doux</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB scharf</source>
        <translation>Luminance RVB net</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB weich</source>
        <translation>Luminance RVB doux</translation>
    </message>
    <message>
        <source>HDR Preset LumRGB sehr weich</source>
        <translation>Luminance RVB très doux</translation>
    </message>
    <message>
        <source>HDR Preset linLum scharf</source>
        <translation>Luminance linéaire net</translation>
    </message>
    <message>
        <source>HDR Preset linLum weich</source>
        <translation>Luminance linéaire doux</translation>
    </message>
    <message>
        <source>HDR Preset linLum sehr weich</source>
        <translation>Luminance linéaire très doux</translation>
    </message>
    <message>
        <source>HDR Preset logLum scharf</source>
        <translation>Luminance logarithmique net</translation>
    </message>
    <message>
        <source>HDR Preset logLum weich</source>
        <translation>Luminance logarithmique doux</translation>
    </message>
    <message>
        <source>HDR Preset logLum sehr weich</source>
        <translation>Luminance logarithmique très doux</translation>
    </message>
    <message>
        <source>HDR Preset quadLum scharf</source>
        <translation>Luminance quadratique net</translation>
    </message>
    <message>
        <source>HDR Preset quadLum weich</source>
        <translation>Luminance quadratique doux</translation>
    </message>
    <message>
        <source>HDR Preset quadLum sehr weich</source>
        <translation>Luminance quadratique très doux</translation>
    </message>
    <message>
        <source>HDR Preset Sat scharf</source>
        <translation>Saturation net</translation>
    </message>
    <message>
        <source>HDR Preset Sat weich</source>
        <translation>Saturation doux</translation>
    </message>
    <message>
        <source>HDR Preset Sat sehr weich</source>
        <translation>Saturation très doux</translation>
    </message>
    <message>
        <source>HDR Preset absDist scharf</source>
        <translation>Distance absolue net</translation>
    </message>
    <message>
        <source>HDR Preset absDist normal</source>
        <translation>Distance absolue normal</translation>
    </message>
    <message>
        <source>HDR Preset absDist weich</source>
        <translation>Distance absolue doux</translation>
    </message>
    <message>
        <source>HDR Preset absDist sehr weich</source>
        <translation>Distance absolue très doux</translation>
    </message>
    <message>
        <source>HDR Preset Detail scharf</source>
        <translation>Détail net</translation>
    </message>
    <message>
        <source>HDR Preset Detail weich</source>
        <translation>Détail doux</translation>
    </message>
    <message>
        <source>HDR Preset Detail sehr weich</source>
        <translation>Détail très doux</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail scharf</source>
        <translation>Détail RVB net</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail weich</source>
        <translation>Détail RVB doux</translation>
    </message>
    <message>
        <source>HDR Preset rgbDetail sehr weich</source>
        <translation>Détail RVB très doux</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist scharf</source>
        <translation>Distance absolue RVB net</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist normal</source>
        <translation>Distance absolue RVB normal</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist weich</source>
        <translation>Distance absolue RVB doux</translation>
    </message>
    <message>
        <source>HDR Preset RGBabsDist sehr weich</source>
        <translation>Distance absolue RVB très doux</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie scharf</source>
        <translation>Entropie maximale net</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie normal</source>
        <translation>Entropie maximale normal</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie weich</source>
        <translation>Entropie maximale doux</translation>
    </message>
    <message>
        <source>HDR Preset MaxEntropie sehr weich</source>
        <translation>Entropie maximale très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE scharf</source>
        <translation>Empilement MSE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE weich</source>
        <translation>Empilement MSE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMSE sehr weich</source>
        <translation>Empilement MSE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE scharf</source>
        <translation>Empilement MCE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE weich</source>
        <translation>Empilement MCE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackMCE sehr weich</source>
        <translation>Empilement MCE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE scharf</source>
        <translation>Empilement PMSE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE weich</source>
        <translation>Empilement PMSE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMSE sehr weich</source>
        <translation>Empilement PMSE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE scharf</source>
        <translation>Empilement PMCE net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE weich</source>
        <translation>Empilement PMCE doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackPMCE sehr weich</source>
        <translation>Empilement PMCE très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB scharf</source>
        <translation>Empilement RVB net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB weich</source>
        <translation>Empilement RVB doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackRGB sehr weich</source>
        <translation>Empilement RVB très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar scharf</source>
        <translation>Empilement variance net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar weich</source>
        <translation>Empilement variance doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackVar sehr weich</source>
        <translation>Empilement variance très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin scharf</source>
        <translation>Empilement linéaire net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin weich</source>
        <translation>Empilement linéaire doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLin sehr weich</source>
        <translation>Empilement linéaire très doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum scharf</source>
        <translation>Empilement luminance net</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum weich</source>
        <translation>Empilement luminance doux</translation>
    </message>
    <message>
        <source>HDR Preset FocusStackLum sehr weich</source>
        <translation>Empilement luminance très doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian scharf</source>
        <translation>Suppression de détails (médiane) net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian normal</source>
        <translation>Suppression de détails (médiane) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRemoveMedian weich</source>
        <translation>Suppression de détails (médiane) doux</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM scharf</source>
        <translation>Révélation de détails (luminance) net</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM normal</source>
        <translation>Révélation de détails (luminance) normal</translation>
    </message>
    <message>
        <source>HDR Preset DetailRevealLUM weich</source>
        <translation>Révélation de détails (luminance) doux</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Groupbox</source>
        <translation>Manière dont les expositions sont fusionnées en une image HDR</translation>
    </message>
    <message>
        <source>tooltip 32-Bit HDR</source>
        <translation>Fusionne les expositions en une image HDR 32 bits</translation>
    </message>
    <message>
        <source>tooltip 64-Bit ultra HDR</source>
        <translation>Fusionne les expositions en une image ultra HDR 64 bits à la plage dynamique encore plus large</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Metric Combobox</source>
        <translation>Type de scène d&apos;après lequel les poids de la fusion sont choisis</translation>
    </message>
    <message>
        <source>tooltip HDRFusion Combobox</source>
        <translation>Méthode de la fusion</translation>
    </message>
    <message>
        <source>tooltip Fusion Sums Groupbox</source>
        <translation>Fusion de mise au point : prend à chaque endroit l&apos;image la plus nette de la série</translation>
    </message>
    <message>
        <source>tooltip HDRPreset Groupbox</source>
        <translation>Préréglages de la fusion HDR</translation>
    </message>
    <message>
        <source>tooltip HDRSmoothing Groupbox</source>
        <translation>Adoucit les transitions entre les expositions</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Supprime les fantômes des objets en mouvement</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Détecte le mouvement localement</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Genre de scène pour la détection locale</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Force de la suppression des fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté des masques de fantômes</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Les bords gauche et droit de l&apos;image se rejoignent</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte invertieren checkbox</source>
        <translation>Inverse la carte de profondeur : le proche devient lointain et inversement</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Smooth Slider</source>
        <translation>Intensité du lissage de la carte de profondeur</translation>
    </message>
    <message>
        <source>Tooltip Depthmap Erode Slider</source>
        <translation>Dans quelle mesure les zones de la carte de profondeur sont réduites</translation>
    </message>
    <message>
        <source>tooltip Tiefenkarte speichern button</source>
        <translation>Enregistre la carte de profondeur dans un fichier image</translation>
    </message>
    <message>
        <source>HDR Dynamik Slider Tooltip</source>
        <translation>Intensité de la compression de la plage dynamique de l&apos;image HDR</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik Label Tooltip</source>
        <translation>Courbe selon laquelle la plage dynamique est compressée</translation>
    </message>
    <message>
        <source>tooltip HDR Dynamik anzeige</source>
        <translation>Plage dynamique de l&apos;image HDR</translation>
    </message>
</context>
<context>
    <name>HDROperators.xml</name>
    <message>
        <source>Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Entrauschung</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation>Entropie</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Halo-Anpassung</source>
        <translation>Contrôle des halos</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>nuit</translation>
    </message>
    <message>
        <source>Nacht-Tag</source>
        <translation>Nuit-jour</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>tooltip Entrauschung</source>
        <translation>Réduction du bruit : net conserve les détails, doux supprime davantage de bruit</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Lissage de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip Halo Anpassung</source>
        <translation>Réduit les halos le long des contours marqués</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFastHDRentropy</source>
        <translation>Fusionne les expositions pondérées selon leur quantité d&apos;information</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDRaverage</source>
        <translation>Fusionne les expositions par moyenne</translation>
    </message>
    <message>
        <source>tooltip Nacht-Tag</source>
        <translation>Ambiance de l&apos;image, de la nuit au jour</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Rayon de l&apos;effet</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
</context>
<context>
    <name>HDROptionsWindow</name>
    <message>
        <source>Deutsch</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>English GB</source>
        <translation>Anglais GB</translation>
    </message>
    <message>
        <source>English US</source>
        <translation>Anglais US</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Espanol</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Bildbearbeiter</source>
        <translation>Éditeur d&apos;images</translation>
    </message>
    <message>
        <source>Bildbearbeiter CS6</source>
        <translation>Éditeur d&apos;images CS6</translation>
    </message>
    <message>
        <source>Bildbearbeiter LR4</source>
        <translation>Éditeur d&apos;images LR4</translation>
    </message>
    <message>
        <source>Bildbearbeiter ELE11</source>
        <translation>Éditeur d&apos;images ELE11</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Programm</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>Speicherformate</source>
        <translation>Formats d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Automatiken</source>
        <translation>Automatismes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Standardpfade</source>
        <translation>Dossiers par défaut</translation>
    </message>
    <message>
        <source>Projektdateien:</source>
        <translation type="vanished">Fichiers de projet :</translation>
    </message>
    <message>
        <source>Belichtungsreihen:</source>
        <translation type="vanished">Séries d&apos;expositions :</translation>
    </message>
    <message>
        <source>Einzelbilder:</source>
        <translation type="vanished">Images isolées :</translation>
    </message>
    <message>
        <source>Ergebnisse:</source>
        <translation type="vanished">Résultats :</translation>
    </message>
    <message>
        <source>Presets:</source>
        <translation type="vanished">Préréglages :</translation>
    </message>
    <message>
        <source>Gamma Optionen</source>
        <translation>Options gamma</translation>
    </message>
    <message>
        <source>HDR Gamma in der Bildanzeige</source>
        <translation type="vanished">Gamma HDR dans l&apos;affichage de l&apos;image</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Anzeigesprache</source>
        <translation>Langue d&apos;affichage</translation>
    </message>
    <message>
        <source>GPU Beschleunigung</source>
        <translation>Accélération GPU</translation>
    </message>
    <message>
        <source>OpenCL verwenden</source>
        <translation>Utiliser OpenCL</translation>
    </message>
    <message>
        <source>Groupbox ToolTips</source>
        <translation>Info-bulles</translation>
    </message>
    <message>
        <source>ToolTips anzeigen</source>
        <translation type="vanished">Afficher les info-bulles</translation>
    </message>
    <message>
        <source>Fortschrittsanzeige</source>
        <translation>Affichage de la progression</translation>
    </message>
    <message>
        <source>Fortschrittsbalken:</source>
        <translation>Barre de progression :</translation>
    </message>
    <message>
        <source>ProgressBar Nie</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>ProgressBar nach 1/2 Sekunden</source>
        <translation>après 1/2 seconde</translation>
    </message>
    <message>
        <source>ProgressBar nach 1 Sekunden</source>
        <translation>après 1 seconde</translation>
    </message>
    <message>
        <source>ProgressBar Immer</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Projekte</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Stufe</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>Multithread Kompression</source>
        <translation type="vanished">Compression multithread</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulation</translation>
    </message>
    <message>
        <source>Wiederherstellungspunkte im Projekt speichern</source>
        <translation type="vanished">Enregistrer les points de restauration dans le projet</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>beliebig</source>
        <translation>illimité</translation>
    </message>
    <message>
        <source> GB</source>
        <translation> Go</translation>
    </message>
    <message>
        <source>Groupbox Previewgröße</source>
        <translation>Taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>1:1 Pixel</source>
        <translation>Pixels 1:1</translation>
    </message>
    <message>
        <source>schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>Megapixel</source>
        <translation>Mégapixels</translation>
    </message>
    <message>
        <source>Externe Programme</source>
        <translation>Programmes externes</translation>
    </message>
    <message>
        <source>Exportformat:</source>
        <translation>Format d&apos;exportation :</translation>
    </message>
    <message>
        <source>TIF 8-Bit (*.tif)</source>
        <translation>TIF 8 bits (*.tif)</translation>
    </message>
    <message>
        <source>Jpeg 8-Bit (*.jpg)</source>
        <translation>JPEG 8 bits (*.jpg)</translation>
    </message>
    <message>
        <source>TIFF 16-Bit (*.tiff)</source>
        <translation>TIFF 16 bits (*.tiff)</translation>
    </message>
    <message>
        <source>Exportdateien im Originalpfad speichern</source>
        <translation>Enregistrer les fichiers exportés dans le dossier d&apos;origine</translation>
    </message>
    <message>
        <source>Präfix:</source>
        <translation type="vanished">Préfixe :</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation type="vanished">Suffixe :</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation type="vanished">JPEG</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>kleine Datei</source>
        <translation>petit fichier</translation>
    </message>
    <message>
        <source>progressiv</source>
        <translation type="vanished">progressif</translation>
    </message>
    <message>
        <source>optimiert</source>
        <translation type="vanished">optimisé</translation>
    </message>
    <message>
        <source>TIFF</source>
        <translation type="vanished">TIFF</translation>
    </message>
    <message>
        <source>nicht komprimiert</source>
        <translation>non compressé</translation>
    </message>
    <message>
        <source>Packbits</source>
        <translation>PackBits</translation>
    </message>
    <message>
        <source>Deflate</source>
        <translation>Deflate</translation>
    </message>
    <message>
        <source>LZW</source>
        <translation>LZW</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation type="vanished">PNG</translation>
    </message>
    <message>
        <source>png compress schnell</source>
        <translation>rapide</translation>
    </message>
    <message>
        <source>png compress normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <source>png compress maximal</source>
        <translation>maximale</translation>
    </message>
    <message>
        <source>Interlaced</source>
        <translation>Entrelacé</translation>
    </message>
    <message>
        <source>HDR-Bild</source>
        <translation>Image HDR</translation>
    </message>
    <message>
        <source>Tonemapping/Post-Processing</source>
        <translation>Mappage de tons/post-traitement</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen immer anzeigen</source>
        <translation>Toujours afficher les questions de sécurité</translation>
    </message>
    <message>
        <source>Informationsdialoge immer anzeigen</source>
        <translation>Toujours afficher les boîtes d&apos;information</translation>
    </message>
    <message>
        <source>Wiederherstellungspunkt vor der RAW Entwicklung</source>
        <translation type="vanished">Point de restauration avant le développement RAW</translation>
    </message>
    <message>
        <source>Wiederherstellungspunkt vor dem HDR Painter</source>
        <translation type="vanished">Point de restauration avant le peintre HDR</translation>
    </message>
    <message>
        <source>Wiederherstellungspunkt vor der Sensorfehlerkorrektur</source>
        <translation type="vanished">Point de restauration avant la correction des défauts du capteur</translation>
    </message>
    <message>
        <source>Wiederherstellungspunkt vor dem selektiven Malen</source>
        <translation type="vanished">Point de restauration avant la peinture sélective</translation>
    </message>
    <message>
        <source>Wiederherstellungspunkt vor dem Farbmodul</source>
        <translation type="vanished">Point de restauration avant le module couleur</translation>
    </message>
    <message>
        <source>Bildvorbereitung beim Import anzeigen</source>
        <translation type="vanished">Afficher la préparation des images à l&apos;importation</translation>
    </message>
    <message>
        <source>Beschneiden beim Speichern anzeigen</source>
        <translation type="vanished">Afficher le recadrage lors de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Unterordner einbeziehen</source>
        <translation type="vanished">Inclure les sous-dossiers</translation>
    </message>
    <message>
        <source>Bildbrowser im letzten Ordner starten</source>
        <translation type="vanished">Démarrer le navigateur d&apos;images dans le dernier dossier</translation>
    </message>
    <message>
        <source>Einstellungen auf Standardwerte zurücksetzen</source>
        <translation>Rétablir les valeurs par défaut de cette page</translation>
    </message>
    <message>
        <source>Einstellungen Bestätigen</source>
        <translation>Appliquer les réglages et fermer la fenêtre</translation>
    </message>
    <message>
        <source>Einstellungen Abbrechen</source>
        <translation>Annuler les modifications et fermer la fenêtre</translation>
    </message>
    <message>
        <source>Einstellungen Übernehmen</source>
        <translation>Appliquer les réglages</translation>
    </message>
    <message>
        <source>Belichtungsreihen</source>
        <translation>Séries d&apos;expositions</translation>
    </message>
    <message>
        <source>Einzelbilder</source>
        <translation>Images individuelles</translation>
    </message>
    <message>
        <source>Ergebnisbilder</source>
        <translation>Images finales</translation>
    </message>
    <message>
        <source>Voreinstellungen</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>PATH_PROJECTS</source>
        <translation>Dossier dans lequel s&apos;ouvrent les dialogues de projet</translation>
    </message>
    <message>
        <source>PATH_SERIES</source>
        <translation>Dossier dans lequel s&apos;ouvrent les dialogues de séries d&apos;expositions</translation>
    </message>
    <message>
        <source>PATH_SINGLE</source>
        <translation>Dossier dans lequel s&apos;ouvrent les dialogues d&apos;images</translation>
    </message>
    <message>
        <source>PATH_RESULTS</source>
        <translation>Dossier dans lequel les résultats sont enregistrés</translation>
    </message>
    <message>
        <source>PATH_PRESETS</source>
        <translation>Dossier des préréglages et des fichiers de courbe</translation>
    </message>
    <message>
        <source>Pfad auswählen</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>HDR Gamma-Wert</source>
        <translation>Valeur gamma HDR</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma Wert</source>
        <translation>Gamma appliqué aux images HDR</translation>
    </message>
    <message>
        <source>Wird nur bei Fließkomma-Bildformaten genutzt.</source>
        <translation>Utilisé uniquement avec les formats d&apos;image à virgule flottante.</translation>
    </message>
    <message>
        <source>HDR-Gamma in der Bildanzeige</source>
        <translation>Gamma HDR dans l&apos;affichage de l&apos;image</translation>
    </message>
    <message>
        <source>Tooltip HDR Gamma View</source>
        <translation>Affiche les images avec le gamma HDR</translation>
    </message>
    <message>
        <source>Erfordert einen Neustart des Programms.</source>
        <translation>Nécessite un redémarrage du programme.</translation>
    </message>
    <message>
        <source>OpenCL aktivieren/deaktivieren</source>
        <translation>Activer ou désactiver les calculs sur la carte graphique</translation>
    </message>
    <message>
        <source>OpenCL nicht verfügbar</source>
        <translation>OpenCL non disponible</translation>
    </message>
    <message>
        <source>ToolTips Aktivieren</source>
        <translation>Afficher les info-bulles</translation>
    </message>
    <message>
        <source>ToolTips aktivieren/deaktivieren</source>
        <translation>Activer ou désactiver les info-bulles</translation>
    </message>
    <message>
        <source>tooltip ProgressBar ComboBox</source>
        <translation>Quand la fenêtre de progression apparaît</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Tooltip Projektkompression</source>
        <translation>Niveau de compression des données de projet</translation>
    </message>
    <message>
        <source>alle Prozessorkerne nutzen</source>
        <translation>Utiliser tous les cœurs du processeur</translation>
    </message>
    <message>
        <source>Tooltip MultithreadCompressionCheckBox</source>
        <translation>Écrit les données de projet en une partie par fil du processeur</translation>
    </message>
    <message>
        <source>Undo-Speicherung</source>
        <translation>Points de restauration</translation>
    </message>
    <message>
        <source>Undo Stufen in Projekten speichern</source>
        <translation>Enregistrer les points de restauration dans les projets</translation>
    </message>
    <message>
        <source>Tooltip Undo in Projekten speichern</source>
        <translation>L&apos;enregistrement d&apos;un projet conserve aussi ses points de restauration</translation>
    </message>
    <message>
        <source>maximale Undo-Stufen</source>
        <translation>Maximum de points</translation>
    </message>
    <message>
        <source>tooltip m_pUndoMaxAmount</source>
        <translation>Nombre de points de restauration conservés</translation>
    </message>
    <message>
        <source>minimal freier Speicherplatz</source>
        <translation>Espace libre minimum</translation>
    </message>
    <message>
        <source>Tooltip UndoSafetySpeicherplatz</source>
        <translation>Aucun point de restauration n&apos;est écrit en dessous de cet espace libre</translation>
    </message>
    <message>
        <source>Previewgröße</source>
        <translation>Taille de l&apos;aperçu</translation>
    </message>
    <message>
        <source>Tooltip 1:1 Pixel</source>
        <translation>Aperçu en taille réelle</translation>
    </message>
    <message>
        <source>Tooltip Schnell</source>
        <translation>Petit aperçu pour un travail rapide</translation>
    </message>
    <message>
        <source>Tooltip HDR Preview Size</source>
        <translation>Taille de l&apos;aperçu de travail</translation>
    </message>
    <message>
        <source>tooltip Exportformat</source>
        <translation>Format des images transmises à d&apos;autres programmes</translation>
    </message>
    <message>
        <source>Tooltip im Originalpfad speichern</source>
        <translation>Les fichiers exportés vont dans le dossier de l&apos;image source</translation>
    </message>
    <message>
        <source>Datei-Prefix:</source>
        <translation>Préfixe :</translation>
    </message>
    <message>
        <source>Prefix eingeben</source>
        <translation>Texte placé avant le nom de fichier</translation>
    </message>
    <message>
        <source>Datei-Suffix:</source>
        <translation>Suffixe :</translation>
    </message>
    <message>
        <source>Suffix eingeben</source>
        <translation>Texte placé après le nom de fichier</translation>
    </message>
    <message>
        <source>Suffix Extend on FileExist</source>
        <translation>Un numéro est ajouté si le fichier existe</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung umbenennen</source>
        <translation>Renommer cette entrée</translation>
    </message>
    <message>
        <source>tooltip Externe Anwendung kann nicht umbenannt werden</source>
        <translation>Cette entrée ne peut pas être renommée</translation>
    </message>
    <message>
        <source>Programm auswählen</source>
        <translation>Choisir le programme</translation>
    </message>
    <message>
        <source>EXTERNAL_EDITOR</source>
        <translation>Programme qui reçoit l&apos;image finale</translation>
    </message>
    <message>
        <source>Warnung CalcOptions</source>
        <translation>Des réglages plus élevés demandent plus de temps et de mémoire.</translation>
    </message>
    <message>
        <source>Berechnungsqualität</source>
        <translation>Qualité du calcul</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>m_pQualitySlider</source>
        <translation>Qualité du calcul</translation>
    </message>
    <message>
        <source>Superquadrik</source>
        <translation>Superquadrique</translation>
    </message>
    <message>
        <source>m_pSuperquadricSlider</source>
        <translation>Forme du noyau de calcul</translation>
    </message>
    <message>
        <source>m_pQualityLabel</source>
        <translation>Forme et taille du noyau de calcul</translation>
    </message>
    <message>
        <source>Abtastrate</source>
        <translation>Taux d&apos;échantillonnage</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>ultra</source>
        <translation>ultra</translation>
    </message>
    <message>
        <source>extrem</source>
        <translation>extrême</translation>
    </message>
    <message>
        <source>ultimativ</source>
        <translation>ultime</translation>
    </message>
    <message>
        <source>Tooltip Abtastrate low</source>
        <translation>Densité des échantillons</translation>
    </message>
    <message>
        <source>HDR Optionen</source>
        <translation>Options HDR</translation>
    </message>
    <message>
        <source>Glättungsmodus</source>
        <translation>Mode de lissage</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <source>Trilinear</source>
        <translation>Trilinéaire</translation>
    </message>
    <message>
        <source>Quadlinear</source>
        <translation>Quadrilinéaire</translation>
    </message>
    <message>
        <source>m_pBlurModeComboBox</source>
        <translation>Manière de lisser les pondérations</translation>
    </message>
    <message>
        <source>Belichtungskurve</source>
        <translation>Courbe d&apos;exposition</translation>
    </message>
    <message>
        <source>m_pOptimizeSlider</source>
        <translation>Courbe de la fusion des expositions</translation>
    </message>
    <message>
        <source>m_pOptimizeLabel</source>
        <translation>La courbe d&apos;exposition</translation>
    </message>
    <message>
        <source>Tonemapping Optionen</source>
        <translation>Options de mappage des tons</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>maximal</source>
        <translation>maximum</translation>
    </message>
    <message>
        <source>Tooltip Options m_pTM3dRSlider</source>
        <translation>Nombre d&apos;itérations du mappage des tons</translation>
    </message>
    <message>
        <source>Luminanzkonvertierung</source>
        <translation>Conversion de luminance</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>SDTV</source>
        <translation>SDTV</translation>
    </message>
    <message>
        <source>HDTV</source>
        <translation>HDTV</translation>
    </message>
    <message>
        <source>m_pLuminancePresetsComboBox</source>
        <translation>Pondérations de luminance standard</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>m_pLuminanceRSlider</source>
        <translation>Part du rouge dans la luminance</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>m_pLuminanceGSlider</source>
        <translation>Part du vert dans la luminance</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>m_pLuminanceBSlider</source>
        <translation>Part du bleu dans la luminance</translation>
    </message>
    <message>
        <source>m_pLuminanceColorLabel</source>
        <translation>Nuancier</translation>
    </message>
    <message>
        <source>m_pLuminanceGrayLabel</source>
        <translation>Le nuancier en luminance</translation>
    </message>
    <message>
        <source>Jpeg</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>Tooltip jpg qualität</source>
        <translation>Qualité JPEG : plus élevée, fichiers plus gros</translation>
    </message>
    <message>
        <source>Optimiertes Jpeg</source>
        <translation>JPEG optimisé</translation>
    </message>
    <message>
        <source>Tooltip Jpeg optimize</source>
        <translation>Fichiers plus petits à qualité égale</translation>
    </message>
    <message>
        <source>Progressive Jpeg speichern</source>
        <translation>Enregistrer en JPEG progressif</translation>
    </message>
    <message>
        <source>Tooltip Jpeg progressive</source>
        <translation>L&apos;image se construit par passes au chargement</translation>
    </message>
    <message>
        <source>Tiff</source>
        <translation>TIFF</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Tif Compression Type</source>
        <translation>Compression des fichiers TIFF</translation>
    </message>
    <message>
        <source>Png</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Tooltip Fileformat Png Compression Type</source>
        <translation>Compression des fichiers PNG</translation>
    </message>
    <message>
        <source>Tooltip png interlace</source>
        <translation>L&apos;image se construit par passes au chargement</translation>
    </message>
    <message>
        <source>Primäre Anzeige</source>
        <translation>Affichage principal</translation>
    </message>
    <message>
        <source>Erste Bildanzeige:</source>
        <translation>Première image affichée :</translation>
    </message>
    <message>
        <source>Tooltip AutoFirstImage ComboBox</source>
        <translation>Ce qui est affiché en premier après une fusion</translation>
    </message>
    <message>
        <source>Sicherheitsabfragen</source>
        <translation>Questions de sécurité</translation>
    </message>
    <message>
        <source>Tooltip Sicherheitsabfragen CheckBox</source>
        <translation>Demande avant les actions irréversibles</translation>
    </message>
    <message>
        <source>Tooltip Informationsdialoge CheckBox</source>
        <translation>Affiche les boîtes d&apos;information</translation>
    </message>
    <message>
        <source>automatische Undo-Punkte</source>
        <translation>Points de restauration automatiques</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der RAW-Entwicklung</source>
        <translation>Point de restauration automatique avant le développement RAW</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoRAW CheckBox</source>
        <translation>Crée un point de restauration avant le développement RAW</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem HDR-Painter</source>
        <translation>Point de restauration automatique avant le peintre HDR</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoHDRpaint CheckBox</source>
        <translation>Crée un point de restauration avant le peintre HDR</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor der Sensorfehlerkorrektur</source>
        <translation>Point de restauration automatique avant la correction des défauts du capteur</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoStencil CheckBox</source>
        <translation>Crée un point de restauration avant la correction des défauts du capteur</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem selektiven Zeichnen</source>
        <translation>Point de restauration automatique avant la peinture sélective</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoSelectivePaint CheckBox</source>
        <translation>Crée un point de restauration avant la peinture sélective</translation>
    </message>
    <message>
        <source>automatischen Undo-Punkt vor dem Farbmodul</source>
        <translation>Point de restauration automatique avant le module de couleur</translation>
    </message>
    <message>
        <source>Tooltip AutoUndoColorModule CheckBox</source>
        <translation>Crée un point de restauration avant le module de couleur</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation de l&apos;image</translation>
    </message>
    <message>
        <source>Bildvorbereitung bei Import anzeigen</source>
        <translation>Afficher la préparation de l&apos;image à l&apos;importation</translation>
    </message>
    <message>
        <source>Tooltip BildvorbereitungImport CheckBox</source>
        <translation>Ouvre la préparation pour les images importées</translation>
    </message>
    <message>
        <source>Bildspeicherung</source>
        <translation>Enregistrement des images</translation>
    </message>
    <message>
        <source>Beim Speichern CropWindow anzeigen</source>
        <translation>Afficher la fenêtre de recadrage à l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Tooltip AutoSaveImageCropWindowCheckBox CheckBox</source>
        <translation>Ouvre la fenêtre de recadrage avant l&apos;enregistrement d&apos;une image</translation>
    </message>
    <message>
        <source>Bilddatenbrowser / Stapelverarbeitung</source>
        <translation>Navigateur d&apos;images / traitement par lots</translation>
    </message>
    <message>
        <source>den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten</source>
        <translation>Ouvrir le navigateur d&apos;images dans le dernier dossier utilisé</translation>
    </message>
    <message>
        <source>Tooltip BatchAutoLoad CheckBox</source>
        <translation>Le navigateur d&apos;images ouvre le dernier dossier utilisé</translation>
    </message>
    <message>
        <source>im Bilddatenbrowser / Stapelverarbeitung &apos;Unterordner einbeziehen&apos;&apos; aktivieren</source>
        <translation>Activer « inclure les sous-dossiers » dans le navigateur d&apos;images / traitement par lots</translation>
    </message>
    <message>
        <source>Tooltip BatchRecursive CheckBox</source>
        <translation>Les images des sous-dossiers sont incluses</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm MAC cinavo</source>
        <translation>&lt;p&gt;&lt;b&gt;Programme&lt;/b&gt;&lt;br&gt;Dossiers par défaut, langue, carte graphique, info-bulles et affichage de la progression de Cinavo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Programm verdane</source>
        <translation>&lt;p&gt;&lt;b&gt;Programme&lt;/b&gt;&lt;br&gt;Dossiers par défaut, langue, carte graphique, info-bulles et affichage de la progression de Verdane.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow ToolTips</source>
        <translation>&lt;p&gt;&lt;b&gt;Info-bulles&lt;/b&gt;&lt;br&gt;De courts textes d&apos;aide apparaissent quand la souris reste sur un contrôle.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Undo</source>
        <translation>&lt;p&gt;&lt;b&gt;Points de restauration&lt;/b&gt;&lt;br&gt;Combien de points de restauration sont conservés et quel espace disque reste libre.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung cinavo</source>
        <translation>&lt;p&gt;&lt;b&gt;Calcul&lt;/b&gt;&lt;br&gt;Qualité, échantillonnage et pondérations de luminance des calculs de Cinavo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Berechnung verdane</source>
        <translation>&lt;p&gt;&lt;b&gt;Calcul&lt;/b&gt;&lt;br&gt;Qualité, échantillonnage et pondérations de luminance des calculs de Verdane.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Fileformat</source>
        <translation>&lt;p&gt;&lt;b&gt;Formats d&apos;enregistrement&lt;/b&gt;&lt;br&gt;Réglages des formats JPEG, TIFF et PNG.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDROptionsWindow Automatics</source>
        <translation>&lt;p&gt;&lt;b&gt;Automatismes&lt;/b&gt;&lt;br&gt;Ce que le programme fait de lui-même : premier affichage, questions, points de restauration et démarrage du navigateur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Messagebox Erfordert einen Neustart des Programms.</source>
        <translation>La nouvelle langue prend effet après un redémarrage du programme.</translation>
    </message>
    <message>
        <source>Das Abschalten der Sicherheitsabfragen ist gefährlich.</source>
        <translation>Désactiver les questions de sécurité est dangereux.</translation>
    </message>
    <message>
        <source>Dateiname</source>
        <translation>nom du fichier</translation>
    </message>
    <message>
        <source>Unzulässiger Export exe Pfad gefunden</source>
        <translation>Un chemin de programme pointant vers ce programme lui-même a été supprimé.</translation>
    </message>
    <message>
        <source>Exportfeld umbenennen</source>
        <translation>Renommer l&apos;entrée d&apos;export</translation>
    </message>
    <message>
        <source>Vergeben Sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 5</source>
        <translation>Attention : le taux d&apos;échantillonnage 5 prend beaucoup plus de temps.</translation>
    </message>
    <message>
        <source>Achtung: Abtastdichte Stufe 6</source>
        <translation>Attention : le taux d&apos;échantillonnage 6 prend énormément plus de temps.</translation>
    </message>
    <message>
        <source>Ergebnisvideos</source>
        <translation>Vidéos finales</translation>
    </message>
    <message>
        <source>PATH_RESULTVIDEOS</source>
        <translation>Dossier dans lequel les vidéos finales sont enregistrées</translation>
    </message>
    <message>
        <source>Dateifehler:</source>
        <translation>Erreur de fichier :</translation>
    </message>
    <message>
        <source>konnte nicht erstellt werden</source>
        <translation>n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei %1 ist beschädigt und konnte nicht als %2 beiseitegelegt werden. Sie bleibt, wie sie ist; die Einstellungen wurden nicht gespeichert.</source>
        <translation>Le fichier de réglages %1 est endommagé et n&apos;a pas pu être mis de côté sous le nom %2. Il reste tel quel ; les réglages n&apos;ont pas été enregistrés.</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei %1 ist beschädigt. Sie konnte nicht ersetzt werden (%2); sie bleibt, wie sie ist, und die Einstellungen wurden nicht gespeichert.</source>
        <translation>Le fichier de paramètres %1 est endommagé. Il n’a pas pu être remplacé (%2) ; il reste tel quel et les paramètres n’ont pas été enregistrés.</translation>
    </message>
</context>
<context>
    <name>HDRPanoramaView</name>
    <message>
        <source>Panorama Viewer</source>
        <translation>Visionneuse panoramique</translation>
    </message>
    <message>
        <source>Panorama Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>tooltip Panoramaview reset</source>
        <translation>Retour à la vue de départ</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseVertikalInvert</source>
        <translation>Inverser le sens vertical du glissement</translation>
    </message>
    <message>
        <source>tooltip Panoramaview MouseHorizontalInvert</source>
        <translation>Inverser le sens horizontal du glissement</translation>
    </message>
    <message>
        <source>Panorama Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>tooltip Panoramaview automatic</source>
        <translation>La vue tourne toute seule</translation>
    </message>
    <message>
        <source>Panorama Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip Panoramaview verlassen</source>
        <translation>Fermer la visionneuse panoramique</translation>
    </message>
</context>
<context>
    <name>HDRPositionPicker</name>
    <message>
        <source>eSplGradation custom</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>eSplGradation linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>eSplGradation over exposed</source>
        <translation>Surexposée</translation>
    </message>
    <message>
        <source>eSplGradation under exposed</source>
        <translation>Sous-exposée</translation>
    </message>
    <message>
        <source>eSplGradation compress</source>
        <translation>Compresser</translation>
    </message>
    <message>
        <source>eSplGradation expand</source>
        <translation>Étendre</translation>
    </message>
    <message>
        <source>eSplGradation compress intense</source>
        <translation>Compresser fortement</translation>
    </message>
    <message>
        <source>eSplGradation overexpand</source>
        <translation>Sur-étendre</translation>
    </message>
    <message>
        <source>eSplGradation bright light</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>eSplGradation deep shadow</source>
        <translation>Ombre profonde</translation>
    </message>
    <message>
        <source>eSplGradation Artwork</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>eSplGradation inverted</source>
        <translation>Inversée</translation>
    </message>
    <message>
        <source>eSplEffect custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>eSplEffect flat</source>
        <translation>Uniforme</translation>
    </message>
    <message>
        <source>eSplEffect lights</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>eSplEffect midtones</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>eSplEffect shadows</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>eSplEffect extremes</source>
        <translation>Extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect constant low</source>
        <translation>Constant bas</translation>
    </message>
    <message>
        <source>eSplEffect cut extremes</source>
        <translation>Couper les extrêmes</translation>
    </message>
    <message>
        <source>eSplEffect protect light</source>
        <translation>Protéger les lumières</translation>
    </message>
    <message>
        <source>eSplEffect protect shadow</source>
        <translation>Protéger les ombres</translation>
    </message>
    <message>
        <source>eSplEffect protect light&amp;shadow</source>
        <translation>Protéger lumières et ombres</translation>
    </message>
    <message>
        <source>eSplEffect centered</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Pipette</source>
        <translation>Prélever une couleur dans l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Position Picker Position Pick Button</source>
        <translation>Choisir une position dans l&apos;image</translation>
    </message>
    <message>
        <source>tooltip SplineToClipboard</source>
        <translation>Copier la courbe</translation>
    </message>
    <message>
        <source>tooltip SplineFromClipboard</source>
        <translation>Coller une courbe copiée</translation>
    </message>
    <message>
        <source>tooltip HorMirror Button</source>
        <translation>Retourner la courbe horizontalement</translation>
    </message>
    <message>
        <source>tooltip VerMirror Button</source>
        <translation>Retourner la courbe verticalement</translation>
    </message>
    <message>
        <source>tooltip SaveSpline</source>
        <translation>Enregistrer la courbe dans un fichier</translation>
    </message>
    <message>
        <source>tooltip LoadSpline</source>
        <translation>Charger une courbe depuis un fichier</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessListWidget</name>
    <message>
        <source>m_pFilterAllAct</source>
        <translation>Afficher toutes les catégories</translation>
    </message>
    <message>
        <source>m_pFilterEnhanceAct</source>
        <translation>Filtres de contours</translation>
    </message>
    <message>
        <source>m_pFilterGeometryAct</source>
        <translation>Filtres de géométrie</translation>
    </message>
    <message>
        <source>m_pFilterExposureAct</source>
        <translation>Filtres d&apos;exposition</translation>
    </message>
    <message>
        <source>m_pFilterColorizeAct</source>
        <translation>Filtres de couleur</translation>
    </message>
    <message>
        <source>m_pFilterSmoothAct</source>
        <translation>Filtres de lissage</translation>
    </message>
    <message>
        <source>m_pFilterArtisticAct</source>
        <translation>Filtres artistiques</translation>
    </message>
    <message>
        <source>m_pFilterMaskAct</source>
        <translation>Filtres de masque</translation>
    </message>
    <message>
        <source>m_pFilterPanoramaAct</source>
        <translation>Filtres panorama 360°</translation>
    </message>
    <message>
        <source>m_pFilterNoneAct</source>
        <translation>Masquer toutes les catégories</translation>
    </message>
</context>
<context>
    <name>HDRPostProcessingDockWidget</name>
    <message>
        <source>Blendmode Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Blendmode Aufhellen</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Blendmode Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Blendmode Durchschnitt</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Blendmode Addieren</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Blendmode begrenzt Addieren</source>
        <translation>Addition limitée</translation>
    </message>
    <message>
        <source>Blendmode Differenz Addieren</source>
        <translation>Addition de différence</translation>
    </message>
    <message>
        <source>Blendmode Multiplizieren</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Blendmode Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Blendmode Doppelte Stärke</source>
        <translation>Double intensité</translation>
    </message>
    <message>
        <source>Blendmode Kubisch</source>
        <translation>Cubique</translation>
    </message>
    <message>
        <source>Blendmode Euklidisch</source>
        <translation>Euclidien</translation>
    </message>
    <message>
        <source>Blendmode Überblenden</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Blendmode Differenz</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Blendmode Negation</source>
        <translation>Négation</translation>
    </message>
    <message>
        <source>Blendmode Ausschluss</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Blendmode Invers Addieren</source>
        <translation>Addition inverse</translation>
    </message>
    <message>
        <source>Blendmode Negativ Multiplizieren</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Blendmode Weiches Licht</source>
        <translation>Lumière douce</translation>
    </message>
    <message>
        <source>Blendmode Hartes Licht</source>
        <translation>Lumière crue</translation>
    </message>
    <message>
        <source>Blendmode Lineares Licht</source>
        <translation>Lumière linéaire</translation>
    </message>
    <message>
        <source>Blendmode Strahlendes Licht</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>Blendmode Lichtpunkt</source>
        <translation>Lumière ponctuelle</translation>
    </message>
    <message>
        <source>Blendmode Farbig abwedeln</source>
        <translation>Densité couleur -</translation>
    </message>
    <message>
        <source>Blendmode Farbig nachbelichten</source>
        <translation>Densité couleur +</translation>
    </message>
    <message>
        <source>Blendmode Linear abwedeln</source>
        <translation>Densité linéaire -</translation>
    </message>
    <message>
        <source>Blendmode Linear nachbelichten</source>
        <translation>Densité linéaire +</translation>
    </message>
    <message>
        <source>Blendmode Reflektieren</source>
        <translation>Réflexion</translation>
    </message>
    <message>
        <source>Blendmode Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Blendmode Farbe expandieren</source>
        <translation>Étendre la couleur</translation>
    </message>
    <message>
        <source>Blendmode Farbe komprimieren</source>
        <translation>Compresser la couleur</translation>
    </message>
    <message>
        <source>Blendmode Harte Mischung</source>
        <translation>Mélange maximal</translation>
    </message>
    <message>
        <source>Blendmode Quadratische Division</source>
        <translation>Division quadratique</translation>
    </message>
    <message>
        <source>Blendmode Phoenix</source>
        <translation>Phénix</translation>
    </message>
    <message>
        <source>Blendmode Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Blendmode tiefe Schatten</source>
        <translation>Ombres profondes</translation>
    </message>
    <message>
        <source>Blendmode Schatten dominieren</source>
        <translation>Ombres dominantes</translation>
    </message>
    <message>
        <source>Blendmode Mitteltöne dominieren</source>
        <translation>Tons moyens dominants</translation>
    </message>
    <message>
        <source>Blendmode Lichter dominieren</source>
        <translation>Hautes lumières dominantes</translation>
    </message>
    <message>
        <source>Blendmode helle Lichter</source>
        <translation>Hautes lumières claires</translation>
    </message>
    <message>
        <source>Blendmode Graustufen dominieren</source>
        <translation>Niveaux de gris dominants</translation>
    </message>
    <message>
        <source>Blendmode Farben dominieren</source>
        <translation>Couleurs dominantes</translation>
    </message>
    <message>
        <source>Blendmode Rotkanal</source>
        <translation>Canal rouge</translation>
    </message>
    <message>
        <source>Blendmode Grünkanal</source>
        <translation>Canal vert</translation>
    </message>
    <message>
        <source>Blendmode Blaukanal</source>
        <translation>Canal bleu</translation>
    </message>
    <message>
        <source>Blendmode kein Rotkanal</source>
        <translation>Sans canal rouge</translation>
    </message>
    <message>
        <source>Blendmode kein Grünkanal</source>
        <translation>Sans canal vert</translation>
    </message>
    <message>
        <source>Blendmode kein Blaukanal</source>
        <translation>Sans canal bleu</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbton</source>
        <translation>TSV teinte</translation>
    </message>
    <message>
        <source>Blendmode HSV Sättigung</source>
        <translation>TSV saturation</translation>
    </message>
    <message>
        <source>Blendmode HSV Farbe</source>
        <translation>TSV couleur</translation>
    </message>
    <message>
        <source>Blendmode HSV Luminanz</source>
        <translation>TSV luminance</translation>
    </message>
    <message>
        <source>Blendmode HSV Geometrisch</source>
        <translation>TSV géométrique</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Luminanz</source>
        <translation>TSV luminance minimale</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Luminanz</source>
        <translation>TSV luminance maximale</translation>
    </message>
    <message>
        <source>Blendmode HSV Minimum Farbe</source>
        <translation>TSV couleur minimale</translation>
    </message>
    <message>
        <source>Blendmode HSV Maximum Farbe</source>
        <translation>TSV couleur maximale</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbton</source>
        <translation>TSL teinte</translation>
    </message>
    <message>
        <source>Blendmode HSL Sättigung</source>
        <translation>TSL saturation</translation>
    </message>
    <message>
        <source>Blendmode HSL Farbe</source>
        <translation>TSL couleur</translation>
    </message>
    <message>
        <source>Blendmode HSL Luminanz</source>
        <translation>TSL luminance</translation>
    </message>
    <message>
        <source>Blendmode HSL Geometrisch</source>
        <translation>TSL géométrique</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Luminanz</source>
        <translation>TSL luminance minimale</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Luminanz</source>
        <translation>TSL luminance maximale</translation>
    </message>
    <message>
        <source>Blendmode HSL Minimum Farbe</source>
        <translation>TSL couleur minimale</translation>
    </message>
    <message>
        <source>Blendmode HSL Maximum Farbe</source>
        <translation>TSL couleur maximale</translation>
    </message>
    <message>
        <source>nicht verfügbar</source>
        <translation>non disponible</translation>
    </message>
    <message>
        <source>aktiv</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>%1: nicht verfügbar</source>
        <translation>%1 : non disponible</translation>
    </message>
    <message>
        <source>Tooltip LayerMode Browser Button</source>
        <translation>Affiche le résultat dans chaque mode de calque pour choisir</translation>
    </message>
    <message>
        <source>Tooltip LayerEffekt SpinBox</source>
        <translation>Opacité de l&apos;effet sur l&apos;image</translation>
    </message>
    <message>
        <source>Tooltip GeometryButton Select</source>
        <translation>Dessiner les zones où l&apos;effet s&apos;applique</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonCopy Select</source>
        <translation>Copier les zones de cet effet</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonPaste Select</source>
        <translation>Coller les zones copiées dans cet effet</translation>
    </message>
    <message>
        <source>Tooltip GeometryButtonClear Select</source>
        <translation>Supprimer toutes les zones de cet effet</translation>
    </message>
    <message>
        <source>Tooltip SliderButton Texture Select</source>
        <translation>Choisir une texture</translation>
    </message>
    <message>
        <source>keine Parameter verfügbar</source>
        <translation>aucun paramètre disponible</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Alle Operatoren entfernen</source>
        <translation>Supprimer tous les opérateurs</translation>
    </message>
    <message>
        <source>Sollen alle Operatoren aus der Liste entfernt werden?</source>
        <translation>Supprimer tous les opérateurs de la liste ?</translation>
    </message>
    <message>
        <source>Operator entfernen</source>
        <translation>Supprimer l&apos;opérateur</translation>
    </message>
    <message>
        <source>Soll der Operator &quot;%1&quot; aus der Liste entfernt werden?</source>
        <translation>Supprimer l&apos;opérateur « %1 » de la liste ?</translation>
    </message>
    <message>
        <source>Geometrien einfügen</source>
        <translation>Coller les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?</source>
        <translation>Coller toutes les géométries du presse-papiers ?</translation>
    </message>
    <message>
        <source>Alle Geometrien löschen</source>
        <translation>Effacer toutes les géométries</translation>
    </message>
    <message>
        <source>Sollen alle Geometrien für diesen Effekt entfernt werden?</source>
        <translation>Supprimer toutes les géométries de cet effet ?</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage tonal</translation>
    </message>
    <message>
        <source>Post-Processing Filter</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>gewählte Filter</source>
        <translation>Filtres choisis</translation>
    </message>
    <message>
        <source>In dieser Version nicht verfügbar</source>
        <translation type="vanished">Non disponible dans cette version</translation>
    </message>
    <message>
        <source>Finalisieren</source>
        <translation>Finaliser</translation>
    </message>
    <message>
        <source>tooltip Finalisieren Button</source>
        <translation>Finition : LUT, retouches locales, correction des poussières et loupe</translation>
    </message>
    <message>
        <source>Experte</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>tooltip Expertenmodus Button</source>
        <translation>Mode expert : catalogues d&apos;opérateurs, filtres choisis et leurs paramètres</translation>
    </message>
    <message>
        <source>Export -&gt; Lightroom</source>
        <translation>Exporter -&gt; Lightroom</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to LR</source>
        <translation>Terminer et renvoyer le résultat à Lightroom</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop</source>
        <translation>Exporter -&gt; Photoshop</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop</source>
        <translation>Terminer et renvoyer le résultat à Photoshop</translation>
    </message>
    <message>
        <source>Export -&gt; Photoshop Elements</source>
        <translation>Exporter -&gt; Photoshop Elements</translation>
    </message>
    <message>
        <source>tooltip Abschließen and Export to Photoshop Elements</source>
        <translation>Terminer et renvoyer le résultat à Photoshop Elements</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>tooltip Export Abbrechen</source>
        <translation>Fermer sans renvoyer de résultat</translation>
    </message>
    <message>
        <source>Lupe</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>RadarWindow Button</source>
        <translation>Vue comparative</translation>
    </message>
    <message>
        <source>Tooltip RadarWindow Button</source>
        <translation>Ouvre la comparaison avant/après en taille réelle</translation>
    </message>
    <message>
        <source>tooltip Tonemapping groupBox</source>
        <translation>Opérateurs de mappage tonal ; un double-clic en ajoute un aux filtres choisis</translation>
    </message>
    <message>
        <source>tooltip Post-Processing Filter groupBox</source>
        <translation>Filtres de post-traitement ; un double-clic en ajoute un aux filtres choisis</translation>
    </message>
    <message>
        <source>alle aktivieren</source>
        <translation>tout activer</translation>
    </message>
    <message>
        <source>Masken Filter</source>
        <translation>Filtres de masque</translation>
    </message>
    <message>
        <source>Kantenfilter</source>
        <translation>Filtres de contours</translation>
    </message>
    <message>
        <source>Geometriefilter</source>
        <translation>Filtres de géométrie</translation>
    </message>
    <message>
        <source>Belichtungsfilter</source>
        <translation>Filtres d&apos;exposition</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtres de couleur</translation>
    </message>
    <message>
        <source>Glättungsfilter</source>
        <translation>Filtres de lissage</translation>
    </message>
    <message>
        <source>künstlerische Filter</source>
        <translation>Filtres artistiques</translation>
    </message>
    <message>
        <source>360-Grad-Panorama Filter</source>
        <translation>Filtres pour panoramas 360°</translation>
    </message>
    <message>
        <source>alle deaktivieren</source>
        <translation>tout désactiver</translation>
    </message>
    <message>
        <source>Tooltip PP Effekt Suchfilter</source>
        <translation>Affiche les filtres dont le nom contient le texte</translation>
    </message>
    <message>
        <source>Lichtwirkung</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung im Tonemapping</source>
        <translation>Nombre de répétitions du mappage tonal</translation>
    </message>
    <message>
        <source>Tageslicht</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Tageslicht</source>
        <translation>Mappage tonal une fois</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Dämmerung</source>
        <translation>Mappage tonal répété une fois</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Nuit</translation>
    </message>
    <message>
        <source>tooltip Lichtwirkung Nacht</source>
        <translation>Mappage tonal répété deux fois</translation>
    </message>
    <message>
        <source>Detailschutz</source>
        <translation>Protection des détails</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>tooltip TM Detailschutz Slider</source>
        <translation>Protège les contours du mappage tonal</translation>
    </message>
    <message>
        <source>lokale Anpassungen</source>
        <translation>Retouches locales</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter</source>
        <translation>Peindre des effets sur des parties de l&apos;image</translation>
    </message>
    <message>
        <source>Lokale Anpassungen öffnen</source>
        <translation>Ouvrir les retouches locales</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter Öffnen</source>
        <translation>Ouvre le pinceau sélectif</translation>
    </message>
    <message>
        <source>tooltip SelectivePainter an/aus</source>
        <translation>Affiche ou masque les retouches locales</translation>
    </message>
    <message>
        <source>Kratzer/Sensorverunreinigungen</source>
        <translation>Rayures/poussières du capteur</translation>
    </message>
    <message>
        <source>tooltip Kratzer &amp; Sensorfehler</source>
        <translation>Supprime les rayures et les poussières du capteur</translation>
    </message>
    <message>
        <source>Korrekturfenster Öffnen</source>
        <translation>Ouvrir la fenêtre de correction</translation>
    </message>
    <message>
        <source>tooltip Korrekturfenster Öffnen</source>
        <translation>Ouvre la correction des rayures et poussières</translation>
    </message>
    <message>
        <source>tooltip Stencil an/aus</source>
        <translation>Affiche ou masque les corrections</translation>
    </message>
    <message>
        <source>Web-Animationen</source>
        <translation>Animations web</translation>
    </message>
    <message>
        <source>tooltip Web-Animationen</source>
        <translation>Enregistre une animation avant/après pour le web</translation>
    </message>
    <message>
        <source>Titel:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Title</source>
        <translation>Titre de la page web</translation>
    </message>
    <message>
        <source>Autor:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Tooltip WebAnim Autor</source>
        <translation>Auteur affiché sur la page web</translation>
    </message>
    <message>
        <source>Jpg-Qualität</source>
        <translation>Qualité JPEG</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>tooltip Jpg-Qualität</source>
        <translation>Qualité des images JPEG de l&apos;animation</translation>
    </message>
    <message>
        <source>Web-Animation speichern</source>
        <translation>Enregistrer l&apos;animation web</translation>
    </message>
    <message>
        <source>tooltip Web-Animation speichern</source>
        <translation>Enregistre la page avec ses images dans un dossier</translation>
    </message>
    <message>
        <source>tooltip gewählte Filter groupBox</source>
        <translation>Les filtres de la chaîne courante, dans l&apos;ordre de traitement ; clic droit pour plus</translation>
    </message>
    <message>
        <source>alle gewählten Filter aktivieren</source>
        <translation>activer tous les filtres choisis</translation>
    </message>
    <message>
        <source>alle bis zum selektierten Filter einschalten</source>
        <translation>activer tous les filtres jusqu&apos;au filtre sélectionné</translation>
    </message>
    <message>
        <source>nur selektierten Filter einschalten</source>
        <translation>n&apos;activer que le filtre sélectionné</translation>
    </message>
    <message>
        <source>alle gewählten Filter deaktivieren</source>
        <translation>désactiver tous les filtres choisis</translation>
    </message>
    <message>
        <source>360 Grad Panorama mode</source>
        <translation>Mode panorama 360°</translation>
    </message>
    <message>
        <source>tooltip 360 Grad Panorama mode</source>
        <translation>Traite l&apos;image comme un panorama 360° dont les bords se rejoignent</translation>
    </message>
    <message>
        <source>Tooltip Radiusanzeige ein/aus</source>
        <translation>Affiche ou masque le rayon du curseur actif</translation>
    </message>
    <message>
        <source>copy2original</source>
        <translation>Copier vers l&apos;original</translation>
    </message>
    <message>
        <source>Tooltip CopyToOriginalButton</source>
        <translation>Fait du résultat affiché les nouvelles images sources et désactive les filtres</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget verdane VERSION_NORMAL</source>
        <translation>Post-traitement : filtres choisis, leurs paramètres, la loupe et les outils de finition.</translation>
    </message>
    <message>
        <source>Das Ergebnis hat nicht die volle Größe der Belichtungsreihe und wird nicht übernommen.</source>
        <translation>Le résultat n&apos;a pas la taille complète de la série d&apos;expositions et n&apos;est pas copié.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>tooltip Radar groupBox</source>
        <translation>Avant (gauche) et après (droite) en taille réelle sous la souris ; %1 fige la position</translation>
    </message>
    <message>
        <source>Vergleichsansicht</source>
        <translation>Vue comparative</translation>
    </message>
    <message>
        <source>HDRPostProcessingDockWidget cinavo VERSION_NORMAL</source>
        <translation>Post-traitement de la vidéo : filtres choisis, leurs paramètres, la loupe et les outils de finition.</translation>
    </message>
    <message>
        <source>LUT Title</source>
        <translation>Atelier LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Area</source>
        <translation>Crée une table de correspondance des couleurs (LUT) à partir d&apos;une image, charge ou exporte des fichiers .cube et conserve les styles LUT dans une base.</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Button</source>
        <translation>Supprime la LUT et remet ses curseurs à zéro</translation>
    </message>
    <message>
        <source>LUT from Image</source>
        <translation>LUT depuis une image</translation>
    </message>
    <message>
        <source>tooltip LUT from Image</source>
        <translation>Crée une LUT qui donne à l&apos;image les tons et les couleurs d&apos;une image de référence</translation>
    </message>
    <message>
        <source>tooltip LUT Active Button</source>
        <translation>Active ou désactive la LUT</translation>
    </message>
    <message>
        <source>tooltip Creaste new Verdane</source>
        <translation>Crée une nouvelle LUT neutre</translation>
    </message>
    <message>
        <source>tooltip LUT from file</source>
        <translation>Charge une LUT depuis un fichier .cube</translation>
    </message>
    <message>
        <source>tooltip LUT Prev Image Button</source>
        <translation>Crée la LUT à partir de l&apos;image précédente du dossier</translation>
    </message>
    <message>
        <source>tooltip LUT Image Label</source>
        <translation>L&apos;image de référence ; un clic en choisit une autre</translation>
    </message>
    <message>
        <source>tooltip LUT Next Image Button</source>
        <translation>Crée la LUT à partir de l&apos;image suivante du dossier</translation>
    </message>
    <message>
        <source>tooltip LUT Size17 Button</source>
        <translation>LUT de 17 x 17 x 17 points</translation>
    </message>
    <message>
        <source>tooltip LUT Size25 Button</source>
        <translation>LUT de 25 x 25 x 25 points</translation>
    </message>
    <message>
        <source>tooltip LUT Size32 Button</source>
        <translation>LUT de 32 x 32 x 32 points</translation>
    </message>
    <message>
        <source>tooltip LUT Size64 Button</source>
        <translation>LUT de 64 x 64 x 64 points</translation>
    </message>
    <message>
        <source>tooltip LUT Type1 Button</source>
        <translation>Reprend les tons de l&apos;image de référence canal par canal</translation>
    </message>
    <message>
        <source>tooltip LUT Type2 Button</source>
        <translation>Atténue aussi les couleurs rares dans l&apos;image de référence</translation>
    </message>
    <message>
        <source>LUT Database</source>
        <translation>Base de LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Browser Button</source>
        <translation>Affiche l&apos;image avec chaque style LUT enregistré pour en choisir un</translation>
    </message>
    <message>
        <source>Tooltip LUT Styles Combobox</source>
        <translation>Styles LUT enregistrés</translation>
    </message>
    <message>
        <source>tooltip LUT AddDatabase Button</source>
        <translation>Enregistre la LUT actuelle comme style LUT</translation>
    </message>
    <message>
        <source>tooltip LUT DelDatabase Button</source>
        <translation>Supprime le style LUT sélectionné</translation>
    </message>
    <message>
        <source>LUT Export</source>
        <translation>Exporter la LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Save Button</source>
        <translation>Enregistre la LUT ajustée dans un fichier .cube</translation>
    </message>
    <message>
        <source>LUT Layermethod</source>
        <translation>Mode de calque de la LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Layer Browser Button</source>
        <translation>Affiche l&apos;image dans chaque mode de calque pour en choisir un</translation>
    </message>
    <message>
        <source>Tooltip LUT Layermethod Combobox</source>
        <translation>Comment la LUT est appliquée sur l&apos;image</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Parameter Button</source>
        <translation>Remet à zéro intensité, luminosité, contraste et saturation</translation>
    </message>
    <message>
        <source>LUT parameter Areas</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>tooltip LUT parameter button</source>
        <translation>Affiche ou masque les curseurs de réglage</translation>
    </message>
    <message>
        <source>LUT Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>tooltip LUT Intensity Slider</source>
        <translation>Force d&apos;action de la LUT</translation>
    </message>
    <message>
        <source>LUT Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip LUT Contrast Slider</source>
        <translation>Luminosité et contraste du résultat de la LUT</translation>
    </message>
    <message>
        <source>LUT Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LUT Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip LUT Saturation Slider</source>
        <translation>Saturation des couleurs du résultat de la LUT</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Balance Button</source>
        <translation>Remet à zéro les curseurs d&apos;équilibre</translation>
    </message>
    <message>
        <source>LUT balance Areas</source>
        <translation>Équilibre</translation>
    </message>
    <message>
        <source>tooltip LUT balance button</source>
        <translation>Affiche ou masque les curseurs d&apos;équilibre</translation>
    </message>
    <message>
        <source>LUT balance white</source>
        <translation>Équilibre des hautes lumières</translation>
    </message>
    <message>
        <source>tooltip LUT balance white Slider</source>
        <translation>Décale les hautes lumières du résultat de la LUT</translation>
    </message>
    <message>
        <source>LUT balance black</source>
        <translation>Équilibre des ombres</translation>
    </message>
    <message>
        <source>tooltip LUT balance black Slider</source>
        <translation>Décale les ombres du résultat de la LUT</translation>
    </message>
    <message>
        <source>LUT balance red</source>
        <translation>Équilibre rouge</translation>
    </message>
    <message>
        <source>tooltip LUT balance red Slider</source>
        <translation>Décale le résultat entre cyan et rouge</translation>
    </message>
    <message>
        <source>LUT balance green</source>
        <translation>Équilibre vert</translation>
    </message>
    <message>
        <source>tooltip LUT balance green Slider</source>
        <translation>Décale le résultat entre magenta et vert</translation>
    </message>
    <message>
        <source>LUT balance blue</source>
        <translation>Équilibre bleu</translation>
    </message>
    <message>
        <source>tooltip LUT balance blue Slider</source>
        <translation>Décale le résultat entre jaune et bleu</translation>
    </message>
    <message>
        <source>tooltip LUT Reset Protect Button</source>
        <translation>Remet à zéro les curseurs de protection</translation>
    </message>
    <message>
        <source>LUT protect Areas</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>tooltip LUT protect button</source>
        <translation>Affiche ou masque les curseurs de protection</translation>
    </message>
    <message>
        <source>LUT protect lights</source>
        <translation>Protéger les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip LUT protect lights Slider</source>
        <translation>Préserve les hautes lumières de l&apos;image de la LUT</translation>
    </message>
    <message>
        <source>LUT protect shadows</source>
        <translation>Protéger les ombres</translation>
    </message>
    <message>
        <source>tooltip LUT protect shadows Slider</source>
        <translation>Préserve les ombres de l&apos;image de la LUT</translation>
    </message>
    <message>
        <source>LUT protect saturation</source>
        <translation>Protéger les couleurs saturées</translation>
    </message>
    <message>
        <source>tooltip LUT protect saturation Slider</source>
        <translation>Préserve les couleurs vives de l&apos;image de la LUT</translation>
    </message>
    <message>
        <source>LUT protect skin</source>
        <translation>Protéger les tons chair</translation>
    </message>
    <message>
        <source>tooltip LUT protect skin Slider</source>
        <translation>Préserve les tons chair de l&apos;image de la LUT</translation>
    </message>
    <message>
        <source>LUT protect sky</source>
        <translation>Protéger le ciel</translation>
    </message>
    <message>
        <source>tooltip LUT protect sky Slider</source>
        <translation>Préserve le ciel de l&apos;image de la LUT</translation>
    </message>
    <message>
        <source>LUT neu erstellen</source>
        <translation>Nouvelle LUT</translation>
    </message>
    <message>
        <source>Wollen Sie einen neuen leeren LUT Fotostil erstellen und Ihre aktuellen Einstellungen verwerfen?</source>
        <translation>Voulez-vous créer un nouveau style LUT vide et abandonner vos réglages actuels ?</translation>
    </message>
    <message>
        <source>LUT Name create new</source>
        <translation>Nouvelle LUT</translation>
    </message>
    <message>
        <source>LUT message not loadable text</source>
        <translation>Le fichier LUT n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>LUT message verdane file loaded: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>LUT message size found: %1</source>
        <translation>Taille de LUT trouvée : %1</translation>
    </message>
    <message>
        <source>LUT message allowed from 2 to %1</source>
        <translation>Tailles permises : de 2 à %1</translation>
    </message>
    <message>
        <source>Die Datei enthält %1 von %2 Tabellenzeilen.</source>
        <translation>Le fichier contient %1 des %2 lignes de la table.</translation>
    </message>
    <message>
        <source>Ungültiger Zahlenwert in Zeile %1.</source>
        <translation>Valeur numérique non valide à la ligne %1.</translation>
    </message>
    <message>
        <source>LUT not loadable headline</source>
        <translation>LUT impossible à charger</translation>
    </message>
    <message>
        <source>My LUT style</source>
        <translation>Mon style LUT</translation>
    </message>
    <message>
        <source>LUT speichern</source>
        <translation>Enregistrer la LUT</translation>
    </message>
    <message>
        <source>Die LUT-Datei konnte nicht geschrieben werden:</source>
        <translation>Le fichier LUT n&apos;a pas pu être écrit :</translation>
    </message>
    <message>
        <source>LUT-Datei einladen</source>
        <translation>Charger un fichier LUT</translation>
    </message>
    <message>
        <source>LUT-Datei</source>
        <translation>Fichier LUT</translation>
    </message>
    <message>
        <source>LUT einstellbar</source>
        <translation>LUT personnelle</translation>
    </message>
    <message>
        <source>LUT Add Database Dialog</source>
        <translation>Enregistrer le style LUT</translation>
    </message>
    <message>
        <source>LUT Enter Name:</source>
        <translation>Nom du style LUT :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dieser Name ist nicht möglich: Er darf nicht leer sein und weder &quot;/&quot;, &quot;\&quot;, &quot;..&quot; noch Steuerzeichen enthalten oder mit einem Punkt beginnen.</source>
        <translation>Ce nom n&apos;est pas possible : il ne doit pas être vide, ne doit contenir ni « / », ni « \ », ni « .. », ni caractères de contrôle, et ne doit pas commencer par un point.</translation>
    </message>
    <message>
        <source>Einen LUT Stil mit diesem Namen gibt es schon. Soll er ersetzt werden?</source>
        <translation>Un style LUT de ce nom existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>LUT Preset löschen</source>
        <translation>Supprimer le style LUT</translation>
    </message>
    <message>
        <source>LUT Wollen Sie die aktuell ausgewählte Voreinstellung löschen?</source>
        <translation>Voulez-vous supprimer le style LUT sélectionné ?</translation>
    </message>
    <message>
        <source>kein LUT vorhanden</source>
        <translation>Aucune LUT disponible</translation>
    </message>
    <message>
        <source>Es sind keine LUT Stile gespeichert.</source>
        <translation>Aucun style LUT n&apos;est enregistré.</translation>
    </message>
    <message>
        <source>LUT Browser</source>
        <translation>Navigateur de LUT</translation>
    </message>
    <message>
        <source>LUT Browser trotz Verlust der aktuellen Einstellungen starten?</source>
        <translation>Lancer le navigateur de LUT ? Choisir un style remplace les réglages actuels.</translation>
    </message>
    <message>
        <source>My LUT Savename</source>
        <translation>Ma LUT</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ keiner</source>
        <translation>Aucune détection de structure</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>organisch</source>
        <translation>organique</translation>
    </message>
    <message>
        <source>blauer Himmel</source>
        <translation>ciel bleu</translation>
    </message>
    <message>
        <source>Wolken/Nebel</source>
        <translation>nuages/brouillard</translation>
    </message>
    <message>
        <source>andere</source>
        <translation>autre</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Altstadt</source>
        <translation>Vieille ville</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>ciel</translation>
    </message>
    <message>
        <source>Holz/Steine</source>
        <translation>bois/pierre</translation>
    </message>
    <message>
        <source>Beton/Wolken</source>
        <translation>béton/nuages</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Strand</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Sand</source>
        <translation>sable</translation>
    </message>
    <message>
        <source>Wasser/Himmel</source>
        <translation>eau/ciel</translation>
    </message>
    <message>
        <source>Wolken/Gischt</source>
        <translation>nuages/écume</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Blumen</source>
        <translation>Fleurs</translation>
    </message>
    <message>
        <source>Blüten</source>
        <translation>fleurs</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wald</source>
        <translation>Forêt</translation>
    </message>
    <message>
        <source>grünes Laub</source>
        <translation>feuillage vert</translation>
    </message>
    <message>
        <source>Herbstlaub</source>
        <translation>feuillage d&apos;automne</translation>
    </message>
    <message>
        <source>Himmel/Wolken</source>
        <translation>ciel/nuages</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Wüste</source>
        <translation>Désert</translation>
    </message>
    <message>
        <source>Sand/Steine</source>
        <translation>sable/pierre</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schneeberge</source>
        <translation>Montagnes enneigées</translation>
    </message>
    <message>
        <source>Schnee/Wolken</source>
        <translation>neige/nuages</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>hohe Schärfe</source>
        <translation>netteté élevée</translation>
    </message>
    <message>
        <source>mittlere Schärfe</source>
        <translation>netteté moyenne</translation>
    </message>
    <message>
        <source>geringe Schärfe</source>
        <translation>netteté faible</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>hautes lumières</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>tons moyens</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>ombres</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>kräftige Farbe</source>
        <translation>couleur vive</translation>
    </message>
    <message>
        <source>normale Farbe</source>
        <translation>couleur normale</translation>
    </message>
    <message>
        <source>gringe Farbe</source>
        <translation>couleur faible</translation>
    </message>
    <message>
        <source>Grauwandlung</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter Reset</source>
        <translation>Aucun filtre de couleur</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter weiss</source>
        <translation>Filtre blanc</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter rot</source>
        <translation>Filtre rouge</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter orange</source>
        <translation>Filtre orange</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter gelb</source>
        <translation>Filtre jaune</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter grun</source>
        <translation>Filtre vert</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter cyan</source>
        <translation>Filtre cyan</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter blau</source>
        <translation>Filtre bleu</translation>
    </message>
    <message>
        <source>Tooltip Farbfilter violett</source>
        <translation>Filtre violet</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>tooltip Greyscale Farbton Slider</source>
        <translation>Teinte du filtre de couleur</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Greyscale Intensity Slider</source>
        <translation>Force du filtre de couleur</translation>
    </message>
    <message>
        <source>Filmtyp</source>
        <translation>Type de film</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp ResetButton</source>
        <translation>Aucun type de film</translation>
    </message>
    <message>
        <source>Tooltip FilmType Browser Button</source>
        <translation>Affiche l&apos;image avec chaque type de film pour en choisir un</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp</source>
        <translation>L&apos;aspect d&apos;un film photographique</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PreButton</source>
        <translation>Type de film avant les filtres</translation>
    </message>
    <message>
        <source>Tooltip Filmtyp PostButton</source>
        <translation>Type de film après les filtres</translation>
    </message>
    <message>
        <source>tooltip Filmtype Intensity Slider</source>
        <translation>Force du type de film</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>tooltip Filmtype Graining Slider</source>
        <translation>Grain du type de film</translation>
    </message>
    <message>
        <source>Struktur-Assistent</source>
        <translation>Assistant de structure</translation>
    </message>
    <message>
        <source>tooltip Struktur-Assistent</source>
        <translation>Pondère les classes d&apos;image d&apos;un type de scène</translation>
    </message>
    <message>
        <source>tooltip Struktur anzeigen</source>
        <translation>Affiche les classes détectées</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Zero</source>
        <translation>Tous les poids à 0 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Typ Full</source>
        <translation>Tous les poids à 100 %</translation>
    </message>
    <message>
        <source>tooltip Struktur Slider</source>
        <translation>Poids de cette classe d&apos;image</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>tooltip Struktur Glättung Slider</source>
        <translation>Lissage des bords des classes</translation>
    </message>
    <message>
        <source>Optimierungs-Assistent</source>
        <translation>Assistant d&apos;optimisation</translation>
    </message>
    <message>
        <source>tooltip Optimierungs-Assistent</source>
        <translation>Optimise débruitage, tonalité, clarté, couleur et netteté</translation>
    </message>
    <message>
        <source>Tooltip OptimizerVarianten Browser Button</source>
        <translation>Affiche l&apos;image avec chaque type d&apos;optimisation pour en choisir un</translation>
    </message>
    <message>
        <source>Tooltip OptimizeType Combobox</source>
        <translation>Type d&apos;optimisation</translation>
    </message>
    <message>
        <source>Optimierungstyp: natürlich</source>
        <translation>Optimisation : naturelle</translation>
    </message>
    <message>
        <source>Optimierungstyp: brillant</source>
        <translation>Optimisation : brillante</translation>
    </message>
    <message>
        <source>Optimierungstyp: fein</source>
        <translation>Optimisation : fine</translation>
    </message>
    <message>
        <source>Optimierungstyp: weich</source>
        <translation>Optimisation : douce</translation>
    </message>
    <message>
        <source>Optimierungstyp: intensiv</source>
        <translation>Optimisation : intense</translation>
    </message>
    <message>
        <source>Optimierungstyp: gedeckte Farben</source>
        <translation>Optimisation : couleurs sourdes</translation>
    </message>
    <message>
        <source>Optimierungstyp: High Key</source>
        <translation>Optimisation : high key</translation>
    </message>
    <message>
        <source>Optimierungstyp: Low Key</source>
        <translation>Optimisation : low key</translation>
    </message>
    <message>
        <source>Tooltip Optimizer Reset</source>
        <translation>Supprime toutes les tendances</translation>
    </message>
    <message>
        <source>Alle aktivieren</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>tooltip Optimize Alle aktivieren</source>
        <translation>Active toutes les optimisations</translation>
    </message>
    <message>
        <source>Alle abschalten</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>tooltip Optimize Alles abschalten</source>
        <translation>Désactive toutes les optimisations</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>tooltip OptimizerOpacity Slider</source>
        <translation>Force de l&apos;optimisation</translation>
    </message>
    <message>
        <source>optimale Entrauschung</source>
        <translation>Débruitage optimal</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Optimal</source>
        <translation>Optimise le débruitage</translation>
    </message>
    <message>
        <source>schwächer</source>
        <translation>plus faible</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>plus fort</translation>
    </message>
    <message>
        <source>tooltip Entrauschen Slider</source>
        <translation>Votre tendance pour le débruitage</translation>
    </message>
    <message>
        <source>optimaler Tonwert</source>
        <translation>Tonalité optimale</translation>
    </message>
    <message>
        <source>tooltip Gamma Optimal</source>
        <translation>Optimise la tonalité</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>tooltip Gamma Slider</source>
        <translation>Votre tendance pour la tonalité</translation>
    </message>
    <message>
        <source>optimale Klarheit</source>
        <translation>Clarté optimale</translation>
    </message>
    <message>
        <source>tooltip Klarheit Optimal</source>
        <translation>Optimise la clarté</translation>
    </message>
    <message>
        <source>tooltip Klarheit Slider</source>
        <translation>Votre tendance pour la clarté</translation>
    </message>
    <message>
        <source>optimale Dynamik</source>
        <translation>Dynamique des couleurs optimale</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Optimal</source>
        <translation>Optimise la dynamique des couleurs</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik Slider</source>
        <translation>Votre tendance pour la dynamique des couleurs</translation>
    </message>
    <message>
        <source>optimale Schärfe</source>
        <translation>Netteté optimale</translation>
    </message>
    <message>
        <source>tooltip Schärfen Optimal</source>
        <translation>Optimise la netteté</translation>
    </message>
    <message>
        <source>tooltip Schärfen Slider</source>
        <translation>Votre tendance pour la netteté</translation>
    </message>
    <message>
        <source>Alle Trends löschen?</source>
        <translation>Supprimer toutes les tendances ?</translation>
    </message>
    <message>
        <source>Sollen alle Trends gelöscht werden?</source>
        <translation>Faut-il supprimer toutes les tendances ?</translation>
    </message>
    <message>
        <source>Optimierungen einschalten?</source>
        <translation>Activer les optimisations ?</translation>
    </message>
    <message>
        <source>Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen aktivieren?</source>
        <translation>Pour bien comparer les préréglages de l&apos;assistant d&apos;optimisation, les optimisations de tonalité et de clarté doivent être actives. Voulez-vous les activer ?</translation>
    </message>
    <message>
        <source>tooltip ColorTones Deckkraft Slider</source>
        <translation>Opacité de la teinte</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip ColorTones Saturation Slider</source>
        <translation>Saturation de la teinte</translation>
    </message>
    <message>
        <source>tooltip ColorTones Angle Slider</source>
        <translation>Teinte de la coloration</translation>
    </message>
    <message>
        <source>Farbtonungen</source>
        <translation>Virages de couleur</translation>
    </message>
    <message>
        <source>tooltip Farbtonungen Groupbox</source>
        <translation>Teinte l&apos;image d&apos;une couleur</translation>
    </message>
    <message>
        <source>Tooltip ColorTones Reset</source>
        <translation>Aucun virage de couleur</translation>
    </message>
    <message>
        <source>Tooltip Colortones 1</source>
        <translation>Virage brun chaud</translation>
    </message>
    <message>
        <source>Tooltip Colortones 2</source>
        <translation>Virage bleu</translation>
    </message>
    <message>
        <source>Tooltip Colortones 3</source>
        <translation>Virage jaune-vert</translation>
    </message>
    <message>
        <source>Tooltip Colortones 4</source>
        <translation>Virage cyan</translation>
    </message>
    <message>
        <source>Tooltip Colortones 5</source>
        <translation>Virage vert</translation>
    </message>
    <message>
        <source>Tooltip Colortones 6</source>
        <translation>Virage violet</translation>
    </message>
    <message>
        <source>Tooltip Colortones 7</source>
        <translation>Virage doré</translation>
    </message>
    <message>
        <source>Tooltip Colortones 8</source>
        <translation>Virage brun-rouge</translation>
    </message>
    <message>
        <source>Layer Effekt: </source>
        <translation>Effet de calque : </translation>
    </message>
</context>
<context>
    <name>HDRPresetCombineWindow</name>
    <message>
        <source>Voreinstellungen kombinieren</source>
        <translation>Combiner des préréglages</translation>
    </message>
    <message>
        <source>PostProcessing Preset A</source>
        <translation>Préréglage A</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox A</source>
        <translation>Le premier préréglage de la combinaison.</translation>
    </message>
    <message>
        <source>PostProcessing Preset B</source>
        <translation>Préréglage B</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox B</source>
        <translation>Le second préréglage de la combinaison ; ses opérateurs suivent ceux du premier.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox Result</source>
        <translation>La combinaison : tous les opérateurs de A suivis de tous les opérateurs de B.</translation>
    </message>
    <message>
        <source>Addieren</source>
        <translation>Additionner</translation>
    </message>
    <message>
        <source>Kombinieren</source>
        <translation>Combiner</translation>
    </message>
    <message>
        <source>Kombinieren ausführen</source>
        <translation>Enregistrer la combinaison comme nouveau préréglage utilisateur</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Kombinieren abbrechen</source>
        <translation>Fermer sans enregistrer la combinaison</translation>
    </message>
    <message>
        <source>HDRPresetCombineWindow Addition</source>
        <translation>&lt;b&gt;Combiner des préréglages&lt;/b&gt;&lt;br/&gt;Choisissez deux préréglages. La combinaison applique tous les opérateurs du premier, puis tous ceux du second. Enregistrez-la sous le nom de votre choix comme nouveau préréglage utilisateur.</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Die Kombination konnte nicht gespeichert werden:</source>
        <translation>La combinaison n&apos;a pas pu être enregistrée :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HDRPresetGroupBox</name>
    <message>
        <source>Duplizieren</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Einstellungen speichern</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Umbenennen</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Voreinstellung zurücksetzen</source>
        <translation>Réinitialiser le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich zurückgesetzt werden?</source>
        <translation>Voulez-vous vraiment réinitialiser le préréglage « %1 » ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Voreinstellung speichern</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht gespeichert werden:</source>
        <translation>Le préréglage n&apos;a pas pu être enregistré :</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Voreinstellung umbenennen</source>
        <translation>Renommer le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen neuen Namen:</source>
        <translation>Saisissez un nouveau nom :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copier le préréglage</translation>
    </message>
    <message>
        <source>Vergeben sie einen Namen:</source>
        <translation>Saisissez un nom :</translation>
    </message>
    <message>
        <source>Kopie</source>
        <translation>copie</translation>
    </message>
    <message>
        <source>Voreinstellung löschen</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>Soll die Voreinstellung &quot;%1&quot; wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer le préréglage « %1 » ?</translation>
    </message>
</context>
<context>
    <name>HDRPresetsDockWidget</name>
    <message>
        <source>Presets importieren</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>Importierte Presets:</source>
        <translation>Préréglages importés :</translation>
    </message>
    <message>
        <source>Bereits vorhandene Presets:</source>
        <translation>Préréglages déjà présents :</translation>
    </message>
    <message>
        <source>Inkompatible Presets:</source>
        <translation>Préréglages incompatibles :</translation>
    </message>
    <message>
        <source>Fehlerhafte Presets:</source>
        <translation>Préréglages défectueux :</translation>
    </message>
    <message>
        <source>Zu Addons gehörende Presets:</source>
        <translation>Préréglages appartenant à des modules complémentaires :</translation>
    </message>
    <message>
        <source>Preset Import Messagetitle</source>
        <translation>Importation de préréglages</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MyPreset</source>
        <translation>MonPréréglage</translation>
    </message>
    <message>
        <source>Preset exportieren</source>
        <translation>Exporter le préréglage</translation>
    </message>
    <message>
        <source>Die Voreinstellung konnte nicht exportiert werden:</source>
        <translation>Le préréglage n&apos;a pas pu être exporté :</translation>
    </message>
    <message>
        <source>Leere Auswahl</source>
        <translation>Sélection vide</translation>
    </message>
    <message>
        <source>Aktuell sind keine Voreinstellungen ausgewählt</source>
        <translation>Aucun préréglage n&apos;est actuellement sélectionné</translation>
    </message>
    <message>
        <source>Viele Bilder zur Berechnung</source>
        <translation>Beaucoup d&apos;images à calculer</translation>
    </message>
    <message>
        <source>Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen lassen?</source>
        <translation>De très nombreux préréglages sont actuellement actifs pour le navigateur. Voulez-vous vraiment tous les calculer ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Vorschaumodus?</source>
        <translation>Mode aperçu ?</translation>
    </message>
    <message>
        <source>Soll die Gallerie in der Vorschaugröße erzeugt werden?</source>
        <translation>La galerie doit-elle être créée en taille d&apos;aperçu ?</translation>
    </message>
    <message>
        <source>Speicherpfad auswählen</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <source>Originalbild</source>
        <translation>Image originale</translation>
    </message>
    <message>
        <source>Berechnung abbrechen?</source>
        <translation>Interrompre le calcul ?</translation>
    </message>
    <message>
        <source>Soll die Berechnung der Galerie wirklich abgebrochen werden?</source>
        <translation>Voulez-vous vraiment interrompre le calcul de la galerie ?</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Kamera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>created with</source>
        <translation>créé avec</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Benutzer</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Natürlich</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>Surreal</source>
        <translation>Surréaliste</translation>
    </message>
    <message>
        <source>Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Künstlerisch</source>
        <translation>Artistique</translation>
    </message>
    <message>
        <source>tooltip PresetBrowser erstellen</source>
        <translation>Affiche côte à côte chaque préréglage visible sous forme d&apos;image de l&apos;image actuelle ; choisissez-en un pour l&apos;appliquer.</translation>
    </message>
    <message>
        <source>Browser öffnen</source>
        <translation>Ouvrir le navigateur</translation>
    </message>
    <message>
        <source>Tooltip PP Preset Suchfilter</source>
        <translation>Rechercher les préréglages par nom ou mot-clé.</translation>
    </message>
    <message>
        <source>Tooltip PP Preset SearchTag Combobox</source>
        <translation>Mots-clés des préréglages.</translation>
    </message>
    <message>
        <source>SearchTag Benutzer</source>
        <translation>Recherche libre</translation>
    </message>
    <message>
        <source>SearchTag leer</source>
        <translation>Aucune recherche</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht angelegt werden.</source>
        <translation>Le fichier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Voreinstellung kopieren</source>
        <translation>Copier le préréglage</translation>
    </message>
    <message>
        <source>Die Kopie konnte nicht gespeichert werden:</source>
        <translation>La copie n&apos;a pas pu être enregistrée :</translation>
    </message>
    <message>
        <source>Voreinstellung verschieben</source>
        <translation>Déplacer le préréglage</translation>
    </message>
    <message>
        <source>Die neue Reihenfolge konnte nicht vollständig gespeichert werden:</source>
        <translation>Le nouvel ordre n&apos;a pas pu être entièrement enregistré :</translation>
    </message>
    <message>
        <source>Preset Title</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Voreinstellungen importieren...</source>
        <translation>Importer des préréglages...</translation>
    </message>
    <message>
        <source>Voreinstellung exportieren...</source>
        <translation>Exporter le préréglage...</translation>
    </message>
    <message>
        <source>Galerie erstellen...</source>
        <translation>Créer une galerie...</translation>
    </message>
    <message>
        <source>Voreinstellungen kombinieren...</source>
        <translation>Combiner des préréglages...</translation>
    </message>
    <message>
        <source>Critical error</source>
        <translation>Erreur critique</translation>
    </message>
    <message>
        <source>No post-processing presets found! Please reinstall...</source>
        <translation>Aucun préréglage de post-traitement trouvé ! Veuillez réinstaller...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget cinavo</source>
        <translation>&lt;b&gt;Préréglages&lt;/b&gt;&lt;br/&gt;Chaque préréglage montre l&apos;image vidéo actuelle telle qu&apos;il la rendrait. Cliquez sur une image pour appliquer le préréglage ; le menu contextuel importe, exporte, combine des préréglages et crée une galerie.</translation>
    </message>
    <message>
        <source>HDRPresetsDockWidget verdane</source>
        <translation>&lt;b&gt;Préréglages&lt;/b&gt;&lt;br/&gt;Chaque préréglage montre l&apos;image actuelle telle qu&apos;il la rendrait. Cliquez sur une image pour appliquer le préréglage ; le menu contextuel importe, exporte, combine des préréglages et crée une galerie.</translation>
    </message>
    <message>
        <source>tooltip Preset Groupbox</source>
        <translation>Cliquez sur l&apos;image pour appliquer ce préréglage à l&apos;image.</translation>
    </message>
</context>
<context>
    <name>HDRProgressThread</name>
    <message>
        <source>Fortschritt</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>HDRProgressWindow</name>
    <message>
        <source>Fortfahren</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Es ist ein Fehler aufgetreten, Protokoll oder fortfahren</source>
        <translation>Une erreur s&apos;est produite : consultez le journal ou continuez</translation>
    </message>
    <message>
        <source>Time elapsed: </source>
        <translation>Temps écoulé : </translation>
    </message>
    <message>
        <source>Estimated time left: </source>
        <translation>Temps restant estimé :</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>Stunden</source>
        <translation>heures</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Sekunde</source>
        <translation>seconde</translation>
    </message>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>wird ermittelt</source>
        <translation>en cours d&apos;estimation</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>HDRRAWDevelopmentWindow</name>
    <message>
        <source>Achtung: Lange Berechnungszeit</source>
        <translation>Attention : temps de calcul long</translation>
    </message>
    <message>
        <source>Alignmentmodus ultra führt zu sehr langen Berechnnungszeiten.</source>
        <translation>Le mode d&apos;alignement ultra PLUS entraîne des temps de calcul très longs.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>automatisch</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>Kerzenschein</source>
        <translation>Lumière de bougie</translation>
    </message>
    <message>
        <source>Glühbirne 60 Watt</source>
        <translation>Ampoule 60 watts</translation>
    </message>
    <message>
        <source>Glühbirne 100 Watt</source>
        <translation>Ampoule 100 watts</translation>
    </message>
    <message>
        <source>Glühbirne 200 Watt</source>
        <translation>Ampoule 200 watts</translation>
    </message>
    <message>
        <source>Halogenlampe</source>
        <translation>Lampe halogène</translation>
    </message>
    <message>
        <source>Leuchtstofflampe</source>
        <translation>Tube fluorescent</translation>
    </message>
    <message>
        <source>Morgen-/Abendsonne</source>
        <translation>Soleil du matin/du soir</translation>
    </message>
    <message>
        <source>Vor-/Nachmittagssonne</source>
        <translation>Soleil de la matinée/de l&apos;après-midi</translation>
    </message>
    <message>
        <source>Mittagssonne</source>
        <translation>Soleil de midi</translation>
    </message>
    <message>
        <source>bedeckter Himmel</source>
        <translation>Ciel couvert</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Blauer Himmel (Schatten)</source>
        <translation>Ciel bleu (ombre)</translation>
    </message>
    <message>
        <source>nördliches Himmelslicht</source>
        <translation>Lumière du ciel nord</translation>
    </message>
    <message>
        <source>1st order BSpline</source>
        <translation>B-spline du 1er ordre</translation>
    </message>
    <message>
        <source>bilinear</source>
        <translation>Bilinéaire</translation>
    </message>
    <message>
        <source>cubic bspline</source>
        <translation>B-spline cubique</translation>
    </message>
    <message>
        <source>cubic</source>
        <translation>Bicubique</translation>
    </message>
    <message>
        <source>O-Spline</source>
        <translation>O-spline</translation>
    </message>
    <message>
        <source>sinc filter</source>
        <translation>Filtre sinc (Lanczos)</translation>
    </message>
    <message>
        <source>Colorspace sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB</source>
        <translation>Adobe RGB</translation>
    </message>
    <message>
        <source>Colorspace ProPhoto RGB</source>
        <translation>ProPhoto RGB</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB</source>
        <translation>Apple RGB</translation>
    </message>
    <message>
        <source>Colorspace Best RGB</source>
        <translation>Best RGB</translation>
    </message>
    <message>
        <source>Colorspace Wide Gamut RGB</source>
        <translation>Wide Gamut RGB</translation>
    </message>
    <message>
        <source>Colorspace Colormatch RGB</source>
        <translation>Colormatch RGB</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB</source>
        <translation>NTSC RGB</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB</source>
        <translation>PAL/SECAM RGB</translation>
    </message>
    <message>
        <source>Colorspace Beta RGB</source>
        <translation>Beta RGB</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB</source>
        <translation>Bruce RGB</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB</source>
        <translation>CIE RGB</translation>
    </message>
    <message>
        <source>Colorspace Don RGB 4</source>
        <translation>Don RGB 4</translation>
    </message>
    <message>
        <source>Colorspace ECI RGB</source>
        <translation>ECI RGB</translation>
    </message>
    <message>
        <source>Colorspace Ekta Space PS5</source>
        <translation>Ekta Space PS5</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB</source>
        <translation>SMPTE-C RGB</translation>
    </message>
    <message>
        <source>Colorspace sRGB-D65</source>
        <translation>sRGB-D65</translation>
    </message>
    <message>
        <source>Colorspace Adobe RGB-D65</source>
        <translation>Adobe RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace Apple RGB-D65</source>
        <translation>Apple RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace Bruce RGB-D65</source>
        <translation>Bruce RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace PAL/SECAM RGB-D65</source>
        <translation>PAL/SECAM RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace SMPTE-C RGB-D65</source>
        <translation>SMPTE-C RGB-D65</translation>
    </message>
    <message>
        <source>Colorspace NTSC RGB-C</source>
        <translation>NTSC RGB-C</translation>
    </message>
    <message>
        <source>Colorspace CIE RGB-E</source>
        <translation>CIE RGB-E</translation>
    </message>
    <message>
        <source>Interpolation keine</source>
        <translation>Pas d&apos;interpolation</translation>
    </message>
    <message>
        <source>Interpolation linear</source>
        <translation>Interpolation linéaire</translation>
    </message>
    <message>
        <source>Interpolation quadratisch</source>
        <translation>Interpolation quadratique</translation>
    </message>
    <message>
        <source>Interpolation kubisch</source>
        <translation>Interpolation cubique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve</source>
        <translation>Interpolation en courbe S</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve quadratisch</source>
        <translation>Interpolation en courbe S quadratique</translation>
    </message>
    <message>
        <source>Interpolation S-Kurve kubisch</source>
        <translation>Interpolation en courbe S cubique</translation>
    </message>
    <message>
        <source>MTB Size 2</source>
        <translation>Taille de bloc 2</translation>
    </message>
    <message>
        <source>MTB Size 4</source>
        <translation>Taille de bloc 4</translation>
    </message>
    <message>
        <source>MTB Size 6</source>
        <translation>Taille de bloc 6</translation>
    </message>
    <message>
        <source>Landschaft/Himmel</source>
        <translation>Paysage/ciel</translation>
    </message>
    <message>
        <source>Straßen/Gebäude</source>
        <translation>Rues/bâtiments</translation>
    </message>
    <message>
        <source>Menschen/Tiere</source>
        <translation>Personnes/animaux</translation>
    </message>
    <message>
        <source>Sportwagen/Feuer</source>
        <translation>Voitures de sport/feu</translation>
    </message>
    <message>
        <source>Tooltip ImageType Landschaft</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Tooltip ImageType Architektur</source>
        <translation>Architecture</translation>
    </message>
    <message>
        <source>Tooltip ImageType Nachtaufnahme</source>
        <translation>Prise de vue de nuit</translation>
    </message>
    <message>
        <source>Tooltip ImageType Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Tooltip ImageType alteGewölbe</source>
        <translation>Voûtes anciennes</translation>
    </message>
    <message>
        <source>Tooltip ImageType Innenaufnahmen</source>
        <translation>Prise de vue d&apos;intérieur</translation>
    </message>
    <message>
        <source>Tooltip ImageType Botanik</source>
        <translation>Botanique</translation>
    </message>
    <message>
        <source>Tooltip ImageType Gewaesser</source>
        <translation>Plans d&apos;eau</translation>
    </message>
    <message>
        <source>Tooltip ImageType Makroaufnahme</source>
        <translation>Macrophotographie</translation>
    </message>
    <message>
        <source>RAW-Entwicklung verdane</source>
        <translation>Développement RAW Verdane</translation>
    </message>
    <message>
        <source>ImageType</source>
        <translation>Type d&apos;image</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow verdane Topic</source>
        <translation>&lt;h3&gt;Développement RAW&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow verdane VERSION_NORMAL</source>
        <translation>&lt;p&gt;Ces options déterminent le chargement et la conversion des fichiers RAW et des séries d&apos;expositions.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow AllowScaling</source>
        <translation>&lt;p&gt;&lt;b&gt;Mise à l&apos;échelle :&lt;/b&gt; charge chaque image à cette part de son nombre de pixels, avec la méthode choisie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow Exif-Orientation</source>
        <translation>&lt;p&gt;&lt;b&gt;Rotation automatique :&lt;/b&gt; redresse les images chargées selon leur orientation EXIF.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Tooltip Groupbox ImageType</source>
        <translation>Le genre d&apos;image</translation>
    </message>
    <message>
        <source>RAW auf Standardwerte zurücksetzen</source>
        <translation>Rétablir toutes les options par défaut</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>Tooltip Fenster immer anzeigen</source>
        <translation>Affiche cette fenêtre avant le chargement de chaque nouvelle série</translation>
    </message>
    <message>
        <source>RAW Bestätigen</source>
        <translation>Confirmer les options</translation>
    </message>
    <message>
        <source>Skalierung</source>
        <translation>Mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>RAW Skalierung Groupbox</source>
        <translation>Taille de chargement des images</translation>
    </message>
    <message>
        <source>RAW Skalierung Spinbox</source>
        <translation>Part du nombre de pixels de l&apos;image chargée</translation>
    </message>
    <message>
        <source>RAW Skalierung Methode</source>
        <translation>Méthode de mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>Farbraum</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>RAW Farbraum Groupbox</source>
        <translation>Convertit les images chargées depuis l&apos;espace colorimétrique choisi</translation>
    </message>
    <message>
        <source>RAW Farbraum</source>
        <translation>Espace colorimétrique des images chargées</translation>
    </message>
    <message>
        <source>Weißabgleich</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Groupbox</source>
        <translation>Corrige la balance des blancs des images chargées</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Listbox</source>
        <translation>Source lumineuse de la scène</translation>
    </message>
    <message>
        <source>RAW WhiteBalance Temperatur Slider</source>
        <translation>Température de couleur en kelvins</translation>
    </message>
    <message>
        <source>RAW-Optionen</source>
        <translation>Options RAW</translation>
    </message>
    <message>
        <source>RAW Optionen Groupbox</source>
        <translation>Étapes automatiques au chargement des fichiers RAW</translation>
    </message>
    <message>
        <source>automatische Farb-Normalisierung</source>
        <translation>Normalisation automatique des couleurs</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Normalize </source>
        <translation>Équilibre les ombres et les lumières des images chargées</translation>
    </message>
    <message>
        <source>automatische Optimieren</source>
        <translation>Optimisation automatique</translation>
    </message>
    <message>
        <source>tooltip RAW auto-Optimize </source>
        <translation>Optimise les tons des fichiers RAW après le chargement</translation>
    </message>
    <message>
        <source>automatische Drehung</source>
        <translation>Rotation automatique</translation>
    </message>
    <message>
        <source>RAW Exif Orientation Automatic Rotate</source>
        <translation>Redresse les images selon leur orientation EXIF</translation>
    </message>
    <message>
        <source>Kameradislay Anpassung</source>
        <translation>Adapter à l&apos;écran de l&apos;appareil</translation>
    </message>
    <message>
        <source>tooltip RAW ajpgprvlum</source>
        <translation>Adapte la luminosité d&apos;un fichier RAW à son aperçu de l&apos;appareil</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>RAW DeNoise Groupbox</source>
        <translation>Réduit le bruit au chargement des images</translation>
    </message>
    <message>
        <source>Qualität normal</source>
        <translation>Qualité normale</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality normal</source>
        <translation>Réduction du bruit rapide</translation>
    </message>
    <message>
        <source>Qualität hoch</source>
        <translation>Qualité haute</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality hoch</source>
        <translation>Réduction du bruit approfondie</translation>
    </message>
    <message>
        <source>Qualität ultra</source>
        <translation>Qualité ultra</translation>
    </message>
    <message>
        <source>Tooltip DeNoise Quality ultra</source>
        <translation>Réduction du bruit la plus approfondie</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>RAW DeNoise Slider Schärfe</source>
        <translation>Quantité de détails conservée par la réduction du bruit</translation>
    </message>
    <message>
        <source>dunkle Bilder stärker entrauschen</source>
        <translation>Réduire davantage le bruit des images sombres</translation>
    </message>
    <message>
        <source>RAW DeNoise dunklere Bilder</source>
        <translation>Les images sombres sont davantage débruitées</translation>
    </message>
    <message>
        <source>Hotpixel korrigieren</source>
        <translation>Corriger les pixels chauds</translation>
    </message>
    <message>
        <source>RAW DeNoise HotPixel</source>
        <translation>Remplace les défauts lumineux isolés du capteur</translation>
    </message>
    <message>
        <source>Optimierung der Belichtung</source>
        <translation>Optimisation de l&apos;exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Groupbox</source>
        <translation>Optimise les expositions d&apos;une série</translation>
    </message>
    <message>
        <source>Belichtung optimieren</source>
        <translation>Optimiser l&apos;exposition</translation>
    </message>
    <message>
        <source>RAW Optimize Belichtung optimieren</source>
        <translation>Répartit uniformément les expositions de la série</translation>
    </message>
    <message>
        <source>dunkle Bereiche farblich optimieren</source>
        <translation>Optimiser les couleurs des zones sombres</translation>
    </message>
    <message>
        <source>RAW Optimize Darkgrey</source>
        <translation>Supprime les dominantes de couleur des zones sombres</translation>
    </message>
    <message>
        <source>Details in Lichtern extrahieren</source>
        <translation>Extraire les détails des hautes lumières</translation>
    </message>
    <message>
        <source>RAW Optimize Lights</source>
        <translation>Récupère les détails des zones claires</translation>
    </message>
    <message>
        <source>original Sensordaten verwenden (RAW)</source>
        <translation>Utiliser les données brutes du capteur (RAW)</translation>
    </message>
    <message>
        <source>RAW Optimize SensorData</source>
        <translation>Travaille sur les données du capteur des fichiers RAW</translation>
    </message>
    <message>
        <source>Ausrichtung</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>RAW Alignment Groupbox</source>
        <translation>Aligne les expositions d&apos;une série</translation>
    </message>
    <message>
        <source>Qualität schnell</source>
        <translation>Qualité rapide</translation>
    </message>
    <message>
        <source>Tooltip Align Quality low</source>
        <translation>Alignement rapide</translation>
    </message>
    <message>
        <source>Tooltip Align Quality normal</source>
        <translation>Alignement normal</translation>
    </message>
    <message>
        <source>Tooltip Align Quality high</source>
        <translation>Alignement approfondi</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra</source>
        <translation>Alignement très approfondi</translation>
    </message>
    <message>
        <source>Qualität ultra PLUS</source>
        <translation>Qualité ultra PLUS</translation>
    </message>
    <message>
        <source>Tooltip Align Quality Ultra plus</source>
        <translation>Alignement le plus approfondi ; très long</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtung MTBsize</source>
        <translation>Taille de bloc des bitmaps d&apos;alignement</translation>
    </message>
    <message>
        <source>RAW tooltip Ausrichtungsartefakte reduzieren</source>
        <translation>Interpolation qui réduit les artefacts d&apos;alignement</translation>
    </message>
    <message>
        <source>Verschiebung korrigieren</source>
        <translation>Corriger le décalage</translation>
    </message>
    <message>
        <source>RAW Align Verschiebung</source>
        <translation>Corrige les expositions décalées</translation>
    </message>
    <message>
        <source>Kamerarotation korrigieren</source>
        <translation>Corriger la rotation de l&apos;appareil</translation>
    </message>
    <message>
        <source>RAW Align Rotate</source>
        <translation>Corrige un appareil tourné</translation>
    </message>
    <message>
        <source>Kamerazoom korrigieren</source>
        <translation>Corriger le zoom de l&apos;appareil</translation>
    </message>
    <message>
        <source>RAW Align Zoom</source>
        <translation>Corrige une focale modifiée</translation>
    </message>
    <message>
        <source>Bewegung/ Scherung/ Drehung korrigieren</source>
        <translation>Corriger mouvement/ cisaillement/ rotation</translation>
    </message>
    <message>
        <source>RAW Align Ghosting/Details</source>
        <translation>Corrige mouvement, cisaillement et rotation dans des parties de l&apos;image</translation>
    </message>
    <message>
        <source>Mikrodetails korrigieren</source>
        <translation>Corriger les micro-détails</translation>
    </message>
    <message>
        <source>RAW Align Mikrodetails</source>
        <translation>Aligne les détails les plus fins</translation>
    </message>
    <message>
        <source>Suchradius</source>
        <translation>Rayon de recherche</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>RAW Align Suchradius Slider</source>
        <translation>Distance de recherche de l&apos;alignement</translation>
    </message>
    <message>
        <source>Genauigkeit</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>RAW Align Genauigkeit Slider</source>
        <translation>Précision de l&apos;alignement</translation>
    </message>
    <message>
        <source>genetischen Algorithmus verwenden</source>
        <translation>Utiliser l&apos;algorithme génétique</translation>
    </message>
    <message>
        <source>RAW genetischer Algorithmus</source>
        <translation>Cherche l&apos;alignement avec un algorithme génétique</translation>
    </message>
    <message>
        <source>automatischer Beschnitt ausgerichteter Bilder</source>
        <translation>Recadrer automatiquement les images alignées</translation>
    </message>
    <message>
        <source>RAW automatischer Beschnitt</source>
        <translation>Supprime les bords laissés vides par l&apos;alignement</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Groupbox</source>
        <translation>Supprime les fantômes des objets en mouvement</translation>
    </message>
    <message>
        <source>use local MTB</source>
        <translation>Utiliser des bitmaps locaux</translation>
    </message>
    <message>
        <source>tooltip use local MTB</source>
        <translation>Détecte le mouvement localement</translation>
    </message>
    <message>
        <source>LocalMTB Method</source>
        <translation>Genre de scène pour la détection locale</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Intensität</source>
        <translation>Force de la suppression des fantômes</translation>
    </message>
    <message>
        <source>RAW DeGhost Slider Schärfe</source>
        <translation>Netteté des masques de fantômes</translation>
    </message>
    <message>
        <source>panorama checkbox</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>tooltip panorama checkbox</source>
        <translation>Les bords gauche et droit de l&apos;image se rejoignent</translation>
    </message>
    <message>
        <source>RAW-Entwicklung cinavo</source>
        <translation>Développement RAW Cinavo</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow cinavo Topic</source>
        <translation>&lt;h3&gt;Développement RAW&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>HDRRAWDevelopmentWindow cinavo VERSION_NORMAL</source>
        <translation>&lt;p&gt;Ces options déterminent le chargement et la conversion des fichiers RAW pour la vidéo : espace colorimétrique et balance des blancs.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HDRRawformatWindow</name>
    <message>
        <source>Rawformat Window Title</source>
        <translation>Appareils pris en charge</translation>
    </message>
    <message>
        <source>Hersteller:</source>
        <translation>Fabricant :</translation>
    </message>
    <message>
        <source>Tooltip Hersteller wählen</source>
        <translation>N&apos;afficher que les appareils d&apos;un fabricant</translation>
    </message>
    <message>
        <source>alle Hersteller</source>
        <translation>Tous les fabricants</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Tooltip Rawformat im Browser öffnen</source>
        <translation>Ouvre la liste dans le navigateur web</translation>
    </message>
    <message>
        <source>Rawformat Window verlassen</source>
        <translation>Ferme la liste</translation>
    </message>
    <message>
        <source>Rawformat Title</source>
        <translation>Appareils RAW pris en charge</translation>
    </message>
    <message>
        <source>Suchfilter</source>
        <translation>Filtre</translation>
    </message>
</context>
<context>
    <name>HDRShortcutWindow</name>
    <message>
        <source>Category [Menu]</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>[Menu]helpAct</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>[Menu]htmlhelpAct</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>[Menu]newprojectact</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>[Menu]openProjectAct</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAct</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>[Menu]saveProjectAsAct</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>[Menu]loadImageAct</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>[Menu]loadVideoAct</source>
        <translation>Charger une vidéo</translation>
    </message>
    <message>
        <source>[Menu]loadExposureLatitudeAct</source>
        <translation>Charger une série d&apos;expositions</translation>
    </message>
    <message>
        <source>[Menu]saveResultImageAct</source>
        <translation>Enregistrer l&apos;image finale</translation>
    </message>
    <message>
        <source>[Menu]saveResultVideoAct</source>
        <translation>Enregistrer la vidéo finale</translation>
    </message>
    <message>
        <source>[Menu]printResultImageAct</source>
        <translation>Imprimer l&apos;image finale</translation>
    </message>
    <message>
        <source>[Menu]clipboardResultImageAct</source>
        <translation>Copier l&apos;image finale dans le presse-papiers</translation>
    </message>
    <message>
        <source>[Menu]sendResultImageToAct</source>
        <translation>Ouvrir l&apos;image finale dans un programme externe</translation>
    </message>
    <message>
        <source>[Menu]exportExposureSeriesAct</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>[Menu]setUndoAct</source>
        <translation>Enregistrer un point de restauration</translation>
    </message>
    <message>
        <source>[Menu]getUndoAct</source>
        <translation>Charger un point de restauration</translation>
    </message>
    <message>
        <source>[Menu]timelineWindowAct</source>
        <translation>Chronologie des points de restauration</translation>
    </message>
    <message>
        <source>[Menu]exitAct</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>[Menu]postProcessingAct</source>
        <translation>Post-traitement</translation>
    </message>
    <message>
        <source>[Menu]rawDevelopmentAct</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>[Menu]restoreDefaultWindowStateAct</source>
        <translation>Réinitialiser la disposition des fenêtres</translation>
    </message>
    <message>
        <source>[Menu]propertiesAct</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>[Menu]homepageAct</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>[Menu]aboutAct</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>[Menu]showExifAct</source>
        <translation>Afficher les informations EXIF</translation>
    </message>
    <message>
        <source>[Menu]showHistogramMenuAct</source>
        <translation>Afficher l&apos;histogramme</translation>
    </message>
    <message>
        <source>[Menu]showFullscreenAct</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Category [Other]</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>[Other]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[Other]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[Other]zoomFitToScreen</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>[Other]zoomActualSize</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>[Other]realtimeMode</source>
        <translation>Aperçu en temps réel activé ou désactivé</translation>
    </message>
    <message>
        <source>[Other]magnifierLock</source>
        <translation>Verrouiller la loupe</translation>
    </message>
    <message>
        <source>Category [HistoryViewer]</source>
        <translation>Visionneuse d&apos;historique</translation>
    </message>
    <message>
        <source>[HistoryViewer]previousPage</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>[HistoryViewer]nextPage</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>[HistoryViewer]toStart</source>
        <translation>Aller à la première entrée</translation>
    </message>
    <message>
        <source>[HistoryViewer]toEnd</source>
        <translation>Aller à la dernière entrée</translation>
    </message>
    <message>
        <source>[HistoryViewer]toPrev</source>
        <translation>Entrée précédente</translation>
    </message>
    <message>
        <source>[HistoryViewer]toNext</source>
        <translation>Entrée suivante</translation>
    </message>
    <message>
        <source>Category [HDRAlgorithmBrowser]</source>
        <translation>Navigateur de variantes</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveLeft</source>
        <translation>Déplacer vers la gauche</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveRight</source>
        <translation>Déplacer vers la droite</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveUp</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]moveDown</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toStart</source>
        <translation>Aller au début</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]toCenter</source>
        <translation>Aller au centre</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]select</source>
        <translation>Choisir la variante</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]delete</source>
        <translation>Supprimer la variante</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]compress</source>
        <translation>Combler les vides</translation>
    </message>
    <message>
        <source>[HDRAlgorithmBrowser]reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Category [SelectivePainter]</source>
        <translation>Retouches locales</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[SelectivePainter]zoom1To1</source>
        <translation>Zoom 1:1</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAdd</source>
        <translation>Peindre : ajouter</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeAddClip</source>
        <translation>Peindre : ajouter jusqu&apos;au bord</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtract</source>
        <translation>Peindre : retirer</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSubtractClip</source>
        <translation>Peindre : retirer jusqu&apos;au bord</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeSmooth</source>
        <translation>Peindre : lisser</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModePick</source>
        <translation>Prélever une couleur</translation>
    </message>
    <message>
        <source>[SelectivePainter]paintModeFill</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeFill</source>
        <translation>Pinceau : remplissage</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushModeRaycast</source>
        <translation>Pinceau : suivre les contours</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizeMinusB</source>
        <translation>Pinceau plus petit</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSizePlusB</source>
        <translation>Pinceau plus grand</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityMinus</source>
        <translation>Moins d&apos;opacité du pinceau</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushOpacityPlus</source>
        <translation>Plus d&apos;opacité du pinceau</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectMinus</source>
        <translation>Moins de détection des contours</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushEdgeDetectPlus</source>
        <translation>Plus de détection des contours</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessMinus</source>
        <translation>Pinceau plus dur</translation>
    </message>
    <message>
        <source>[SelectivePainter]brushSoftnessPlus</source>
        <translation>Pinceau plus doux</translation>
    </message>
    <message>
        <source>[SelectivePainter]undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>[SelectivePainter]toggleMaskOpacity</source>
        <translation>Afficher ou masquer le masque</translation>
    </message>
    <message>
        <source>Category [StencilPainter]</source>
        <translation>Correction des rayures et poussières</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomIn</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>[StencilPainter]zoomOut</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>[StencilPainter]moveLeft</source>
        <translation>Déplacer vers la gauche</translation>
    </message>
    <message>
        <source>[StencilPainter]moveRight</source>
        <translation>Déplacer vers la droite</translation>
    </message>
    <message>
        <source>[StencilPainter]moveUp</source>
        <translation>Déplacer vers le haut</translation>
    </message>
    <message>
        <source>[StencilPainter]moveDown</source>
        <translation>Déplacer vers le bas</translation>
    </message>
    <message>
        <source>[StencilPainter]selectPrevious</source>
        <translation>Sélectionner le tampon précédent</translation>
    </message>
    <message>
        <source>[StencilPainter]selectNext</source>
        <translation>Sélectionner le tampon suivant</translation>
    </message>
    <message>
        <source>[StencilPainter]enableStencils</source>
        <translation>Tampons activés ou désactivés</translation>
    </message>
    <message>
        <source>[StencilPainter]newStencil</source>
        <translation>Nouveau tampon</translation>
    </message>
    <message>
        <source>[StencilPainter]deleteSelected</source>
        <translation>Supprimer le tampon sélectionné</translation>
    </message>
    <message>
        <source>[StencilPainter]sizePlus</source>
        <translation>Tampon plus grand</translation>
    </message>
    <message>
        <source>[StencilPainter]sizeMinus</source>
        <translation>Tampon plus petit</translation>
    </message>
    <message>
        <source>Category [CropWindow]</source>
        <translation>Fenêtre de recadrage</translation>
    </message>
    <message>
        <source>[CropWindow]moveLeft</source>
        <translation>Déplacer le cadre vers la gauche</translation>
    </message>
    <message>
        <source>[CropWindow]moveRight</source>
        <translation>Déplacer le cadre vers la droite</translation>
    </message>
    <message>
        <source>[CropWindow]moveUp</source>
        <translation>Déplacer le cadre vers le haut</translation>
    </message>
    <message>
        <source>[CropWindow]moveDown</source>
        <translation>Déplacer le cadre vers le bas</translation>
    </message>
    <message>
        <source>KEY_PgU</source>
        <translation>Page préc.</translation>
    </message>
    <message>
        <source>KEY_PgD</source>
        <translation>Page suiv.</translation>
    </message>
    <message>
        <source>KEY_Up</source>
        <translation>Flèche haut</translation>
    </message>
    <message>
        <source>KEY_Down</source>
        <translation>Flèche bas</translation>
    </message>
    <message>
        <source>KEY_Left</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>KEY_Right</source>
        <translation>Flèche droite</translation>
    </message>
    <message>
        <source>KEY_Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <source>KEY_Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>KEY_Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>KEY_Del</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>KEY_Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>KEY_Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>KEY_Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>KEY_End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Shortcut Window Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>im Browser öffnen</source>
        <translation>Ouvrir dans le navigateur</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Tooltip im Browser öffnen</source>
        <translation>Ouvrir la liste dans votre navigateur web</translation>
    </message>
    <message>
        <source>Shortcut Window verlassen</source>
        <translation>Fermer la liste des raccourcis</translation>
    </message>
    <message>
        <source>Shortcut Title</source>
        <translation>Raccourcis clavier</translation>
    </message>
</context>
<context>
    <name>HDRSlider</name>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>HDRStatisticWindow</name>
    <message>
        <source>Statistic Window Title</source>
        <translation>Statistiques d&apos;utilisation</translation>
    </message>
    <message>
        <source>Statistic Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>tooltip StatistikWindow verlassen</source>
        <translation>Fermer la fenêtre des statistiques</translation>
    </message>
</context>
<context>
    <name>HDRStyleSelectWindow</name>
    <message>
        <source>Interface Stil anpassen</source>
        <translation>Personnaliser le style de l&apos;interface</translation>
    </message>
    <message>
        <source>Stil anpassen</source>
        <translation>Personnaliser le style</translation>
    </message>
    <message>
        <source>helles Design</source>
        <translation>Design clair</translation>
    </message>
    <message>
        <source>rundes Design</source>
        <translation>Design arrondi</translation>
    </message>
    <message>
        <source>Übernehmen</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Verwerfen</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Tooltip ColorSelectLabel</source>
        <translation>Cliquez ou faites glisser dans le champ pour choisir la couleur de l&apos;interface</translation>
    </message>
    <message>
        <source>Tooltip ColorLabel</source>
        <translation>La couleur choisie</translation>
    </message>
    <message>
        <source>Tooltip helles Design</source>
        <translation>Choisir parmi les couleurs claires</translation>
    </message>
    <message>
        <source>Tooltip rundes Design</source>
        <translation>Coins arrondis pour les boutons et les cadres</translation>
    </message>
    <message>
        <source>tooltip Übernehmen</source>
        <translation>Utiliser la couleur et les coins choisis</translation>
    </message>
    <message>
        <source>tooltip Verwerfen</source>
        <translation>Fermer sans modifier le style</translation>
    </message>
</context>
<context>
    <name>HDRTMStyleWindow</name>
    <message>
        <source>Select a TMStyle Preset</source>
        <translation>Choisir un style de mappage tonal</translation>
    </message>
    <message>
        <source>Welchen HDR-Stil bevorzugen Sie?</source>
        <translation>Quel style HDR préférez-vous ?</translation>
    </message>
    <message>
        <source>TMStyle 1 Name</source>
        <translation>Naturel</translation>
    </message>
    <message>
        <source>TMStyle 2 Name</source>
        <translation>Éclatant</translation>
    </message>
    <message>
        <source>TMStyle 3 Name</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>TMStyle 4 Name</source>
        <translation>Dramatique</translation>
    </message>
    <message>
        <source>TMStyle 5 Name</source>
        <translation>Monochrome chaud</translation>
    </message>
    <message>
        <source>Tooltip TMStyleButtonPreset auswählen</source>
        <translation>Choisir ce style</translation>
    </message>
</context>
<context>
    <name>HDRTimelineDockWidget</name>
    <message>
        <source>tooltip Timeline-Punkt einladen</source>
        <translation>Charger ce point de restauration</translation>
    </message>
    <message>
        <source>tooltip Timeline-Notiz editieren</source>
        <translation>Modifier la note de ce point de restauration</translation>
    </message>
    <message>
        <source>tooltip Timeline-Punkt löschen</source>
        <translation>Supprimer ce point de restauration</translation>
    </message>
    <message>
        <source>Undo-Eintrag</source>
        <translation>point de restauration</translation>
    </message>
    <message>
        <source>Undo-Einträge</source>
        <translation>points de restauration</translation>
    </message>
    <message>
        <source>verfügbar</source>
        <translation>disponibles</translation>
    </message>
    <message>
        <source>Notiz eintragen</source>
        <translation>Saisir une note</translation>
    </message>
    <message>
        <source>Geben Sie eine Notiz ein:</source>
        <translation>Saisissez une note :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Löschen eines Undo-Punktes</source>
        <translation>Suppression d&apos;un point de restauration</translation>
    </message>
    <message>
        <source>Soll dieser Undo-Punkt wirklich gelöscht werden?</source>
        <translation>Voulez-vous vraiment supprimer ce point de restauration ?</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>HDRTonemappingListWidget</name>
    <message>
        <source>hinzufügen</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>HDRWelcomeWindow</name>
    <message>
        <source>Willkommen</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Fenster immer anzeigen</source>
        <translation>Toujours afficher cette fenêtre</translation>
    </message>
    <message>
        <source>tooltip Checkbox immer anzeigen</source>
        <translation>Afficher cette fenêtre à chaque démarrage du programme</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Welcome verlassen</source>
        <translation>Fermer la fenêtre de bienvenue</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Es steht nicht genügend Arbeitsspeicher zur Verfügung.</source>
        <translation>Il n&apos;y a pas assez de mémoire disponible.</translation>
    </message>
    <message>
        <source>Datei konnte nicht geladen werden.</source>
        <translation>Le fichier n&apos;a pas pu être chargé.</translation>
    </message>
    <message>
        <source>Hotpixel werden entfernt</source>
        <translation>Suppression des pixels chauds</translation>
    </message>
    <message>
        <source>dunkle Bereiche werden optimiert</source>
        <translation>Optimisation des zones sombres</translation>
    </message>
    <message>
        <source>Weißabgleich wird berechnet</source>
        <translation>Calcul de la balance des blancs</translation>
    </message>
    <message>
        <source>Entrauschen wird berechnet</source>
        <translation>Calcul de la réduction du bruit</translation>
    </message>
    <message>
        <source>Die Bilddatei konnte nicht neu geladen werden</source>
        <translation>Le fichier image n&apos;a pas pu être rechargé</translation>
    </message>
    <message>
        <source>Die neu geladene Bilddatei hat nicht die passene Auflösung</source>
        <translation>Le fichier image rechargé n&apos;a pas la résolution correspondante</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Il n&apos;y a pas assez de mémoire disponible.</translation>
    </message>
</context>
<context>
    <name>PPOperators.xml</name>
    <message>
        <source>Abdunkeln</source>
        <translation>Assombrir</translation>
    </message>
    <message>
        <source>Aspekt</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Aura</source>
        <translation>Aura</translation>
    </message>
    <message>
        <source>Belichtung</source>
        <translation>Exposition</translation>
    </message>
    <message>
        <source>Belichtungswert</source>
        <translation>Valeur d&apos;exposition</translation>
    </message>
    <message>
        <source>Beugung Blau</source>
        <translation>Frange bleue</translation>
    </message>
    <message>
        <source>Beugung Grün</source>
        <translation>Frange verte</translation>
    </message>
    <message>
        <source>Beugung Rot</source>
        <translation>Frange rouge</translation>
    </message>
    <message>
        <source>Bewegungsunschärfe reduzieren</source>
        <translation>Réduire le flou de bougé</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Blauanteil</source>
        <translation>Part de bleu</translation>
    </message>
    <message>
        <source>Bleichung</source>
        <translation>Blanchiment</translation>
    </message>
    <message>
        <source>Bokeh</source>
        <translation>Bokeh</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Chromatische Korrektur</source>
        <translation>Correction chromatique</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Cyananteil</source>
        <translation>Part de cyan</translation>
    </message>
    <message>
        <source>Detailgröße</source>
        <translation>Taille des détails</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Dunkelgrün</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>Entfärbung</source>
        <translation>Désaturation</translation>
    </message>
    <message>
        <source>Farbdynamik</source>
        <translation>Vibrance</translation>
    </message>
    <message>
        <source>Farbdynamik smart</source>
        <translation>Vibrance intelligente</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Farbfilter</source>
        <translation>Filtre coloré</translation>
    </message>
    <message>
        <source>Farbige Lichter/Schatten</source>
        <translation>Hautes lumières/ombres colorées</translation>
    </message>
    <message>
        <source>Farbleuchtkraft</source>
        <translation>Éclat des couleurs</translation>
    </message>
    <message>
        <source>Farbtemperatur</source>
        <translation>Température de couleur</translation>
    </message>
    <message>
        <source>Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Farbton Sättigung Belichtung</source>
        <translation>Teinte, saturation, exposition</translation>
    </message>
    <message>
        <source>Farbton hinzumischen</source>
        <translation>Mélanger une teinte</translation>
    </message>
    <message>
        <source>Farbton korrigieren</source>
        <translation>Corriger une teinte</translation>
    </message>
    <message>
        <source>Farbtonung</source>
        <translation>Virage</translation>
    </message>
    <message>
        <source>Farbtöne anpassen</source>
        <translation>Ajuster les teintes</translation>
    </message>
    <message>
        <source>Farbtöne belichten</source>
        <translation>Exposer les teintes</translation>
    </message>
    <message>
        <source>Farbverlauf</source>
        <translation>Dégradé coloré</translation>
    </message>
    <message>
        <source>Feinabstimmung</source>
        <translation>Réglage fin</translation>
    </message>
    <message>
        <source>Fokus</source>
        <translation>Mise au point</translation>
    </message>
    <message>
        <source>Foto-Reflektor</source>
        <translation>Réflecteur photo</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Gaußscher Weichzeichner</source>
        <translation>Flou gaussien</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Gelbanteil</source>
        <translation>Part de jaune</translation>
    </message>
    <message>
        <source>Glättung</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Gradation</source>
        <translation>Courbe tonale</translation>
    </message>
    <message>
        <source>Gradation logarithmisch</source>
        <translation>Courbe tonale logarithmique</translation>
    </message>
    <message>
        <source>Graustufenumwandlung</source>
        <translation>Conversion en niveaux de gris</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Grünanteil</source>
        <translation>Part de vert</translation>
    </message>
    <message>
        <source>Hellblau</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Vert clair</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Helligkeitsverlauf</source>
        <translation>Dégradé de luminosité</translation>
    </message>
    <message>
        <source>Hellrot</source>
        <translation>Rouge clair</translation>
    </message>
    <message>
        <source>Intensität</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Korrektur</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Kreis</source>
        <translation>cercle</translation>
    </message>
    <message>
        <source>Kreis-Weichzeichnung</source>
        <translation>Flou radial</translation>
    </message>
    <message>
        <source>Leuchten</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Licht-Bokeh</source>
        <translation>Bokeh lumineux</translation>
    </message>
    <message>
        <source>Lichter</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Lichter Blau</source>
        <translation>Hautes lumières bleu</translation>
    </message>
    <message>
        <source>Lichter Grün</source>
        <translation>Hautes lumières vert</translation>
    </message>
    <message>
        <source>Lichter Rot</source>
        <translation>Hautes lumières rouge</translation>
    </message>
    <message>
        <source>Lichter begrenzen</source>
        <translation>Limiter les lumières</translation>
    </message>
    <message>
        <source>Lichter färben</source>
        <translation>Teinter les hautes lumières</translation>
    </message>
    <message>
        <source>Lichter/Schatten</source>
        <translation>Hautes lumières/ombres</translation>
    </message>
    <message>
        <source>Lichtquelle</source>
        <translation>Source de lumière</translation>
    </message>
    <message>
        <source>Lichtschärfe</source>
        <translation>Netteté de la lumière</translation>
    </message>
    <message>
        <source>Lichttuner</source>
        <translation>Réglage de la lumière</translation>
    </message>
    <message>
        <source>Lokaler Kontrast</source>
        <translation>Contraste local</translation>
    </message>
    <message>
        <source>Luminanzkontrast</source>
        <translation>Contraste de luminance</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Maske entfernen</source>
        <translation>Supprimer le masque</translation>
    </message>
    <message>
        <source>Maskierung</source>
        <translation>Masquage</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Motiv</source>
        <translation>image</translation>
    </message>
    <message>
        <source>Originalbild einblenden</source>
        <translation>Fondre l&apos;original</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Präzision</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>RGB Transformation</source>
        <translation>Transformation RVB</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Rayon</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Rotanteil</source>
        <translation>Part de rouge</translation>
    </message>
    <message>
        <source>Rote Augen</source>
        <translation>Yeux rouges</translation>
    </message>
    <message>
        <source>Ränder</source>
        <translation>Bords</translation>
    </message>
    <message>
        <source>Schatten</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Schatten Blau</source>
        <translation>Ombres bleu</translation>
    </message>
    <message>
        <source>Schatten Grün</source>
        <translation>Ombres vert</translation>
    </message>
    <message>
        <source>Schatten Rot</source>
        <translation>Ombres rouge</translation>
    </message>
    <message>
        <source>Schatten begrenzen</source>
        <translation>Limiter les ombres</translation>
    </message>
    <message>
        <source>Schatten färben</source>
        <translation>Teinter les ombres</translation>
    </message>
    <message>
        <source>Schwarzpunkt</source>
        <translation>Point noir</translation>
    </message>
    <message>
        <source>Schärfe</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Schärfegrenze</source>
        <translation>Limite de netteté</translation>
    </message>
    <message>
        <source>Seitenverhältnis</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Spreizung</source>
        <translation>Étalement</translation>
    </message>
    <message>
        <source>Stärke</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Tilt Shift</source>
        <translation>Tilt-shift</translation>
    </message>
    <message>
        <source>Toleranz</source>
        <translation>Tolérance</translation>
    </message>
    <message>
        <source>Tonwertausgleich</source>
        <translation>Équilibrage des tons</translation>
    </message>
    <message>
        <source>Tonwertausgleich RGB</source>
        <translation>Équilibrage des tons RVB</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Unschärfe</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Vignettierung</source>
        <translation>Vignettage</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Violettanteil</source>
        <translation>Part de violet</translation>
    </message>
    <message>
        <source>Weiche Details</source>
        <translation>Détails doux</translation>
    </message>
    <message>
        <source>Weicher Kontrast</source>
        <translation>Contraste doux</translation>
    </message>
    <message>
        <source>Weiches Relief</source>
        <translation>Relief doux</translation>
    </message>
    <message>
        <source>Weichheit</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>Weichzeichnung</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Weißpunkt</source>
        <translation>Point blanc</translation>
    </message>
    <message>
        <source>Winkel</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Zentrum</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Zentrum belichten</source>
        <translation>Exposer le centre</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>aus</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>automatischer Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc automatique</translation>
    </message>
    <message>
        <source>breit</source>
        <translation>large</translation>
    </message>
    <message>
        <source>dunkel</source>
        <translation>sombre</translation>
    </message>
    <message>
        <source>dunkler</source>
        <translation>plus sombre</translation>
    </message>
    <message>
        <source>fein</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>gerichtete Weichzeichnung</source>
        <translation>Flou directionnel</translation>
    </message>
    <message>
        <source>gering</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>gewogene Farbkanäle</source>
        <translation>Canaux de couleur pondérés</translation>
    </message>
    <message>
        <source>graue Tinte</source>
        <translation>Teinte grise</translation>
    </message>
    <message>
        <source>grob</source>
        <translation>grossier</translation>
    </message>
    <message>
        <source>groß</source>
        <translation>grand</translation>
    </message>
    <message>
        <source>hart</source>
        <translation>dur</translation>
    </message>
    <message>
        <source>hell</source>
        <translation>clair</translation>
    </message>
    <message>
        <source>heller</source>
        <translation>plus clair</translation>
    </message>
    <message>
        <source>hoch</source>
        <translation>élevé</translation>
    </message>
    <message>
        <source>horizontale Weichzeichnung</source>
        <translation>Flou horizontal</translation>
    </message>
    <message>
        <source>klein</source>
        <translation>petit</translation>
    </message>
    <message>
        <source>kurz</source>
        <translation>court</translation>
    </message>
    <message>
        <source>lang</source>
        <translation>long</translation>
    </message>
    <message>
        <source>links</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>links drehen</source>
        <translation>tourner à gauche</translation>
    </message>
    <message>
        <source>manueller RGB-Punkt</source>
        <translation>Point RVB manuel</translation>
    </message>
    <message>
        <source>manueller Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc manuel</translation>
    </message>
    <message>
        <source>mehr</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>niedrig</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>rechts</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>rechts drehen</source>
        <translation>tourner à droite</translation>
    </message>
    <message>
        <source>scharf</source>
        <translation>net</translation>
    </message>
    <message>
        <source>schmal</source>
        <translation>étroit</translation>
    </message>
    <message>
        <source>schwach</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>stark</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Abdunkeln</source>
        <translation>Intensité avec laquelle l&apos;aura assombrit son entourage</translation>
    </message>
    <message>
        <source>tooltip Aspekt</source>
        <translation>Forme de la zone éclairée : un cercle ou les proportions de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Belichtung</source>
        <translation>Correction de l&apos;exposition</translation>
    </message>
    <message>
        <source>tooltip Beugung Blau</source>
        <translation>Met à l&apos;échelle le canal bleu pour supprimer les franges bleues</translation>
    </message>
    <message>
        <source>tooltip Beugung Grün</source>
        <translation>Met à l&apos;échelle le canal vert pour supprimer les franges vertes</translation>
    </message>
    <message>
        <source>tooltip Beugung Rot</source>
        <translation>Met à l&apos;échelle le canal rouge pour supprimer les franges rouges</translation>
    </message>
    <message>
        <source>tooltip Blau</source>
        <translation>Ajuste les tons bleus</translation>
    </message>
    <message>
        <source>tooltip Blauanteil</source>
        <translation>Part des tons bleus dans la valeur de gris</translation>
    </message>
    <message>
        <source>tooltip Bleichung</source>
        <translation>Intensité du blanchiment des couleurs vers le gris</translation>
    </message>
    <message>
        <source>tooltip Breite</source>
        <translation>Largeur de la transition</translation>
    </message>
    <message>
        <source>tooltip Cyan</source>
        <translation>Ajuste les tons cyan</translation>
    </message>
    <message>
        <source>tooltip Cyananteil</source>
        <translation>Part des tons cyan dans la valeur de gris</translation>
    </message>
    <message>
        <source>tooltip Detailgröße</source>
        <translation>Taille des détails dont le contraste est renforcé</translation>
    </message>
    <message>
        <source>tooltip Details</source>
        <translation>Intensité des détails fins</translation>
    </message>
    <message>
        <source>tooltip Dunkelblau</source>
        <translation>Valeur du bleu dans les tons les plus sombres</translation>
    </message>
    <message>
        <source>tooltip Dunkelgrün</source>
        <translation>Valeur du vert dans les tons les plus sombres</translation>
    </message>
    <message>
        <source>tooltip Dunkelrot</source>
        <translation>Valeur du rouge dans les tons les plus sombres</translation>
    </message>
    <message>
        <source>tooltip Entfärbung</source>
        <translation>Désaturation de l&apos;image avant l&apos;application de la couleur du filtre</translation>
    </message>
    <message>
        <source>tooltip Farbdynamik</source>
        <translation>Augmente davantage la saturation des couleurs ternes que celle des couleurs vives</translation>
    </message>
    <message>
        <source>tooltip Farbe</source>
        <translation>Intensité de la couleur</translation>
    </message>
    <message>
        <source>tooltip Farbton</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>tooltip Farbtonung</source>
        <translation>Intensité du virage</translation>
    </message>
    <message>
        <source>tooltip Feinabstimmung</source>
        <translation>Correction fine de l&apos;exposition par petits pas</translation>
    </message>
    <message>
        <source>tooltip Gamma</source>
        <translation>Gamma du canal : éclaircit ou assombrit les tons moyens</translation>
    </message>
    <message>
        <source>tooltip Gelb</source>
        <translation>Ajuste les tons jaunes</translation>
    </message>
    <message>
        <source>tooltip Gelbanteil</source>
        <translation>Part des tons jaunes dans la valeur de gris</translation>
    </message>
    <message>
        <source>tooltip Geometrie</source>
        <translation>Limite l&apos;effet à une zone de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Glättung</source>
        <translation>Lissage de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip Gradationskurve</source>
        <translation>Courbe tonale : déplacez les points pour modifier les valeurs tonales</translation>
    </message>
    <message>
        <source>tooltip Grün</source>
        <translation>Ajuste les tons verts</translation>
    </message>
    <message>
        <source>tooltip Grünanteil</source>
        <translation>Part des tons verts dans la valeur de gris</translation>
    </message>
    <message>
        <source>tooltip Hellblau</source>
        <translation>Valeur du bleu dans les tons les plus clairs</translation>
    </message>
    <message>
        <source>tooltip Hellgrün</source>
        <translation>Valeur du vert dans les tons les plus clairs</translation>
    </message>
    <message>
        <source>tooltip Helligkeit</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>tooltip Hellrot</source>
        <translation>Valeur du rouge dans les tons les plus clairs</translation>
    </message>
    <message>
        <source>tooltip Intensität</source>
        <translation>Intensité de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip Korrektur</source>
        <translation>Intensité de la correction des yeux rouges</translation>
    </message>
    <message>
        <source>tooltip LayerEffekt Combo</source>
        <translation>Mode de fusion de l&apos;effet avec l&apos;image en dessous</translation>
    </message>
    <message>
        <source>tooltip Leuchten</source>
        <translation>Intensité de la lueur</translation>
    </message>
    <message>
        <source>tooltip Lichter</source>
        <translation>Éclaircit ou assombrit les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Lichter begrenzen</source>
        <translation>Retient les zones claires pour qu&apos;elles ne soient pas brûlées</translation>
    </message>
    <message>
        <source>tooltip Lichter färben</source>
        <translation>Teinte les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Lichtquelle</source>
        <translation>Position de la source de lumière qui éclaire le relief</translation>
    </message>
    <message>
        <source>tooltip Lichtschärfe</source>
        <translation>Netteté de la lumière</translation>
    </message>
    <message>
        <source>tooltip Länge</source>
        <translation>Longueur du flou</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddReflector</source>
        <translation>Éclaire l&apos;image depuis un point comme un réflecteur photo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustHSL</source>
        <translation>Modifie la teinte, la saturation et l&apos;exposition d&apos;une couleur choisie</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceRGBShadowLight</source>
        <translation>Équilibre les ombres et les hautes lumières de chaque canal de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceShadowLight</source>
        <translation>Équilibre les ombres et les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehBlur</source>
        <translation>Floute l&apos;image comme un objectif hors mise au point, avec la forme du diaphragme</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBokehLight</source>
        <translation>Transforme les points lumineux en disques de lumière flous</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCenterLight</source>
        <translation>Éclaircit ou assombrit le centre et les bords de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticZoom</source>
        <translation>Corrige les franges colorées dues à l&apos;aberration chromatique de l&apos;objectif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorFilter</source>
        <translation>Agit comme un filtre coloré devant l&apos;objectif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorIntensity</source>
        <translation>Renforce l&apos;éclat des couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorLightShadow</source>
        <translation>Teinte les hautes lumières et les ombres</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorMix</source>
        <translation>Mélange une couleur choisie à l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTemperature</source>
        <translation>Réchauffe ou refroidit l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorTint</source>
        <translation>Blanchit les couleurs vers une teinte grise</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorVibrance</source>
        <translation>Augmente la saturation des couleurs ternes en épargnant les couleurs saturées et les tons chair</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirBlur</source>
        <translation>Floute l&apos;image selon une direction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDirSharpen</source>
        <translation>Réduit le flou de bougé selon une direction</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelExposureValue</source>
        <translation>Corrige l&apos;exposition en indices de lumination (IL)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFocus</source>
        <translation>Garde une zone nette et floute le reste de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussAura</source>
        <translation>Entoure les zones claires d&apos;une lueur douce</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGaussSmooth</source>
        <translation>Adoucit l&apos;image avec un flou gaussien</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradationLagrange</source>
        <translation>Modifie les valeurs tonales avec une courbe tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGreyscale</source>
        <translation>Convertit l&apos;image en niveaux de gris avec des parts de couleur réglables</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHSL</source>
        <translation>Modifie la teinte, la saturation et l&apos;exposition de toute l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorBlur</source>
        <translation>Floute l&apos;image horizontalement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueExpose</source>
        <translation>Éclaircit ou assombrit certaines plages de couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHueShift</source>
        <translation>Décale certaines plages de couleurs vers les teintes voisines</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightShadow</source>
        <translation>Récupère les hautes lumières et les ombres et les éclaircit ou les assombrit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightTuner</source>
        <translation>Éclaircit l&apos;image autour d&apos;un point</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContrast</source>
        <translation>Renforce le contraste entre tons voisins</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogGradationLagrange</source>
        <translation>Modifie les valeurs tonales avec une courbe tonale logarithmique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLuminanceContrast</source>
        <translation>Renforce le contraste de la luminosité seule, sans toucher aux couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelManualRGBpoint</source>
        <translation>Règle les points sombres et clairs de chaque canal de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskRemove</source>
        <translation>Supprime le masque du calque</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOriginalBlend</source>
        <translation>Réintègre l&apos;image d&apos;origine par fondu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRGBTransform</source>
        <translation>Règle le point noir, le gamma et le point blanc de chaque canal de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRadialBlur</source>
        <translation>Floute l&apos;image en cercles autour de son centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRedEyes</source>
        <translation>Supprime les yeux rouges dus au flash</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmartColorVibrance</source>
        <translation>Vibrance pondérée en plus par la saturation de chaque pixel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContrast</source>
        <translation>Renforce le contraste en douceur, sans contours durs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftDetail</source>
        <translation>Fait ressortir les détails fins en douceur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRelief</source>
        <translation>Donne à l&apos;image un relief doux éclairé d&apos;un côté</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltColor</source>
        <translation>Ajoute un filtre dégradé coloré</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltGamma</source>
        <translation>Éclaircit ou assombrit l&apos;image selon un dégradé</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltShift</source>
        <translation>Imite un objectif à décentrement : une bande nette, floue au-dessus et en dessous</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerBlur</source>
        <translation>Floute l&apos;image verticalement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVignette</source>
        <translation>Assombrit ou éclaircit les coins de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedRGB</source>
        <translation>Pondère les trois canaux de couleur entre eux</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelautomaticbwpoint</source>
        <translation>Règle automatiquement le point noir et le point blanc</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelmanualbwpoint</source>
        <translation>Règle manuellement le point noir et le point blanc</translation>
    </message>
    <message>
        <source>tooltip Maskierung</source>
        <translation>Courbe de masquage : là où l&apos;effet agit dans la gamme des tons</translation>
    </message>
    <message>
        <source>tooltip Maskierungskurve</source>
        <translation>Courbe de masquage : là où l&apos;effet agit dans la gamme des tons</translation>
    </message>
    <message>
        <source>tooltip Mitte</source>
        <translation>Luminosité du centre</translation>
    </message>
    <message>
        <source>tooltip Position</source>
        <translation>Position dans l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Präzision</source>
        <translation>Précision du calcul : plus élevée, plus fine mais plus lente</translation>
    </message>
    <message>
        <source>tooltip Radius</source>
        <translation>Rayon de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip Richtung</source>
        <translation>Direction de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip Rot</source>
        <translation>Ajuste les tons rouges</translation>
    </message>
    <message>
        <source>tooltip Rotanteil</source>
        <translation>Part des tons rouges dans la valeur de gris</translation>
    </message>
    <message>
        <source>tooltip Ränder</source>
        <translation>Luminosité des bords</translation>
    </message>
    <message>
        <source>tooltip Schatten</source>
        <translation>Éclaircit ou assombrit les ombres</translation>
    </message>
    <message>
        <source>tooltip Schatten begrenzen</source>
        <translation>Retient les zones sombres pour qu&apos;elles ne soient pas bouchées</translation>
    </message>
    <message>
        <source>tooltip Schatten färben</source>
        <translation>Teinte les ombres</translation>
    </message>
    <message>
        <source>tooltip Schwarzpunkt</source>
        <translation>Valeur tonale qui devient noire</translation>
    </message>
    <message>
        <source>tooltip Schärfe</source>
        <translation>Netteté de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip Schärfegrenze</source>
        <translation>Ligne de netteté maximale</translation>
    </message>
    <message>
        <source>tooltip Seitenverhältnis</source>
        <translation>Forme du vignettage : un cercle ou les proportions de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Spreizung</source>
        <translation>Étalement du canal</translation>
    </message>
    <message>
        <source>tooltip Stärke</source>
        <translation>Intensité de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip Sättigung</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>tooltip Temperatur</source>
        <translation>Température de couleur : les valeurs basses refroidissent l&apos;image, les valeurs élevées la réchauffent</translation>
    </message>
    <message>
        <source>tooltip Toleranz</source>
        <translation>Écart toléré entre une couleur et la teinte choisie pour qu&apos;elle soit modifiée</translation>
    </message>
    <message>
        <source>tooltip Tonwert Lichter</source>
        <translation>Équilibre les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Tonwert Lichter Blau</source>
        <translation>Équilibre les hautes lumières du canal bleu</translation>
    </message>
    <message>
        <source>tooltip Tonwert Lichter Grün</source>
        <translation>Équilibre les hautes lumières du canal vert</translation>
    </message>
    <message>
        <source>tooltip Tonwert Lichter Rot</source>
        <translation>Équilibre les hautes lumières du canal rouge</translation>
    </message>
    <message>
        <source>tooltip Tonwert Schatten</source>
        <translation>Équilibre les ombres</translation>
    </message>
    <message>
        <source>tooltip Tonwert Schatten Blau</source>
        <translation>Équilibre les ombres du canal bleu</translation>
    </message>
    <message>
        <source>tooltip Tonwert Schatten Grün</source>
        <translation>Équilibre les ombres du canal vert</translation>
    </message>
    <message>
        <source>tooltip Tonwert Schatten Rot</source>
        <translation>Équilibre les ombres du canal rouge</translation>
    </message>
    <message>
        <source>tooltip Typ</source>
        <translation>Forme du diaphragme</translation>
    </message>
    <message>
        <source>tooltip Unschärfe</source>
        <translation>Intensité du flou</translation>
    </message>
    <message>
        <source>tooltip Violett</source>
        <translation>Ajuste les tons violets</translation>
    </message>
    <message>
        <source>tooltip Violettanteil</source>
        <translation>Part des tons violets dans la valeur de gris</translation>
    </message>
    <message>
        <source>tooltip Weichheit</source>
        <translation>Douceur de la transition</translation>
    </message>
    <message>
        <source>tooltip Weichzeichnung</source>
        <translation>Intensité du flou hors de la zone nette</translation>
    </message>
    <message>
        <source>tooltip Weißpunkt</source>
        <translation>Valeur tonale qui devient blanche</translation>
    </message>
    <message>
        <source>tooltip Winkel</source>
        <translation>Angle de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip Zentrum</source>
        <translation>Centre de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip Zoom</source>
        <translation>Agrandit l&apos;image pour masquer les bords laissés par la correction</translation>
    </message>
    <message>
        <source>vertikale Weichzeichnung</source>
        <translation>Flou vertical</translation>
    </message>
    <message>
        <source>weich</source>
        <translation>doux</translation>
    </message>
    <message>
        <source>weniger</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>Analoges_Korn</source>
        <translation>Grain argentique</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSL)</source>
        <translation>Grain argentique (TSL)</translation>
    </message>
    <message>
        <source>Analoges_Korn (HSV)</source>
        <translation>Grain argentique (TSV)</translation>
    </message>
    <message>
        <source>Artefakte reduzieren</source>
        <translation>Réduire les artefacts</translation>
    </message>
    <message>
        <source>Dilatation</source>
        <translation>Dilatation</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Tramage</translation>
    </message>
    <message>
        <source>Dither (Floyd Steinberg)</source>
        <translation>Tramage (Floyd-Steinberg)</translation>
    </message>
    <message>
        <source>Doppler</source>
        <translation>Doppler</translation>
    </message>
    <message>
        <source>Erosion</source>
        <translation>Érosion</translation>
    </message>
    <message>
        <source>Farbschema</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>Fraktales_Korn</source>
        <translation>Grain fractal</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSL)</source>
        <translation>Grain fractal (TSL)</translation>
    </message>
    <message>
        <source>Fraktales_Korn (HSV)</source>
        <translation>Grain fractal (TSV)</translation>
    </message>
    <message>
        <source>Größe</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Hauttöne</source>
        <translation>Tons chair</translation>
    </message>
    <message>
        <source>Himmelblau</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Intensives Leuchten</source>
        <translation>Lueur intense</translation>
    </message>
    <message>
        <source>Iterationen</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>Kontrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Körnung</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>Körnung hinzufügen</source>
        <translation>Ajouter du grain</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Qualität</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Randlicht-Verteilung</source>
        <translation>Répartition de la lumière de bord</translation>
    </message>
    <message>
        <source>Rechts</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Streuung</source>
        <translation>Dispersion</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Weiche Kontur</source>
        <translation>Contour doux</translation>
    </message>
    <message>
        <source>Zufall</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>automatischer lokaler Weißabgleich</source>
        <translation>balance des blancs locale automatique</translation>
    </message>
    <message>
        <source>frei</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>geschützt</source>
        <translation>protégé</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Farbe</source>
        <translation>Couleur de la palette</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Hauttöne</source>
        <translation>Protection des tons chair contre la palette</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Helligkeit</source>
        <translation>Luminosité du résultat</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Himmelblau</source>
        <translation>Protection des bleus du ciel contre la palette</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Intensität</source>
        <translation>Intensité de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Kontrast</source>
        <translation>Contraste du résultat</translation>
    </message>
    <message>
        <source>tooltip CO ColorHarmonic Typ</source>
        <translation>Type de motif</translation>
    </message>
    <message>
        <source>tooltip CO LocalWhitebalance Radius</source>
        <translation>Rayon du voisinage pris en compte</translation>
    </message>
    <message>
        <source>tooltip CO LocalWhitebalance Stärke</source>
        <translation>Intensité de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Maskierung</source>
        <translation>Courbe qui limite l&apos;effet selon la luminosité</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Radius</source>
        <translation>Rayon du voisinage pris en compte</translation>
    </message>
    <message>
        <source>tooltip EH Dilate Schärfe</source>
        <translation>Netteté de la transition</translation>
    </message>
    <message>
        <source>tooltip EH DitherFS Intensität</source>
        <translation>Intensité de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Maskierung</source>
        <translation>Courbe qui limite l&apos;effet selon la luminosité</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Qualität</source>
        <translation>Qualité du calcul : plus élevée, plus lente</translation>
    </message>
    <message>
        <source>tooltip EH Doppler Schärfe</source>
        <translation>Netteté de la transition</translation>
    </message>
    <message>
        <source>tooltip EH Erode Maskierung</source>
        <translation>Courbe qui limite l&apos;effet selon la luminosité</translation>
    </message>
    <message>
        <source>tooltip EH Erode Schärfe</source>
        <translation>Netteté de la transition</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Dither</source>
        <translation>Quantité de bruit de tramage contre les bandes</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Korrektur</source>
        <translation>Intensité de la correction</translation>
    </message>
    <message>
        <source>tooltip EH RemoveArtifacts Streuung</source>
        <translation>Dispersion de la correction</translation>
    </message>
    <message>
        <source>tooltip EX AddGrain Glättung</source>
        <translation>Lissage de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip EX AddGrain Körnung</source>
        <translation>Taille du grain</translation>
    </message>
    <message>
        <source>tooltip EX AddGrain Maskierung</source>
        <translation>Courbe qui limite l&apos;effet selon la luminosité</translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain Farbton</source>
        <translation>Teinte du grain</translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain Größe</source>
        <translation>Taille du grain</translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain ISO</source>
        <translation>Sensibilité du film : plus d&apos;ISO donne plus de grain</translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain Maskierung</source>
        <translation>Courbe qui limite l&apos;effet selon la luminosité</translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain Typ</source>
        <translation>Type de motif</translation>
    </message>
    <message>
        <source>tooltip EX AnalogGrain Zufall</source>
        <translation>Germe aléatoire du motif de grain</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain Farbton</source>
        <translation>Teinte du grain</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain Größe</source>
        <translation>Taille du grain</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain ISO</source>
        <translation>Sensibilité du film : plus d&apos;ISO donne plus de grain</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain Maskierung</source>
        <translation>Courbe qui limite l&apos;effet selon la luminosité</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain Typ</source>
        <translation>Type de motif</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSLGrain Zufall</source>
        <translation>Germe aléatoire du motif de grain</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain Farbton</source>
        <translation>Teinte du grain</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain Größe</source>
        <translation>Taille du grain</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain ISO</source>
        <translation>Sensibilité du film : plus d&apos;ISO donne plus de grain</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain Maskierung</source>
        <translation>Courbe qui limite l&apos;effet selon la luminosité</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain Typ</source>
        <translation>Type de motif</translation>
    </message>
    <message>
        <source>tooltip EX AnalogHSVGrain Zufall</source>
        <translation>Germe aléatoire du motif de grain</translation>
    </message>
    <message>
        <source>tooltip EX FractalGrain ISO</source>
        <translation>Sensibilité du film : plus d&apos;ISO donne plus de grain</translation>
    </message>
    <message>
        <source>tooltip EX FractalGrain Iterationen</source>
        <translation>Nombre de niveaux fractals du grain</translation>
    </message>
    <message>
        <source>tooltip EX FractalGrain Maskierung</source>
        <translation>Courbe qui limite l&apos;effet selon la luminosité</translation>
    </message>
    <message>
        <source>tooltip EX FractalGrain Zufall</source>
        <translation>Germe aléatoire du motif de grain</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSLGrain ISO</source>
        <translation>Sensibilité du film : plus d&apos;ISO donne plus de grain</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSLGrain Iterationen</source>
        <translation>Nombre de niveaux fractals du grain</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSLGrain Maskierung</source>
        <translation>Courbe qui limite l&apos;effet selon la luminosité</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSLGrain Zufall</source>
        <translation>Germe aléatoire du motif de grain</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSVGrain ISO</source>
        <translation>Sensibilité du film : plus d&apos;ISO donne plus de grain</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSVGrain Iterationen</source>
        <translation>Nombre de niveaux fractals du grain</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSVGrain Maskierung</source>
        <translation>Courbe qui limite l&apos;effet selon la luminosité</translation>
    </message>
    <message>
        <source>tooltip EX FractalHSVGrain Zufall</source>
        <translation>Germe aléatoire du motif de grain</translation>
    </message>
    <message>
        <source>tooltip Geometry</source>
        <translation>Masque géométrique : limite l&apos;effet aux formes dessinées</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Glättung</source>
        <translation>Lissage de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Links</source>
        <translation>Lumière du bord gauche</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Maskierung</source>
        <translation>Courbe qui limite l&apos;effet selon la luminosité</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Oben</source>
        <translation>Lumière du bord supérieur</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Rechts</source>
        <translation>Lumière du bord droit</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Stärke</source>
        <translation>Intensité de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip LI Borderlight Unten</source>
        <translation>Lumière du bord inférieur</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Glättung</source>
        <translation>Lissage de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Maskierung</source>
        <translation>Courbe qui limite l&apos;effet selon la luminosité</translation>
    </message>
    <message>
        <source>tooltip LI SoftContour Stärke</source>
        <translation>Intensité de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddGrain</source>
        <translation>Ajoute du grain de film à l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogGrain</source>
        <translation>Ajoute le grain d&apos;un film argentique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSLGrain</source>
        <translation>Ajoute un grain argentique dans le modèle TSL</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAnalogHSVGrain</source>
        <translation>Ajoute un grain argentique dans le modèle TSV</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorHarmonic</source>
        <translation>Donne à l&apos;image la palette de couleurs d&apos;une image de référence</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDilate</source>
        <translation>Élargit les structures claires (dilatation)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDitherFS</source>
        <translation>Réduit les niveaux de couleur par tramage Floyd-Steinberg</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDoppler</source>
        <translation>Décale les couleurs selon la luminosité locale, comme un effet Doppler</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelErode</source>
        <translation>Élargit les structures sombres (érosion)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalGrain</source>
        <translation>Ajoute un grain de film fractal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSLGrain</source>
        <translation>Ajoute un grain fractal dans le modèle TSL</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFractalHSVGrain</source>
        <translation>Ajoute un grain fractal dans le modèle TSV</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalWhitebalance</source>
        <translation>Équilibre les dominantes de couleur zone par zone</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRemoveArtifacts</source>
        <translation>Réduit les artefacts de compression et les bandes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftBorderlight</source>
        <translation>Lumière douce venant des bords de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftContour</source>
        <translation>Renforcement doux des contours</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftRGBContrast</source>
        <translation>Contraste doux par canal de couleur</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Glättung</source>
        <translation>Lissage de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Leuchten</source>
        <translation>Lueur du contraste</translation>
    </message>
    <message>
        <source>tooltip SM SoftRGBContrast Maskierung</source>
        <translation>Courbe qui limite l&apos;effet selon la luminosité</translation>
    </message>
    <message>
        <source>viele</source>
        <translation>beaucoup</translation>
    </message>
    <message>
        <source>wenige</source>
        <translation>peu</translation>
    </message>
    <message>
        <source>Blauwert</source>
        <translation>Valeur du bleu</translation>
    </message>
    <message>
        <source>Cyan-Rot</source>
        <translation>Cyan-rouge</translation>
    </message>
    <message>
        <source>Farbbalance</source>
        <translation>Balance des couleurs</translation>
    </message>
    <message>
        <source>Farbkanal Gamma</source>
        <translation>Gamma des canaux de couleur</translation>
    </message>
    <message>
        <source>Farbkanal Sigmoid</source>
        <translation>Sigmoïde des canaux de couleur</translation>
    </message>
    <message>
        <source>Farbkanäle mischen</source>
        <translation>Mélanger les canaux de couleur</translation>
    </message>
    <message>
        <source>Farbpalette</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>Gamma Blauanteil</source>
        <translation>Gamma du bleu</translation>
    </message>
    <message>
        <source>Gamma Grünanteil</source>
        <translation>Gamma du vert</translation>
    </message>
    <message>
        <source>Gamma Rotanteil</source>
        <translation>Gamma du rouge</translation>
    </message>
    <message>
        <source>Gelb-Blau</source>
        <translation>Jaune-bleu</translation>
    </message>
    <message>
        <source>Grün-Blau</source>
        <translation>Vert-bleu</translation>
    </message>
    <message>
        <source>Grünwert</source>
        <translation>Valeur du vert</translation>
    </message>
    <message>
        <source>Königsblau</source>
        <translation>Bleu roi</translation>
    </message>
    <message>
        <source>Lila</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Magenta-Grün</source>
        <translation>Magenta-vert</translation>
    </message>
    <message>
        <source>Negativ</source>
        <translation>Négatif</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Rot-Blau</source>
        <translation>Rouge-bleu</translation>
    </message>
    <message>
        <source>Rot-Grün</source>
        <translation>Rouge-vert</translation>
    </message>
    <message>
        <source>Rotwert</source>
        <translation>Valeur du rouge</translation>
    </message>
    <message>
        <source>Sepia Tönung</source>
        <translation>Virage sépia</translation>
    </message>
    <message>
        <source>geringer</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>manueller Weißabgleich</source>
        <translation>Balance des blancs manuelle</translation>
    </message>
    <message>
        <source>stärker</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Blaustärke</source>
        <translation>Intensité de l&apos;étalement du canal bleu par la courbe en S</translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Blauwert</source>
        <translation>Assombrit ou éclaircit le canal bleu</translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Grünstärke</source>
        <translation>Intensité de l&apos;étalement du canal vert par la courbe en S</translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Grünwert</source>
        <translation>Assombrit ou éclaircit le canal vert</translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Rotstärke</source>
        <translation>Intensité de l&apos;étalement du canal rouge par la courbe en S</translation>
    </message>
    <message>
        <source>tooltip CO KanalSigmoid Rotwert</source>
        <translation>Assombrit ou éclaircit le canal rouge</translation>
    </message>
    <message>
        <source>tooltip Farbbalance Cyan-Rot</source>
        <translation>Déplace l&apos;équilibre entre cyan et rouge</translation>
    </message>
    <message>
        <source>tooltip Farbbalance Gelb-Blau</source>
        <translation>Déplace l&apos;équilibre entre jaune et bleu</translation>
    </message>
    <message>
        <source>tooltip Farbbalance Magenta-Grün</source>
        <translation>Déplace l&apos;équilibre entre magenta et vert</translation>
    </message>
    <message>
        <source>tooltip Farbkanäle Grün-Blau</source>
        <translation>Mélange les canaux vert et bleu ; à 100 % ils sont échangés</translation>
    </message>
    <message>
        <source>tooltip Farbkanäle Rot-Blau</source>
        <translation>Mélange les canaux rouge et bleu ; à 100 % ils sont échangés</translation>
    </message>
    <message>
        <source>tooltip Farbkanäle Rot-Grün</source>
        <translation>Mélange les canaux rouge et vert ; à 100 % ils sont échangés</translation>
    </message>
    <message>
        <source>tooltip Farbpalette Gelb</source>
        <translation>Saturation des tons jaunes</translation>
    </message>
    <message>
        <source>tooltip Farbpalette Grün</source>
        <translation>Saturation des tons verts</translation>
    </message>
    <message>
        <source>tooltip Farbpalette Himmelblau</source>
        <translation>Saturation des tons bleu ciel</translation>
    </message>
    <message>
        <source>tooltip Farbpalette Königsblau</source>
        <translation>Saturation des tons bleu roi</translation>
    </message>
    <message>
        <source>tooltip Farbpalette Lila</source>
        <translation>Saturation des tons violets</translation>
    </message>
    <message>
        <source>tooltip Farbpalette Magenta</source>
        <translation>Saturation des tons magenta</translation>
    </message>
    <message>
        <source>tooltip Farbpalette Orange</source>
        <translation>Saturation des tons orange</translation>
    </message>
    <message>
        <source>tooltip Farbpalette Rot</source>
        <translation>Saturation des tons rouges</translation>
    </message>
    <message>
        <source>tooltip Gamma Blauanteil</source>
        <translation>Gamma du canal bleu</translation>
    </message>
    <message>
        <source>tooltip Gamma Grünanteil</source>
        <translation>Gamma du canal vert</translation>
    </message>
    <message>
        <source>tooltip Gamma Rotanteil</source>
        <translation>Gamma du canal rouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorBalance</source>
        <translation>Déplace la balance des couleurs sur les axes cyan-rouge, magenta-vert et jaune-bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorExchange</source>
        <translation>Mélange ou échange des paires de canaux de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPalette</source>
        <translation>Augmente ou réduit la saturation de huit familles de couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGammaColor</source>
        <translation>Une courbe gamma propre à chaque canal de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNegative</source>
        <translation>Inverse chaque canal de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSepia</source>
        <translation>Teinte l&apos;image vers une couleur choisie selon sa luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSigmoidColor</source>
        <translation>Une courbe en S propre à chaque canal de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWhitebalance</source>
        <translation>Supprime une dominante : la couleur choisie devient neutre</translation>
    </message>
    <message>
        <source>tooltip Weißabgleich Farbe</source>
        <translation>La couleur qui doit devenir un gris neutre, par exemple un gris prélevé</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Sans blanchiment</translation>
    </message>
    <message>
        <source>Farbkanal Gradation</source>
        <translation>Courbes des canaux de couleur</translation>
    </message>
    <message>
        <source>Farbkanal Gradation (logarithm.)</source>
        <translation>Courbes des canaux de couleur (logarithm.)</translation>
    </message>
    <message>
        <source>Gradationskurve</source>
        <translation>Courbe de gradation</translation>
    </message>
    <message>
        <source>Mitteltöne</source>
        <translation>Tons moyens</translation>
    </message>
    <message>
        <source>Percentile justieren</source>
        <translation>Ajuster les percentiles</translation>
    </message>
    <message>
        <source>Sin City</source>
        <translation>Sin City</translation>
    </message>
    <message>
        <source>Sin City Invers</source>
        <translation>Sin City inversé</translation>
    </message>
    <message>
        <source>Tonwerte justieren</source>
        <translation>Ajuster les valeurs tonales</translation>
    </message>
    <message>
        <source>dunkle Lichter</source>
        <translation>lumières sombres</translation>
    </message>
    <message>
        <source>dunkle Mitteltöne</source>
        <translation>mi-tons sombres</translation>
    </message>
    <message>
        <source>helle Lichter</source>
        <translation>lumières claires</translation>
    </message>
    <message>
        <source>helle Mitteltöne</source>
        <translation>tons moyens clairs</translation>
    </message>
    <message>
        <source>helle Schatten</source>
        <translation>ombres claires</translation>
    </message>
    <message>
        <source>tiefe Schatten</source>
        <translation>ombres profondes</translation>
    </message>
    <message>
        <source>tooltip Bleach Bypass Entfärbung</source>
        <translation>Dans quelle mesure l&apos;effet retire la couleur</translation>
    </message>
    <message>
        <source>tooltip Bleach Bypass Stärke</source>
        <translation>Contraste de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip Farbkanal Gradation Blau</source>
        <translation>Courbe du canal bleu selon la luminance</translation>
    </message>
    <message>
        <source>tooltip Farbkanal Gradation Grün</source>
        <translation>Courbe du canal vert selon la luminance</translation>
    </message>
    <message>
        <source>tooltip Farbkanal Gradation Rot</source>
        <translation>Courbe du canal rouge selon la luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAdjustLuminance</source>
        <translation>Courbe tonale avec un curseur pour chacune de huit zones tonales</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBleachBypass</source>
        <translation>Aspect film avec contraste accru et couleurs réduites</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorGradation</source>
        <translation>Une courbe tonale pour chaque canal de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelInvSinCity</source>
        <translation>Rend grise la teinte choisie et garde toutes les autres couleurs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLogColorGradation</source>
        <translation>Une courbe tonale pour chaque canal de couleur, sur une échelle logarithmique</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSinCity</source>
        <translation>Garde la teinte choisie en couleur et rend tout le reste gris</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelpercentbwpoint</source>
        <translation>Fixe les points noir, gris moyen et blanc d&apos;après des percentiles de la luminance</translation>
    </message>
    <message>
        <source>tooltip Percentile Lichter</source>
        <translation>Part des pixels plus sombres que le nouveau point blanc</translation>
    </message>
    <message>
        <source>tooltip Percentile Mitteltöne</source>
        <translation>Part des pixels plus sombres que le nouveau gris moyen</translation>
    </message>
    <message>
        <source>tooltip Percentile Schatten</source>
        <translation>Part des pixels qui deviennent noirs</translation>
    </message>
    <message>
        <source>tooltip Sin City Farbton</source>
        <translation>La teinte qui garde (ou perd) sa couleur</translation>
    </message>
    <message>
        <source>tooltip Tonwerte Lichter</source>
        <translation>Luminosité des hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Tonwerte Schatten</source>
        <translation>Luminosité des ombres</translation>
    </message>
    <message>
        <source>tooltip Tonwerte dunkle Lichter</source>
        <translation>Luminosité des hautes lumières sombres</translation>
    </message>
    <message>
        <source>tooltip Tonwerte dunkle Mitteltöne</source>
        <translation>Luminosité des tons moyens sombres</translation>
    </message>
    <message>
        <source>tooltip Tonwerte helle Lichter</source>
        <translation>Luminosité des hautes lumières claires</translation>
    </message>
    <message>
        <source>tooltip Tonwerte helle Mitteltöne</source>
        <translation>Luminosité des tons moyens clairs</translation>
    </message>
    <message>
        <source>tooltip Tonwerte helle Schatten</source>
        <translation>Luminosité des ombres claires</translation>
    </message>
    <message>
        <source>tooltip Tonwerte tiefe Schatten</source>
        <translation>Luminosité des ombres profondes</translation>
    </message>
    <message>
        <source>Dynamische Helligkeit</source>
        <translation>Luminosité dynamique</translation>
    </message>
    <message>
        <source>Histogramm Abgleich</source>
        <translation>Égalisation d&apos;histogramme</translation>
    </message>
    <message>
        <source>Kompression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>gewogener Schwarz/Weißpunkt</source>
        <translation>Point noir/blanc pondéré</translation>
    </message>
    <message>
        <source>tooltip Dynamische Helligkeit Intensität</source>
        <translation>Éclaircit ou assombrit les tons moyens ; les points noir et blanc suivent</translation>
    </message>
    <message>
        <source>tooltip Histogramm Abgleich Stärke</source>
        <translation>Dans quelle mesure la courbe suit la répartition des luminosités de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Kompression</source>
        <translation>Comprime la plage tonale vers les tons moyens</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDynamicLuminance</source>
        <translation>Éclaircit ou assombrit les tons moyens et étire le résultat sur toute la plage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHistogramEqualize</source>
        <translation>Courbe tonale qui égalise la répartition des luminosités de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWeighedBW</source>
        <translation>Points noir et blanc d&apos;après l&apos;histogramme de toutes les valeurs des canaux</translation>
    </message>
    <message>
        <source>Bildleuchten</source>
        <translation>Éclat de l&apos;image</translation>
    </message>
    <message>
        <source>Chrominanz ausgleichen</source>
        <translation>Équilibrer la chrominance</translation>
    </message>
    <message>
        <source>Color Contrast</source>
        <translation>Contraste des couleurs</translation>
    </message>
    <message>
        <source>Farbkanal Weichzeichnung</source>
        <translation>Lissage par canal de couleur</translation>
    </message>
    <message>
        <source>Farbton Weichzeichnung</source>
        <translation>Lissage par teinte</translation>
    </message>
    <message>
        <source>Gamma Korrektur</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>Helligkeit Kontrast Gamma</source>
        <translation>Luminosité, contraste, gamma</translation>
    </message>
    <message>
        <source>Himmel entrauschen</source>
        <translation>Débruitage du ciel</translation>
    </message>
    <message>
        <source>Himmelfarbe</source>
        <translation>Couleur du ciel</translation>
    </message>
    <message>
        <source>Local Contour</source>
        <translation>Contour local</translation>
    </message>
    <message>
        <source>Local Contrast (Mask)</source>
        <translation>Contraste local (masque)</translation>
    </message>
    <message>
        <source>Luminanz addieren</source>
        <translation>Ajouter la luminance</translation>
    </message>
    <message>
        <source>Maske anzeigen</source>
        <translation>Afficher le masque</translation>
    </message>
    <message>
        <source>Maske glätten</source>
        <translation>Lisser le masque</translation>
    </message>
    <message>
        <source>Maske invertieren</source>
        <translation>Inverser le masque</translation>
    </message>
    <message>
        <source>Neon Leuchten</source>
        <translation>Lueur néon</translation>
    </message>
    <message>
        <source>Veiling Glare</source>
        <translation>Voile lumineux</translation>
    </message>
    <message>
        <source>kalt</source>
        <translation>froid</translation>
    </message>
    <message>
        <source>kantenerhaltende Weichzeichnung</source>
        <translation>Lissage préservant les contours</translation>
    </message>
    <message>
        <source>tooltip Gamma Korrektur</source>
        <translation>Gamma des tons : à gauche des tons moyens plus sombres, à droite plus clairs</translation>
    </message>
    <message>
        <source>tooltip Himmelfarbe</source>
        <translation>Couleur du ciel dont les zones sont débruitées</translation>
    </message>
    <message>
        <source>tooltip Iterationen</source>
        <translation>Nombre d&apos;étapes d&apos;équilibrage</translation>
    </message>
    <message>
        <source>tooltip Kontrast</source>
        <translation>Contraste autour du gris moyen</translation>
    </message>
    <message>
        <source>tooltip Luminanz addieren</source>
        <translation>Ajoute au masque de détails les zones claires (à droite) ou sombres (à gauche)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBalanceChroma</source>
        <translation>Atténue les couleurs fortes vers le gris en conservant la luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBasicTools</source>
        <translation>Luminosité, contraste et gamma en une étape, pondérés par la courbe de masquage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChannelSmooth</source>
        <translation>Lissage préservant les contours, avec une intensité propre à chaque canal de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorContrast</source>
        <translation>Augmente le contraste local par canal de couleur et renforce les différences de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSmooth</source>
        <translation>Lisse les zones proches de la teinte choisie et laisse les autres nettes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageBloom</source>
        <translation>Lueur douce issue des parties claires de l&apos;image, teintée par une température de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelImageSmooth</source>
        <translation>Lisse l&apos;image en conservant ses contours</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLocalContour</source>
        <translation>Éclaircit ou assombrit les contours et les structures fines</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLocalContrast</source>
        <translation>Contraste local avec un masque de détails réglable et visible</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelNeonLight</source>
        <translation>Lueur colorée autour des parties de l&apos;image proches de la couleur choisie</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSkySmooth</source>
        <translation>Supprime le bruit des zones proches de la couleur du ciel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVeilingGlare</source>
        <translation>Compense l&apos;aspect voilé de la lumière parasite en rétablissant le contraste local par canal</translation>
    </message>
    <message>
        <source>tooltip Maske anzeigen</source>
        <translation>Affiche le masque de détails sur le résultat</translation>
    </message>
    <message>
        <source>tooltip Maske glätten</source>
        <translation>Rayon de lissage du masque de détails</translation>
    </message>
    <message>
        <source>tooltip Maske invertieren</source>
        <translation>Inverse le masque de détails (à partir de 0,6)</translation>
    </message>
    <message>
        <source>warm</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>Details restaurieren</source>
        <translation>Restaurer les détails</translation>
    </message>
    <message>
        <source>Entrauschen (Banding)</source>
        <translation>Débruitage (bandes)</translation>
    </message>
    <message>
        <source>Entrauschen (Farbe)</source>
        <translation>Débruitage (couleur)</translation>
    </message>
    <message>
        <source>Entrauschen (Flächen glätten)</source>
        <translation>Débruitage (lisser les aplats)</translation>
    </message>
    <message>
        <source>Entrauschen (soften)</source>
        <translation>Débruitage (adoucir)</translation>
    </message>
    <message>
        <source>Entrauschen Farbwolken</source>
        <translation>Débruitage des nuages de couleur</translation>
    </message>
    <message>
        <source>Iteration</source>
        <translation>Itérations</translation>
    </message>
    <message>
        <source>Konturen</source>
        <translation>Contours</translation>
    </message>
    <message>
        <source>Schärfen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Schärfen HD Gradient</source>
        <translation>Netteté HD par gradient</translation>
    </message>
    <message>
        <source>Spitzlichter wiederherstellen</source>
        <translation>Récupérer les hautes lumières</translation>
    </message>
    <message>
        <source>_Highlight Recover</source>
        <translation>Protéger les hautes lumières</translation>
    </message>
    <message>
        <source>chromatische Aberrationen korrigieren</source>
        <translation>Corriger l&apos;aberration chromatique</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>tooltip Iteration</source>
        <translation>Nombre de passes de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip Konturen</source>
        <translation>Nombre de contours comptés comme bords</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticAberration</source>
        <translation>Supprime les franges colorées le long des bords</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorClouds</source>
        <translation>Supprime le bruit de couleur en taches</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseBanding</source>
        <translation>Lisse les bandes dans les aplats</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseColor</source>
        <translation>Supprime le bruit de couleur et garde les détails de luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseFlatten</source>
        <translation>Égalise le bruit de luminance dans les zones lisses</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseRecover</source>
        <translation>Rétablit les détails lissés par les étapes précédentes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientHDSharpen</source>
        <translation>Accentue la netteté le long des contours</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSoften</source>
        <translation>Adoucit les aplats et garde les contours</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightProtect</source>
        <translation>Atténue les zones claires et garde leur teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHighlightRecover</source>
        <translation>Compresse les hautes lumières et rétablit leur teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSharpen</source>
        <translation>Accentue les détails fins sans changer les couleurs</translation>
    </message>
    <message>
        <source>tooltip Qualität</source>
        <translation>Qualité du calcul</translation>
    </message>
    <message>
        <source>Artefakte</source>
        <translation>Artefacts</translation>
    </message>
    <message>
        <source>Entrauschen (Median)</source>
        <translation>Débruitage (médian)</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (HD)</source>
        <translation>Débruitage chrominance (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (U2HD)</source>
        <translation>Débruitage chrominance (U2HD)</translation>
    </message>
    <message>
        <source>Entrauschen Chrominance (UHD)</source>
        <translation>Débruitage chrominance (UHD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD iter)</source>
        <translation>Débruitage luminance (HD itératif)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (HD)</source>
        <translation>Débruitage luminance (HD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (U2HD)</source>
        <translation>Débruitage luminance (U2HD)</translation>
    </message>
    <message>
        <source>Entrauschen Luminance (UHD)</source>
        <translation>Débruitage luminance (UHD)</translation>
    </message>
    <message>
        <source>Mask Entrauschen Artifacts (HD)</source>
        <translation>Débruitage masqué des artefacts (HD)</translation>
    </message>
    <message>
        <source>Mask Entrauschen Luminance (HD)</source>
        <translation>Débruitage masqué luminance (HD)</translation>
    </message>
    <message>
        <source>Mask Schärfen Luminance (HD)</source>
        <translation>Netteté masquée luminance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Chrominance (HD)</source>
        <translation>Netteté chrominance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (HD)</source>
        <translation>Netteté luminance (HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (U2HD)</source>
        <translation>Netteté luminance (U2HD)</translation>
    </message>
    <message>
        <source>Schärfen Luminance (UHD)</source>
        <translation>Netteté luminance (UHD)</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Iterationen</source>
        <translation>Nombre de répétitions du débruitage, chacune plus douce</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Maskierung</source>
        <translation>Courbe qui limite le débruitage selon la luminosité</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Qualität</source>
        <translation>Taille des zones comparées et de la zone de recherche : plus élevée, plus lisse et plus lente</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Schärfe</source>
        <translation>Intensité du débruitage : faible garde l&apos;image nette, forte lisse davantage</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseArtifactsLumHD MaskenInvers</source>
        <translation>Inverse le masque des blocs : à partir de 0,6 le centre des blocs est débruité au lieu des bords</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseArtifactsLumHD Maskenstärke</source>
        <translation>Degré de concentration du masque sur les bords des blocs 8 x 8</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD MaskeShow</source>
        <translation>Superpose le masque au résultat pour montrer où agit le filtre</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD MaskenHelligkeit</source>
        <translation>Ajoute au masque les zones claires (à droite) ou sombres (à gauche)</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD MaskenInvers</source>
        <translation>Inverse le masque : à partir de 0,6 le filtre agit dans les zones unies au lieu des détails</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD Maskenglättung</source>
        <translation>Adoucit les bords du masque</translation>
    </message>
    <message>
        <source>tooltip EH MaskDenoiseLumHD Maskenstärke</source>
        <translation>Quantité de détails fins retenus par le masque</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Maskierung</source>
        <translation>Courbe qui limite la netteté selon la luminosité</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Qualität</source>
        <translation>Taille des zones comparées et de la zone de recherche : plus élevée, plus fine et plus lente</translation>
    </message>
    <message>
        <source>tooltip EH Sharpen Stärke</source>
        <translation>Intensité de la netteté</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseHD</source>
        <translation>Supprime le bruit de couleur canal par canal en comparant des zones semblables</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumHD</source>
        <translation>Supprime le bruit de luminance en moyennant des zones de structure semblable</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumIterHD</source>
        <translation>Supprime le bruit de luminance en plusieurs passes de plus en plus douces</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumU2HD</source>
        <translation>Supprime le bruit de luminance avec une très grande zone de recherche</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseLumUHD</source>
        <translation>Supprime le bruit de luminance avec une grande zone de recherche</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMedian</source>
        <translation>Supprime les pixels chauds et le bruit impulsionnel par un médian 3 x 3</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseU2HD</source>
        <translation>Supprime le bruit de couleur avec une très grande zone de recherche</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseUHD</source>
        <translation>Supprime le bruit de couleur avec une grande zone de recherche</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDLumSharpen</source>
        <translation>Accentue la netteté en éloignant chaque pixel de la moyenne des zones semblables</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHDSharpen</source>
        <translation>Accentue chaque canal de couleur par rapport à sa moyenne non locale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseArtifactsLumHD</source>
        <translation>Supprime les artefacts de blocs des images compressées</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDeNoiseLumHD</source>
        <translation>Supprime le bruit de luminance dans les zones unies et épargne les détails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHDLumSharpen</source>
        <translation>Accentue les détails et épargne les zones unies</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelU2HDLumSharpen</source>
        <translation>Accentue la netteté avec une très grande zone de recherche</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUHDLumSharpen</source>
        <translation>Accentue la netteté avec une grande zone de recherche</translation>
    </message>
    <message>
        <source>Ausdehnung</source>
        <translation>Étendue</translation>
    </message>
    <message>
        <source>Himmelsfarben</source>
        <translation>Couleurs du ciel</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>Luminanz</source>
        <translation>Luminance</translation>
    </message>
    <message>
        <source>Maske - Details</source>
        <translation>Masque - Détails</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Blau</source>
        <translation>Masque - Part de bleu</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Grün</source>
        <translation>Masque - Part de vert</translation>
    </message>
    <message>
        <source>Maske - Farbanteil Rot</source>
        <translation>Masque - Part de rouge</translation>
    </message>
    <message>
        <source>Maske - Farbton</source>
        <translation>Masque - Teinte</translation>
    </message>
    <message>
        <source>Maske - Gradation</source>
        <translation>Masque - Gradation</translation>
    </message>
    <message>
        <source>Maske - Hauttöne</source>
        <translation>Masque - Tons chair</translation>
    </message>
    <message>
        <source>Maske - Hauttöne schützen</source>
        <translation>Masque - Protéger les tons chair</translation>
    </message>
    <message>
        <source>Maske - Himmelsfarben</source>
        <translation>Masque - Couleurs du ciel</translation>
    </message>
    <message>
        <source>Maske - Lichter</source>
        <translation>Masque - Hautes lumières</translation>
    </message>
    <message>
        <source>Maske - Luminanz</source>
        <translation>Masque - Luminance</translation>
    </message>
    <message>
        <source>Maske - MinMax</source>
        <translation>Masque - MinMax</translation>
    </message>
    <message>
        <source>Maske - Mitteltöne</source>
        <translation>Masque - Tons moyens</translation>
    </message>
    <message>
        <source>Maske - NonDetails</source>
        <translation>Masque - Hors détails</translation>
    </message>
    <message>
        <source>Maske - Schatten</source>
        <translation>Masque - Ombres</translation>
    </message>
    <message>
        <source>Maske - Sättigung</source>
        <translation>Masque - Saturation</translation>
    </message>
    <message>
        <source>Maske - Verlauf</source>
        <translation>Masque - Dégradé</translation>
    </message>
    <message>
        <source>Maske - Vignette</source>
        <translation>Masque - Vignette</translation>
    </message>
    <message>
        <source>Maske - organisches Grün</source>
        <translation>Masque - Vert organique</translation>
    </message>
    <message>
        <source>NonDetails</source>
        <translation>Hors détails</translation>
    </message>
    <message>
        <source>Organisches Grün</source>
        <translation>Vert organique</translation>
    </message>
    <message>
        <source>tooltip MA Farbtonauswahl</source>
        <translation>La couleur que le masque sélectionne</translation>
    </message>
    <message>
        <source>tooltip MA Gradation</source>
        <translation>Courbe de la luminance vers la valeur du masque</translation>
    </message>
    <message>
        <source>tooltip MA Horizont</source>
        <translation>Hauteur de l&apos;horizon : seul le ciel au-dessus de cette ligne est masqué</translation>
    </message>
    <message>
        <source>tooltip MA MaskeShow</source>
        <translation>Affiche le masque sur l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MA MaskenBlauanteil</source>
        <translation>Quelle part du bleu le masque prend en compte</translation>
    </message>
    <message>
        <source>tooltip MA MaskenGrünanteil</source>
        <translation>Quelle part du vert le masque prend en compte</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHelligkeit</source>
        <translation>Ajoute au masque les zones claires (à droite) ou sombres (à gauche)</translation>
    </message>
    <message>
        <source>tooltip MA MaskenHighlights</source>
        <translation>Quelle part des hautes lumières le masque prend en compte</translation>
    </message>
    <message>
        <source>tooltip MA MaskenInvers</source>
        <translation>Inverse le masque</translation>
    </message>
    <message>
        <source>tooltip MA MaskenLuminanz</source>
        <translation>Quelle part des zones claires le masque prend en compte</translation>
    </message>
    <message>
        <source>tooltip MA MaskenMidtones</source>
        <translation>Quelle part des tons moyens le masque prend en compte</translation>
    </message>
    <message>
        <source>tooltip MA MaskenRotanteil</source>
        <translation>Quelle part du rouge le masque prend en compte</translation>
    </message>
    <message>
        <source>tooltip MA MaskenSchwarz</source>
        <translation>Luminance la plus basse que le masque prend en compte</translation>
    </message>
    <message>
        <source>tooltip MA MaskenShadows</source>
        <translation>Quelle part des ombres le masque prend en compte</translation>
    </message>
    <message>
        <source>tooltip MA MaskenSättigung</source>
        <translation>Quelle part des couleurs saturées le masque prend en compte</translation>
    </message>
    <message>
        <source>tooltip MA MaskenToleranz</source>
        <translation>À quel point une couleur doit correspondre à la teinte choisie</translation>
    </message>
    <message>
        <source>tooltip MA MaskenWeiß</source>
        <translation>Luminance la plus haute que le masque prend en compte</translation>
    </message>
    <message>
        <source>tooltip MA Maskenglättung</source>
        <translation>Adoucit les bords du masque</translation>
    </message>
    <message>
        <source>tooltip MA Maskenstärke</source>
        <translation>Quelle part des zones détaillées le masque prend en compte</translation>
    </message>
    <message>
        <source>tooltip MA MaskenstärkeNonDetails</source>
        <translation>Quelle part des zones unies le masque prend en compte</translation>
    </message>
    <message>
        <source>tooltip MA OrganicGreen Strength</source>
        <translation>Combien de verts végétaux le masque prend en compte</translation>
    </message>
    <message>
        <source>tooltip MA SkinColor Strength</source>
        <translation>Combien de tons chair le masque prend en compte</translation>
    </message>
    <message>
        <source>tooltip MA SkyColors Strength</source>
        <translation>Combien de couleurs du ciel le masque prend en compte</translation>
    </message>
    <message>
        <source>tooltip MA Verlauf Breite</source>
        <translation>Largeur de la bande le long de la ligne</translation>
    </message>
    <message>
        <source>tooltip MA Verlauf Position</source>
        <translation>La ligne le long de laquelle court le dégradé</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Position</source>
        <translation>Centre du masque de vignette</translation>
    </message>
    <message>
        <source>tooltip MA Vignette Radius</source>
        <translation>Rayon du masque de vignette</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelB</source>
        <translation>Limite les opérateurs suivants aux zones bleues</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelG</source>
        <translation>Limite les opérateurs suivants aux zones vertes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskChannelR</source>
        <translation>Limite les opérateurs suivants aux zones rouges</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskColor</source>
        <translation>Limite les opérateurs suivants à une teinte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskDetail</source>
        <translation>Limite les opérateurs suivants aux zones détaillées</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradation</source>
        <translation>Limite les opérateurs suivants par une courbe de luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGradient</source>
        <translation>Limite les opérateurs suivants à une bande le long d&apos;une ligne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskGrass</source>
        <translation>Limite les opérateurs suivants à la végétation verte</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskHighlights</source>
        <translation>Limite les opérateurs suivants aux hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskLuminance</source>
        <translation>Limite les opérateurs suivants aux zones claires</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMidtones</source>
        <translation>Limite les opérateurs suivants aux tons moyens</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskMinMax</source>
        <translation>Limite les opérateurs suivants à une plage de luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskNonDetail</source>
        <translation>Limite les opérateurs suivants aux zones unies</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskProtectSkin</source>
        <translation>Tient les opérateurs suivants à l&apos;écart des tons chair</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSaturation</source>
        <translation>Limite les opérateurs suivants aux couleurs saturées</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskShadows</source>
        <translation>Limite les opérateurs suivants aux ombres</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSkin</source>
        <translation>Limite les opérateurs suivants aux tons chair</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskSky</source>
        <translation>Limite les opérateurs suivants au ciel au-dessus de l&apos;horizon</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMaskVignette</source>
        <translation>Limite les opérateurs suivants à une zone ronde</translation>
    </message>
    <message>
        <source>2-fach</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>Airbag</source>
        <translation>Airbag</translation>
    </message>
    <message>
        <source>Aufloesen</source>
        <translation>Dissoudre</translation>
    </message>
    <message>
        <source>Beugung</source>
        <translation>Diffraction</translation>
    </message>
    <message>
        <source>Bogenminuten</source>
        <translation>Minutes d&apos;arc</translation>
    </message>
    <message>
        <source>Brechung</source>
        <translation>Réfraction</translation>
    </message>
    <message>
        <source>Chromatische Verschiebung</source>
        <translation>Décalage chromatique</translation>
    </message>
    <message>
        <source>Drehung</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Glasscheibe</source>
        <translation>Vitre</translation>
    </message>
    <message>
        <source>Horizont ausrichten</source>
        <translation>Redresser l&apos;horizon</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Kissen</source>
        <translation>coussinet</translation>
    </message>
    <message>
        <source>Linsenkorrektur</source>
        <translation>Correction d&apos;objectif</translation>
    </message>
    <message>
        <source>Magnet</source>
        <translation>Aimant</translation>
    </message>
    <message>
        <source>Motiv verkleinern</source>
        <translation>Réduire l&apos;image</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Perspektive korrigieren</source>
        <translation>Corriger la perspective</translation>
    </message>
    <message>
        <source>Scheren</source>
        <translation>Cisaillement</translation>
    </message>
    <message>
        <source>Spiegelung links-rechts</source>
        <translation>Miroir gauche-droite</translation>
    </message>
    <message>
        <source>Spiegelung oben-unten</source>
        <translation>Miroir haut-bas</translation>
    </message>
    <message>
        <source>Strecken</source>
        <translation>Étirer</translation>
    </message>
    <message>
        <source>Streckung</source>
        <translation>Étirement</translation>
    </message>
    <message>
        <source>Struktur</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Tonne</source>
        <translation>barillet</translation>
    </message>
    <message>
        <source>Trapez</source>
        <translation>Trapèze</translation>
    </message>
    <message>
        <source>Trapez entzerren</source>
        <translation>Corriger le trapèze</translation>
    </message>
    <message>
        <source>Twist</source>
        <translation>Torsion</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Verwirbeln</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>Verzerrung</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>Wave Distort</source>
        <translation>Distorsion en vagues</translation>
    </message>
    <message>
        <source>Wellenreflektion</source>
        <translation>Reflet des vagues</translation>
    </message>
    <message>
        <source>abstoßen</source>
        <translation>repousser</translation>
    </message>
    <message>
        <source>anziehen</source>
        <translation>attirer</translation>
    </message>
    <message>
        <source>halbiert</source>
        <translation>divisé par deux</translation>
    </message>
    <message>
        <source>horizontal Amplitude</source>
        <translation>Amplitude horizontale</translation>
    </message>
    <message>
        <source>horizontal Frequenz</source>
        <translation>Fréquence horizontale</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>oben</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Wellenreflektion</source>
        <translation>Éclaircissement des crêtes des vagues selon la luminance</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Xamplitude</source>
        <translation>Hauteur des vagues horizontales</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Xfrequency</source>
        <translation>Nombre de vagues horizontales</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Yamplitude</source>
        <translation>Hauteur des vagues verticales</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Yfrequency</source>
        <translation>Nombre de vagues verticales</translation>
    </message>
    <message>
        <source>tooltip AR WaveDistort Zoom</source>
        <translation>Agrandit l&apos;image</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zentrum</source>
        <translation>Centre vers lequel l&apos;image se réduit</translation>
    </message>
    <message>
        <source>tooltip GE AddFrame Zoom</source>
        <translation>Taille de l&apos;image dans son cadre noir</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Stärke</source>
        <translation>Force du gonflement au centre</translation>
    </message>
    <message>
        <source>tooltip GE Airbag Zoom</source>
        <translation>Agrandit l&apos;image</translation>
    </message>
    <message>
        <source>tooltip GE Airbag position</source>
        <translation>Centre du gonflement</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Beugung</source>
        <translation>Écart entre les canaux de couleur</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Blau</source>
        <translation>Décalage du canal bleu</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Grün</source>
        <translation>Décalage du canal vert</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung Rot</source>
        <translation>Décalage du canal rouge</translation>
    </message>
    <message>
        <source>tooltip GE ChromatischeVerschiebung position</source>
        <translation>Centre du décalage</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Glättung</source>
        <translation>Mélange les pixels dispersés avec les originaux</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Radius</source>
        <translation>Distance de dispersion des pixels</translation>
    </message>
    <message>
        <source>tooltip GE Dissolve Zufall</source>
        <translation>Modifie le motif aléatoire</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Twist</source>
        <translation>Tourne les anneaux extérieurs plus que les intérieurs</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Winkel</source>
        <translation>Angle de la rotation</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zentrum</source>
        <translation>Centre de la rotation</translation>
    </message>
    <message>
        <source>tooltip GE Drehung Zoom</source>
        <translation>Agrandit l&apos;image</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Brechung</source>
        <translation>Force de la réfraction du verre</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Lichtquelle</source>
        <translation>Direction d&apos;où vient la lumière</translation>
    </message>
    <message>
        <source>tooltip GE GlasStruct Struktur</source>
        <translation>Taille de la structure du verre</translation>
    </message>
    <message>
        <source>tooltip GE HorMirror Position</source>
        <translation>L&apos;axe du miroir</translation>
    </message>
    <message>
        <source>tooltip GE HorMirror Richtung</source>
        <translation>Quel côté est reflété sur l&apos;autre</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Winkel</source>
        <translation>Angle de rotation de l&apos;horizon</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zentrum</source>
        <translation>Centre de la rotation</translation>
    </message>
    <message>
        <source>tooltip GE Horizon Zoom</source>
        <translation>Agrandit l&apos;image</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur Stärke</source>
        <translation>Corrige la distorsion en barillet ou en coussinet</translation>
    </message>
    <message>
        <source>tooltip GE Linsenkorrektur position</source>
        <translation>Centre optique de l&apos;objectif</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Größe</source>
        <translation>Taille de l&apos;anneau de l&apos;aimant</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Stärke</source>
        <translation>Attire l&apos;image ou la repousse</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zentrum</source>
        <translation>Centre de l&apos;aimant</translation>
    </message>
    <message>
        <source>tooltip GE Magnet Zoom</source>
        <translation>Agrandit l&apos;image</translation>
    </message>
    <message>
        <source>tooltip GE Offset Horizontal</source>
        <translation>Déplace l&apos;image latéralement, en la faisant boucler aux bords</translation>
    </message>
    <message>
        <source>tooltip GE Offset Vertikal</source>
        <translation>Déplace l&apos;image vers le haut ou le bas, en la faisant boucler aux bords</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Horizontal</source>
        <translation>Correction horizontale de la perspective</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Vertikal</source>
        <translation>Correction verticale de la perspective</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zentrum</source>
        <translation>Centre de la correction</translation>
    </message>
    <message>
        <source>tooltip GE Perspektive Zoom</source>
        <translation>Agrandit l&apos;image</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Horizontal</source>
        <translation>Cisaille l&apos;image latéralement</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Vertikal</source>
        <translation>Cisaille l&apos;image verticalement</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Zentrum</source>
        <translation>Centre du cisaillement</translation>
    </message>
    <message>
        <source>tooltip GE Scissor Zoom</source>
        <translation>Agrandit l&apos;image</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Horizontal</source>
        <translation>Étire ou comprime la largeur</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Vertikal</source>
        <translation>Étire ou comprime la hauteur</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Zentrum</source>
        <translation>Centre de l&apos;étirement</translation>
    </message>
    <message>
        <source>tooltip GE Stretch Zoom</source>
        <translation>Agrandit l&apos;image</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Horizontal</source>
        <translation>Correction du trapèze vers le haut ou le bas</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenHorizontal</source>
        <translation>Étire vers le haut ou le bas</translation>
    </message>
    <message>
        <source>tooltip GE Trapez StreckenVertikal</source>
        <translation>Étire vers la gauche ou la droite</translation>
    </message>
    <message>
        <source>tooltip GE Trapez Vertikal</source>
        <translation>Correction du trapèze vers la gauche ou la droite</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Größe</source>
        <translation>Taille du tourbillon</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Twist</source>
        <translation>Sens et force du tourbillon</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zentrum</source>
        <translation>Centre du tourbillon</translation>
    </message>
    <message>
        <source>tooltip GE Twirl Zoom</source>
        <translation>Agrandit l&apos;image</translation>
    </message>
    <message>
        <source>tooltip GE VerMirror Position</source>
        <translation>L&apos;axe du miroir</translation>
    </message>
    <message>
        <source>tooltip GE VerMirror Richtung</source>
        <translation>Quel côté est reflété sur l&apos;autre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAddFrame</source>
        <translation>Réduit l&apos;image dans un cadre noir</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirbag</source>
        <translation>Fait gonfler le centre de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChromaticMove</source>
        <translation>Écarte les canaux de couleur vers les bords</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDissolve</source>
        <translation>Disperse les pixels au hasard</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGlasStruct</source>
        <translation>Regarde à travers une vitre texturée</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorMirror</source>
        <translation>Reflète un côté de l&apos;image sur l&apos;autre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHorizon</source>
        <translation>Redresse un horizon penché</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensCorrection</source>
        <translation>Corrige la distorsion de l&apos;objectif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMagnet</source>
        <translation>Attire ou repousse un anneau de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOffset</source>
        <translation>Déplace l&apos;image en la faisant boucler aux bords</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPerspective</source>
        <translation>Corrige les lignes fuyantes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRotate</source>
        <translation>Fait tourner l&apos;image autour d&apos;un centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelScissor</source>
        <translation>Cisaille l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStretch</source>
        <translation>Étire l&apos;image autour d&apos;un centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTrapez</source>
        <translation>Corrige la distorsion en trapèze</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTwirl</source>
        <translation>Fait tourbillonner l&apos;image dans un cercle</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelVerMirror</source>
        <translation>Reflète le haut ou le bas de l&apos;image sur l&apos;autre moitié</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaveDistort</source>
        <translation>Déforme l&apos;image par des vagues</translation>
    </message>
    <message>
        <source>unten</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>vertikal Amplitude</source>
        <translation>Amplitude verticale</translation>
    </message>
    <message>
        <source>vertikal Frequenz</source>
        <translation>Fréquence verticale</translation>
    </message>
    <message>
        <source>Detailtiefe</source>
        <translation>Profondeur des détails</translation>
    </message>
    <message>
        <source>Pastellfarben</source>
        <translation>Couleurs pastel</translation>
    </message>
    <message>
        <source>Polfilter</source>
        <translation>Filtre polarisant</translation>
    </message>
    <message>
        <source>tooltip Detailtiefe</source>
        <translation>Intensité de l&apos;adoucissement du contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPastell</source>
        <translation>Éclaircit et désature les couleurs, puis adoucit le contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolfilter</source>
        <translation>Imite un filtre polarisant : plus de contraste local, hautes lumières plus sombres, couleurs plus fortes</translation>
    </message>
    <message>
        <source>tooltip Pastellfarben Stärke</source>
        <translation>Dans quelle mesure les couleurs sont éclaircies et désaturées</translation>
    </message>
    <message>
        <source>tooltip Polfilter Details</source>
        <translation>Contraste local des détails</translation>
    </message>
    <message>
        <source>tooltip Polfilter Farbe</source>
        <translation>Intensité des couleurs dans les hautes lumières</translation>
    </message>
    <message>
        <source>tooltip Polfilter Lichter</source>
        <translation>Dans quelle mesure les hautes lumières sont assombries</translation>
    </message>
    <message>
        <source>viel</source>
        <translation>beaucoup</translation>
    </message>
    <message>
        <source>wenig</source>
        <translation>peu</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Weißkorrektur</source>
        <translation>Correction du blanc</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBWcorrection</source>
        <translation>Corrige séparément la luminosité et la dominante des blancs et des noirs</translation>
    </message>
    <message>
        <source>tooltip Weißkorrektur Schwarz</source>
        <translation>Luminosité des tons sombres</translation>
    </message>
    <message>
        <source>tooltip Weißkorrektur Schwarz Cyan</source>
        <translation>Dominante cyan des tons sombres</translation>
    </message>
    <message>
        <source>tooltip Weißkorrektur Schwarz Gelb</source>
        <translation>Dominante jaune des tons sombres</translation>
    </message>
    <message>
        <source>tooltip Weißkorrektur Schwarz Magenta</source>
        <translation>Dominante magenta des tons sombres</translation>
    </message>
    <message>
        <source>tooltip Weißkorrektur Weiß</source>
        <translation>Luminosité des tons clairs</translation>
    </message>
    <message>
        <source>tooltip Weißkorrektur Weiß Cyan</source>
        <translation>Dominante cyan des tons clairs</translation>
    </message>
    <message>
        <source>tooltip Weißkorrektur Weiß Gelb</source>
        <translation>Dominante jaune des tons clairs</translation>
    </message>
    <message>
        <source>tooltip Weißkorrektur Weiß Magenta</source>
        <translation>Dominante magenta des tons clairs</translation>
    </message>
    <message>
        <source>Entrauschen</source>
        <translation>Débruitage</translation>
    </message>
    <message>
        <source>Entrauschen (Min-Max)</source>
        <translation>Débruitage (min-max)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseAverage</source>
        <translation>Lisse les zones uniformes par une moyenne 3 x 3 en préservant les contours</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseMinMax</source>
        <translation>Atténue le bruit de luminance vers la moyenne 3 x 3 en préservant contours et couleurs</translation>
    </message>
    <message>
        <source>Kantenverstärker</source>
        <translation>Renforcement des contours</translation>
    </message>
    <message>
        <source>Makrodetail</source>
        <translation>Macro-détail</translation>
    </message>
    <message>
        <source>Mikrodetail</source>
        <translation>Micro-détail</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Makrodetail</source>
        <translation>Intensité globale du renforcement des contours</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Mikrodetail</source>
        <translation>Part du terme de détail fin, plus marqué dans les zones sombres</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Radius</source>
        <translation>Taille du voisinage auquel les contours sont comparés</translation>
    </message>
    <message>
        <source>tooltip EH Kantenverstärker Schärfe</source>
        <translation>Atténue le renforcement selon la luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelEnhance</source>
        <translation>Renforce les contours locaux de luminance</translation>
    </message>
    <message>
        <source>0m</source>
        <translation>0 m</translation>
    </message>
    <message>
        <source>50m</source>
        <translation>50 m</translation>
    </message>
    <message>
        <source>Abstufungen</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>FarbOffset</source>
        <translation>Décalage de couleur</translation>
    </message>
    <message>
        <source>Mandelbrot</source>
        <translation>Mandelbrot</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Postériser</translation>
    </message>
    <message>
        <source>Unter Wasser</source>
        <translation>Sous l&apos;eau</translation>
    </message>
    <message>
        <source>Wassertiefe</source>
        <translation>Profondeur d&apos;eau</translation>
    </message>
    <message>
        <source>alle</source>
        <translation>tous</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Farbton</source>
        <translation>Couleur des bandes de l&apos;ensemble de Mandelbrot</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Iteration</source>
        <translation>Nombre d&apos;itérations qui décident si un point appartient à l&apos;ensemble</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Offset</source>
        <translation>Décale les bandes de couleur</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Position</source>
        <translation>Centre de la vue sur l&apos;ensemble</translation>
    </message>
    <message>
        <source>tooltip AR Mandelbrot Zoom</source>
        <translation>Grossissement de l&apos;ensemble</translation>
    </message>
    <message>
        <source>tooltip AR Posterize Abstufungen</source>
        <translation>Nombre de niveaux de luminosité conservés</translation>
    </message>
    <message>
        <source>tooltip AR UnderWater Tiefe</source>
        <translation>Profondeur apparente sous l&apos;eau : le rouge disparaît d&apos;abord, puis le vert et le bleu</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMandelbrot</source>
        <translation>Remplace l&apos;image par un ensemble de Mandelbrot coloré</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPosterize</source>
        <translation>Réduit la luminosité à quelques niveaux en gardant les teintes</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelUnderWater</source>
        <translation>Assombrit les couleurs avec la profondeur comme sous l&apos;eau, vers le bas de l&apos;image</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>C64 Farben</source>
        <translation>Couleurs C64</translation>
    </message>
    <message>
        <source>Farbabstand</source>
        <translation>Écart de couleur</translation>
    </message>
    <message>
        <source>Pop-Art</source>
        <translation>Pop art</translation>
    </message>
    <message>
        <source>Raster</source>
        <translation>Trame</translation>
    </message>
    <message>
        <source>tooltip AR Popart Abstufungen</source>
        <translation>Nombre de niveaux de luminosité conservés</translation>
    </message>
    <message>
        <source>tooltip AR Popart Anzahl</source>
        <translation>Nombre de copies de l&apos;image par ligne et par colonne</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbabstand</source>
        <translation>Écart de teinte entre les tuiles voisines</translation>
    </message>
    <message>
        <source>tooltip AR Popart Farbton</source>
        <translation>Fait tourner la teinte de toutes les tuiles</translation>
    </message>
    <message>
        <source>tooltip AR Popart Sättigung</source>
        <translation>Augmente ou diminue la saturation</translation>
    </message>
    <message>
        <source>tooltip CO C64 Raster</source>
        <translation>Taille des blocs de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelC64</source>
        <translation>Réduit l&apos;image à des blocs dans les 16 couleurs d&apos;un ancien ordinateur familial</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPopart</source>
        <translation>Répète l&apos;image en tuiles, chacune dans ses propres couleurs</translation>
    </message>
    <message>
        <source>Rahmen</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Randfarbe</source>
        <translation>Couleur du cadre</translation>
    </message>
    <message>
        <source>Rundung</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Solarize</source>
        <translation>Solariser</translation>
    </message>
    <message>
        <source>eckig</source>
        <translation>carré</translation>
    </message>
    <message>
        <source>rund</source>
        <translation>rond</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Breite</source>
        <translation>Largeur du cadre</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Randfarbe</source>
        <translation>Couleur du cadre</translation>
    </message>
    <message>
        <source>tooltip AR Rahmen Rundung</source>
        <translation>Arrondi et douceur des coins intérieurs</translation>
    </message>
    <message>
        <source>tooltip AR colorSolarize Strength</source>
        <translation>Nombre d&apos;inversions de la luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBorder</source>
        <translation>Peint un cadre d&apos;une couleur autour de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorSolarize</source>
        <translation>Inverse la luminosité par vagues en gardant les couleurs</translation>
    </message>
    <message>
        <source>Psychedelic</source>
        <translation>Psychédélique</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Farbabstand</source>
        <translation>Écart de teinte entre les tons sombres et clairs</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Farbton</source>
        <translation>Fait tourner la teinte de toutes les couleurs</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic Sättigung</source>
        <translation>Augmente ou diminue la saturation</translation>
    </message>
    <message>
        <source>tooltip AR Psychedelic gradation</source>
        <translation>Zone de luminosité où l&apos;effet agit</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPsycho</source>
        <translation>Fait tourner la teinte de chaque couleur selon sa luminosité</translation>
    </message>
    <message>
        <source>Basisfarbe</source>
        <translation>Couleur de base</translation>
    </message>
    <message>
        <source>Helligkeit ebnen</source>
        <translation>Aplanir la luminosité</translation>
    </message>
    <message>
        <source>Nebel reduzieren</source>
        <translation>Réduire le brouillard</translation>
    </message>
    <message>
        <source>tooltip Helligkeit ebnen Basisfarbe</source>
        <translation>Couleur dont la luminance désigne les tons à aplanir</translation>
    </message>
    <message>
        <source>tooltip Helligkeit ebnen Glättung</source>
        <translation>Étendue autour de la luminance de base où l’aplanissement agit</translation>
    </message>
    <message>
        <source>tooltip Helligkeit ebnen Helligkeit</source>
        <translation>Luminosité des zones aplanies</translation>
    </message>
    <message>
        <source>tooltip Helligkeit ebnen Stärke</source>
        <translation>Intensité de l’aplanissement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlattenLuminance</source>
        <translation>Aplanit la luminosité des zones unies proches d’une couleur de base, avec moins de couleur et de détail</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReduceFog</source>
        <translation>Supprime le voile : point noir et blanc, hautes lumières assombries et contraste local</translation>
    </message>
    <message>
        <source>tooltip Nebel reduzieren Stärke</source>
        <translation>Intensité de la réduction du brouillard</translation>
    </message>
    <message>
        <source>RGB Transformation (autom.)</source>
        <translation>Transformation RVB (automatique)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAutoRGBTransform</source>
        <translation>Règle les points noir et blanc de chaque canal et cherche le gamma qui amène chaque canal à la luminosité choisie</translation>
    </message>
    <message>
        <source>tooltip RGB Transformation (autom.) Helligkeit</source>
        <translation>Luminosité visée pour la médiane de chaque canal</translation>
    </message>
    <message>
        <source>tooltip RGB Transformation (autom.) Iterationen</source>
        <translation>Nombre de passes de la recherche du gamma</translation>
    </message>
    <message>
        <source>Anzeige</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Farbwert kalibrieren</source>
        <translation>Calibrer la teinte</translation>
    </message>
    <message>
        <source>an</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>tooltip Farbwert kalibrieren Anzeige</source>
        <translation>Dessine les quatre courbes dans l’image</translation>
    </message>
    <message>
        <source>tooltip Farbwert kalibrieren Blau</source>
        <translation>Courbe la courbe du bleu autour de la couleur de référence</translation>
    </message>
    <message>
        <source>tooltip Farbwert kalibrieren Farbton</source>
        <translation>Couleur de référence autour de laquelle les courbes se plient</translation>
    </message>
    <message>
        <source>tooltip Farbwert kalibrieren Glättung</source>
        <translation>Distance à la référence sur laquelle les courbes se plient</translation>
    </message>
    <message>
        <source>tooltip Farbwert kalibrieren Grün</source>
        <translation>Courbe la courbe du vert autour de la couleur de référence</translation>
    </message>
    <message>
        <source>tooltip Farbwert kalibrieren Luminanz</source>
        <translation>Courbe la courbe de luminance autour de la couleur de référence</translation>
    </message>
    <message>
        <source>tooltip Farbwert kalibrieren Rot</source>
        <translation>Courbe la courbe du rouge autour de la couleur de référence</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelToneCalibrate</source>
        <translation>Plie les courbes du rouge, du vert, du bleu et de la luminance autour d’une couleur de référence choisie</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Entrauschen (Gap Fill)</source>
        <translation>Débruitage (comblement)</translation>
    </message>
    <message>
        <source>Entrauschen (Iterativ)</source>
        <translation>Débruitage (itératif)</translation>
    </message>
    <message>
        <source>Entrauschen (Varianz)</source>
        <translation>Débruitage (variance)</translation>
    </message>
    <message>
        <source>Farbkorrektur</source>
        <translation>Correction des couleurs</translation>
    </message>
    <message>
        <source>Farbton Kantenverstärker</source>
        <translation>Renforcement des contours par teinte</translation>
    </message>
    <message>
        <source>Feinheit</source>
        <translation>Finesse</translation>
    </message>
    <message>
        <source>Glätten</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>Lum.</source>
        <translation>Lum.</translation>
    </message>
    <message>
        <source>Rauschreduktion</source>
        <translation>Réduction du bruit</translation>
    </message>
    <message>
        <source>Verwacklung</source>
        <translation>Bougé</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren</source>
        <translation>Réduire le bougé</translation>
    </message>
    <message>
        <source>Verwacklungen reduzieren (Farbe)</source>
        <translation>Réduire le bougé (couleur)</translation>
    </message>
    <message>
        <source>adaptive Bildschärfe</source>
        <translation>Netteté adaptative</translation>
    </message>
    <message>
        <source>künstlerischer Kantenverstärker</source>
        <translation>Renforcement artistique des contours</translation>
    </message>
    <message>
        <source>max</source>
        <translation>max</translation>
    </message>
    <message>
        <source>tooltip AR ArtEnhance Detail</source>
        <translation>Intensité avec laquelle les petits écarts à la moyenne locale sont dessinés en contours</translation>
    </message>
    <message>
        <source>tooltip AR ArtEnhance Radius</source>
        <translation>Taille du voisinage dont la luminance moyenne est comparée</translation>
    </message>
    <message>
        <source>tooltip CO DeNoise Radius</source>
        <translation>Taille du voisinage moyenné</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapFill Grenze</source>
        <translation>Écart maximal aux voisins encore considéré comme du bruit</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapFill Iteration</source>
        <translation>Nombre de passes ; seuil et lissage diminuent d&apos;une passe à l&apos;autre</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapFill Maskierung</source>
        <translation>Intensité de l&apos;effet selon la luminance du pixel</translation>
    </message>
    <message>
        <source>tooltip EH DeNoiseGapFill Soften</source>
        <translation>Part de la moyenne du voisinage mélangée à la médiane</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Color</source>
        <translation>Teinte dont les contours sont renforcés</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Makrodetail</source>
        <translation>Intensité des contours grossiers</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Mikrodetail</source>
        <translation>Part du détail fin, plus forte dans les pixels sombres</translation>
    </message>
    <message>
        <source>tooltip EH FarbtonKantenverstärker Radius</source>
        <translation>Taille du voisinage auquel les contours sont comparés</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Artefakt</source>
        <translation>Retient les fortes variations de luminance</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Farbkorrektur</source>
        <translation>Conserve la couleur d&apos;origine à la nouvelle luminance</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Glättung</source>
        <translation>Lissage de la luminance dont est tirée la direction du gradient</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Radius</source>
        <translation>Longueur des lignes de flou le long et en travers du gradient</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Rauschen</source>
        <translation>Accentue moins les zones planes afin de ne pas renforcer le bruit</translation>
    </message>
    <message>
        <source>tooltip EH GradientSharpen Stärke</source>
        <translation>Intensité de l&apos;accentuation</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Artefakt</source>
        <translation>Retient les fortes variations qui créeraient des halos</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Feinheit</source>
        <translation>Rapport de taille entre les tailles de flou successives</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Qualität</source>
        <translation>Part du noyau de flou estimé qui est utilisée</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Rauschen</source>
        <translation>Accentue moins les zones planes afin de ne pas renforcer le bruit</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Stärke</source>
        <translation>Intensité de l&apos;accentuation</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Typ</source>
        <translation>Estime le flou à partir de la luminance ou de ses gradients</translation>
    </message>
    <message>
        <source>tooltip EH KernelSharpen Verwacklung</source>
        <translation>Plus grande taille de flou corrigée</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelArtworkEnhance</source>
        <translation>Aspect peint aux contours marqués, tiré des écarts de chaque voisinage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorEnhance</source>
        <translation>Renforce les contours de luminance uniquement dans les pixels de la teinte choisie</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseGapfill</source>
        <translation>Remplace les pixels de bruit isolés par la médiane de leurs voisins</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseIterative</source>
        <translation>Débruitage par variance suivi de plusieurs étapes qui calment la luminance</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDeNoiseVariance</source>
        <translation>Moyenne les zones planes et conserve les zones structurées</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelGradientSharpen</source>
        <translation>Masque flou dont le flou suit les contours de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelRGBSharpen</source>
        <translation>Réduit le bougé et le flou de mise au point canal par canal</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKernelSharpen</source>
        <translation>Réduit le bougé et le flou de mise au point avec un flou estimé à partir de l&apos;image</translation>
    </message>
    <message>
        <source>Folie</source>
        <translation>Film plastique</translation>
    </message>
    <message>
        <source>Transparenz</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Wachsbild</source>
        <translation>Peinture à la cire</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>opaque</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Details</source>
        <translation>Taille des structures que suit le film</translation>
    </message>
    <message>
        <source>tooltip AR Plastics Transparenz</source>
        <translation>Netteté des reflets du film</translation>
    </message>
    <message>
        <source>tooltip AR Plastics position</source>
        <translation>Position de la lumière qui éclaire le film</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Radius</source>
        <translation>Taille des structures que suit le relief de cire</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint Schärfe</source>
        <translation>Netteté de la lumière sur le relief de cire</translation>
    </message>
    <message>
        <source>tooltip AR waxpaint position</source>
        <translation>Position de la lumière qui éclaire le relief de cire</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPlastics</source>
        <translation>Éclaire l&apos;image comme un film plastique brillant posé dessus ; elle n&apos;est jamais assombrie</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWaxPaint</source>
        <translation>Éclaire l&apos;image comme un relief de cire depuis une position de lumière choisie</translation>
    </message>
    <message>
        <source>Warp</source>
        <translation>Distorsion de l&apos;espace</translation>
    </message>
    <message>
        <source>leuchtend</source>
        <translation>lumineux</translation>
    </message>
    <message>
        <source>matt</source>
        <translation>mat</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelWarp</source>
        <translation>Étire chaque pixel vers un point central, comme à la vitesse de la lumière</translation>
    </message>
    <message>
        <source>tooltip SM Warp Leuchten</source>
        <translation>Intensité de la lueur des rayons</translation>
    </message>
    <message>
        <source>tooltip SM Warp Länge</source>
        <translation>Longueur des rayons vers le centre</translation>
    </message>
    <message>
        <source>tooltip SM Warp Maskierung</source>
        <translation>Force de l&apos;effet selon la luminosité</translation>
    </message>
    <message>
        <source>tooltip SM Warp Zentrum</source>
        <translation>Point vers lequel mènent les rayons</translation>
    </message>
    <message>
        <source>Halftone</source>
        <translation>Trame de points</translation>
    </message>
    <message>
        <source>tooltip LI Halftone Intensity</source>
        <translation>Obscurité des points en leur centre</translation>
    </message>
    <message>
        <source>tooltip LI Halftone Schärfe</source>
        <translation>Netteté avec laquelle la taille des points suit la luminosité</translation>
    </message>
    <message>
        <source>tooltip LI Halftone Size</source>
        <translation>Espacement de la trame de points</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHalftone</source>
        <translation>Transforme l&apos;image en une trame de points sombres et doux, comme en impression tramée</translation>
    </message>
    <message>
        <source>Schwarz-Weiß</source>
        <translation>Noir et blanc</translation>
    </message>
    <message>
        <source>schwarz</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>weiß</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Maskierung</source>
        <translation>Dans quelle mesure le noir et blanc remplace la couleur selon la luminosité</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Radius</source>
        <translation>Taille du voisinage dont la luminosité fixe le seuil</translation>
    </message>
    <message>
        <source>tooltip LI BlackWhite Weißpunkt</source>
        <translation>Part du voisinage qui devient noire</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBlackWhite</source>
        <translation>Transforme l&apos;image en noir et blanc purs avec un seuil qui s&apos;adapte à chaque voisinage</translation>
    </message>
    <message>
        <source>Auflösen</source>
        <translation>Dissoudre</translation>
    </message>
    <message>
        <source>Ecken</source>
        <translation>Coins</translation>
    </message>
    <message>
        <source>Polygonize</source>
        <translation>Mosaïque de polygones</translation>
    </message>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Umranden</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Auflösen</source>
        <translation>Fusionne les polygones de couleur semblable</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Ecken</source>
        <translation>Triangles ou polygones à quatre coins</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Feinheit</source>
        <translation>Nombre de polygones dans lesquels l&apos;image est découpée</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Radius</source>
        <translation>Taille de la recherche de contours autour de chaque coin</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Randfarbe</source>
        <translation>Couleur des contours des polygones</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Relief</source>
        <translation>Force du relief posé sur les polygones</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Struktur</source>
        <translation>Part de la structure propre de l&apos;image visible dans les polygones</translation>
    </message>
    <message>
        <source>tooltip AR Polygonize Umranden</source>
        <translation>Intensité des contours des polygones</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolygonize</source>
        <translation>Transforme l&apos;image en une mosaïque de polygones unis qui suivent ses contours</translation>
    </message>
    <message>
        <source>Abstrakte Malerei</source>
        <translation>Peinture abstraite</translation>
    </message>
    <message>
        <source>Kaleidoskop</source>
        <translation>Kaléidoscope</translation>
    </message>
    <message>
        <source>Pinsel</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Ecken</source>
        <translation>Nombre de segments en miroir</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Kontrast</source>
        <translation>Renforcement du contraste du motif</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Twist</source>
        <translation>Torsion qui croît avec la distance au centre</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zentrum</source>
        <translation>Centre du kaléidoscope</translation>
    </message>
    <message>
        <source>tooltip AR Kaleidoskop Zoom</source>
        <translation>Agrandissement du motif</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Glättung</source>
        <translation>Part de sa propre couleur que garde chaque pixel</translation>
    </message>
    <message>
        <source>tooltip AR Pointilize Pinsel</source>
        <translation>Distance sur laquelle la couleur se répand depuis les points les plus vifs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKaleidoskop</source>
        <translation>Replie l&apos;image en un motif de kaléidoscope autour d&apos;un centre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPointilize</source>
        <translation>Étend les couleurs des points les plus vifs en aplats</translation>
    </message>
    <message>
        <source>Rand</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Würfel</source>
        <translation>Cubes</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Rand</source>
        <translation>Espace entre les cubes</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Size</source>
        <translation>Taille des cubes</translation>
    </message>
    <message>
        <source>tooltip AR Cubify Transparenz</source>
        <translation>Part de l&apos;image visible à travers les cubes</translation>
    </message>
    <message>
        <source>tooltip AR Cubify gradation</source>
        <translation>Dans quelle mesure les cubes couvrent l&apos;image selon la luminosité</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelCubify</source>
        <translation>Reconstruit l&apos;image à partir de petits cubes isométriques</translation>
    </message>
    <message>
        <source>Ausschnitte</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Foto Mosaik</source>
        <translation>Mosaïque photo</translation>
    </message>
    <message>
        <source>Foto Themen-Mosaik</source>
        <translation>Mosaïque photo à thème</translation>
    </message>
    <message>
        <source>Tonung</source>
        <translation>Virage</translation>
    </message>
    <message>
        <source>farbig</source>
        <translation>coloré</translation>
    </message>
    <message>
        <source>original</source>
        <translation>original</translation>
    </message>
    <message>
        <source>tooltip AR Mosaik Ausschnitte</source>
        <translation>Nombre de sections de l&apos;image dont sont tirés les carreaux</translation>
    </message>
    <message>
        <source>tooltip AR Mosaik Feinheit</source>
        <translation>Taille des carreaux de la mosaïque</translation>
    </message>
    <message>
        <source>tooltip AR Mosaik Tonung</source>
        <translation>Dans quelle mesure chaque carreau prend la couleur de son emplacement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFotoMosaik</source>
        <translation>Reconstruit l&apos;image en mosaïque de petites copies d&apos;elle-même</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelThemeMosaik</source>
        <translation>Reconstruit l&apos;image en mosaïque d&apos;images à thème</translation>
    </message>
    <message>
        <source>tooltip SM Mosaik Typ</source>
        <translation>Jeu d&apos;images à thème</translation>
    </message>
    <message>
        <source>Bubble-Tea</source>
        <translation>Bubble tea</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Emitter</source>
        <translation>Émetteur</translation>
    </message>
    <message>
        <source>Luftblasen</source>
        <translation>Bulles d&apos;air</translation>
    </message>
    <message>
        <source>Seifenblasen</source>
        <translation>Bulles de savon</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Dichte</source>
        <translation>Nombre de bulles</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Ermitter</source>
        <translation>Taille de la zone d&apos;où montent les bulles</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Größe</source>
        <translation>Taille des bulles</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Intensity</source>
        <translation>Luminosité des bulles</translation>
    </message>
    <message>
        <source>tooltip AR AirBubbles Position</source>
        <translation>Point d&apos;où montent les bulles</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Lichtquelle</source>
        <translation>Direction de la lumière sur les sphères</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Raster</source>
        <translation>Taille des sphères</translation>
    </message>
    <message>
        <source>tooltip AR Bubble Struktur</source>
        <translation>Part de l&apos;image visible sur les sphères</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Dichte</source>
        <translation>Nombre de bulles</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Ermitter</source>
        <translation>Taille de la zone sur laquelle les bulles sont dispersées</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Größe</source>
        <translation>Taille des bulles</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Intensity</source>
        <translation>Intensité des couleurs des bulles</translation>
    </message>
    <message>
        <source>tooltip AR SoapBubbles Position</source>
        <translation>Centre des bulles</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAirBubbles</source>
        <translation>Fait monter des bulles d&apos;air sur l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelBubble</source>
        <translation>Transforme l&apos;image en une grille de sphères ombrées</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoapBubbles</source>
        <translation>Disperse des bulles de savon colorées sur l&apos;image</translation>
    </message>
    <message>
        <source>Flaggen</source>
        <translation>Drapeaux</translation>
    </message>
    <message>
        <source>Motive (Fußball)</source>
        <translation>Motifs (football)</translation>
    </message>
    <message>
        <source>Motive (Halloween)</source>
        <translation>Motifs (Halloween)</translation>
    </message>
    <message>
        <source>tooltip CO Flags Intensity</source>
        <translation>Dans quelle mesure le drapeau couvre l&apos;image</translation>
    </message>
    <message>
        <source>tooltip CO Flags Typ</source>
        <translation>Drapeau posé sur l&apos;image</translation>
    </message>
    <message>
        <source>tooltip CO Motiv Intensity</source>
        <translation>Intensité du motif</translation>
    </message>
    <message>
        <source>tooltip CO Motiv Typ</source>
        <translation>Motif posé sur l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlags</source>
        <translation>Pose un drapeau sur toute l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHWMotiv</source>
        <translation>Pose un motif d&apos;Halloween sur l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMotiv</source>
        <translation>Pose un motif de football sur l&apos;image</translation>
    </message>
    <message>
        <source>Anziehung</source>
        <translation>Attraction</translation>
    </message>
    <message>
        <source>Fluktuation</source>
        <translation>Fluctuation</translation>
    </message>
    <message>
        <source>Ornament</source>
        <translation>Ornement</translation>
    </message>
    <message>
        <source>Strahlen</source>
        <translation>Rayons</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Anziehung</source>
        <translation>Dans quelle mesure les rayons sont attirés vers la ligne médiane</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Ausdehnung</source>
        <translation>Étendue de l&apos;ornement</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Farbe</source>
        <translation>Couleur de l&apos;ornement</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Fluktuation</source>
        <translation>Intensité de l&apos;ondulation des rayons</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Länge</source>
        <translation>Longueur des rayons</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Radius</source>
        <translation>Épaisseur des rayons</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Strahlen</source>
        <translation>Nombre de rayons</translation>
    </message>
    <message>
        <source>tooltip AR Ornament Zufall</source>
        <translation>Choisit l&apos;une des nombreuses formes d&apos;ornement</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOrnament</source>
        <translation>Dessine sur l&apos;image un ornement symétrique de rayons ondulés</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Alterung</source>
        <translation>Vieillissement</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Bleichen</source>
        <translation>Blanchiment</translation>
    </message>
    <message>
        <source>Feuer</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>Flammen</source>
        <translation>Flammes</translation>
    </message>
    <message>
        <source>Fotostil: Buttercream</source>
        <translation>Style photo : Buttercream</translation>
    </message>
    <message>
        <source>Fotostil: Cross-Entwicklung</source>
        <translation>Style photo : Traitement croisé</translation>
    </message>
    <message>
        <source>Fotostil: Dragan</source>
        <translation>Style photo : Dragan</translation>
    </message>
    <message>
        <source>Fotostil: High-Key</source>
        <translation>Style photo : High-key</translation>
    </message>
    <message>
        <source>Fotostil: Holga</source>
        <translation>Style photo : Holga</translation>
    </message>
    <message>
        <source>Fotostil: Indian Summer</source>
        <translation>Style photo : Été indien</translation>
    </message>
    <message>
        <source>Fotostil: Infrarot</source>
        <translation>Style photo : Infrarouge</translation>
    </message>
    <message>
        <source>Fotostil: Lith-Print</source>
        <translation>Style photo : Tirage lith</translation>
    </message>
    <message>
        <source>Fotostil: Lomo</source>
        <translation>Style photo : Lomo</translation>
    </message>
    <message>
        <source>Fotostil: Low-Key</source>
        <translation>Style photo : Low-key</translation>
    </message>
    <message>
        <source>Fotostil: Orton</source>
        <translation>Style photo : Orton</translation>
    </message>
    <message>
        <source>Hitze</source>
        <translation>Chaleur</translation>
    </message>
    <message>
        <source>Kirlian Leuchten</source>
        <translation>Lueur Kirlian</translation>
    </message>
    <message>
        <source>Kirlian Weichzeichnung</source>
        <translation>Adoucissement Kirlian</translation>
    </message>
    <message>
        <source>Kohäsion</source>
        <translation>Cohésion</translation>
    </message>
    <message>
        <source>LEER</source>
        <translation>(inutilisé)</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Rauch</source>
        <translation>Fumée</translation>
    </message>
    <message>
        <source>Unruhe</source>
        <translation>Agitation</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Verflüssigen</source>
        <translation>Liquéfier</translation>
    </message>
    <message>
        <source>Vignette</source>
        <translation>Vignette</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Vent</translation>
    </message>
    <message>
        <source>Wirbel</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>alt</source>
        <translation>ancien</translation>
    </message>
    <message>
        <source>heiß</source>
        <translation>chaud</translation>
    </message>
    <message>
        <source>klar</source>
        <translation>net</translation>
    </message>
    <message>
        <source>tooltip AR Fire Aura</source>
        <translation>Intensité avec laquelle les flammes floues éclairent leurs alentours</translation>
    </message>
    <message>
        <source>tooltip AR Fire Farbton</source>
        <translation>Couleur que prennent les flammes en montant</translation>
    </message>
    <message>
        <source>tooltip AR Fire Flammen</source>
        <translation>Taille des structures que suivent les flammes</translation>
    </message>
    <message>
        <source>tooltip AR Fire Hitze</source>
        <translation>Luminosité et intensité des flammes</translation>
    </message>
    <message>
        <source>tooltip AR Fire Kohäsion</source>
        <translation>À quel point les flammes suivent les structures de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip AR Fire LEER</source>
        <translation>Non utilisé</translation>
    </message>
    <message>
        <source>tooltip AR Fire Länge</source>
        <translation>Longueur des flammes</translation>
    </message>
    <message>
        <source>tooltip AR Fire Wind</source>
        <translation>Vent qui pousse les flammes vers la gauche ou la droite</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Dichte</source>
        <translation>Densité de la fumée</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Farbton</source>
        <translation>Couleur de la fumée</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Glättung</source>
        <translation>Douceur de la fumée</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Kohäsion</source>
        <translation>À quel point la fumée suit les structures de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip AR Smoke LEER</source>
        <translation>Non utilisé</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Wind</source>
        <translation>Vent qui pousse la fumée vers la gauche ou la droite</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Wirbel</source>
        <translation>Intensité des tourbillons de la fumée</translation>
    </message>
    <message>
        <source>tooltip AR Smoke Zufall</source>
        <translation>Choisit un autre motif de tourbillons</translation>
    </message>
    <message>
        <source>tooltip CO Buttercream Farbton</source>
        <translation>Teinte mélangée à l&apos;image</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Blau</source>
        <translation>Décale la courbe du canal bleu</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Bleach</source>
        <translation>Intensité du blanchiment des couleurs</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Brightness</source>
        <translation>Luminosité du résultat</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Detail</source>
        <translation>Intensité des détails fins</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Farbe</source>
        <translation>Quantité de couleur conservée dans l&apos;image</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Glätten</source>
        <translation>Intensité du lissage de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Grün</source>
        <translation>Décale la courbe du canal vert</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Intensity</source>
        <translation>Intensité du style</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Körnung</source>
        <translation>Intensité du grain argentique</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Leuchten</source>
        <translation>Intensité de la lueur</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Rot</source>
        <translation>Décale la courbe du canal rouge</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Sättigung</source>
        <translation>Saturation des couleurs du résultat</translation>
    </message>
    <message>
        <source>tooltip CO Fotostil Vignette</source>
        <translation>Assombrit ou éclaircit les bords de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip CO Holga Zentrum</source>
        <translation>Centre des effets d&apos;objectif</translation>
    </message>
    <message>
        <source>tooltip CO Lomo Zentrum</source>
        <translation>Centre des effets d&apos;objectif</translation>
    </message>
    <message>
        <source>tooltip LI Alterung Stärke</source>
        <translation>Âge apparent de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip LI Alterung Variation</source>
        <translation>Choisit un autre motif de grain</translation>
    </message>
    <message>
        <source>tooltip LI Farbtonauswahl</source>
        <translation>Teinte de l&apos;image vieillie</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAging</source>
        <translation>Vieillit l&apos;image avec du grain, des couleurs passées, une teinte sépia et moins de contraste</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFire</source>
        <translation>Met le feu aux structures de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFluidKirlian</source>
        <translation>Fait couler l&apos;image vers le haut le long de ses structures</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelKirlian</source>
        <translation>Entoure les structures de l&apos;image d&apos;une aura de traînées lumineuses</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSmoke</source>
        <translation>Fait monter de la fumée des structures de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSoftKirlian</source>
        <translation>Étale l&apos;image le long de ses propres structures</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleButtercream</source>
        <translation>Aspect pastel doux et chaud</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleCross</source>
        <translation>Dominantes de couleur d&apos;un film en traitement croisé</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleDragan</source>
        <translation>Aspect de portrait dur et détaillé aux couleurs atténuées</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHighKey</source>
        <translation>Image lumineuse aux tons clairs</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleHolga</source>
        <translation>Aspect d&apos;un appareil en plastique : franges colorées, bords flous et vignettage</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleIndianSummer</source>
        <translation>Transforme les verts en couleurs d&apos;automne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleInfrared</source>
        <translation>Aspect d&apos;un film infrarouge</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLithPrint</source>
        <translation>Aspect d&apos;un tirage lith de chambre noire</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLomo</source>
        <translation>Aspect d&apos;un appareil Lomo : couleurs fortes et coins sombres</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleLowKey</source>
        <translation>Image sombre aux tons profonds</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStyleOrton</source>
        <translation>Lueur onirique d&apos;un tirage Orton</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Glättung</source>
        <translation>Douceur des structures que suit l&apos;écoulement</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Kohäsion</source>
        <translation>Intensité avec laquelle l&apos;écoulement suit les structures</translation>
    </message>
    <message>
        <source>tooltip SM FluidKirlian Länge</source>
        <translation>Longueur de l&apos;écoulement</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Basis</source>
        <translation>Départ des traînées depuis le côté clair ou sombre</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Bild</source>
        <translation>Part de l&apos;image lissée visible sous la lueur</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Farbton</source>
        <translation>Couleur vers laquelle s&apos;estompent les traînées</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glow</source>
        <translation>Luminosité de la lueur</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Glättung</source>
        <translation>Douceur des structures que suivent les traînées</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Kohäsion</source>
        <translation>Intensité avec laquelle les traînées se courbent le long des structures</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Länge</source>
        <translation>Longueur des traînées</translation>
    </message>
    <message>
        <source>tooltip SM Kirlian Unruhe</source>
        <translation>Tremblement aléatoire des traînées</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Glättung</source>
        <translation>Douceur des structures que suit l&apos;étalement</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Kohäsion</source>
        <translation>Intensité avec laquelle l&apos;étalement suit les structures</translation>
    </message>
    <message>
        <source>tooltip SM SoftKirlian Länge</source>
        <translation>Longueur de l&apos;étalement</translation>
    </message>
    <message>
        <source>0 Uhr</source>
        <translation>0 h</translation>
    </message>
    <message>
        <source>24 Uhr</source>
        <translation>24 h</translation>
    </message>
    <message>
        <source>Barock Gemälde</source>
        <translation>Peinture baroque</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Dessin au crayon</translation>
    </message>
    <message>
        <source>Blenden</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Blitz</source>
        <translation>Éclair</translation>
    </message>
    <message>
        <source>Bogen links</source>
        <translation>Arc gauche</translation>
    </message>
    <message>
        <source>Bogen rechts</source>
        <translation>Arc droit</translation>
    </message>
    <message>
        <source>Buntstiftzeichnung</source>
        <translation>Dessin aux crayons de couleur</translation>
    </message>
    <message>
        <source>Comic-Stil</source>
        <translation>Style bande dessinée</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>Décembre</translation>
    </message>
    <message>
        <source>Dynamik</source>
        <translation>Dynamique</translation>
    </message>
    <message>
        <source>Energie</source>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Gemälde</source>
        <translation>Peinture à l&apos;huile</translation>
    </message>
    <message>
        <source>Himmelschärfe</source>
        <translation>Précision du ciel</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Jahreszeit</source>
        <translation>Saison</translation>
    </message>
    <message>
        <source>Januar</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>Lichtschein</source>
        <translation>Halo lumineux</translation>
    </message>
    <message>
        <source>Lichtzeichnung</source>
        <translation>Dessin lumineux</translation>
    </message>
    <message>
        <source>Linienhärte</source>
        <translation>Dureté des traits</translation>
    </message>
    <message>
        <source>Linienstärke</source>
        <translation>Épaisseur des traits</translation>
    </message>
    <message>
        <source>Linsenreflexion</source>
        <translation>Reflet d&apos;objectif</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Lune</translation>
    </message>
    <message>
        <source>Nebel</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Neumond</source>
        <translation>Nouvelle lune</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Pinselzeichnung</source>
        <translation>Dessin au pinceau</translation>
    </message>
    <message>
        <source>Polarlicht</source>
        <translation>Aurore polaire</translation>
    </message>
    <message>
        <source>Raute</source>
        <translation>Losange</translation>
    </message>
    <message>
        <source>Rechteck</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Regen</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Regenbogen</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <source>Schnee</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Solarisierung</source>
        <translation>Solarisation</translation>
    </message>
    <message>
        <source>Spiegelung</source>
        <translation>Reflet</translation>
    </message>
    <message>
        <source>Sternenhimmel</source>
        <translation>Ciel étoilé</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Tageszeit</source>
        <translation>Heure du jour</translation>
    </message>
    <message>
        <source>Teilung</source>
        <translation>Ramification</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Variante</source>
        <translation>Variante</translation>
    </message>
    <message>
        <source>flach</source>
        <translation>plat</translation>
    </message>
    <message>
        <source>hcoh</source>
        <translation>fort</translation>
    </message>
    <message>
        <source>tooltip Abstufungen</source>
        <translation>Nombre de paliers de luminosité conservés</translation>
    </message>
    <message>
        <source>tooltip Aura</source>
        <translation>Taille et force de la lueur autour des traits</translation>
    </message>
    <message>
        <source>tooltip Blenden</source>
        <translation>Part de l&apos;image d&apos;origine sous les traits lumineux</translation>
    </message>
    <message>
        <source>tooltip Bogen links</source>
        <translation>Où l&apos;extrémité gauche de l&apos;arc est coupée</translation>
    </message>
    <message>
        <source>tooltip Bogen rechts</source>
        <translation>Où l&apos;extrémité droite de l&apos;arc est coupée</translation>
    </message>
    <message>
        <source>tooltip Brechung</source>
        <translation>Force des rides sur l&apos;eau</translation>
    </message>
    <message>
        <source>tooltip Dichte</source>
        <translation>Densité de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip Dynamik</source>
        <translation>Amplitude du zigzag des traits</translation>
    </message>
    <message>
        <source>tooltip Energie</source>
        <translation>Longueur et luminosité du trait principal</translation>
    </message>
    <message>
        <source>tooltip Fluktuation</source>
        <translation>Ondulation du rideau</translation>
    </message>
    <message>
        <source>tooltip Form</source>
        <translation>Contour du losange au rectangle en passant par le cercle</translation>
    </message>
    <message>
        <source>tooltip Glätten</source>
        <translation>Nombre de paliers de lueur autour des traits</translation>
    </message>
    <message>
        <source>tooltip Größe</source>
        <translation>Taille de l&apos;effet</translation>
    </message>
    <message>
        <source>tooltip Himmelschärfe</source>
        <translation>Proximité requise avec la couleur du ciel</translation>
    </message>
    <message>
        <source>tooltip Horizont</source>
        <translation>Ligne de l&apos;horizon</translation>
    </message>
    <message>
        <source>tooltip Höhe</source>
        <translation>Longueur des rayons par rapport à la hauteur de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Linienhärte</source>
        <translation>Noirceur des traits</translation>
    </message>
    <message>
        <source>tooltip Linienstärke</source>
        <translation>Différence minimale qui trace déjà un trait</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelColorPencilPaint</source>
        <translation>Dessine les contours dans leur propre couleur sur papier blanc</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelComicPaint</source>
        <translation>Couleurs moyennées, contours encrés et luminosité en paliers</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelDaytime</source>
        <translation>Donne à l&apos;image la lumière d&apos;une autre heure du jour</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFlash</source>
        <translation>Peint un éclair avec ses ramifications et sa lueur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensFlare</source>
        <translation>Reflets d&apos;une lumière vive dans l&apos;objectif</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLensGlow</source>
        <translation>Une lueur douce avec rayons autour d&apos;une source de lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightPaint</source>
        <translation>Dessine les contours en traits de lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelMoon</source>
        <translation>Ajoute une lune ombrée avec son halo</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOelbild</source>
        <translation>Aplats suivant la luminosité, avec relief</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelOilpaint</source>
        <translation>Transforme l&apos;image en aplats de peinture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPainting</source>
        <translation>Repeint l&apos;image en aplats de couleur</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPencilPaint</source>
        <translation>Dessine les contours en traits noirs sur papier blanc</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPolarLight</source>
        <translation>Peint un rideau d&apos;aurore le long d&apos;une ligne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRain</source>
        <translation>Dessine des traînées de pluie obliques</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelReflection</source>
        <translation>Reflète l&apos;image sous l&apos;horizon comme de l&apos;eau</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelRegenbogen</source>
        <translation>Ajoute un arc-en-ciel</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelSnow</source>
        <translation>Dessine des flocons de neige sur plusieurs plans</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStars</source>
        <translation>Sème des étoiles scintillantes dans un ciel sombre</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTiltFog</source>
        <translation>Pose une bande de brouillard le long d&apos;une ligne</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelYeartime</source>
        <translation>Donne à l&apos;image les couleurs d&apos;une autre saison</translation>
    </message>
    <message>
        <source>tooltip Phase</source>
        <translation>Phase de la lune</translation>
    </message>
    <message>
        <source>tooltip Pinsel</source>
        <translation>Taille des aplats peints</translation>
    </message>
    <message>
        <source>tooltip Relief</source>
        <translation>Profondeur du relief de peinture</translation>
    </message>
    <message>
        <source>tooltip Solarisierung</source>
        <translation>Fréquence d&apos;inversion des couleurs par la luminosité</translation>
    </message>
    <message>
        <source>tooltip Strahlen</source>
        <translation>Nombre de rayons</translation>
    </message>
    <message>
        <source>tooltip Struktur</source>
        <translation>Protection des parties claires</translation>
    </message>
    <message>
        <source>tooltip Tag</source>
        <translation>Jour de l&apos;année</translation>
    </message>
    <message>
        <source>tooltip Teilung</source>
        <translation>Fréquence des ramifications</translation>
    </message>
    <message>
        <source>tooltip Transparenz</source>
        <translation>Transparence des gouttes</translation>
    </message>
    <message>
        <source>tooltip Uhrzeit</source>
        <translation>Heure du jour</translation>
    </message>
    <message>
        <source>tooltip Variante</source>
        <translation>Un autre rideau pour chaque valeur</translation>
    </message>
    <message>
        <source>tooltip Variation</source>
        <translation>Un autre éclair pour chaque valeur</translation>
    </message>
    <message>
        <source>zunehmend</source>
        <translation>croissante</translation>
    </message>
    <message>
        <source>Kreidezeichnung</source>
        <translation>Dessin à la craie</translation>
    </message>
    <message>
        <source>Schraffur</source>
        <translation>Hachures</translation>
    </message>
    <message>
        <source>tooltip Bleichen</source>
        <translation>Degré de blanchiment de la craie</translation>
    </message>
    <message>
        <source>tooltip Feinheit</source>
        <translation>Taille des traits de craie et de la texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelChalkPaint</source>
        <translation>Transforme l&apos;image en dessin à la craie sur un tableau coloré</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelHatching</source>
        <translation>Trace de courts traits de crayon aux couleurs de l&apos;image</translation>
    </message>
    <message>
        <source>Struktur (Doppelbelichtung)</source>
        <translation>Structure (double exposition)</translation>
    </message>
    <message>
        <source>Struktur (Licht)</source>
        <translation>Structure (lumière)</translation>
    </message>
    <message>
        <source>Struktur (Staub)</source>
        <translation>Structure (poussière)</translation>
    </message>
    <message>
        <source>Struktur (Tonung)</source>
        <translation>Structure (virage)</translation>
    </message>
    <message>
        <source>Struktur (Vignette)</source>
        <translation>Structure (vignette)</translation>
    </message>
    <message>
        <source>bleichen</source>
        <translation>blanchir</translation>
    </message>
    <message>
        <source>tief</source>
        <translation>profond</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDouble</source>
        <translation>Mélange une texture, ou l&apos;image elle-même, à l&apos;image comme une double exposition sur film</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureDust</source>
        <translation>Disperse sur l&apos;image des particules de poussière tirées d&apos;une texture</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLight</source>
        <translation>Ajoute une texture de lumière à l&apos;image et étend le résultat à toute la plage tonale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureTone</source>
        <translation>Teinte l&apos;image avec les couleurs d&apos;une texture tournée, à la luminance de l&apos;image</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureVignette</source>
        <translation>Assombrit ou éclaircit l&apos;image par une texture de vignette</translation>
    </message>
    <message>
        <source>tooltip Rundung</source>
        <translation>Dans quelle mesure le centre de la texture s&apos;étend sur l&apos;image</translation>
    </message>
    <message>
        <source>tooltip Vignette</source>
        <translation>Assombrit (à droite) ou éclaircit (à gauche) l&apos;image par la texture</translation>
    </message>
    <message>
        <source>tooltip Zufall</source>
        <translation>Fait varier le placement aléatoire</translation>
    </message>
    <message>
        <source>Prägung</source>
        <translation>Gaufrage</translation>
    </message>
    <message>
        <source>Struktur (Leinen)</source>
        <translation>Structure (lin)</translation>
    </message>
    <message>
        <source>Struktur (Papier)</source>
        <translation>Structure (papier)</translation>
    </message>
    <message>
        <source>Struktur (Risse)</source>
        <translation>Structure (craquelures)</translation>
    </message>
    <message>
        <source>Struktur (Stein)</source>
        <translation>Structure (pierre)</translation>
    </message>
    <message>
        <source>Struktur (Stoffe)</source>
        <translation>Structure (tissu)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCloth</source>
        <translation>Donne à l&apos;image l&apos;aspect d&apos;un tissu : une texture de tissu répétée la gaufre et la décale</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureCrack</source>
        <translation>Donne à l&apos;image l&apos;aspect d&apos;une peinture craquelée</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLinen</source>
        <translation>Donne à l&apos;image l&apos;aspect d&apos;une toile de lin</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePaper</source>
        <translation>Donne à l&apos;image l&apos;aspect du papier, teinté si on le souhaite</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureStone</source>
        <translation>Donne à l&apos;image l&apos;aspect de la pierre ; la texture peut être tournée et déplacée</translation>
    </message>
    <message>
        <source>tooltip Prägung</source>
        <translation>Intensité avec laquelle la texture gaufre l&apos;image</translation>
    </message>
    <message>
        <source>Struktur (Metalle)</source>
        <translation>Structure (métal)</translation>
    </message>
    <message>
        <source>Struktur (Puzzle)</source>
        <translation>Structure (puzzle)</translation>
    </message>
    <message>
        <source>Struktur (Wellen)</source>
        <translation>Structure (vagues)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureMetal</source>
        <translation>Donne à l&apos;image l&apos;aspect d&apos;un métal repoussé, éclairé depuis la source de lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructurePuzzle</source>
        <translation>Ombre l&apos;image comme des pièces de puzzle éclairées depuis la source de lumière</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureWave</source>
        <translation>Pose des vagues sur l&apos;image, éclairées depuis la source de lumière</translation>
    </message>
    <message>
        <source>Belichtungsfehler</source>
        <translation>Défaut d&apos;exposition</translation>
    </message>
    <message>
        <source>Deckkraft</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Lichtrahmen</source>
        <translation>Cadre lumineux</translation>
    </message>
    <message>
        <source>Pinselstriche</source>
        <translation>Coups de pinceau</translation>
    </message>
    <message>
        <source>Pinselstriche (Aquarell)</source>
        <translation>Coups de pinceau (aquarelle)</translation>
    </message>
    <message>
        <source>Schichten</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>Struktur (Feuerwerk)</source>
        <translation>Structure (feu d&apos;artifice)</translation>
    </message>
    <message>
        <source>Struktur (Glow)</source>
        <translation>Structure (halo)</translation>
    </message>
    <message>
        <source>Struktur (Spot)</source>
        <translation>Structure (projecteur)</translation>
    </message>
    <message>
        <source>tooltip Deckkraft</source>
        <translation>Force avec laquelle chaque coup couvre ce qui se trouve dessous</translation>
    </message>
    <message>
        <source>tooltip Detail</source>
        <translation>Dans quelle mesure les détails de l&apos;image décident où vont les coups fins</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelAquaPaintbrush</source>
        <translation>Peint l&apos;image à coups de pinceau d&apos;aquarelle sur papier blanc, les coups fins là où elle a des détails</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelFaultExposure</source>
        <translation>Pose sur toute l&apos;image une fuite de lumière d&apos;exposition défectueuse, avec une aura douce</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightBorder</source>
        <translation>Pose un cadre de lumière sur l&apos;image, net et avec une aura douce</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelPaintbrush</source>
        <translation>Repeint l&apos;image à coups de pinceau par couches du plus grand au plus petit, avec un relief en option</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFirework</source>
        <translation>Ajoute une gerbe de feu d&apos;artifice comme lumière, nette et deux fois floutée</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureGlow</source>
        <translation>Ajoute une forme lumineuse à la position choisie, nette et avec une aura douce</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureSpot</source>
        <translation>Ajoute un projecteur suspendu à la position choisie, dans la couleur choisie</translation>
    </message>
    <message>
        <source>tooltip Schichten</source>
        <translation>Nombre de couches de coups, des grands aux petits</translation>
    </message>
    <message>
        <source>Lichtfenster</source>
        <translation>Fenêtre de lumière</translation>
    </message>
    <message>
        <source>Perspektive</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Struktur (Filmrahmen)</source>
        <translation>Structure (cadre de film)</translation>
    </message>
    <message>
        <source>Struktur (Laser)</source>
        <translation>Structure (laser)</translation>
    </message>
    <message>
        <source>Struktur (Projektion)</source>
        <translation>Structure (projection)</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelLightWindow</source>
        <translation>Lumière tombant par une fenêtre : la partie éclairée est éclaircie, le reste de la scène assombri</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureFilmframe</source>
        <translation>Multiplie l&apos;image par une texture de cadre de film</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureLaser</source>
        <translation>Ajoute des formes de lumière laser colorées, nettes et avec une aura douce</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelStructureProjection</source>
        <translation>Projette l&apos;image dans une scène comme à travers une camera obscura</translation>
    </message>
    <message>
        <source>tooltip Perspektive</source>
        <translation>Profondeur de la scène : combien l&apos;image projetée rétrécit avec la distance</translation>
    </message>
    <message>
        <source>tooltip Spiegelung</source>
        <translation>Retourne l&apos;image projetée de haut en bas et de gauche à droite, comme à travers un sténopé</translation>
    </message>
    <message>
        <source>Iter Tonemapping Kontrast</source>
        <translation>Mappage tonal itératif (contraste)</translation>
    </message>
    <message>
        <source>Iter Tonemapping Brillanz</source>
        <translation>Mappage tonal itératif (brillance)</translation>
    </message>
    <message>
        <source>Lichtkompression</source>
        <translation>Compression des hautes lumières</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMitercontrast</source>
        <translation>Réduit la dynamique de l&apos;image en plusieurs passes douces qui font ressortir le contraste local</translation>
    </message>
    <message>
        <source>tooltip MP_calcPixelTMiterbrillance</source>
        <translation>Réduit la dynamique de l&apos;image en plusieurs passes douces qui font ressortir la brillance</translation>
    </message>
    <message>
        <source>tooltip TM Lichtkompression</source>
        <translation>Force de la compression des zones les plus claires</translation>
    </message>
    <message>
        <source>tooltip TM Makrodetail</source>
        <translation>Détails grossiers du mappage tonal</translation>
    </message>
    <message>
        <source>tooltip TM Mikrodetail</source>
        <translation>Détails fins du mappage tonal</translation>
    </message>
</context>
<context>
    <name>PPPreset</name>
    <message>
        <source>Natürlich ausgewogen</source>
        <translation>Naturel équilibré</translation>
    </message>
    <message>
        <source>Natürlich kräftig</source>
        <translation>Naturel vif</translation>
    </message>
    <message>
        <source>Natürlich klar</source>
        <translation>Naturel clair</translation>
    </message>
    <message>
        <source>Natürlich hell</source>
        <translation>Naturel lumineux</translation>
    </message>
    <message>
        <source>Natürlich mit tiefem Himmel</source>
        <translation>Naturel, ciel profond</translation>
    </message>
    <message>
        <source>Natürlich grün</source>
        <translation>Naturel vert</translation>
    </message>
    <message>
        <source>Natürlich weich</source>
        <translation>Naturel doux</translation>
    </message>
    <message>
        <source>Surreal leuchtend</source>
        <translation>Surréaliste lumineux</translation>
    </message>
    <message>
        <source>HDR Effekt</source>
        <translation>Effet HDR</translation>
    </message>
    <message>
        <source>Neonträume</source>
        <translation>Rêves néon</translation>
    </message>
    <message>
        <source>Traumwelt</source>
        <translation>Monde de rêve</translation>
    </message>
    <message>
        <source>Kino Blockbuster</source>
        <translation>Superproduction</translation>
    </message>
    <message>
        <source>Abendrot Farbschema</source>
        <translation>Palette coucher de soleil</translation>
    </message>
    <message>
        <source>Landschaft klar</source>
        <translation>Paysage clair</translation>
    </message>
    <message>
        <source>Goldene Stunde</source>
        <translation>Heure dorée</translation>
    </message>
    <message>
        <source>Dramatischer Himmel</source>
        <translation>Ciel dramatique</translation>
    </message>
    <message>
        <source>Morgennebel</source>
        <translation>Brume matinale</translation>
    </message>
    <message>
        <source>Sattes Grün</source>
        <translation>Vert intense</translation>
    </message>
    <message>
        <source>Infrarot Schwarzweiß</source>
        <translation>Infrarouge monochrome</translation>
    </message>
    <message>
        <source>Architektur Struktur</source>
        <translation>Architecture structure</translation>
    </message>
    <message>
        <source>Kühle Moderne</source>
        <translation>Moderne froide</translation>
    </message>
    <message>
        <source>Architektur Schwarzweiß</source>
        <translation>Architecture monochrome</translation>
    </message>
    <message>
        <source>Stadt bei Nacht</source>
        <translation>Ville la nuit</translation>
    </message>
    <message>
        <source>Matte Fassaden</source>
        <translation>Façades mates</translation>
    </message>
    <message>
        <source>Alte Stadt</source>
        <translation>Vieille ville</translation>
    </message>
    <message>
        <source>Portrait sanft</source>
        <translation>Portrait doux</translation>
    </message>
    <message>
        <source>High-Key</source>
        <translation>High key</translation>
    </message>
    <message>
        <source>Portrait Schwarzweiß</source>
        <translation>Portrait monochrome</translation>
    </message>
    <message>
        <source>Warmes Licht</source>
        <translation>Lumière chaude</translation>
    </message>
    <message>
        <source>Portrait Film</source>
        <translation>Portrait argentique</translation>
    </message>
    <message>
        <source>Low-Key Portrait</source>
        <translation>Portrait low key</translation>
    </message>
    <message>
        <source>Ölgemälde</source>
        <translation>Peinture à l&apos;huile</translation>
    </message>
    <message>
        <source>Aquarell</source>
        <translation>Aquarelle</translation>
    </message>
    <message>
        <source>Kohlezeichnung</source>
        <translation>Dessin au fusain</translation>
    </message>
    <message>
        <source>Bleistiftzeichnung</source>
        <translation>Dessin au crayon</translation>
    </message>
    <message>
        <source>Barockes Gemälde</source>
        <translation>Peinture baroque</translation>
    </message>
    <message>
        <source>Vintage Foto</source>
        <translation>Photo vintage</translation>
    </message>
    <message>
        <source>Lomo</source>
        <translation>Lomo</translation>
    </message>
    <message>
        <source>Rot bleibt</source>
        <translation>Le rouge reste</translation>
    </message>
    <message>
        <source>Video natürlich</source>
        <translation>Vidéo naturelle</translation>
    </message>
    <message>
        <source>Video kräftig</source>
        <translation>Vidéo vive</translation>
    </message>
    <message>
        <source>Dokumentarisch matt</source>
        <translation>Documentaire mat</translation>
    </message>
    <message>
        <source>Kino Teal &amp; Orange</source>
        <translation>Cinéma bleu canard et orange</translation>
    </message>
    <message>
        <source>Pastellvideo</source>
        <translation>Vidéo pastel</translation>
    </message>
    <message>
        <source>Kino Nacht</source>
        <translation>Cinéma nuit</translation>
    </message>
    <message>
        <source>Bleach Bypass</source>
        <translation>Sans blanchiment</translation>
    </message>
    <message>
        <source>Kino warm</source>
        <translation>Cinéma chaud</translation>
    </message>
    <message>
        <source>Sonnenuntergang</source>
        <translation>Coucher de soleil</translation>
    </message>
    <message>
        <source>Grüne Natur</source>
        <translation>Nature verte</translation>
    </message>
    <message>
        <source>Film Schwarzweiß</source>
        <translation>Film monochrome</translation>
    </message>
    <message>
        <source>Super 8</source>
        <translation>Super 8</translation>
    </message>
    <message>
        <source>Stummfilm</source>
        <translation>Film muet</translation>
    </message>
</context>
<context>
    <name>PPPresetCategory</name>
    <message>
        <source>natürlich, ausgewogen</source>
        <translation>naturel, équilibré</translation>
    </message>
    <message>
        <source>natürlich, kräftig, Kontrast</source>
        <translation>naturel, vif, contraste</translation>
    </message>
    <message>
        <source>natürlich, klar, Details</source>
        <translation>naturel, clair, détails</translation>
    </message>
    <message>
        <source>natürlich, hell</source>
        <translation>naturel, lumineux</translation>
    </message>
    <message>
        <source>natürlich, Himmel, Blau</source>
        <translation>naturel, ciel, bleu</translation>
    </message>
    <message>
        <source>natürlich, Grün</source>
        <translation>naturel, vert</translation>
    </message>
    <message>
        <source>natürlich, weich, Haut</source>
        <translation>naturel, doux, peau</translation>
    </message>
    <message>
        <source>Leuchten, Traum, kräftig</source>
        <translation>lueur, rêve, vif</translation>
    </message>
    <message>
        <source>Details, dramatisch, Kontrast</source>
        <translation>détails, dramatique, contraste</translation>
    </message>
    <message>
        <source>Neon, Nacht, Pop</source>
        <translation>néon, nuit, pop</translation>
    </message>
    <message>
        <source>Traum, weich, Pastell</source>
        <translation>rêve, doux, pastel</translation>
    </message>
    <message>
        <source>Kino, Kontrast, warm</source>
        <translation>cinéma, contraste, chaud</translation>
    </message>
    <message>
        <source>Traum, warm, Licht</source>
        <translation>rêve, chaud, lumière</translation>
    </message>
    <message>
        <source>klar, Himmel, kräftig</source>
        <translation>clair, ciel, vif</translation>
    </message>
    <message>
        <source>golden, warm, Licht</source>
        <translation>doré, chaud, lumière</translation>
    </message>
    <message>
        <source>dramatisch, Himmel, Kontrast</source>
        <translation>dramatique, ciel, contraste</translation>
    </message>
    <message>
        <source>weich, kühl, Licht</source>
        <translation>doux, froid, lumière</translation>
    </message>
    <message>
        <source>Grün, kräftig, Licht</source>
        <translation>vert, vif, lumière</translation>
    </message>
    <message>
        <source>Schwarzweiß, Traum, Leuchten</source>
        <translation>monochrome, rêve, lueur</translation>
    </message>
    <message>
        <source>Details, Struktur, klar</source>
        <translation>détails, structure, clair</translation>
    </message>
    <message>
        <source>kühl, klar, Stadt</source>
        <translation>froid, clair, ville</translation>
    </message>
    <message>
        <source>Schwarzweiß, Kontrast, dramatisch</source>
        <translation>monochrome, contraste, dramatique</translation>
    </message>
    <message>
        <source>Nacht, Stadt, Neon</source>
        <translation>nuit, ville, néon</translation>
    </message>
    <message>
        <source>matt, Film, Stadt</source>
        <translation>mat, film, ville</translation>
    </message>
    <message>
        <source>Sepia, Retro, Körnung</source>
        <translation>sépia, rétro, grain</translation>
    </message>
    <message>
        <source>weich, Haut, warm</source>
        <translation>doux, peau, chaud</translation>
    </message>
    <message>
        <source>hell, weich, Haut</source>
        <translation>lumineux, doux, peau</translation>
    </message>
    <message>
        <source>Schwarzweiß, Haut, Kontrast</source>
        <translation>monochrome, peau, contraste</translation>
    </message>
    <message>
        <source>warm, Licht, Haut</source>
        <translation>chaud, lumière, peau</translation>
    </message>
    <message>
        <source>Film, Körnung, Haut</source>
        <translation>film, grain, peau</translation>
    </message>
    <message>
        <source>dunkel, dramatisch, Kontrast</source>
        <translation>sombre, dramatique, contraste</translation>
    </message>
    <message>
        <source>Malerei, Textur, kräftig</source>
        <translation>peinture, texture, vif</translation>
    </message>
    <message>
        <source>Malerei, Papier, Pastell</source>
        <translation>peinture, papier, pastel</translation>
    </message>
    <message>
        <source>Zeichnung, dunkel</source>
        <translation>dessin, sombre</translation>
    </message>
    <message>
        <source>Zeichnung, Papier, Schwarzweiß</source>
        <translation>dessin, papier, monochrome</translation>
    </message>
    <message>
        <source>Malerei, warm, dunkel</source>
        <translation>peinture, chaud, sombre</translation>
    </message>
    <message>
        <source>Retro, Film, Rahmen</source>
        <translation>rétro, film, cadre</translation>
    </message>
    <message>
        <source>Retro, kräftig, Vignette</source>
        <translation>rétro, vif, vignette</translation>
    </message>
    <message>
        <source>Schwarzweiß, dramatisch, Pop</source>
        <translation>monochrome, dramatique, pop</translation>
    </message>
    <message>
        <source>Video, natürlich, ausgewogen</source>
        <translation>vidéo, naturel, équilibré</translation>
    </message>
    <message>
        <source>Video, kräftig</source>
        <translation>vidéo, vif</translation>
    </message>
    <message>
        <source>Video, matt, ausgewogen</source>
        <translation>vidéo, mat, équilibré</translation>
    </message>
    <message>
        <source>Kino, warm, Kontrast</source>
        <translation>cinéma, chaud, contraste</translation>
    </message>
    <message>
        <source>Video, Pastell, hell</source>
        <translation>vidéo, pastel, lumineux</translation>
    </message>
    <message>
        <source>Kino, Nacht, kühl</source>
        <translation>cinéma, nuit, froid</translation>
    </message>
    <message>
        <source>Kino, Film, Kontrast</source>
        <translation>cinéma, film, contraste</translation>
    </message>
    <message>
        <source>Kino, warm, Haut</source>
        <translation>cinéma, chaud, peau</translation>
    </message>
    <message>
        <source>Video, golden, warm</source>
        <translation>vidéo, doré, chaud</translation>
    </message>
    <message>
        <source>Video, Grün, kräftig</source>
        <translation>vidéo, vert, vif</translation>
    </message>
    <message>
        <source>Schwarzweiß, Film, Körnung</source>
        <translation>monochrome, film, grain</translation>
    </message>
    <message>
        <source>Retro, Film, Körnung</source>
        <translation>rétro, film, grain</translation>
    </message>
    <message>
        <source>Sepia, Retro, Vignette</source>
        <translation>sépia, rétro, vignette</translation>
    </message>
</context>
<context>
    <name>PlatformRegistry</name>
    <message>
        <source>The operation completed successfully.</source>
        <translation>L’opération a réussi.</translation>
    </message>
    <message>
        <source>The system cannot find the file specified.</source>
        <translation>Le fichier spécifié est introuvable.</translation>
    </message>
    <message>
        <source>Access is denied.</source>
        <translation>Accès refusé.</translation>
    </message>
    <message>
        <source>The handle is invalid.</source>
        <translation>Le descripteur n’est pas valide.</translation>
    </message>
    <message>
        <source>Not enough memory resources are available to process this command.</source>
        <translation>Mémoire insuffisante pour exécuter cette commande.</translation>
    </message>
    <message>
        <source>The parameter is incorrect.</source>
        <translation>Le paramètre est incorrect.</translation>
    </message>
    <message>
        <source>More data is available.</source>
        <translation>D’autres données sont disponibles.</translation>
    </message>
    <message>
        <source>The configuration registry key is invalid.</source>
        <translation>La clé de registre de configuration n’est pas valide.</translation>
    </message>
    <message>
        <source>The configuration registry key could not be opened.</source>
        <translation>La clé de registre de configuration n’a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>The configuration registry key could not be read.</source>
        <translation>La clé de registre de configuration n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>The configuration registry key could not be written.</source>
        <translation>La clé de registre de configuration n’a pas pu être écrite.</translation>
    </message>
    <message>
        <source>The configuration registry database is corrupt.</source>
        <translation>La base de registre de configuration est endommagée.</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>Erreur inconnue %1</translation>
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
        <source>Verlauf aktualisieren</source>
        <translation>Mise à jour de l&apos;historique</translation>
    </message>
    <message>
        <source>Undo-Daten bereinigen</source>
        <translation>Nettoyage des données d&apos;annulation</translation>
    </message>
    <message>
        <source>Projekt speichern</source>
        <translation>Enregistrement du projet</translation>
    </message>
    <message>
        <source>Ladevorgang</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alignement des images</translation>
    </message>
    <message>
        <source>Geisterbildkorrektur</source>
        <translation>Correction des images fantômes</translation>
    </message>
    <message>
        <source>Bildvorbereitung</source>
        <translation>Préparation des images</translation>
    </message>
    <message>
        <source>Belichtungsoptimierung</source>
        <translation>Optimisation de l&apos;exposition</translation>
    </message>
    <message>
        <source>Bilder laden</source>
        <translation>Chargement des images</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Enregistrement de l&apos;image</translation>
    </message>
    <message>
        <source>Tonemapping</source>
        <translation>Mappage de tons</translation>
    </message>
    <message>
        <source>Textur erzeugen</source>
        <translation>Création de la texture</translation>
    </message>
    <message>
        <source>Texturdatenbank speichern</source>
        <translation>Enregistrement de la base de textures</translation>
    </message>
    <message>
        <source>Texturdatenbank einladen</source>
        <translation>Chargement de la base de textures</translation>
    </message>
    <message>
        <source>Druck wird vorbereitet</source>
        <translation>Préparation de l&apos;impression</translation>
    </message>
    <message>
        <source>Belichtungsreihe erzeugen</source>
        <translation>Créer une série d&apos;expositions</translation>
    </message>
    <message>
        <source>Belichtungsreihe exportieren</source>
        <translation>Exporter la série d&apos;expositions</translation>
    </message>
    <message>
        <source>Tiefenkarte speichern</source>
        <translation>Enregistrer la carte de profondeur</translation>
    </message>
    <message>
        <source>Maske speichern</source>
        <translation>Enregistrer le masque</translation>
    </message>
    <message>
        <source>Bildsequenz Stapeln</source>
        <translation>Empilement de la séquence d&apos;images</translation>
    </message>
    <message>
        <source>Gestapeltes Bild wird gespeichert...</source>
        <translation>Enregistrement de l&apos;image empilée...</translation>
    </message>
    <message>
        <source>Web-Animation</source>
        <translation>Animation web</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Neuberechnung</source>
        <translation>Recalcul</translation>
    </message>
    <message>
        <source>RAW-Entwicklung</source>
        <translation>Développement RAW</translation>
    </message>
    <message>
        <source>Stapelverarbeitung</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Projekt laden</source>
        <translation>Charger le projet</translation>
    </message>
    <message>
        <source>Bild einladen</source>
        <translation>Charger une image</translation>
    </message>
    <message>
        <source>Systemtexturen werden geladen...</source>
        <translation>Chargement des textures système...</translation>
    </message>
</context>
<context>
    <name>SettingsFiles</name>
    <message>
        <source>eine FIFO (benannte Pipe)</source>
        <translation>une FIFO (tube nommé)</translation>
    </message>
    <message>
        <source>eine Gerätedatei</source>
        <translation>un fichier de périphérique</translation>
    </message>
    <message>
        <source>ein Socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>ein Ordner</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>etwas anderes</source>
        <translation>autre chose</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei %1 ist keine gewöhnliche Datei, sondern %2. Sie wurde als %3 beiseitegelegt; es gelten die Standardwerte.</source>
        <translation>Le fichier de paramètres %1 n’est pas un fichier ordinaire, mais %2. Il a été mis de côté sous le nom %3 ; les paramètres par défaut s’appliquent.</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei %1 ist keine gewöhnliche Datei, sondern %2, und konnte nicht als %3 beiseitegelegt werden (%4). Sie wird nicht gelesen; es gelten die Standardwerte.</source>
        <translation>Le fichier de paramètres %1 n’est pas un fichier ordinaire, mais %2, et n’a pas pu être mis de côté sous le nom %3 (%4). Il n’est pas lu ; les paramètres par défaut s’appliquent.</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei %1 ist beschädigt. Sie wurde als %2 beiseitegelegt; es gelten die Standardwerte.</source>
        <translation>Le fichier de paramètres %1 est endommagé. Il a été mis de côté sous le nom %2 ; les paramètres par défaut s’appliquent.</translation>
    </message>
    <message>
        <source>Die Einstellungsdatei %1 ist beschädigt und konnte nicht als %2 beiseitegelegt werden (%3). Sie bleibt, wie sie ist, und wird nicht überschrieben.</source>
        <translation>Le fichier de paramètres %1 est endommagé et n’a pas pu être mis de côté sous le nom %2 (%3). Il reste tel quel et n’est pas écrasé.</translation>
    </message>
    <message>
        <source>Einstellungsdateien</source>
        <translation>Fichiers de paramètres</translation>
    </message>
</context>
<context>
    <name>SplashScreen</name>
    <message>
        <source>Initialisiere System</source>
        <translation>Initialisation du système</translation>
    </message>
</context>
<context>
    <name>Statistic</name>
    <message>
        <source>Programmstarts</source>
        <translation>Démarrages du programme</translation>
    </message>
    <message>
        <source>Laden &amp; Speichern</source>
        <translation>Chargement et enregistrement</translation>
    </message>
    <message>
        <source>Einzelbilder eingeladen</source>
        <translation>Images uniques chargées</translation>
    </message>
    <message>
        <source>Videos eingeladen</source>
        <translation>Vidéos chargées</translation>
    </message>
    <message>
        <source>Ergebnisbilder gespeichert</source>
        <translation>Images finales enregistrées</translation>
    </message>
    <message>
        <source>Bestehende Projekte eingeladen</source>
        <translation>Projets existants chargés</translation>
    </message>
    <message>
        <source>Neue Projekte angelegt</source>
        <translation>Nouveaux projets créés</translation>
    </message>
    <message>
        <source>Größte geladene Bilddatei (in Megapixel)</source>
        <translation>Plus grande image chargée (mégapixels)</translation>
    </message>
    <message>
        <source>An Externe Programme übertragene Bilddateien</source>
        <translation>Images transmises à des programmes externes</translation>
    </message>
    <message>
        <source>Vom Plugin importierte Bilddateien</source>
        <translation>Images importées depuis le module externe</translation>
    </message>
    <message>
        <source>Gesicherte Wiederherstellungspunkte</source>
        <translation>Points de restauration enregistrés</translation>
    </message>
    <message>
        <source>Geladene Wiederherstellungspunkte</source>
        <translation>Points de restauration chargés</translation>
    </message>
    <message>
        <source>Einzelbilder per Drag &amp; Drop geladen</source>
        <translation>Images uniques chargées par glisser-déposer</translation>
    </message>
    <message>
        <source>Videos per Drag &amp; Drop geladen</source>
        <translation>Vidéos chargées par glisser-déposer</translation>
    </message>
    <message>
        <source>Projekte per Drag &amp; Drop geladen</source>
        <translation>Projets chargés par glisser-déposer</translation>
    </message>
    <message>
        <source>Ordner per Drag &amp; Drop geladen</source>
        <translation>Dossiers chargés par glisser-déposer</translation>
    </message>
    <message>
        <source>Addons importiert</source>
        <translation>Extensions importées</translation>
    </message>
    <message>
        <source>Addons entfernt</source>
        <translation>Extensions supprimées</translation>
    </message>
    <message>
        <source>Post-Processing &amp; Voreinstellungen</source>
        <translation>Post-traitement et préréglages</translation>
    </message>
    <message>
        <source>Aufwendigste Berechnung (in Sekunden)</source>
        <translation>Calcul le plus long (secondes)</translation>
    </message>
    <message>
        <source>Voreinstellungen erzeugt</source>
        <translation>Préréglages créés</translation>
    </message>
    <message>
        <source>Voreinstellungen gelöscht</source>
        <translation>Préréglages supprimés</translation>
    </message>
    <message>
        <source>Voreinstellungen umbenannt</source>
        <translation>Préréglages renommés</translation>
    </message>
    <message>
        <source>Modulnutzung</source>
        <translation>Utilisation des modules</translation>
    </message>
    <message>
        <source>Bilddaten-Browser geöffnet</source>
        <translation>Navigateur de données d&apos;image ouvert</translation>
    </message>
    <message>
        <source>EXIF-Informationen geöffnet</source>
        <translation>Informations EXIF ouvertes</translation>
    </message>
    <message>
        <source>Histogramm geöffnet</source>
        <translation>Histogramme ouvert</translation>
    </message>
    <message>
        <source>Vergleichsfenster geöffnet</source>
        <translation>Fenêtre de comparaison ouverte</translation>
    </message>
    <message>
        <source>Kratzer &amp; Sensorfehlerkorrektur geöffnet</source>
        <translation>Correction des rayures et poussières du capteur ouverte</translation>
    </message>
    <message>
        <source>lokale Anpassungen geöffnet</source>
        <translation>Retouches locales ouvertes</translation>
    </message>
    <message>
        <source>Verlaufs-Browser geöffnet</source>
        <translation>Navigateur d&apos;historique ouvert</translation>
    </message>
    <message>
        <source>Grenzpixelanzeige angesehen</source>
        <translation>Affichage des pixels écrêtés consulté</translation>
    </message>
    <message>
        <source>Einstellungen geöffnet</source>
        <translation>Paramètres ouverts</translation>
    </message>
    <message>
        <source>Benchmark geöffnet</source>
        <translation>Test de performance ouvert</translation>
    </message>
    <message>
        <source>Hilfe geöffnet</source>
        <translation>Aide ouverte</translation>
    </message>
    <message>
        <source>Homepage aufgerufen</source>
        <translation>Site web consulté</translation>
    </message>
    <message>
        <source>About Fenster angezeigt</source>
        <translation>Fenêtre « À propos » affichée</translation>
    </message>
    <message>
        <source>Fenster zurückgesetzt</source>
        <translation>Disposition des fenêtres réinitialisée</translation>
    </message>
    <message>
        <source>Zusatzfunktionen</source>
        <translation>Fonctions supplémentaires</translation>
    </message>
    <message>
        <source>Eingangsbilddaten zugeschnitten</source>
        <translation>Images sources recadrées</translation>
    </message>
    <message>
        <source>Belichtungsreihe horizontal gespiegelt</source>
        <translation>Série d&apos;expositions retournée horizontalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe vertikal gespiegelt</source>
        <translation>Série d&apos;expositions retournée verticalement</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach links rotiert</source>
        <translation>Série d&apos;expositions pivotée à gauche</translation>
    </message>
    <message>
        <source>Belichtungsreihe nach rechts rotiert</source>
        <translation>Série d&apos;expositions pivotée à droite</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Megapixel/Sekunde</source>
        <translation>mégapixels/seconde</translation>
    </message>
</context>
<context>
    <name>WindowsRegistryHelper</name>
    <message>
        <source>Registrierung repariert</source>
        <translation>Enregistrement réparé</translation>
    </message>
    <message>
        <source>Die Datei der Dateitypen-Registrierung war beschädigt und wurde neu geschrieben. Die beschädigte Datei liegt unter:
%1</source>
        <translation>Le fichier d&apos;enregistrement des types de fichiers était endommagé et a été réécrit. Le fichier endommagé a été conservé sous :
%1</translation>
    </message>
    <message>
        <source>Error in setting Registry values</source>
        <translation>Erreur lors de l&apos;écriture des valeurs du registre</translation>
    </message>
    <message>
        <source>Verdane Projektdatei</source>
        <translation>Fichier de projet Verdane</translation>
    </message>
    <message>
        <source>Cinavo Projektdatei</source>
        <translation>Fichier de projet Cinavo</translation>
    </message>
    <message>
        <source>registration database update failed for key &apos;%1&apos;.</source>
        <translation>la mise à jour de la base d&apos;enregistrement a échoué pour la clé « %1 ».</translation>
    </message>
</context>
<context>
    <name>_QListWidget</name>
    <message>
        <source>aktivieren</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>deaktivieren</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>m_pFilterAllActivateAct</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>m_pFilterAllToggleAct</source>
        <translation>Activer jusqu&apos;à celui-ci</translation>
    </message>
    <message>
        <source>m_pFilterAllSingleAct</source>
        <translation>N&apos;activer que celui-ci</translation>
    </message>
    <message>
        <source>m_pFilterAllDeactivateAct</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>kopieren</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>zurücksetzen</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>zum Listenanfang</source>
        <translation>Placer en tête de liste</translation>
    </message>
    <message>
        <source>zum Listenende</source>
        <translation>Placer en fin de liste</translation>
    </message>
    <message>
        <source>entfernen</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>alle entfernen</source>
        <translation>Tout supprimer</translation>
    </message>
</context>
<context>
    <name>_QListWidgetWithContextMenu</name>
    <message>
        <source>zurücksetzen</source>
        <translation>réinitialiser</translation>
    </message>
</context>
<context>
    <name>_QPreviewLabel</name>
    <message>
        <source>Sekunden</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Vorschaubilder werden erzeugt</source>
        <translation>Création des images d&apos;aperçu</translation>
    </message>
    <message>
        <source>Bitte einen Moment Geduld</source>
        <translation>Veuillez patienter un instant</translation>
    </message>
    <message>
        <source>Galerie wird erstellt</source>
        <translation>Création de la galerie</translation>
    </message>
    <message>
        <source>ESC zum abbrechen</source>
        <translation>Échap pour annuler</translation>
    </message>
    <message>
        <source>verbleibende Berechnungszeit</source>
        <translation>temps de calcul restant</translation>
    </message>
</context>
</TS>
