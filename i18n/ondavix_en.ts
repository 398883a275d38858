<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>ChartExport</name>
    <message>
        <location filename="../ui/chart_export.cpp" line="158"/>
        <source>%1&#x202f;: format inconnu&#x202f;; choisissez un nom en .png, .svg ou .pdf</source>
        <translation>%1: unknown format; choose a name ending in .png, .svg or .pdf</translation>
    </message>
    <message>
        <location filename="../ui/chart_export.cpp" line="187"/>
        <source>%1 est en lecture seule&#x202f;: il reste tel qu&apos;il était.</source>
        <translation>%1 is read-only: it stays as it was.</translation>
    </message>
    <message>
        <location filename="../ui/chart_export.cpp" line="191"/>
        <source>%1 existe déjà. Le remplacer ?</source>
        <translation>%1 already exists. Replace it?</translation>
    </message>
    <message>
        <location filename="../ui/chart_export.cpp" line="198"/>
        <source>Enregistrer l&apos;image</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <location filename="../ui/chart_export.cpp" line="200"/>
        <source>Images (*.png *.svg *.pdf)</source>
        <translation>Pictures (*.png *.svg *.pdf)</translation>
    </message>
    <message>
        <location filename="../ui/chart_export.cpp" line="212"/>
        <source>Exporter les données</source>
        <translation>Export data</translation>
    </message>
    <message>
        <location filename="../ui/chart_export.cpp" line="214"/>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../ui/chart_export.cpp" line="229"/>
        <source>%1 n&apos;a pas été écrit&#x202f;; un fichier qui s&apos;y trouvait reste tel qu&apos;il était.
%2</source>
        <translation>%1 was not written; a file that was there is left as it was.
%2</translation>
    </message>
</context>
<context>
    <name>ChartTools</name>
    <message>
        <location filename="../ui/chart_tools.cpp" line="44"/>
        <source>&amp;Réinitialiser le zoom</source>
        <translation>&amp;Reset zoom</translation>
    </message>
    <message>
        <location filename="../ui/chart_tools.cpp" line="48"/>
        <source>Zoom a&amp;vant</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <location filename="../ui/chart_tools.cpp" line="49"/>
        <source>Zoom arr&amp;ière</source>
        <translation>Zoom o&amp;ut</translation>
    </message>
    <message>
        <location filename="../ui/chart_tools.cpp" line="51"/>
        <source>Décaler la vue à &amp;gauche</source>
        <translation>Pan l&amp;eft</translation>
    </message>
    <message>
        <location filename="../ui/chart_tools.cpp" line="53"/>
        <source>Décaler la vue à dr&amp;oite</source>
        <translation>Pan ri&amp;ght</translation>
    </message>
    <message>
        <location filename="../ui/chart_tools.cpp" line="55"/>
        <source>E&amp;xpérience…</source>
        <translation>E&amp;xperiment…</translation>
    </message>
    <message>
        <location filename="../ui/chart_tools.cpp" line="57"/>
        <source>Comparer avec une &amp;mesure…</source>
        <translation>Compare with a &amp;measurement…</translation>
    </message>
    <message>
        <location filename="../ui/chart_tools.cpp" line="61"/>
        <source>Repères &amp;théoriques</source>
        <translation>&amp;Theory marks</translation>
    </message>
    <message>
        <location filename="../ui/chart_tools.cpp" line="64"/>
        <source>&amp;Zéros entre les franges (N fentes)</source>
        <translation>&amp;Zeros between the fringes (N slits)</translation>
    </message>
    <message>
        <location filename="../ui/chart_tools.cpp" line="66"/>
        <source>&amp;Figer la courbe</source>
        <translation>&amp;Freeze curve</translation>
    </message>
    <message>
        <location filename="../ui/chart_tools.cpp" line="68"/>
        <source>Eff&amp;acer les courbes figées</source>
        <translation>C&amp;lear frozen curves</translation>
    </message>
    <message>
        <location filename="../ui/chart_tools.cpp" line="70"/>
        <source>&amp;Copier l&apos;image</source>
        <translation>&amp;Copy picture</translation>
    </message>
    <message>
        <location filename="../ui/chart_tools.cpp" line="71"/>
        <source>&amp;Enregistrer l&apos;image…</source>
        <translation>&amp;Save picture…</translation>
    </message>
    <message>
        <location filename="../ui/chart_tools.cpp" line="77"/>
        <source>Exporter les &amp;données (CSV)…</source>
        <translation>Export &amp;data (CSV)…</translation>
    </message>
    <message>
        <location filename="../ui/chart_tools.cpp" line="78"/>
        <source>Exporter les données (CSV, ta&amp;bleur français)…</source>
        <translation>Export data (CSV, Fre&amp;nch spreadsheet)…</translation>
    </message>
    <message>
        <location filename="../ui/chart_tools.cpp" line="82"/>
        <source>Mode &amp;présentation</source>
        <translation>&amp;Presentation mode</translation>
    </message>
    <message>
        <location filename="../ui/chart_tools.cpp" line="84"/>
        <source>Contraste é&amp;levé</source>
        <translation>&amp;High contrast</translation>
    </message>
    <message>
        <location filename="../ui/chart_tools.cpp" line="59"/>
        <source>P&amp;hotons un par un</source>
        <translation>Photons &amp;one at a time</translation>
    </message>
    <message>
        <location filename="../ui/chart_tools.cpp" line="226"/>
        <source>Photons détectés</source>
        <translation>Photons detected</translation>
    </message>
    <message>
        <location filename="../ui/chart_tools.cpp" line="74"/>
        <source>Le réglage so&amp;us les images</source>
        <translation>Setting belo&amp;w the pictures</translation>
    </message>
    <message>
        <location filename="../ui/chart_tools.cpp" line="58"/>
        <source>&amp;Série de mesures…</source>
        <translation>Series of me&amp;asurements…</translation>
    </message>
</context>
<context>
    <name>ColumnDialog</name>
    <message>
        <location filename="../ui/column_dialog.cpp" line="15"/>
        <source>Colonnes de la mesure</source>
        <translation>Columns of the measurement</translation>
    </message>
    <message>
        <location filename="../ui/column_dialog.cpp" line="22"/>
        <source>Colonne de la position</source>
        <translation>Column of the position</translation>
    </message>
    <message>
        <location filename="../ui/column_dialog.cpp" line="23"/>
        <source>Colonne de l&apos;intensité</source>
        <translation>Column of the intensity</translation>
    </message>
    <message>
        <location filename="../ui/column_dialog.cpp" line="24"/>
        <source>Colonne de l&apos;incertitude de l&apos;intensité</source>
        <translation>Column of the intensity&apos;s uncertainty</translation>
    </message>
    <message>
        <location filename="../ui/column_dialog.cpp" line="30"/>
        <source>&amp;Position&#x202f;:</source>
        <translation>&amp;Position:</translation>
    </message>
    <message>
        <location filename="../ui/column_dialog.cpp" line="31"/>
        <source>&amp;Intensité&#x202f;:</source>
        <translation>&amp;Intensity:</translation>
    </message>
    <message>
        <location filename="../ui/column_dialog.cpp" line="32"/>
        <source>In&amp;certitude (σ)&#x202f;:</source>
        <translation>Un&amp;certainty (σ):</translation>
    </message>
    <message>
        <location filename="../ui/column_dialog.cpp" line="34"/>
        <source>&amp;Lire ces colonnes</source>
        <translation>&amp;Read these columns</translation>
    </message>
    <message>
        <location filename="../ui/column_dialog.cpp" line="35"/>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../ui/column_dialog.cpp" line="50"/>
        <source>Dans %1, choisissez les colonnes à lire.
%2</source>
        <translation>In %1, choose the columns to read.
%2</translation>
    </message>
    <message>
        <location filename="../ui/column_dialog.cpp" line="55"/>
        <source>aucune</source>
        <translation>none</translation>
    </message>
    <message>
        <location filename="../ui/column_dialog.cpp" line="55"/>
        <source>à choisir</source>
        <translation>to choose</translation>
    </message>
    <message>
        <location filename="../ui/column_dialog.cpp" line="62"/>
        <source>colonne %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <location filename="../ui/column_dialog.cpp" line="63"/>
        <source>colonne %1 «&#x202f;%2&#x202f;»</source>
        <translation>column %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../ui/column_dialog.cpp" line="84"/>
        <source>Choisissez la colonne de la position et celle de l&apos;intensité.</source>
        <translation>Choose the position&apos;s column and the intensity&apos;s.</translation>
    </message>
    <message>
        <location filename="../ui/column_dialog.cpp" line="87"/>
        <source>Une même colonne ne peut tenir deux rôles.</source>
        <translation>One column cannot hold two roles.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../ui/command_line.cpp" line="79"/>
        <source>Les fentes de Young pour l&apos;enseignement : trois curseurs règlent la largeur des
fentes, leur distance et la longueur d&apos;onde, et la fenêtre montre la figure
sur un écran à 1 m des fentes.
Les options standard de Qt s&apos;appliquent aussi, comme -display, -platform et -style.</source>
        <translation>Young&apos;s double-slit experiment for teaching: three sliders set the slit width,
the distance between the slits and the wavelength, and the window shows the
pattern on a screen 1 m behind the slits.
Qt&apos;s standard options also apply, such as -display, -platform and -style.</translation>
    </message>
    <message>
        <location filename="../ui/command_line.cpp" line="27"/>
        <source>Superpose une mesure à la courbe : un fichier CSV ou texte de positions (mm) et d&apos;intensités, à comparer et ajuster.</source>
        <translation>Lays a measurement over the chart: a CSV or text file of position (mm) and intensity, to compare and fit.</translation>
    </message>
    <message>
        <location filename="../ui/command_line.cpp" line="30"/>
        <source>fichier</source>
        <translation>file</translation>
    </message>
    <message>
        <location filename="../ui/command_line.cpp" line="39"/>
        <source>Dans la langue de l&apos;interface (LANGUES plus bas) ; le programme se termine ensuite.</source>
        <translation>In the interface&apos;s language (LANGUAGES below); the program then exits.</translation>
    </message>
    <message>
        <location filename="../ui/command_line.cpp" line="42"/>
        <source>Le programme se termine ensuite.</source>
        <translation>The program then exits.</translation>
    </message>
    <message>
        <location filename="../ui/command_line.cpp" line="44"/>
        <source>Avec le copyright et la licence ; le programme se termine ensuite.</source>
        <translation>With the copyright and the licence; the program then exits.</translation>
    </message>
    <message>
        <location filename="../ui/command_line.cpp" line="46"/>
        <source>Une fois la fenêtre ouverte, avec son panneau ; le fichier est lu comme \fBondavix-fit\fR(1) le lit.</source>
        <translation>Once the window is up, with its panel open; the file is read as \fBondavix-fit\fR(1) reads it.</translation>
    </message>
    <message>
        <location filename="../ui/command_line.cpp" line="138"/>
        <source>Signalez les anomalies sur &lt;%1&gt;.
Page d&apos;accueil d&apos;Ondavix : &lt;%2&gt;.
</source>
        <translation>Report bugs to &lt;%1&gt;.
Ondavix home page: &lt;%2&gt;.
</translation>
    </message>
</context>
<context>
    <name>ExperimentPanel</name>
    <message>
        <location filename="../resources/experiment_panel.ui" line="6"/>
        <source>Expérience</source>
        <translation>Experiment</translation>
    </message>
    <message>
        <location filename="../resources/experiment_panel.ui" line="16"/>
        <source>&amp;Nombre de fentes</source>
        <translation>&amp;Number of slits</translation>
    </message>
    <message>
        <location filename="../resources/experiment_panel.ui" line="27"/>
        <source>Nombre de fentes</source>
        <translation>Number of slits</translation>
    </message>
    <message>
        <location filename="../resources/experiment_panel.ui" line="33"/>
        <source>2 fentes</source>
        <translation>2 slits</translation>
    </message>
    <message>
        <location filename="../resources/experiment_panel.ui" line="38"/>
        <source>&amp;Distance de l&apos;écran</source>
        <translation>Screen &amp;distance</translation>
    </message>
    <message>
        <location filename="../resources/experiment_panel.ui" line="39"/>
        <location filename="../resources/experiment_panel.ui" line="51"/>
        <source>Distance de l&apos;écran, en centimètres</source>
        <translation>Screen distance, in centimetres</translation>
    </message>
    <message>
        <location filename="../resources/experiment_panel.ui" line="57"/>
        <source>D = 1,00 m</source>
        <translation>D = 1.00 m</translation>
    </message>
    <message>
        <location filename="../resources/experiment_panel.ui" line="64"/>
        <source>Lumière</source>
        <translation>Light</translation>
    </message>
    <message>
        <location filename="../resources/experiment_panel.ui" line="68"/>
        <source>&amp;Monochromatique (curseur λ)</source>
        <translation>&amp;Monochromatic (λ slider)</translation>
    </message>
    <message>
        <location filename="../resources/experiment_panel.ui" line="74"/>
        <source>Blanche, lumière du &amp;jour (D65)</source>
        <translation>White, &amp;daylight (D65)</translation>
    </message>
    <message>
        <location filename="../resources/experiment_panel.ui" line="79"/>
        <source>Blanche, lampe à &amp;incandescence (A)</source>
        <translation>White, &amp;incandescent lamp (A)</translation>
    </message>
    <message>
        <location filename="../resources/experiment_panel.ui" line="87"/>
        <source>En lumière blanche, pas de repères théoriques&#x202f;: chaque longueur d&apos;onde a les siens.</source>
        <translation>In white light there are no theory marks: each wavelength has its own.</translation>
    </message>
    <message>
        <location filename="../resources/experiment_panel.ui" line="100"/>
        <source>&amp;Revenir à deux fentes à 1 m</source>
        <translation>&amp;Back to two slits at 1 m</translation>
    </message>
    <message>
        <location filename="../resources/experiment_panel.ui" line="106"/>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../resources/experiment_panel.ui" line="93"/>
        <source>&amp;Photons un par un</source>
        <translation>&amp;Photons one at a time</translation>
    </message>
</context>
<context>
    <name>FileProblems</name>
    <message>
        <location filename="../ui/file_problems.cpp" line="18"/>
        <source>permission refusée</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="19"/>
        <source>opération non permise</source>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="20"/>
        <source>système de fichiers en lecture seule</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="21"/>
        <source>plus de place sur le disque</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="22"/>
        <source>quota de disque dépassé</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="23"/>
        <source>aucun fichier ou dossier de ce nom</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="24"/>
        <source>une partie du chemin n&apos;est pas un dossier</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="25"/>
        <source>c&apos;est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="26"/>
        <source>le fichier existe déjà</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="27"/>
        <source>trop de liens symboliques</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="28"/>
        <source>nom de fichier trop long</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="29"/>
        <source>fichier trop gros</source>
        <translation>file too large</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="30"/>
        <source>erreur d&apos;entrée-sortie</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="31"/>
        <source>périphérique occupé</source>
        <translation>device busy</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="32"/>
        <source>fichier en cours d&apos;exécution</source>
        <translation>the file is a running program</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="33"/>
        <source>trop de fichiers ouverts</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="34"/>
        <source>trop de fichiers ouverts dans le système</source>
        <translation>too many open files in the system</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="35"/>
        <source>mémoire insuffisante</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="36"/>
        <source>aucun périphérique à cette adresse</source>
        <translation>no device at this address</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="37"/>
        <source>aucun périphérique de ce type</source>
        <translation>no device of this kind</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="38"/>
        <source>argument non valable</source>
        <translation>invalid argument</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="56"/>
        <source>aucun nom de fichier donné</source>
        <translation>no file name given</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="58"/>
        <source>impossible d&apos;examiner %1&#x202f;: %2</source>
        <translation>cannot look at %1: %2</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="60"/>
        <source>%1 est une boucle de liens symboliques</source>
        <translation>%1 is a loop of symbolic links</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="62"/>
        <source>%1 est un disque ou un périphérique, pas un fichier</source>
        <translation>%1 is a disk or a device, not a file</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="64"/>
        <source>%1 est un dossier, pas un fichier</source>
        <translation>%1 is a folder, not a file</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="66"/>
        <source>%1 est en lecture seule&#x202f;: il reste tel qu&apos;il était</source>
        <translation>%1 is read-only: it stays as it was</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="68"/>
        <source>impossible d&apos;ouvrir %1&#x202f;: %2</source>
        <translation>cannot open %1: %2</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="70"/>
        <source>impossible de créer un fichier dans %1&#x202f;: %2</source>
        <translation>cannot create a file in %1: %2</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="72"/>
        <source>impossible de fixer les permissions de %1&#x202f;: %2</source>
        <translation>cannot set the permissions of %1: %2</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="74"/>
        <source>impossible d&apos;écrire %1&#x202f;: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="76"/>
        <source>impossible de remplacer %1&#x202f;: %2</source>
        <translation>cannot replace %1: %2</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="78"/>
        <source>impossible de lire %1&#x202f;: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="102"/>
        <source>son propriétaire et son groupe n&apos;ont pu être conservés&#x202f;: %1</source>
        <translation>its owner and group could not be kept: %1</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="106"/>
        <source>son groupe n&apos;a pu être conservé (seul un membre du groupe le peut)</source>
        <translation>its group could not be kept (only a member of the group may keep it)</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="109"/>
        <source>il vous appartient désormais, et non plus à son ancien propriétaire</source>
        <translation>it now belongs to you, not to its former owner</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="118"/>
        <source>son dossier n&apos;a pu être écrit sur le disque&#x202f;: %1</source>
        <translation>its folder could not be flushed to the disk: %1</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="121"/>
        <source>%1&#x202f;; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="122"/>
        <source>%1 a été écrit, mais %2.</source>
        <translation>%1 was written, but %2.</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="80"/>
        <source>%1 n&apos;est pas un fichier ordinaire mais un tube&#x202f;: seul un fichier se lit ici</source>
        <translation>%1 is not a regular file but a pipe: only a file is read here</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="83"/>
        <source>%1 n&apos;est pas un fichier ordinaire</source>
        <translation>%1 is not a regular file</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="85"/>
        <source>aucun programme ne lit %1&#x202f;: rien n&apos;a été écrit</source>
        <translation>no program reads from %1: nothing was written</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="87"/>
        <source>%1 ne prend plus de données&#x202f;: l&apos;écriture est abandonnée</source>
        <translation>%1 stopped taking data: the write was given up</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="89"/>
        <source>rien n&apos;est venu de %1 à temps&#x202f;: la lecture est abandonnée</source>
        <translation>nothing came from %1 in time: the read was given up</translation>
    </message>
    <message>
        <location filename="../ui/file_problems.cpp" line="112"/>
        <source>il vous appartient désormais, et non plus à son ancien propriétaire, et son groupe n&apos;a pu être conservé (seul un membre du groupe le peut)</source>
        <translation>it now belongs to you, not to its former owner, and its group could not be kept (only a member of the group may keep it)</translation>
    </message>
</context>
<context>
    <name>MeasurementPanel</name>
    <message>
        <location filename="../resources/measurement_panel.ui" line="6"/>
        <source>Mesure</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="16"/>
        <location filename="../ui/measurement_panel.cpp" line="186"/>
        <source>Aucune mesure</source>
        <translation>No measurement</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="22"/>
        <source>&amp;Ouvrir…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="30"/>
        <source>Longueurs&#x202f;: libres, ou tenues à leur valeur</source>
        <translation>Lengths: free, or held at their value</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="34"/>
        <source>&amp;a libre (µm)</source>
        <translation>&amp;a free (µm)</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="44"/>
        <source>Largeur des fentes a, en micromètres</source>
        <translation>Slit width a, in micrometres</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="49"/>
        <location filename="../resources/measurement_panel.ui" line="71"/>
        <source>Suivre le curseur</source>
        <translation>Follow the slider</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="50"/>
        <source>Tenir a à la valeur du curseur a, non plus à celle tapée ici</source>
        <translation>Hold a at the a slider&apos;s value, no longer at the one typed here</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="56"/>
        <source>&amp;d libre (µm)</source>
        <translation>&amp;d free (µm)</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="66"/>
        <source>Distance entre les fentes d, en micromètres</source>
        <translation>Distance between the slits d, in micrometres</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="72"/>
        <source>Tenir d à la valeur du curseur d, non plus à celle tapée ici</source>
        <translation>Hold d at the d slider&apos;s value, no longer at the one typed here</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="78"/>
        <source>&amp;λ libre (nm)</source>
        <translation>&amp;λ free (nm)</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="87"/>
        <source>Longueur d&apos;onde λ, en nanomètres</source>
        <translation>Wavelength λ, in nanometres</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="92"/>
        <source>D lib&amp;re (cm)</source>
        <translation>D f&amp;ree (cm)</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="101"/>
        <source>Distance de l&apos;écran D, en centimètres</source>
        <translation>Screen distance D, in centimetres</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="151"/>
        <source>&amp;x (position)</source>
        <translation>&amp;x (position)</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="163"/>
        <source>&amp;I (intensité)</source>
        <translation>I (i&amp;ntensity)</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="51"/>
        <source>a&#x202f;: suivre le curseur</source>
        <translation>a: follow the slider</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="73"/>
        <source>d&#x202f;: suivre le curseur</source>
        <translation>d: follow the slider</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="106"/>
        <source>Tenues&#x202f;: λ et D de l&apos;expérience, a et d de leur curseur ou tapées ici.</source>
        <translation>Held: λ and D from the experiment, a and d from their slider or typed here.</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="107"/>
        <source>Une longueur tenue vaut ce que montre la fenêtre&#x202f;: λ et D toujours ceux de l&apos;expérience, a et d ceux de leur curseur, sauf si une valeur est tapée ici, qui tient jusqu&apos;à «&#xa0;Suivre le curseur&#xa0;» ou une autre mesure.</source>
        <translation>A held length is what the window shows: λ and D always the experiment&apos;s, a and d their slider&apos;s, unless a value is typed here, which holds until “Follow the slider” or another measurement.</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="117"/>
        <source>&amp;Centre (mm)&#x202f;:</source>
        <translation>C&amp;entre (mm):</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="124"/>
        <source>trouvé par l&apos;ajustement</source>
        <translation>found by the fit</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="118"/>
        <location filename="../resources/measurement_panel.ui" line="125"/>
        <source>Centre de la figure, point de départ, en millimètres</source>
        <translation>Centre of the pattern, starting point, in millimetres</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="126"/>
        <source>Où est le centre de la figure sur l&apos;axe de la mesure, en mm. Vide&#x202f;: l&apos;ajustement le trouve.</source>
        <translation>Where the centre of the pattern lies on the measurement&apos;s axis, in mm. Empty: the fit finds it.</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="131"/>
        <source>Po&amp;ndération&#x202f;:</source>
        <translation>&amp;Weighting:</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="137"/>
        <source>Pondération des points</source>
        <translation>Weighting of the points</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="138"/>
        <source>égales</source>
        <translation>equal</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="139"/>
        <source>Poisson (comptages)</source>
        <translation>Poisson (counts)</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="140"/>
        <source>incertitudes du fichier</source>
        <translation>the file&apos;s uncertainties</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="147"/>
        <source>Colonnes du fichier (0&#x202f;: d&apos;après l&apos;en-tête)</source>
        <translation>Columns of the file (0: from the header)</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="157"/>
        <source>Colonne de la position</source>
        <translation>Column of the position</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="169"/>
        <source>Colonne de l&apos;intensité</source>
        <translation>Column of the intensity</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="175"/>
        <source>σ (incertit&amp;ude)</source>
        <translation>σ (&amp;uncertainty)</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="181"/>
        <source>Colonne de l&apos;incertitude</source>
        <translation>Column of the uncertainty</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="202"/>
        <source>A&amp;juster</source>
        <translation>F&amp;it</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="208"/>
        <source>Ré&amp;sidus sous la courbe</source>
        <translation>Re&amp;siduals under the curve</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="219"/>
        <source>Avancement de l&apos;ajustement</source>
        <translation>Progress of the fit</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="224"/>
        <source>Annu&amp;ler</source>
        <translation>Cance&amp;l</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="226"/>
        <source>Annuler l&apos;ajustement</source>
        <translation>Cancel the fit</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="235"/>
        <source>Compte rendu de l&apos;ajustement</source>
        <translation>Fit report</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="242"/>
        <source>A&amp;ppliquer aux curseurs</source>
        <translation>A&amp;pply to the sliders</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="248"/>
        <source>Re&amp;tirer la mesure</source>
        <translation>Remo&amp;ve the measurement</translation>
    </message>
    <message>
        <location filename="../resources/measurement_panel.ui" line="254"/>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../ui/measurement_panel.cpp" line="285"/>
        <source>Le centre est un nombre de millimètres, ou rien pour que l&apos;ajustement le trouve.</source>
        <translation>The centre is a number of millimetres, or nothing for the fit to find it.</translation>
    </message>
</context>
<context>
    <name>MeasurementTools</name>
    <message>
        <location filename="../ui/measurement_tools.cpp" line="41"/>
        <location filename="../ui/measurement_tools.cpp" line="280"/>
        <source>Comparer avec une mesure</source>
        <translation>Compare with a measurement</translation>
    </message>
    <message>
        <location filename="../ui/measurement_tools.cpp" line="42"/>
        <source>Mesures (*.csv *.txt *.dat *.png *.jpg *.jpeg);;Fichiers de mesure (*.csv *.txt *.dat);;Photographies (*.png *.jpg *.jpeg);;Tous les fichiers (*)</source>
        <translation>Measurements (*.csv *.txt *.dat *.png *.jpg *.jpeg);;Measurement files (*.csv *.txt *.dat);;Photographs (*.png *.jpg *.jpeg);;All files (*)</translation>
    </message>
    <message>
        <location filename="../ui/measurement_tools.cpp" line="168"/>
        <source>La photographie dépasse 256 Mio&#x202f;: elle n&apos;est pas lue.</source>
        <translation>The photograph is larger than 256 MiB: it is not read.</translation>
    </message>
    <message>
        <location filename="../ui/measurement_tools.cpp" line="258"/>
        <source>une photographie se compare depuis la fenêtre, où l&apos;on trace la ligne et l&apos;échelle</source>
        <translation>a photograph is compared from the window, where the line and the scale are marked</translation>
    </message>
    <message>
        <location filename="../ui/measurement_tools.cpp" line="281"/>
        <source>%1 n&apos;a pas été chargé&#x202f;; ce que montre la courbe reste tel quel.
%2</source>
        <translation>%1 was not loaded; what the chart shows stays as it was.
%2</translation>
    </message>
    <message>
        <location filename="../ui/measurement_tools.cpp" line="337"/>
        <source>Avec ces colonnes, la mesure ne se lit pas&#x202f;; elle reste celle d&apos;avant.
%1</source>
        <translation>With these columns the measurement cannot be read; it stays the one before.
%1</translation>
    </message>
    <message>
        <location filename="../ui/measurement_tools.cpp" line="462"/>
        <source>Résidus&#x202f;: mesure − ajustement</source>
        <translation>Residuals: measurement − fit</translation>
    </message>
    <message>
        <location filename="../ui/measurement_tools.cpp" line="350"/>
        <source>%1, %2 points</source>
        <translation>%1, %2 points</translation>
    </message>
    <message>
        <location filename="../ui/measurement_tools.cpp" line="491"/>
        <source>Choisissez les longueurs libres, puis « Ajuster ».</source>
        <translation>Choose the free lengths, then “Fit”.</translation>
    </message>
</context>
<context>
    <name>PatternTexts</name>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="29"/>
        <source>%1 micromètres</source>
        <translation>%1 micrometres</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="38"/>
        <location filename="../ui/pattern_texts.cpp" line="58"/>
        <source>%1 nm</source>
        <translation>%1 nm</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="41"/>
        <source>1 fente</source>
        <translation>1 slit</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="41"/>
        <source>%1 fentes</source>
        <translation>%1 slits</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="45"/>
        <source>D = %1 m</source>
        <translation>D = %1 m</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="52"/>
        <source>lumière blanche (D65)</source>
        <translation>white light (D65)</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="54"/>
        <source>lumière blanche (A)</source>
        <translation>white light (A)</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="85"/>
        <source>a = %1 µm, d = %2 µm, %3</source>
        <translation>a = %1 µm, d = %2 µm, %3</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="89"/>
        <source>a = %1 µm, d = %2 µm, %3 nm</source>
        <translation>a = %1 µm, d = %2 µm, %3 nm</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="164"/>
        <source>Lumière blanche&#x202f;: frange centrale blanche, franges colorées qui s&apos;effacent au-delà de quelques ordres</source>
        <translation>White light: a white central fringe, coloured fringes that wash out after a few orders</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="169"/>
        <source>Interfrange %1 millimètres, demi-largeur de l&apos;enveloppe %2 millimètres</source>
        <translation>Fringe spacing %1 millimetres, half-width of the envelope %2 millimetres</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="173"/>
        <source>Une seule fente&#x202f;: pas de franges d&apos;interférences, demi-largeur du maximum central %1 millimètres</source>
        <translation>A single slit: no interference fringes, half-width of the central maximum %1 millimetres</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="314"/>
        <source>a, d, λ et D ne peuvent sortir ensemble&#x202f;: la figure ne dépend que de a/(λD) et d/(λD)&#x202f;; tenez-en au moins deux</source>
        <translation>a, d, λ and D cannot all come out: the pattern depends only on a/(λD) and d/(λD); hold at least two of them</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="316"/>
        <source>λ et D ne peuvent être libres ensemble&#x202f;: la figure ne les contient que par leur produit λD</source>
        <translation>λ and D cannot both be free: the pattern holds them only through their product λD</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="321"/>
        <source>d ne peut être libre derrière une seule fente&#x202f;: il ne joue aucun rôle</source>
        <translation>d cannot be free behind a single slit: it plays no part</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="323"/>
        <source>derrière une seule fente, la figure ne donne qu&apos;un nombre, a/(λD)&#x202f;: une seule longueur libre au plus</source>
        <translation>behind a single slit the pattern gives one number, a/(λD): one free length at most</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="326"/>
        <source>la figure ne donne que deux nombres, a/(λD) et d/(λD)&#x202f;: deux longueurs libres au plus</source>
        <translation>the pattern gives two numbers, a/(λD) and d/(λD): two free lengths at most</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="331"/>
        <source>l&apos;ajustement n&apos;a pas convergé&#x202f;: essayez d&apos;autres valeurs de départ</source>
        <translation>the fit did not converge: try other starting values</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="333"/>
        <source>les paramètres ne se distinguent pas&#x202f;: leurs incertitudes ne sont pas finies</source>
        <translation>the parameters cannot be told apart: their uncertainties are not finite</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="414"/>
        <source>Le fichier ne contient aucune mesure&#x202f;: aucune ligne de position et d&apos;intensité.</source>
        <translation>The file holds no measurement: no line of position and intensity.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="416"/>
        <source>La %1 ne contient qu&apos;un nombre&#x202f;: il en faut deux par ligne, la position et l&apos;intensité.</source>
        <translation>Only one number on %1: each line needs two, the position and the intensity.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="430"/>
        <source>Toutes les intensités sont égales&#x202f;: le fichier ne montre aucune figure à comparer.</source>
        <translation>Every intensity is the same: the file holds no pattern to compare with.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="432"/>
        <source>Le fichier dépasse 64 Mio&#x202f;: ce n&apos;est pas une mesure.</source>
        <translation>The file is larger than 64 MiB: it is no measurement.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="434"/>
        <source>La ligne n&apos;a pas de longueur&#x202f;: tracez-la d&apos;un côté des franges à l&apos;autre.</source>
        <translation>The line has no length: draw it from one side of the fringes to the other.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="436"/>
        <source>Les deux points de l&apos;échelle sont confondus&#x202f;: marquez deux points à distance connue.</source>
        <translation>The scale&apos;s two points lie on one another: mark two points a known distance apart.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="439"/>
        <source>La distance de l&apos;échelle est nulle&#x202f;: donnez la distance entre ses deux points, en mm.</source>
        <translation>The scale&apos;s distance is zero: give the distance between its two points, in mm.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="446"/>
        <source>Aucun contraste le long de la ligne&#x202f;: la photographie n&apos;y montre pas de franges.</source>
        <translation>No contrast along the line: the photograph shows no fringes there.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="533"/>
        <source>%1 = %2 %3, laissé tel quel&#x202f;: la valeur ajustée n&apos;est pas un nombre</source>
        <translation>%1 = %2 %3, left as it was: the fitted value is not a number</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="538"/>
        <source>%1 = %2 → %3 %4 (%5 ajusté, ramené au bout du curseur, %6 à %7 %4)</source>
        <translation>%1 = %2 → %3 %4 (%5 fitted, brought back to the end of the slider, %6 to %7 %4)</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="546"/>
        <source>%1 = %2 %3, inchangé</source>
        <translation>%1 = %2 %3, unchanged</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="548"/>
        <source>%1 = %2 → %3 %4 (%5 arrondi)</source>
        <translation>%1 = %2 → %3 %4 (%5 rounded)</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="558"/>
        <source>Appliqué aux curseurs&#x202f;: rien, aucune longueur n&apos;était libre.</source>
        <translation>Applied to the sliders: nothing, no length was free.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="559"/>
        <source>Appliqué aux curseurs&#x202f;: %1.</source>
        <translation>Applied to the sliders: %1.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="559"/>
        <source>&#x202f;; </source>
        <comment>between two lengths</comment>
        <translation>; </translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="578"/>
        <source>L&apos;ajustement était fait pour %1&#x202f;; l&apos;expérience a changé&#x202f;: ajustez à nouveau.</source>
        <translation>The fit was made for %1; the experiment has changed: fit again.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="588"/>
        <source>colonne %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="589"/>
        <source>colonne %1 «&#x202f;%2&#x202f;»</source>
        <translation>column %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="595"/>
        <source>en mètres</source>
        <translation>in metres</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="596"/>
        <source>en centimètres</source>
        <translation>in centimetres</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="597"/>
        <source>en micromètres</source>
        <translation>in micrometres</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="598"/>
        <source>en millimètres (aucune unité nommée)</source>
        <translation>in millimetres (no unit named)</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="599"/>
        <source>en millimètres</source>
        <translation>in millimetres</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="615"/>
        <source>Échelle de la photographie&#x202f;: %1 mm par pixel (%2 mm sur %3 pixels)&#x202f;; ligne de %4 pixels, soit %5 mm.</source>
        <translation>Scale of the photograph: %1 mm per pixel (%2 mm over %3 pixels); line of %4 pixels, that is %5 mm.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="629"/>
        <source>La lumière est lue comme la luminance de chaque pixel décodée de sRGB&#x202f;: on suppose que l&apos;appareil l&apos;a écrite sur la courbe de sRGB, sans courbe de tons, contraste ni HDR de son cru, et qu&apos;aucun pixel n&apos;est saturé.</source>
        <translation>The light is read as each pixel&apos;s sRGB-decoded luminance: this assumes the camera wrote it on sRGB&apos;s own curve, with no tone curve, contrast or HDR of its own, and that no pixel is saturated.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="674"/>
        <source>Mesure&#x202f;: %1, %2 points</source>
        <translation>Measurement: %1, %2 points</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="676"/>
        <source>Pas d&apos;ajustement&#x202f;: %1</source>
        <translation>No fit: %1</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="705"/>
        <source>χ² par degré de liberté&#x202f;: %1</source>
        <translation>χ² per degree of freedom: %1</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="707"/>
        <source>Corrélation de a et d&#x202f;: %1</source>
        <translation>Correlation of a and d: %1</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="712"/>
        <source>Incertitudes types&#x202f;: la covariance mise à l&apos;échelle du χ² réduit.</source>
        <translation>Standard uncertainties: the covariance scaled by the reduced χ².</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="170"/>
        <source>Interfrange %1 millimètres, demi-largeur du maximum central %2 millimètres</source>
        <translation>Fringe spacing %1 millimetres, half-width of the central maximum %2 millimetres</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="182"/>
        <source>Courbe figée (%1)</source>
        <translation>Frozen curve (%1)</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="260"/>
        <source>x = %1 mm · Y = %2</source>
        <translation>x = %1 mm · Y = %2</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="262"/>
        <source>x = %1 mm · I = %2</source>
        <translation>x = %1 mm · I = %2</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="264"/>
        <source>%1 · I = %2</source>
        <translation>%1 · I = %2</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="271"/>
        <location filename="../ui/pattern_texts.cpp" line="285"/>
        <source>Interfrange&#x202f;: aucun (une seule fente, d = 0)</source>
        <translation>Fringe spacing: none (one slit, d = 0)</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="281"/>
        <source>Interfrange&#x202f;: aucun (une seule fente)</source>
        <translation>Fringe spacing: none (one slit)</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="290"/>
        <source>Zéros voisins des maxima principaux à λD/(Nd) = %1 mm</source>
        <translation>Zeros next to the principal maxima at λD/(Nd) = %1 mm</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="295"/>
        <source>Mesure (%1)</source>
        <translation>Measurement (%1)</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="302"/>
        <source>Ajustement (a = %1 µm, d = %2 µm)</source>
        <translation>Fit (a = %1 µm, d = %2 µm)</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="319"/>
        <source>λ ne peut être libre en lumière blanche, qui contient toutes les longueurs d&apos;onde</source>
        <translation>λ cannot be free in white light, which holds every wavelength</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="329"/>
        <source>trop peu de points pour les paramètres libres (longueurs, échelle, fond et centre)</source>
        <translation>too few points for the free parameters (lengths, scale, background and centre)</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="374"/>
        <source>lignes %1 et une autre</source>
        <translation>lines %1 and one more</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="376"/>
        <source>lignes %1 et %2 autres</source>
        <translation>lines %1 and %2 more</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="380"/>
        <source>ligne %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="382"/>
        <source>lignes %1 et %2</source>
        <translation>lines %1 and %2</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="420"/>
        <source>La %1 n&apos;est pas faite de deux nombres (position, intensité).</source>
        <translation>Not two numbers (position, intensity) on %1.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="421"/>
        <source>Les %1 ne sont pas faites de deux nombres (position, intensité).</source>
        <translation>Not two numbers (position, intensity) on %1.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="424"/>
        <source>La %1 contient un nombre qui n&apos;est pas fini (NaN ou infini).</source>
        <translation>A number that is not finite (NaN or infinity) on %1.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="425"/>
        <source>Les %1 contiennent un nombre qui n&apos;est pas fini (NaN ou infini).</source>
        <translation>Numbers that are not finite (NaN or infinity) on %1.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="428"/>
        <source>Le fichier ne contient qu&apos;un en-tête, aucune mesure.</source>
        <translation>The file holds a header and no measurement.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="442"/>
        <source>La bande autour de la ligne est plus étroite qu&apos;un pixel.</source>
        <translation>The band about the line is narrower than one pixel.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="444"/>
        <source>La ligne, ou la bande autour d&apos;elle, sort de la photographie.</source>
        <translation>The line, or the band about it, leaves the photograph.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="600"/>
        <source>Lu&#x202f;: la position dans la %1, %2&#x202f;; l&apos;intensité dans la %3</source>
        <translation>Read: the position in %1, %2; the intensity in %3</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="604"/>
        <source>&#x202f;; son incertitude dans la %1</source>
        <translation>; its uncertainty in %1</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="682"/>
        <source>Ajustement convergé en %1 itérations (%2 évaluations du modèle), %3</source>
        <translation>Fit converged in %1 iterations (%2 evaluations of the model), %3</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="691"/>
        <source>libre</source>
        <translation>free</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="691"/>
        <source>tenue</source>
        <translation>held</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="701"/>
        <source>échelle = %1, fond = %2 (unités de la mesure), centre = %3 mm</source>
        <translation>scale = %1, background = %2 (the measurement&apos;s units), centre = %3 mm</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="258"/>
        <source>x = %1 mm</source>
        <translation>x = %1 mm</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="269"/>
        <source>Interfrange i = λD/d = %1 à %2 mm (380 à 780 nm)</source>
        <translation>Fringe spacing i = λD/d = %1 to %2 mm (380 to 780 nm)</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="275"/>
        <source>Demi-largeur du maximum central λD/a = %1 à %2 mm (380 à 780 nm)</source>
        <translation>Half-width of the central maximum λD/a = %1 to %2 mm (380 to 780 nm)</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="283"/>
        <source>Interfrange i = λD/d = %1 mm</source>
        <translation>Fringe spacing i = λD/d = %1 mm</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="287"/>
        <source>Demi-largeur du maximum central λD/a = %1 mm</source>
        <translation>Half-width of the central maximum λD/a = %1 mm</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="390"/>
        <source>%1 «&#x202f;%2&#x202f;»</source>
        <comment>a column: its number and its header</comment>
        <translation>%1 &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="395"/>
        <source>%1 et une autre</source>
        <comment>columns</comment>
        <translation>%1 and one more</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="397"/>
        <source>%1 et %2 autres</source>
        <comment>columns</comment>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="403"/>
        <source>%1 et %2</source>
        <comment>columns</comment>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="448"/>
        <source>La position, colonne %1, est en «&#x202f;%2&#x202f;», une unité inconnue&#x202f;: écrivez mm, cm, m ou µm dans son en-tête.</source>
        <translation>The position, column %1, is in &quot;%2&quot;, a unit the reader does not know: write mm, cm, m or µm in its header.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="455"/>
        <source>Aucun en-tête ne nomme la position (x ou position) parmi les colonnes %1&#x202f;: nommez-la dans l&apos;en-tête.</source>
        <translation>No header names the position (x or position) among columns %1: name it in the header.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="459"/>
        <source>Les colonnes %1 pourraient chacune être la position&#x202f;: n&apos;en nommez qu&apos;une x ou position.</source>
        <translation>Columns %1 could each be the position: name only one of them x or position.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="463"/>
        <source>Aucun en-tête ne nomme l&apos;intensité (I ou intensité) parmi les colonnes %1&#x202f;: nommez-la dans l&apos;en-tête.</source>
        <translation>No header names the intensity (I or intensity) among columns %1: name it in the header.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="468"/>
        <source>Les colonnes %1 pourraient chacune être l&apos;intensité&#x202f;: n&apos;en nommez qu&apos;une I ou intensité.</source>
        <translation>Columns %1 could each be the intensity: name only one of them I or intensity.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="472"/>
        <source>Les colonnes %1 pourraient chacune être l&apos;incertitude de l&apos;intensité&#x202f;: n&apos;en nommez qu&apos;une sigma ou incertitude.</source>
        <translation>Columns %1 could each be the intensity&apos;s uncertainty: name only one of them sigma or uncertainty.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="476"/>
        <source>Le fichier a %1 colonnes et aucune ligne d&apos;en-tête qui les nomme&#x202f;: nommez la position (x) et l&apos;intensité (I) sur sa première ligne.</source>
        <translation>The file has %1 columns and no header line naming them: name the position (x) and the intensity (I) on its first line.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="481"/>
        <source>La colonne %1 est demandée, et le fichier en a %2.</source>
        <translation>Column %1 is asked for, and the file has %2.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="485"/>
        <source>La colonne %1 est demandée deux fois&#x202f;: la position, l&apos;intensité et l&apos;incertitude ont chacune la leur.</source>
        <translation>Column %1 is asked for twice: the position, the intensity and the uncertainty each have their own.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="489"/>
        <source>La ligne d&apos;en-tête nomme %1 colonnes séparées par des espaces, et la %2 contient %3 champs&#x202f;: séparez les colonnes par une tabulation, un point-virgule ou une virgule.</source>
        <translation>The header line names %1 columns apart by spaces, and %2 holds %3 fields: separate the columns by a tab, a semicolon or a comma.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="495"/>
        <source>La %1 n&apos;a pas %2 champs avec des nombres dans les colonnes %3 et %4 (position, intensité).</source>
        <translation>Not %2 fields with numbers in columns %3 and %4 (position, intensity) on %1.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="497"/>
        <source>Les %1 n&apos;ont pas %2 champs avec des nombres dans les colonnes %3 et %4 (position, intensité).</source>
        <translation>Not %2 fields with numbers in columns %3 and %4 (position, intensity) on %1.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="504"/>
        <source>La %1 contient une incertitude qui n&apos;est pas un nombre positif.</source>
        <translation>An uncertainty that is not a positive number on %1.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="505"/>
        <source>Les %1 contiennent une incertitude qui n&apos;est pas un nombre positif.</source>
        <translation>An uncertainty that is not a positive number on %1.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="508"/>
        <source>La deuxième colonne est ordonnée et la première ne l&apos;est pas&#x202f;: l&apos;intensité semble venir en premier&#x202f;; nommez les colonnes sur une ligne d&apos;en-tête, l&apos;intensité (I) puis la position (x).</source>
        <translation>The second column is in order and the first is not: the intensity seems to come first; name the columns on a header line, the intensity (I) then the position (x).</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="515"/>
        <source>Les positions s&apos;étendent sur %1 mm, ce qui est peu probable en millimètres&#x202f;: nommez leur unité sur une ligne d&apos;en-tête, comme x (m) ou x (µm).</source>
        <translation>The positions span %1 mm, unlikely in millimetres: name their unit on a header line, such as x (m) or x (µm).</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="301"/>
        <source>Ajustement (a = %1 µm)</source>
        <translation>Fit (a = %1 µm)</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="336"/>
        <source>ajustement refusé&#x202f;: la largeur a trouvée n&apos;est pas au-dessus de zéro</source>
        <translation>fit refused: the width a it found is not above zero</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="338"/>
        <source>ajustement refusé&#x202f;: la distance d trouvée n&apos;est pas au-dessus de zéro</source>
        <translation>fit refused: the separation d it found is not above zero</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="340"/>
        <source>ajustement refusé&#x202f;: l&apos;échelle trouvée est sous zéro. La mesure est-elle à l&apos;envers, d&apos;un capteur qui lit moins quand la lumière croît&#x202f;?</source>
        <translation>fit refused: the scale it found is below zero. Is the measurement upside down, from a sensor whose reading falls as the light grows?</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="343"/>
        <source>ajustement refusé&#x202f;: le centre trouvé tombe hors de la mesure</source>
        <translation>fit refused: the centre it found lies outside the measurement</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="344"/>
        <source>ajustement refusé&#x202f;: les paramètres ne se distinguent pas, une incertitude est nulle ou infinie</source>
        <translation>fit refused: the parameters cannot be told apart, an uncertainty is zero or infinite</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="347"/>
        <source>ajustement refusé&#x202f;: la figure trouvée reste bien sous le maximum du capteur saturé, elle n&apos;est pas là où était la lumière</source>
        <translation>fit refused: the pattern it found stays well below the saturated sensor&apos;s top, it is not where the light was</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="350"/>
        <source>les poids par sigma demandent l&apos;incertitude de chaque point, que la mesure ne donne pas</source>
        <translation>weights by sigma need each point&apos;s uncertainty, which the measurement does not give</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="352"/>
        <source>le centre de départ tombe hors de la mesure</source>
        <translation>the centre to start from lies outside the measurement</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="353"/>
        <source>ajustement interrompu</source>
        <translation>fit cancelled</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="357"/>
        <source>ajustement refusé&#x202f;: une longueur trouvée sort de ses bornes, très au-delà des curseurs</source>
        <translation>fit refused: a length it found is out of its bounds, far beyond the sliders</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="709"/>
        <source>Incertitudes types&#x202f;: celles que donnent les incertitudes des points de la mesure, sans mise à l&apos;échelle (un χ² par degré de liberté proche de 1 les confirme).</source>
        <translation>Standard uncertainties: those the measurement&apos;s points&apos; uncertainties give, not scaled (a χ² per degree of freedom near 1 bears them out).</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="715"/>
        <source>%1 points à la plus grande valeur, %2, laissés de côté&#x202f;: le capteur était saturé.</source>
        <translation>%1 points at the largest value, %2, left out: the sensor was saturated.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="719"/>
        <source>Laissés de côté aussi, là où la figure ajustée approche cette valeur à moins de deux écarts types et où le capteur a coupé leur bruit&#x202f;: %1.</source>
        <translation>Left out as well, where the fitted pattern comes within two standard deviations of that value and the sensor cut off their noise: %1.</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="79"/>
        <source>les fentes se chevauchent</source>
        <translation>the slits overlap</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="274"/>
        <source>Demi-largeur de l&apos;enveloppe λD/a = %1 à %2 mm (380 à 780 nm)</source>
        <translation>Half-width of the envelope λD/a = %1 to %2 mm (380 to 780 nm)</translation>
    </message>
    <message>
        <location filename="../ui/pattern_texts.cpp" line="286"/>
        <source>Demi-largeur de l&apos;enveloppe λD/a = %1 mm</source>
        <translation>Half-width of the envelope λD/a = %1 mm</translation>
    </message>
</context>
<context>
    <name>PhotoDialog</name>
    <message>
        <location filename="../ui/photo_dialog.cpp" line="32"/>
        <source>Profil d&apos;une photographie</source>
        <translation>Profile of a photograph</translation>
    </message>
    <message>
        <location filename="../ui/photo_dialog.cpp" line="35"/>
        <source>Photographie des franges</source>
        <translation>Photograph of the fringes</translation>
    </message>
    <message>
        <location filename="../ui/photo_dialog.cpp" line="36"/>
        <source>Tracer la &amp;ligne à travers les franges</source>
        <translation>Draw the &amp;line across the fringes</translation>
    </message>
    <message>
        <location filename="../ui/photo_dialog.cpp" line="37"/>
        <source>Marquer l&apos;é&amp;chelle (deux points à distance connue)</source>
        <translation>Mark the s&amp;cale (two points a known distance apart)</translation>
    </message>
    <message>
        <location filename="../ui/photo_dialog.cpp" line="41"/>
        <source>Ligne, début, x (pixels)</source>
        <translation>Line, start, x (pixels)</translation>
    </message>
    <message>
        <location filename="../ui/photo_dialog.cpp" line="42"/>
        <source>Ligne, début, y (pixels)</source>
        <translation>Line, start, y (pixels)</translation>
    </message>
    <message>
        <location filename="../ui/photo_dialog.cpp" line="43"/>
        <source>Ligne, fin, x (pixels)</source>
        <translation>Line, end, x (pixels)</translation>
    </message>
    <message>
        <location filename="../ui/photo_dialog.cpp" line="44"/>
        <source>Ligne, fin, y (pixels)</source>
        <translation>Line, end, y (pixels)</translation>
    </message>
    <message>
        <location filename="../ui/photo_dialog.cpp" line="45"/>
        <source>Échelle, premier point, x (pixels)</source>
        <translation>Scale, first point, x (pixels)</translation>
    </message>
    <message>
        <location filename="../ui/photo_dialog.cpp" line="46"/>
        <source>Échelle, premier point, y (pixels)</source>
        <translation>Scale, first point, y (pixels)</translation>
    </message>
    <message>
        <location filename="../ui/photo_dialog.cpp" line="47"/>
        <source>Échelle, second point, x (pixels)</source>
        <translation>Scale, second point, x (pixels)</translation>
    </message>
    <message>
        <location filename="../ui/photo_dialog.cpp" line="48"/>
        <source>Échelle, second point, y (pixels)</source>
        <translation>Scale, second point, y (pixels)</translation>
    </message>
    <message>
        <location filename="../ui/photo_dialog.cpp" line="51"/>
        <source>Largeur de la bande (pixels)</source>
        <translation>Width of the band (pixels)</translation>
    </message>
    <message>
        <location filename="../ui/photo_dialog.cpp" line="52"/>
        <source>Distance entre les points de l&apos;échelle (mm)</source>
        <translation>Distance between the scale&apos;s points (mm)</translation>
    </message>
    <message>
        <location filename="../ui/photo_dialog.cpp" line="71"/>
        <source>Ligne (x, y → x, y)&#x202f;:</source>
        <translation>Line (x, y → x, y):</translation>
    </message>
    <message>
        <location filename="../ui/photo_dialog.cpp" line="71"/>
        <source>&amp;Bande (px)&#x202f;:</source>
        <translation>&amp;Band (px):</translation>
    </message>
    <message>
        <location filename="../ui/photo_dialog.cpp" line="72"/>
        <source>Échelle (x, y → x, y)&#x202f;:</source>
        <translation>Scale (x, y → x, y):</translation>
    </message>
    <message>
        <location filename="../ui/photo_dialog.cpp" line="72"/>
        <source>&amp;Distance (mm)&#x202f;:</source>
        <translation>&amp;Distance (mm):</translation>
    </message>
    <message>
        <location filename="../ui/photo_dialog.cpp" line="75"/>
        <source>Lire le &amp;profil</source>
        <translation>Read the &amp;profile</translation>
    </message>
    <message>
        <location filename="../ui/photo_dialog.cpp" line="76"/>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../ui/photo_dialog.cpp" line="103"/>
        <source>Profil de %1</source>
        <translation>Profile of %1</translation>
    </message>
</context>
<context>
    <name>PhotonPanel</name>
    <message>
        <location filename="../ui/photon_panel.cpp" line="31"/>
        <source>Photons un par un</source>
        <translation>Photons one at a time</translation>
    </message>
    <message>
        <location filename="../ui/photon_panel.cpp" line="34"/>
        <source>&amp;Cadence&#x202f;:</source>
        <translation>&amp;Rate:</translation>
    </message>
    <message>
        <location filename="../ui/photon_panel.cpp" line="46"/>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <location filename="../ui/photon_panel.cpp" line="48"/>
        <source>&amp;Un photon</source>
        <translation>&amp;One photon</translation>
    </message>
    <message>
        <location filename="../ui/photon_panel.cpp" line="49"/>
        <source>&amp;Effacer</source>
        <translation>Cl&amp;ear</translation>
    </message>
    <message>
        <location filename="../ui/photon_panel.cpp" line="56"/>
        <source>&amp;Graine&#x202f;:</source>
        <translation>&amp;Seed:</translation>
    </message>
    <message>
        <location filename="../ui/photon_panel.cpp" line="72"/>
        <source>&amp;Dire le compte</source>
        <translation>Sa&amp;y the count</translation>
    </message>
    <message>
        <location filename="../ui/photon_panel.cpp" line="74"/>
        <source>&amp;Annoncer toutes les 5 secondes</source>
        <translation>&amp;Announce every 5 seconds</translation>
    </message>
    <message>
        <location filename="../ui/photon_panel.cpp" line="77"/>
        <source>&amp;Fermer</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../ui/photon_panel.cpp" line="113"/>
        <source>%1 photons/s</source>
        <translation>%1 photons/s</translation>
    </message>
    <message>
        <location filename="../ui/photon_panel.cpp" line="114"/>
        <source>Cadence</source>
        <translation>Rate</translation>
    </message>
    <message>
        <location filename="../ui/photon_panel.cpp" line="121"/>
        <source>Photons détectés&#x202f;: %1</source>
        <translation>Photons detected: %1</translation>
    </message>
    <message>
        <location filename="../ui/photon_panel.cpp" line="123"/>
        <source>χ² par degré de liberté&#x202f;: %1</source>
        <translation>χ² per degree of freedom: %1</translation>
    </message>
    <message>
        <location filename="../ui/photon_panel.cpp" line="124"/>
        <source>χ² par degré de liberté&#x202f;: —</source>
        <translation>χ² per degree of freedom: —</translation>
    </message>
    <message>
        <location filename="../ui/photon_panel.cpp" line="125"/>
        <source>Lumière hors de la vue&#x202f;: %1&#x202f;%</source>
        <translation>Light beyond the view: %1%</translation>
    </message>
    <message>
        <location filename="../ui/photon_panel.cpp" line="132"/>
        <source>%1 photons</source>
        <translation>%1 photons</translation>
    </message>
    <message>
        <location filename="../ui/photon_panel.cpp" line="136"/>
        <source>%1, khi deux par degré de liberté %2</source>
        <translation>%1, chi-squared per degree of freedom %2</translation>
    </message>
</context>
<context>
    <name>SeriesPanel</name>
    <message>
        <location filename="../ui/series_panel.cpp" line="92"/>
        <source>Série de mesures</source>
        <translation>Series of measurements</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="98"/>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="101"/>
        <source>Mesures</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="105"/>
        <source>Droite passant par l&apos;&amp;origine</source>
        <translation>Line through the &amp;origin</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="106"/>
        <source>Droite a&amp;ffine</source>
        <translation>A&amp;ffine line</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="110"/>
        <source>Longueur cherchée</source>
        <translation>Length sought</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="117"/>
        <source>Incertitude-type de la longueur connue</source>
        <translation>Standard uncertainty of the known length</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="119"/>
        <source>Valeur de référence</source>
        <translation>Reference value</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="120"/>
        <source>aucune</source>
        <translation>none</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="134"/>
        <source>résolution/√12 par lecture</source>
        <translation>resolution/√12 per reading</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="135"/>
        <source>résolution/√3 par lecture</source>
        <translation>resolution/√3 per reading</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="136"/>
        <source>Incertitude de type B de la règle</source>
        <translation>Type B uncertainty of the ruler</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="141"/>
        <source>&amp;Mesurer</source>
        <translation>&amp;Measure</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="142"/>
        <source>A&amp;juster</source>
        <translation>Fi&amp;t</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="143"/>
        <source>&amp;Charger un CSV…</source>
        <translation>&amp;Load a CSV…</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="144"/>
        <source>&amp;Vider le tableau</source>
        <translation>&amp;Clear the table</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="145"/>
        <source>E&amp;xporter le tableau…</source>
        <translation>E&amp;xport the table…</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="146"/>
        <source>Co&amp;pier le graphique</source>
        <translation>Co&amp;py the chart</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="150"/>
        <source>Résultat</source>
        <translation>Result</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="155"/>
        <source>Graphique de la série</source>
        <translation>Chart of the series</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="157"/>
        <source>Droite</source>
        <translation>Line</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="163"/>
        <source>u(longueur connue)&#x202f;:</source>
        <translation>u(known length):</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="164"/>
        <source>&amp;Référence&#x202f;:</source>
        <translation>R&amp;eference:</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="167"/>
        <source>Mesure à la règle sur l&apos;écran simulé</source>
        <translation>Measuring with a ruler on the simulated screen</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="161"/>
        <source>C&amp;hercher&#x202f;:</source>
        <translation>F&amp;ind:</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="169"/>
        <source>Fran&amp;ges comptées&#x202f;:</source>
        <translation>Frin&amp;ges counted:</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="170"/>
        <source>Résol&amp;ution de la règle&#x202f;:</source>
        <translation>Ruler&apos;s &amp;resolution:</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="171"/>
        <source>Incertitude&#x202f;:</source>
        <translation>Uncertainty:</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="172"/>
        <source>u(x) de chaque mesure&#x202f;:</source>
        <translation>u(x) of each measurement:</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="181"/>
        <source>&amp;Série&#x202f;:</source>
        <translation>&amp;Series:</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="205"/>
        <source>Vider le tableau</source>
        <translation>Clear the table</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="225"/>
        <source>%1 en fonction de %2</source>
        <translation>%1 against %2</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="241"/>
        <source>%1 connue&#x202f;:</source>
        <translation>Known %1:</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="242"/>
        <source>%1 connue</source>
        <translation>Known %1</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="332"/>
        <source>Pente = %1 %2</source>
        <translation>Slope = %1 %2</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="336"/>
        <source>&#x202f;; ordonnée à l&apos;origine = %1 %2</source>
        <translation>; intercept = %1 %2</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="339"/>
        <source>&#x202f;; χ²/ddl = %1 (%2 ddl)</source>
        <translation>; χ²/dof = %1 (%2 dof)</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="357"/>
        <source>Une pente qui n&apos;est pas positive ne donne aucune longueur.</source>
        <translation>A slope that is not positive gives no length.</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="370"/>
        <source>z = %1 par rapport à %2 %3</source>
        <translation>z = %1 from %2 %3</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="416"/>
        <source>Le fichier est trop grand pour une série.</source>
        <translation>The file is too large for a series.</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="431"/>
        <source>Lignes lues&#x202f;: %1.</source>
        <translation>Rows read: %1.</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="447"/>
        <source>Les lignes du tableau seront perdues. Continuer&#x202f;?</source>
        <translation>The table&apos;s rows will be lost. Go on?</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="453"/>
        <location filename="../ui/series_panel.cpp" line="456"/>
        <source>Charger une série</source>
        <translation>Load a series</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="457"/>
        <source>Fichiers CSV (*.csv *.txt *.tsv);;Tous les fichiers (*)</source>
        <translation>CSV files (*.csv *.txt *.tsv);;All files (*)</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="483"/>
        <source>Tableau écrit dans %1.</source>
        <translation>Table written to %1.</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="489"/>
        <source>CSV (virgules, point décimal) (*.csv)</source>
        <translation>CSV (commas, decimal point) (*.csv)</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="490"/>
        <source>CSV pour un tableur français (points-virgules, virgule décimale) (*.csv)</source>
        <translation>CSV for a French spreadsheet (semicolons, decimal comma) (*.csv)</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="492"/>
        <source>Exporter le tableau</source>
        <translation>Export the table</translation>
    </message>
    <message>
        <location filename="../ui/series_panel.cpp" line="493"/>
        <source>serie.csv</source>
        <translation>series.csv</translation>
    </message>
</context>
<context>
    <name>SeriesPlot</name>
    <message>
        <location filename="../ui/series_plot.cpp" line="65"/>
        <source>mesures</source>
        <translation>measurements</translation>
    </message>
    <message>
        <location filename="../ui/series_plot.cpp" line="86"/>
        <source>droite ajustée</source>
        <translation>fitted line</translation>
    </message>
    <message>
        <location filename="../ui/series_plot.cpp" line="91"/>
        <source>résidus</source>
        <translation>residuals</translation>
    </message>
</context>
<context>
    <name>SeriesTexts</name>
    <message>
        <location filename="../ui/series_texts.cpp" line="12"/>
        <source>Interfrange i en fonction de D</source>
        <translation>Fringe spacing i against D</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="14"/>
        <source>Interfrange i en fonction de 1/d</source>
        <translation>Fringe spacing i against 1/d</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="16"/>
        <source>Interfrange i en fonction de λ</source>
        <translation>Fringe spacing i against λ</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="18"/>
        <source>Largeur centrale 2λD/a en fonction de D</source>
        <translation>Central width 2λD/a against D</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="54"/>
        <source>ligne %1, %2 en %3, vide</source>
        <translation>row %1, %2 in %3, empty</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="55"/>
        <source>ligne %1, %2 = %3 %4</source>
        <translation>row %1, %2 = %3 %4</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="62"/>
        <source>λ (nm)</source>
        <translation>λ (nm)</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="64"/>
        <source>d (µm)</source>
        <translation>d (µm)</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="66"/>
        <source>a (µm)</source>
        <translation>a (µm)</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="68"/>
        <source>D (cm)</source>
        <translation>D (cm)</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="77"/>
        <source>Ligne %1 du fichier&#x202f;: </source>
        <translation>Line %1 of the file: </translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="78"/>
        <location filename="../ui/series_texts.cpp" line="94"/>
        <source>Ligne %1 du tableau&#x202f;: </source>
        <translation>Row %1 of the table: </translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="81"/>
        <source>x et y sont des nombres, et l&apos;un d&apos;eux est vide.</source>
        <translation>x and y are numbers, and one of them is empty.</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="82"/>
        <source>«&#xa0;%1&#xa0;» n&apos;est pas un nombre.</source>
        <translation>“%1” is not a number.</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="85"/>
        <source>une ligne donne x et y, ou x, u(x), y et u(y)&#x202f;: 2 ou 4 champs.</source>
        <translation>a row gives x and y, or x, u(x), y and u(y): 2 or 4 fields.</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="87"/>
        <source>Le fichier ne contient aucune ligne de nombres.</source>
        <translation>The file holds no row of numbers.</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="87"/>
        <source>Le tableau est vide.</source>
        <translation>The table is empty.</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="98"/>
        <source>une valeur ou une incertitude n&apos;est pas un nombre.</source>
        <translation>a value or an uncertainty is not a number.</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="100"/>
        <source>une incertitude-type est positive, pas nulle ni négative.</source>
        <translation>a standard uncertainty is positive, neither zero nor negative.</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="102"/>
        <source>u(y) est donnée sur certaines lignes et pas sur d&apos;autres&#x202f;: donnez-la partout ou nulle part.</source>
        <translation>u(y) is given on some rows and not on others: give it on every row or on none.</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="106"/>
        <source>Une droite passant par l&apos;origine demande au moins une ligne.</source>
        <translation>A line through the origin needs one row at least.</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="107"/>
        <source>Une droite demande au moins deux lignes.</source>
        <translation>A line needs two rows at least.</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="109"/>
        <source>Tous les x sont nuls&#x202f;: aucune pente ne peut être tracée.</source>
        <translation>Every x is zero: no slope can be drawn.</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="110"/>
        <source>Tous les x sont égaux&#x202f;: aucune pente ne peut être tracée.</source>
        <translation>Every x is the same: no slope can be drawn.</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="118"/>
        <source>Droite non crédible&#x202f;: sans u(y), il ne reste aucun degré de liberté pour connaître l&apos;incertitude de la pente. Donnez u(y) ou mesurez d&apos;autres points.</source>
        <translation>Line not credible: without u(y), no degree of freedom is left to know the slope&apos;s uncertainty. Give u(y) or measure more points.</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="120"/>
        <source>Droite non crédible&#x202f;: les points s&apos;écartent de la droite bien plus que leurs incertitudes ne le permettent (χ²/ddl = %1).</source>
        <translation>Line not credible: the points lie much further from the line than their uncertainties allow (χ²/dof = %1).</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="130"/>
        <source>Aucune frange à mesurer&#x202f;: il faut au moins deux fentes.</source>
        <translation>No fringes to measure: two slits at least are needed.</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="132"/>
        <source>La mesure dépasse l&apos;écran&#x202f;: comptez moins de franges.</source>
        <translation>The measurement runs off the screen: count fewer fringes.</translation>
    </message>
    <message>
        <location filename="../ui/series_texts.cpp" line="134"/>
        <source>La règle ou le nombre de franges ne convient pas.</source>
        <translation>The ruler or the number of fringes will not do.</translation>
    </message>
</context>
<context>
    <name>SlitRow</name>
    <message>
        <location filename="../ui/slit_row.cpp" line="80"/>
        <source>1 px = %1 µm</source>
        <translation>1 px = %1 µm</translation>
    </message>
</context>
<context>
    <name>SpokenTexts</name>
    <message>
        <location filename="../ui/spoken_texts.cpp" line="19"/>
        <source>%1 millimètre</source>
        <translation>%1 millimetres</translation>
    </message>
    <message>
        <location filename="../ui/spoken_texts.cpp" line="19"/>
        <source>%1 millimètres</source>
        <translation>%1 millimetres</translation>
    </message>
    <message>
        <location filename="../ui/spoken_texts.cpp" line="28"/>
        <source>luminance %1</source>
        <translation>luminance %1</translation>
    </message>
    <message>
        <location filename="../ui/spoken_texts.cpp" line="28"/>
        <source>intensité %1</source>
        <translation>intensity %1</translation>
    </message>
    <message>
        <location filename="../ui/spoken_texts.cpp" line="34"/>
        <source>&#x202f;; courbe figée %1, %2</source>
        <translation>; frozen curve %1, %2</translation>
    </message>
    <message>
        <location filename="../ui/spoken_texts.cpp" line="37"/>
        <source>&#x202f;; mesure, %1</source>
        <translation>; measurement, %1</translation>
    </message>
    <message>
        <location filename="../ui/spoken_texts.cpp" line="40"/>
        <source>&#x202f;; ajustement, %1</source>
        <translation>; fit, %1</translation>
    </message>
    <message>
        <location filename="../ui/spoken_texts.cpp" line="50"/>
        <source>Pas d&apos;ajustement&#x202f;: %1</source>
        <translation>No fit: %1</translation>
    </message>
    <message>
        <location filename="../ui/spoken_texts.cpp" line="57"/>
        <location filename="../ui/spoken_texts.cpp" line="59"/>
        <source>micromètres</source>
        <translation>micrometres</translation>
    </message>
    <message>
        <location filename="../ui/spoken_texts.cpp" line="61"/>
        <source>nanomètres</source>
        <translation>nanometres</translation>
    </message>
    <message>
        <location filename="../ui/spoken_texts.cpp" line="62"/>
        <source>centimètres</source>
        <translation>centimetres</translation>
    </message>
    <message>
        <location filename="../ui/spoken_texts.cpp" line="63"/>
        <source>Ajustement&#x202f;: %1</source>
        <translation>Fit: %1</translation>
    </message>
    <message>
        <location filename="../ui/spoken_texts.cpp" line="68"/>
        <source>%1, %2 points</source>
        <translation>%1, %2 points</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../resources/form1.ui" line="9"/>
        <source>Fentes de young</source>
        <translation>Young&apos;s slits</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="19"/>
        <source>Bande des franges</source>
        <translation>Fringe strip</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="22"/>
        <source>Les franges sur l&apos;écran, dans la couleur de la longueur d&apos;onde</source>
        <translation>The fringes on the screen, in the colour of the wavelength</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="33"/>
        <location filename="../resources/form1.ui" line="36"/>
        <source>Franges d&apos;interférences</source>
        <translation>Interference fringes</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="45"/>
        <source>Position (mm)</source>
        <translation>Position (mm)</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="81"/>
        <source>a: 12 micromètres</source>
        <translation>a: 12 micrometres</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="89"/>
        <source>d: 50 micromètres</source>
        <translation>d: 50 micrometres</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="113"/>
        <source>Page d&apos;accueil d&apos;Ondavix</source>
        <translation>Ondavix home page</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="116"/>
        <source>Ouvre la page d&apos;accueil dans le navigateur</source>
        <translation>Opens the home page in the web browser</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="127"/>
        <source>Couleur de la longueur d&apos;onde</source>
        <translation>Colour of the wavelength</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="135"/>
        <source>Lambda</source>
        <translation>Lambda</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="143"/>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="158"/>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="177"/>
        <source>Largeur des fentes a, en micromètres</source>
        <translation>Slit width a, in micrometres</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="190"/>
        <source>Distance entre les fentes d, en micromètres</source>
        <translation>Distance between the slits d, in micrometres</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="206"/>
        <source>Calculer</source>
        <translation>Compute</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="211"/>
        <source>Longueur d&apos;onde, en nanomètres</source>
        <translation>Wavelength, in nanometres</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="236"/>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="239"/>
        <source>Informations</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="242"/>
        <source>Ouvre une note sur les limites de la simulation</source>
        <translation>Opens a note on the limits of the simulation</translation>
    </message>
    <message>
        <location filename="../ui/form1.cpp" line="156"/>
        <source>Mode présentation activé</source>
        <translation>Presentation mode on</translation>
    </message>
    <message>
        <location filename="../ui/form1.cpp" line="156"/>
        <source>Mode présentation désactivé</source>
        <translation>Presentation mode off</translation>
    </message>
    <message>
        <location filename="../ui/form1.cpp" line="161"/>
        <source>Contraste élevé activé</source>
        <translation>High contrast on</translation>
    </message>
    <message>
        <location filename="../ui/form1.cpp" line="161"/>
        <source>Contraste élevé désactivé</source>
        <translation>High contrast off</translation>
    </message>
    <message>
        <location filename="../ui/form1.cpp" line="497"/>
        <source>%1 (sans effet)</source>
        <translation>%1 (no effect)</translation>
    </message>
    <message>
        <location filename="../ui/form1.cpp" line="245"/>
        <source>%1&#x202f;; %2</source>
        <comment>the pattern, then that the slits overlap</comment>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <location filename="../resources/form2.ui" line="9"/>
        <source>Informations</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../resources/form2.ui" line="25"/>
        <source>- Les calculs sont effectués sur la base d&apos;un 
écran situé à 1 m des fentes.

- Les couleurs affichées ne sont 
qu&apos;indicatives. Inutile d&apos;en prendre un spectre 
pour vérifier si elles ont la bonne longueur 
d&apos;onde, ce n&apos;est pas le cas.</source>
        <translation>- The calculations assume a screen 
1 m from the slits.

- The colours shown are only 
indicative. There is no point in taking a 
spectrum to check that they have the right 
wavelength: they do not.</translation>
    </message>
    <message>
        <location filename="../ui/form2.cpp" line="27"/>
        <source>- Les calculs sont effectués sur la base d&apos;un 
écran situé à %1 m des fentes.</source>
        <translation>- The calculations assume a screen 
%1 m from the slits.</translation>
    </message>
</context>
<context>
    <name>platform::Bitmap</name>
    <message>
        <location filename="../platform/bitmap.cpp" line="46"/>
        <source>Ressource bitmap introuvable&#x202f;: %1</source>
        <translation>Bitmap resource not found: %1</translation>
    </message>
    <message>
        <location filename="../platform/bitmap.cpp" line="52"/>
        <source>Ressource bitmap illisible&#x202f;: %1</source>
        <translation>Unreadable bitmap resource: %1</translation>
    </message>
</context>
<context>
    <name>platform::dispatch</name>
    <message>
        <location filename="../platform/dispatch.cpp" line="39"/>
        <source>Erreur inconnue</source>
        <translation>Unknown error</translation>
    </message>
</context>
</TS>
