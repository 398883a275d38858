<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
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
        <location filename="../resources/form1.ui" line="78"/>
        <source>a: 12 micromètres</source>
        <translation>a: 12 micrometres</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="86"/>
        <source>d: 50 micromètres</source>
        <translation>d: 50 micrometres</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="110"/>
        <source>Page d&apos;accueil d&apos;Ondavix</source>
        <translation>Ondavix home page</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="113"/>
        <source>Ouvre la page d&apos;accueil dans le navigateur</source>
        <translation>Opens the home page in the web browser</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="124"/>
        <source>Couleur de la longueur d&apos;onde</source>
        <translation>Colour of the wavelength</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="132"/>
        <source>Lambda</source>
        <translation>Lambda</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="140"/>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="155"/>
        <source>d</source>
        <translation>d</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="174"/>
        <source>Largeur des fentes (a)</source>
        <translation>Slit width (a)</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="187"/>
        <source>Distance entre les fentes (d)</source>
        <translation>Distance between the slits (d)</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="203"/>
        <source>Calculer</source>
        <translation>Compute</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="208"/>
        <source>Longueur d&apos;onde</source>
        <translation>Wavelength</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="233"/>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="236"/>
        <source>Informations</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../resources/form1.ui" line="239"/>
        <source>Ouvre une note sur les limites de la simulation</source>
        <translation>Opens a note on the limits of the simulation</translation>
    </message>
    <message>
        <location filename="../ui/form1.cpp" line="20"/>
        <source>%1 micromètres</source>
        <translation>%1 micrometres</translation>
    </message>
    <message>
        <location filename="../ui/form1.cpp" line="25"/>
        <source>%1 nm</source>
        <translation>%1 nm</translation>
    </message>
    <message>
        <location filename="../ui/form1.cpp" line="35"/>
        <source>Interfrange %1 mm, demi-largeur du maximum central %2 mm</source>
        <translation>Fringe spacing %1 mm, half-width of the central maximum %2 mm</translation>
    </message>
    <message>
        <location filename="../ui/form1.cpp" line="37"/>
        <source>Une seule fente : pas de franges d&apos;interférences, demi-largeur du maximum central %1 mm</source>
        <translation>A single slit: no interference fringes, half-width of the central maximum %1 mm</translation>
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
        <location filename="../resources/form2.ui" line="19"/>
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
</context>
<context>
    <name>platform::Bitmap</name>
    <message>
        <location filename="../platform/bitmap.cpp" line="25"/>
        <source>Ressource bitmap illisible : %1</source>
        <translation>Unreadable bitmap resource: %1</translation>
    </message>
    <message>
        <location filename="../platform/bitmap.cpp" line="30"/>
        <source>Ressource bitmap introuvable : %1</source>
        <translation>Bitmap resource not found: %1</translation>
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
