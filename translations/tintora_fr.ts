<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>ColorNames</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Pourpre</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Vert dollar</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Bleu ciel</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Crème</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Gris moyen</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Bordure active</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Titre actif</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Espace de travail</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Face de bouton</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Reflet de bouton</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Ombre de bouton</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Texte de bouton</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Texte de titre</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Texte grisé</translation>
    </message>
    <message>
        <source>Highlight Background</source>
        <translation>Fond de sélection</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Texte sélectionné</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Bordure inactive</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Titre inactif</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Texte de titre inactif</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Fond d&apos;info-bulle</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Texte d&apos;info-bulle</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Fond de menu</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Texte de menu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Barre de défilement</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Ombre foncée 3D</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>Lumière 3D</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Fond de fenêtre</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Cadre de fenêtre</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Texte de fenêtre</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisée…</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Dégradé de titre actif</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Dégradé de titre inactif</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Lien hypertexte</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Sélection de menu</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>installed are: none</source>
        <translation>installés&#xa0;: aucun</translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation>installés&#xa0;: %1</translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation>il est fourni par le paquet Debian %1</translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation>%1&#xa0;: le greffon de plateforme Qt «&#xa0;%2&#xa0;» n&apos;est pas installé&#xa0;; %3</translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation>%1&#xa0;: impossible d&apos;ouvrir un affichage X&#xa0;: DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation>%1&#xa0;: impossible d&apos;ouvrir l&apos;affichage X «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation>&#xa0;: son serveur X n&apos;a pas répondu en %1 secondes</translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation>&#xa0;: son serveur X n&apos;a aucun écran</translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation>&#xa0;: son serveur X n&apos;a que l&apos;écran 0</translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation>&#xa0;: son serveur X n&apos;a que les écrans 0 à %1</translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation>%1&#xa0;: impossible de dessiner sur l&apos;affichage X «&#xa0;%2&#xa0;»&#xa0;: son écran est en %4 sur %3 bits, et Tintora a besoin de TrueColor ou de DirectColor sur 15 bits ou plus</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation>%1&#xa0;: «&#xa0;%2&#xa0;» ne nomme aucun greffon de plateforme Qt&#xa0;; %3</translation>
    </message>
    <message>
        <source>Pick without the loupe that magnifies the pixels around the pointer.</source>
        <translation>Prélever sans la loupe qui grossit les pixels autour du pointeur.</translation>
    </message>
    <message>
        <source>Screen colour picker and colour notation converter.

Keys:
  Ctrl+D         Open the colour dialog, as a double-click on the bottom strip does.
  Ctrl+Shift+C   Open the swatch&apos;s menu (Copy as); on Picker and on the closed list
                 the Menu key and Shift+F10 open it too.
  Space, Enter   On Picker: pick without holding a mouse button, at once and at every
                 pointer move. The arrow keys move the pointer by one screen pixel
                 (Shift: ten); Space, Enter or a click keeps the colour, Escape gives
                 back the colour and the list&apos;s entry from before.</source>
        <extracomment>The help&apos;s first lines; the keys&apos; explanations line up in one column.</extracomment>
        <translation>Pipette de couleurs à l&apos;écran et convertisseur de notations de couleur.

Touches&#xa0;:
  Ctrl+D          Ouvrir la boîte de dialogue Couleur, comme un double-clic sur la
                  bande du bas.
  Ctrl+Maj+C      Ouvrir le menu de l&apos;échantillon (Copier au format)&#xa0;; sur Pipette
                  et sur la liste fermée, la touche Menu et Maj+F10 l&apos;ouvrent aussi.
  Espace, Entrée  Sur Pipette&#xa0;: prélever sans tenir de bouton de la souris, tout
                  de suite et à chaque mouvement du pointeur. Les flèches déplacent
                  le pointeur d&apos;un pixel de l&apos;écran (Maj&#xa0;: dix)&#xa0;; Espace, Entrée
                  ou un clic garde la couleur, Échap rétablit la couleur et l&apos;entrée
                  de la liste d&apos;avant.</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; cannot show Tintora&apos;s window; Tintora runs on xcb (X11), wayland and offscreen</source>
        <translation>%1&#xa0;: la plateforme Qt «&#xa0;%2&#xa0;» ne peut pas afficher la fenêtre de Tintora&#xa0;; Tintora fonctionne sur xcb (X11), wayland et offscreen</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; could not start</source>
        <translation>%1&#xa0;: la plateforme Qt «&#xa0;%2&#xa0;» n&apos;a pas pu démarrer</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR is &apos;%2&apos;; it must be a number from %3 to %4</source>
        <translation>%1&#xa0;: QT_SCALE_FACTOR vaut «&#xa0;%2&#xa0;»&#xa0;; ce doit être un nombre de %3 à %4</translation>
    </message>
    <message>
        <source>What a pick gives: screen, the pixel as the screen holds it (the default), or srgb, the sRGB colour it stands for, converted through the monitor&apos;s colour profile.</source>
        <extracomment>&lt;mode&gt; is screen or srgb, as typed; neither word is translated.</extracomment>
        <translation>Ce que donne un prélèvement&#xa0;: screen, le pixel tel que l&apos;écran le contient (par défaut), ou srgb, la couleur sRGB qu&apos;il représente, convertie par le profil colorimétrique du moniteur.</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>mode</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; for --pick-as: screen or srgb.</source>
        <translation>Valeur inconnue «&#xa0;%1&#xa0;» pour --pick-as&#xa0;: screen ou srgb.</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS has the entry &apos;%2&apos;; each factor must be a number from %3 to %4</source>
        <translation>%1&#xa0;: QT_SCREEN_SCALE_FACTORS contient l&apos;entrée «&#xa0;%2&#xa0;»&#xa0;; chaque facteur doit être un nombre de %3 à %4</translation>
    </message>
    <message>
        <source>%1: QT_FONT_DPI is &apos;%2&apos;; it must be a whole number from %3 to %4</source>
        <translation>%1&#xa0;: QT_FONT_DPI vaut «&#xa0;%2&#xa0;»&#xa0;; ce doit être un nombre entier de %3 à %4</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with the entry &apos;%3&apos; of QT_SCREEN_SCALE_FACTORS scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1&#xa0;: QT_SCALE_FACTOR «&#xa0;%2&#xa0;» avec l&apos;entrée «&#xa0;%3&#xa0;» de QT_SCREEN_SCALE_FACTORS met la fenêtre à l&apos;échelle %4&#xa0;; ensemble, ils doivent la mettre à une échelle de %5 à %6</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with QT_FONT_DPI &apos;%3&apos; scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1&#xa0;: QT_SCALE_FACTOR «&#xa0;%2&#xa0;» avec QT_FONT_DPI «&#xa0;%3&#xa0;» met la fenêtre à l&apos;échelle %4&#xa0;; ensemble, ils doivent la mettre à une échelle de %5 à %6</translation>
    </message>
    <message>
        <source>On Wayland, pick with the desktop&apos;s own picker rather than over a still image of the screen.</source>
        <translation>Sous Wayland, prélever avec la pipette du bureau plutôt que sur une image fixe de l&apos;écran.</translation>
    </message>
</context>
<context>
    <name>TFormTintora</name>
    <message>
        <source>Some Tintora  [by Quorrin]</source>
        <translation>Tintora  [par Quorrin]</translation>
    </message>
    <message>
        <source>Int Value:</source>
        <extracomment>Caption left of the decimal field, in a window of fixed size: it ends at least a few pixels before the field (about 75 px at 8 pt).</extracomment>
        <translation>Valeur déc.&#xa0;:</translation>
    </message>
    <message>
        <source>Hex Value:</source>
        <extracomment>Caption left of the hex field; as short as the decimal field&apos;s.</extracomment>
        <translation>Valeur hex&#xa0;:</translation>
    </message>
    <message>
        <source>RGB Value:</source>
        <extracomment>Caption left of the web field; as short as the decimal field&apos;s.</extracomment>
        <translation>Valeur RVB&#xa0;:</translation>
    </message>
    <message>
        <source>Colour dialog strip</source>
        <translation>Bande de la boîte de dialogue Couleur</translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation>Double-cliquez pour ouvrir la boîte de dialogue Couleur.</translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation>Couleurs nommées&#xa0;; celle que vous choisissez devient la couleur actuelle</translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Cliquez ici et faites glisser la souris pour prélever la couleur d&apos;un pixel…</translation>
    </message>
    <message>
        <source>Picker</source>
        <extracomment>The button is 65 px wide at 8 pt.</extracomment>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Color = %1</source>
        <extracomment>Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.</extracomment>
        <translation>Couleur = %1</translation>
    </message>
    <message>
        <source>Open colour dialog</source>
        <translation>Ouvrir la boîte de dialogue Couleur</translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation>Liste des couleurs</translation>
    </message>
</context>
<context>
    <name>tintora::ColorDialogWindow</name>
    <message>
        <source>Color|Solid</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Couleurs de &amp;base&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Couleurs &amp;personnalisées&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Définir les couleurs personnalisées &gt;&gt;</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Teinte&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturation&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Luminosité&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rouge&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Vert&#xa0;:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Ble&amp;u&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Ajouter aux couleurs personnalisées</translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation>Cliquez sur une couleur de base ou personnalisée, ou définissez-en une&#xa0;: choisissez sa teinte et sa saturation dans le champ, sa luminosité sur la barre, ou tapez ses valeurs. «&#xa0;Ajouter aux couleurs personnalisées&#xa0;» la range dans la case personnalisée suivante.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation>Aucune couleur choisie</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>A custom colour&apos;s cell as a screen reader names it: its colour, then its slot&apos;s number.</extracomment>
        <translation>%1, case %2</translation>
    </message>
</context>
<context>
    <name>tintora::ColorSwatch</name>
    <message>
        <source>Current colour</source>
        <translation>Couleur actuelle</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copier au format</translation>
    </message>
    <message>
        <source>Pick screen values</source>
        <translation>Prélever les valeurs de l&apos;écran</translation>
    </message>
</context>
<context>
    <name>tintora::DesktopPicker</name>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation>Cliquez ici, puis choisissez un pixel avec la pipette du bureau (sur ce bureau, glisser ne prélève rien)</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), and it did not answer</source>
        <translation>Prélever une couleur à l&apos;écran sous Wayland nécessite le portail de bureau (xdg-desktop-portal), et il n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation>Prélever une couleur à l&apos;écran sous Wayland nécessite le portail de bureau (xdg-desktop-portal) avec un moteur capable de prélever des couleurs, et aucun n&apos;est lancé</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Prélever en sRGB (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker gives the colour itself</source>
        <translation>la pipette du bureau donne elle-même la couleur</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Picker&apos;s caption while the desktop&apos;s picker is open; the button is 65 px wide at 8 pt.</extracomment>
        <translation>Patientez…</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Waiting for a pixel from the desktop&apos;s own picker: click here again or press Esc to cancel</source>
        <translation>En attente d&apos;un pixel de la pipette du bureau&#xa0;: cliquez de nouveau ici ou appuyez sur Échap pour annuler</translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Teinte et saturation</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>Teinte %1, saturation %2</translation>
    </message>
</context>
<context>
    <name>tintora::Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>Loupe</translation>
    </message>
    <message>
        <source>screen</source>
        <extracomment>Beside the colour a pixel has on the screen, beneath the loupe&apos;s cells.</extracomment>
        <translation>écran</translation>
    </message>
    <message>
        <source>sRGB</source>
        <extracomment>Beside the same pixel&apos;s colour converted to sRGB.</extracomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>outside sRGB</source>
        <extracomment>Beside an sRGB colour that had to be clipped: the pixel&apos;s colour lies outside sRGB.</extracomment>
        <translation>hors sRGB</translation>
    </message>
    <message>
        <source>no colour profile</source>
        <translation>aucun profil</translation>
    </message>
    <message>
        <source>profile not usable</source>
        <extracomment>The monitor publishes a colour profile that cannot convert to sRGB.</extracomment>
        <translation>profil inutilisable</translation>
    </message>
    <message>
        <source>approximate</source>
        <extracomment>Beneath a colour picked from a still image of the screen that the desktop scaled: the value is near the screen&apos;s, not exact.</extracomment>
        <translation>valeur approchée</translation>
    </message>
</context>
<context>
    <name>tintora::LuminanceBar</name>
    <message>
        <source>Luminance %1</source>
        <translation>Luminosité %1</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>Barre de luminosité</translation>
    </message>
</context>
<context>
    <name>tintora::ScreenPicker</name>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Cliquez ici et faites glisser la souris pour prélever la couleur d&apos;un pixel…</translation>
    </message>
    <message>
        <source>Picks give sRGB, converted through the colour profile of the monitor under the pointer.</source>
        <translation>Les prélèvements donnent du sRGB, converti par le profil colorimétrique du moniteur sous le pointeur.</translation>
    </message>
    <message>
        <source>Picks give screen values, as the screen holds them.</source>
        <translation>Les prélèvements donnent les valeurs de l&apos;écran, telles qu&apos;il les contient.</translation>
    </message>
    <message>
        <source>Pick sRGB, through the monitor&apos;s colour profile</source>
        <translation>Prélever en sRGB, par le profil colorimétrique du moniteur</translation>
    </message>
    <message>
        <source>Pick sRGB, through “%1”</source>
        <translation>Prélever en sRGB, par «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>ce moniteur n&apos;a pas de profil colorimétrique</translation>
    </message>
    <message>
        <source>the profile is not an RGB display profile</source>
        <translation>le profil n&apos;est pas un profil d&apos;écran RVB</translation>
    </message>
    <message>
        <source>the profile cannot be read</source>
        <translation>le profil est illisible</translation>
    </message>
    <message>
        <source>the profile is cut short</source>
        <translation>le profil est tronqué</translation>
    </message>
    <message>
        <source>the profile is larger than 16 MiB</source>
        <translation>le profil dépasse 16 Mio</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Prélever en sRGB (%1)</translation>
    </message>
</context>
<context>
    <name>tintora::StillImagePicker</name>
    <message>
        <source>Click here, then pick a pixel on a still image of the screen: the arrow keys move the aim, a click, Space or Enter keeps the colour, Escape cancels</source>
        <translation>Cliquez ici, puis choisissez un pixel sur une image fixe de l&apos;écran&#xa0;: les flèches déplacent le réticule, un clic, Espace ou Entrée garde la couleur, Échap annule</translation>
    </message>
    <message>
        <source>the desktop portal offers no screenshots</source>
        <translation>le portail de bureau n&apos;offre pas de captures d&apos;écran</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>le portail de bureau n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>screenshots were refused</source>
        <translation>les captures d&apos;écran ont été refusées</translation>
    </message>
    <message>
        <source>screenshots were refused; the desktop may need a Pictures folder</source>
        <translation>les captures d&apos;écran ont été refusées&#xa0;; le bureau a peut-être besoin d&apos;un dossier «&#xa0;Images&#xa0;»</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s screenshot failed</source>
        <translation>la capture d&apos;écran du portail de bureau a échoué</translation>
    </message>
    <message>
        <source>No still image of the screen: %1.</source>
        <translation>Pas d&apos;image fixe de l&apos;écran&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Prélever en sRGB (%1)</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>ce moniteur n&apos;a pas de profil colorimétrique</translation>
    </message>
</context>
</TS>
