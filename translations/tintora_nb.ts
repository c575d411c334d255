<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO" sourcelanguage="en">
<context>
    <name>ColorNames</name>
    <message>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Rødbrun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grønn</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivengrønn</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblå</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lilla</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blågrønn</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grå</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Sølv</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rød</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limegrønn</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Hvit</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Dollargrønn</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Himmelblå</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Krem</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Mellomgrå</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Aktiv kant</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Aktiv tittellinje</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Arbeidsområde</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bakgrunn</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Knappeflate</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Knappens lyse kant</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Knappens skygge</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Knappetekst</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Tittellinjetekst</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Grå tekst</translation>
    </message>
    <message>
        <source>Highlight Background</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Markert tekst</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Inaktiv kant</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Inaktiv tittellinje</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Inaktiv tittellinjetekst</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Verktøytipsbakgrunn</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Verktøytipstekst</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Menybakgrunn</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Menytekst</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Rullefelt</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>3D mørk skygge</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>3D lys</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Vindusbakgrunn</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Vindusramme</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Vindustekst</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Egendefinert…</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Tittelovergang aktiv</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Tittelovergang inaktiv</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Hyperkobling</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menylinje</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Menymarkering</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>installed are: none</source>
        <translation>installert er: ingen</translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation>installert er: %1</translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation>det finnes i Debian-pakken %1</translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation>%1: Qt-plattformtillegget «%2» er ikke installert; %3</translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation>%1: kan ikke åpne en X-skjerm: DISPLAY er ikke satt</translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation>%1: kan ikke åpne X-skjermen «%2»</translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation>: X-serveren svarte ikke innen %1 sekunder</translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation>: X-serveren har ingen skjerm</translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation>: X-serveren har bare skjerm 0</translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation>: X-serveren har bare skjermene 0 til %1</translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation>%1: kan ikke tegne på X-skjermen «%2»: skjermen er %4 med %3 bit, og Tintora trenger TrueColor eller DirectColor med 15 bit eller mer</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Vis denne hjelpen og avslutt.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Vis versjonen og avslutt.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Uventet argument «%1».</translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation>%1: «%2» angir ikke noe Qt-plattformtillegg; %3</translation>
    </message>
    <message>
        <source>Pick without the loupe that magnifies the pixels around the pointer.</source>
        <translation>Hent uten luppen som forstørrer pikslene rundt pekeren.</translation>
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
        <translation>Fargevelger for skjermen og omformer mellom fargenotasjoner.

Taster:
  Ctrl+D             Åpne fargedialogen, som et dobbeltklikk på linjen nederst.
  Ctrl+Shift+C       Åpne menyen til fargeprøven (Kopier som); på Pipette og på den
                     lukkede listen åpner menytasten og Shift+F10 den også.
  Mellomrom, Enter   På Pipette: hent uten å holde en museknapp nede, straks og ved
                     hver bevegelse av pekeren. Piltastene flytter pekeren én
                     skjermpiksel (Shift: ti); Mellomrom, Enter eller et klikk
                     beholder fargen, Esc gir tilbake fargen og listeoppføringen fra
                     før.</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; cannot show Tintora&apos;s window; Tintora runs on xcb (X11), wayland and offscreen</source>
        <translation>%1: Qt-plattformen «%2» kan ikke vise vinduet til Tintora; Tintora kjører på xcb (X11), wayland og offscreen</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; could not start</source>
        <translation>%1: Qt-plattformen «%2» kunne ikke starte</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR is &apos;%2&apos;; it must be a number from %3 to %4</source>
        <translation>%1: QT_SCALE_FACTOR er «%2»; den må være et tall fra %3 til %4</translation>
    </message>
    <message>
        <source>What a pick gives: screen, the pixel as the screen holds it (the default), or srgb, the sRGB colour it stands for, converted through the monitor&apos;s colour profile.</source>
        <extracomment>&lt;mode&gt; is screen or srgb, as typed; neither word is translated.</extracomment>
        <translation>Hva en henting gir: screen, pikselen slik skjermen holder den (standard), eller srgb, sRGB-fargen den står for, regnet om gjennom skjermens fargeprofil.</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>modus</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; for --pick-as: screen or srgb.</source>
        <translation>Ukjent verdi «%1» for --pick-as: screen eller srgb.</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS has the entry &apos;%2&apos;; each factor must be a number from %3 to %4</source>
        <translation>%1: QT_SCREEN_SCALE_FACTORS har oppføringen «%2»; hver faktor må være et tall fra %3 til %4</translation>
    </message>
    <message>
        <source>%1: QT_FONT_DPI is &apos;%2&apos;; it must be a whole number from %3 to %4</source>
        <translation>%1: QT_FONT_DPI er «%2»; den må være et heltall fra %3 til %4</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with the entry &apos;%3&apos; of QT_SCREEN_SCALE_FACTORS scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR «%2» med oppføringen «%3» i QT_SCREEN_SCALE_FACTORS skalerer vinduet med %4; sammen må de skalere det med %5 til %6</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with QT_FONT_DPI &apos;%3&apos; scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR «%2» med QT_FONT_DPI «%3» skalerer vinduet med %4; sammen må de skalere det med %5 til %6</translation>
    </message>
    <message>
        <source>On Wayland, pick with the desktop&apos;s own picker rather than over a still image of the screen.</source>
        <translation>Hent under Wayland med skrivebordets egen fargevelger i stedet for over et stillbilde av skjermen.</translation>
    </message>
</context>
<context>
    <name>TFormTintora</name>
    <message>
        <source>Some Tintora  [by Quorrin]</source>
        <translation>Tintora  [av Quorrin]</translation>
    </message>
    <message>
        <source>Int Value:</source>
        <extracomment>Caption left of the decimal field, in a window of fixed size: it ends at least a few pixels before the field (about 75 px at 8 pt).</extracomment>
        <translation>Desimal:</translation>
    </message>
    <message>
        <source>Hex Value:</source>
        <extracomment>Caption left of the hex field; as short as the decimal field&apos;s.</extracomment>
        <translation>Hex:</translation>
    </message>
    <message>
        <source>RGB Value:</source>
        <extracomment>Caption left of the web field; as short as the decimal field&apos;s.</extracomment>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>Colour dialog strip</source>
        <translation>Linje for fargedialogen</translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation>Dobbeltklikk for å åpne fargedialogen.</translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation>Navngitte farger; den du velger, blir gjeldende farge</translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Klikk her og dra med musen for å hente fargen til en piksel…</translation>
    </message>
    <message>
        <source>Picker</source>
        <extracomment>The button is 65 px wide at 8 pt.</extracomment>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Color = %1</source>
        <extracomment>Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.</extracomment>
        <translation>Farge = %1</translation>
    </message>
    <message>
        <source>Open colour dialog</source>
        <translation>Åpne fargedialogen</translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Ukjent feil</translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation>Fargeliste</translation>
    </message>
</context>
<context>
    <name>tintora::ColorDialogWindow</name>
    <message>
        <source>Color|Solid</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Basisfarger:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Egendefinerte farger:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Definer egne farger &gt;&gt;</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Farge&amp;tone:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Metning:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Lyshet:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rød:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Grønn:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bl&amp;å:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Legg t&amp;il i egendefinerte farger</translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation>Klikk på en basisfarge eller en egendefinert farge, eller definer en: velg fargetone og metning i feltet og lyshet på linjen, eller skriv inn verdiene. «Legg til i egendefinerte farger» lagrer den på neste egendefinerte plass.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation>Ingen farge valgt</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>A custom colour&apos;s cell as a screen reader names it: its colour, then its slot&apos;s number.</extracomment>
        <translation>%1, plass %2</translation>
    </message>
</context>
<context>
    <name>tintora::ColorSwatch</name>
    <message>
        <source>Current colour</source>
        <translation>Gjeldende farge</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopier som</translation>
    </message>
    <message>
        <source>Pick screen values</source>
        <translation>Hent skjermverdier</translation>
    </message>
</context>
<context>
    <name>tintora::DesktopPicker</name>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation>Klikk her, og velg så en piksel med skrivebordets egen fargevelger (å dra henter ingen farge på dette skrivebordet)</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), and it did not answer</source>
        <translation>For å hente en farge fra skjermen under Wayland trengs skrivebordsportalen (xdg-desktop-portal), men den svarte ikke</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation>For å hente en farge fra skjermen under Wayland trengs skrivebordsportalen (xdg-desktop-portal) med en bakende som kan hente farger, men ingen kjører</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Hent sRGB (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker gives the colour itself</source>
        <translation>skrivebordets fargevelger gir fargen selv</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Picker&apos;s caption while the desktop&apos;s picker is open; the button is 65 px wide at 8 pt.</extracomment>
        <translation>Venter…</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Waiting for a pixel from the desktop&apos;s own picker: click here again or press Esc to cancel</source>
        <translation>Venter på en piksel fra skrivebordets egen fargevelger: klikk her igjen eller trykk Esc for å avbryte</translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Fargetone og metning</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>Fargetone %1, metning %2</translation>
    </message>
</context>
<context>
    <name>tintora::Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>screen</source>
        <extracomment>Beside the colour a pixel has on the screen, beneath the loupe&apos;s cells.</extracomment>
        <translation>skjerm</translation>
    </message>
    <message>
        <source>sRGB</source>
        <extracomment>Beside the same pixel&apos;s colour converted to sRGB.</extracomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>outside sRGB</source>
        <extracomment>Beside an sRGB colour that had to be clipped: the pixel&apos;s colour lies outside sRGB.</extracomment>
        <translation>utenfor sRGB</translation>
    </message>
    <message>
        <source>no colour profile</source>
        <translation>ingen fargeprofil</translation>
    </message>
    <message>
        <source>profile not usable</source>
        <extracomment>The monitor publishes a colour profile that cannot convert to sRGB.</extracomment>
        <translation>profil ubrukelig</translation>
    </message>
    <message>
        <source>approximate</source>
        <extracomment>Beneath a colour picked from a still image of the screen that the desktop scaled: the value is near the screen&apos;s, not exact.</extracomment>
        <translation>omtrentlig</translation>
    </message>
</context>
<context>
    <name>tintora::LuminanceBar</name>
    <message>
        <source>Luminance %1</source>
        <translation>Lyshet %1</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>Lyshetslinje</translation>
    </message>
</context>
<context>
    <name>tintora::ScreenPicker</name>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Klikk her og dra med musen for å hente fargen til en piksel…</translation>
    </message>
    <message>
        <source>Picks give sRGB, converted through the colour profile of the monitor under the pointer.</source>
        <translation>Hentinger gir sRGB, regnet om gjennom fargeprofilen til skjermen under pekeren.</translation>
    </message>
    <message>
        <source>Picks give screen values, as the screen holds them.</source>
        <translation>Hentinger gir skjermverdiene, slik skjermen holder dem.</translation>
    </message>
    <message>
        <source>Pick sRGB, through the monitor&apos;s colour profile</source>
        <translation>Hent sRGB gjennom skjermens fargeprofil</translation>
    </message>
    <message>
        <source>Pick sRGB, through “%1”</source>
        <translation>Hent sRGB gjennom «%1»</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>denne skjermen har ingen fargeprofil</translation>
    </message>
    <message>
        <source>the profile is not an RGB display profile</source>
        <translation>profilen er ikke en RGB-skjermprofil</translation>
    </message>
    <message>
        <source>the profile cannot be read</source>
        <translation>profilen kan ikke leses</translation>
    </message>
    <message>
        <source>the profile is cut short</source>
        <translation>profilen er ufullstendig</translation>
    </message>
    <message>
        <source>the profile is larger than 16 MiB</source>
        <translation>profilen er større enn 16 MiB</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Hent sRGB (%1)</translation>
    </message>
</context>
<context>
    <name>tintora::StillImagePicker</name>
    <message>
        <source>Click here, then pick a pixel on a still image of the screen: the arrow keys move the aim, a click, Space or Enter keeps the colour, Escape cancels</source>
        <translation>Klikk her, og velg så en piksel på et stillbilde av skjermen: piltastene flytter trådkorset, et klikk, Mellomrom eller Enter beholder fargen, Esc avbryter</translation>
    </message>
    <message>
        <source>the desktop portal offers no screenshots</source>
        <translation>skrivebordsportalen tilbyr ingen skjermbilder</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>skrivebordsportalen svarte ikke</translation>
    </message>
    <message>
        <source>screenshots were refused</source>
        <translation>skjermbilder ble avvist</translation>
    </message>
    <message>
        <source>screenshots were refused; the desktop may need a Pictures folder</source>
        <translation>skjermbilder ble avvist; skrivebordet trenger kanskje en mappe «Bilder»</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s screenshot failed</source>
        <translation>skjermbildet fra skrivebordsportalen mislyktes</translation>
    </message>
    <message>
        <source>No still image of the screen: %1.</source>
        <translation>Ikke noe stillbilde av skjermen: %1.</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Hent sRGB (%1)</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>denne skjermen har ingen fargeprofil</translation>
    </message>
</context>
</TS>
