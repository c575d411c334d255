<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK" sourcelanguage="en">
<context>
    <name>ColorNames</name>
    <message>
        <source>Black</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Rødbrun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grøn</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivengrøn</translation>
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
        <translation>Blågrøn</translation>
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
        <translation>Limegrøn</translation>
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
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Hvid</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Dollargrøn</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Himmelblå</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Creme</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Mellemgrå</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Aktiv kant</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Aktiv titellinje</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Arbejdsområde</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Baggrund</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Knapflade</translation>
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
        <translation>Knaptekst</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Titellinjetekst</translation>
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
        <translation>Markeret tekst</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Inaktiv kant</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Inaktiv titellinje</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Inaktiv titellinjetekst</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Infobaggrund</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Infotekst</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Menubaggrund</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Menutekst</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Rullebjælke</translation>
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
        <translation>Vinduesbaggrund</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Vinduesramme</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Vinduestekst</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Brugerdefineret…</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Forløb aktiv titellinje</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Forløb inaktiv titellinje</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Hyperlink</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menulinje</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Menumarkering</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>installed are: none</source>
        <translation>installeret er: ingen</translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation>installeret er: %1</translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation>det findes i Debianpakken %1</translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation>%1: Qt-platformsudvidelsesmodulet “%2” er ikke installeret; %3</translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation>%1: kan ikke åbne en X-skærm: DISPLAY er ikke sat</translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation>%1: kan ikke åbne X-skærmen “%2”</translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation>: dens X-server svarede ikke inden for %1 sekunder</translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation>: dens X-server har ingen skærm</translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation>: dens X-server har kun skærm 0</translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation>: dens X-server har kun skærmene 0 til %1</translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation>%1: kan ikke tegne på X-skærmen “%2”: dens skærm er %4 med %3 bit, og Tintora kræver TrueColor eller DirectColor med 15 bit eller mere</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Vis denne hjælp og afslut.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Vis versionen og afslut.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Uventet argument “%1”.</translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation>%1: “%2” angiver intet Qt-platformsudvidelsesmodul; %3</translation>
    </message>
    <message>
        <source>Pick without the loupe that magnifies the pixels around the pointer.</source>
        <translation>Hent uden luppen, der forstørrer pixelene omkring markøren.</translation>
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
        <translation>Farvevælger til skærmen og konverter mellem farvenotationer.

Taster:
  Ctrl+D            Åbn farvedialogen, som et dobbeltklik på bjælken forneden.
  Ctrl+Skift+C      Åbn farvefeltets menu (Kopiér som); på Pipette og på den lukkede
                    liste åbner menutasten og Skift+F10 den også.
  Mellemrum, Enter  På Pipette: hent uden at holde en museknap nede, straks og ved
                    hver bevægelse af markøren. Piletasterne flytter markøren én
                    skærmpixel (Skift: ti); Mellemrum, Enter eller et klik beholder
                    farven, Esc giver farven og listens punkt fra før tilbage.</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; cannot show Tintora&apos;s window; Tintora runs on xcb (X11), wayland and offscreen</source>
        <translation>%1: Qt-platformen “%2” kan ikke vise Tintoras vindue; Tintora kører på xcb (X11), wayland og offscreen</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; could not start</source>
        <translation>%1: Qt-platformen “%2” kunne ikke starte</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR is &apos;%2&apos;; it must be a number from %3 to %4</source>
        <translation>%1: QT_SCALE_FACTOR er “%2”; det skal være et tal fra %3 til %4</translation>
    </message>
    <message>
        <source>What a pick gives: screen, the pixel as the screen holds it (the default), or srgb, the sRGB colour it stands for, converted through the monitor&apos;s colour profile.</source>
        <extracomment>&lt;mode&gt; is screen or srgb, as typed; neither word is translated.</extracomment>
        <translation>Hvad en hentning giver: screen, pixelen som skærmen holder den (standard), eller srgb, den sRGB-farve, den står for, omregnet gennem skærmens farveprofil.</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>tilstand</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; for --pick-as: screen or srgb.</source>
        <translation>Ukendt værdi »%1« for --pick-as: screen eller srgb.</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS has the entry &apos;%2&apos;; each factor must be a number from %3 to %4</source>
        <translation>%1: QT_SCREEN_SCALE_FACTORS har posten “%2”; hver faktor skal være et tal fra %3 til %4</translation>
    </message>
    <message>
        <source>%1: QT_FONT_DPI is &apos;%2&apos;; it must be a whole number from %3 to %4</source>
        <translation>%1: QT_FONT_DPI er “%2”; det skal være et helt tal fra %3 til %4</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with the entry &apos;%3&apos; of QT_SCREEN_SCALE_FACTORS scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR “%2” med posten “%3” i QT_SCREEN_SCALE_FACTORS skalerer vinduet med %4; tilsammen skal de skalere det med %5 til %6</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with QT_FONT_DPI &apos;%3&apos; scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR “%2” med QT_FONT_DPI “%3” skalerer vinduet med %4; tilsammen skal de skalere det med %5 til %6</translation>
    </message>
    <message>
        <source>On Wayland, pick with the desktop&apos;s own picker rather than over a still image of the screen.</source>
        <translation>Hent under Wayland med skrivebordets egen farvevælger i stedet for over et stillbillede af skærmen.</translation>
    </message>
</context>
<context>
    <name>TFormTintora</name>
    <message>
        <source>Some Tintora  [by Quorrin]</source>
        <translation>Tintora  [af Quorrin]</translation>
    </message>
    <message>
        <source>Int Value:</source>
        <extracomment>Caption left of the decimal field, in a window of fixed size: it ends at least a few pixels before the field (about 75 px at 8 pt).</extracomment>
        <translation>Decimal:</translation>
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
        <translation>Bjælke til farvedialogen</translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation>Dobbeltklik for at åbne farvedialogen.</translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation>Navngivne farver; den, du vælger, bliver den aktuelle farve</translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Klik her, og træk med musen for at hente en pixels farve…</translation>
    </message>
    <message>
        <source>Picker</source>
        <extracomment>The button is 65 px wide at 8 pt.</extracomment>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Color = %1</source>
        <extracomment>Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.</extracomment>
        <translation>Farve = %1</translation>
    </message>
    <message>
        <source>Open colour dialog</source>
        <translation>Åbn farvedialogen</translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Ukendt fejl</translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation>Farveliste</translation>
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
        <translation>Farve</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Basisfarver:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Brugerdefinerede &amp;farver:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Definér farver &gt;&gt;</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Farve&amp;tone:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Mætning:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Lysstyrke:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rød:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Grøn:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bl&amp;å:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Tilføj til br&amp;ugerdefinerede farver</translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation>Klik på en basisfarve eller en brugerdefineret farve, eller definér en: vælg farvetone og mætning i feltet og lysstyrke på bjælken, eller skriv værdierne. “Tilføj til brugerdefinerede farver” gemmer den på den næste brugerdefinerede plads.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation>Ingen farve valgt</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>A custom colour&apos;s cell as a screen reader names it: its colour, then its slot&apos;s number.</extracomment>
        <translation>%1, plads %2</translation>
    </message>
</context>
<context>
    <name>tintora::ColorSwatch</name>
    <message>
        <source>Current colour</source>
        <translation>Aktuel farve</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopiér som</translation>
    </message>
    <message>
        <source>Pick screen values</source>
        <translation>Hent skærmværdier</translation>
    </message>
</context>
<context>
    <name>tintora::DesktopPicker</name>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation>Klik her, og vælg så en pixel med skrivebordets egen farvevælger (at trække henter ingen farve på dette skrivebord)</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), and it did not answer</source>
        <translation>For at hente en farve fra skærmen under Wayland kræves skrivebordsportalen (xdg-desktop-portal), men den svarede ikke</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation>For at hente en farve fra skærmen under Wayland kræves skrivebordsportalen (xdg-desktop-portal) med en bagende, der kan hente farver, men ingen kører</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Hent sRGB (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker gives the colour itself</source>
        <translation>skrivebordets farvevælger giver selv farven</translation>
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
        <translation>Venter på en pixel fra skrivebordets egen farvevælger: klik her igen, eller tryk på Esc for at annullere</translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Farvetone og mætning</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>Farvetone %1, mætning %2</translation>
    </message>
</context>
<context>
    <name>tintora::Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>Lup</translation>
    </message>
    <message>
        <source>screen</source>
        <extracomment>Beside the colour a pixel has on the screen, beneath the loupe&apos;s cells.</extracomment>
        <translation>skærm</translation>
    </message>
    <message>
        <source>sRGB</source>
        <extracomment>Beside the same pixel&apos;s colour converted to sRGB.</extracomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>outside sRGB</source>
        <extracomment>Beside an sRGB colour that had to be clipped: the pixel&apos;s colour lies outside sRGB.</extracomment>
        <translation>uden for sRGB</translation>
    </message>
    <message>
        <source>no colour profile</source>
        <translation>ingen farveprofil</translation>
    </message>
    <message>
        <source>profile not usable</source>
        <extracomment>The monitor publishes a colour profile that cannot convert to sRGB.</extracomment>
        <translation>profil ubrugelig</translation>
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
        <translation>Lysstyrke %1</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>Lysstyrkebjælke</translation>
    </message>
</context>
<context>
    <name>tintora::ScreenPicker</name>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Klik her, og træk med musen for at hente en pixels farve…</translation>
    </message>
    <message>
        <source>Picks give sRGB, converted through the colour profile of the monitor under the pointer.</source>
        <translation>Hentninger giver sRGB, omregnet gennem farveprofilen for skærmen under markøren.</translation>
    </message>
    <message>
        <source>Picks give screen values, as the screen holds them.</source>
        <translation>Hentninger giver skærmværdierne, som skærmen holder dem.</translation>
    </message>
    <message>
        <source>Pick sRGB, through the monitor&apos;s colour profile</source>
        <translation>Hent sRGB gennem skærmens farveprofil</translation>
    </message>
    <message>
        <source>Pick sRGB, through “%1”</source>
        <translation>Hent sRGB gennem »%1«</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>denne skærm har ingen farveprofil</translation>
    </message>
    <message>
        <source>the profile is not an RGB display profile</source>
        <translation>profilen er ikke en RGB-skærmprofil</translation>
    </message>
    <message>
        <source>the profile cannot be read</source>
        <translation>profilen kan ikke læses</translation>
    </message>
    <message>
        <source>the profile is cut short</source>
        <translation>profilen er ufuldstændig</translation>
    </message>
    <message>
        <source>the profile is larger than 16 MiB</source>
        <translation>profilen er større end 16 MiB</translation>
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
        <translation>Klik her, og vælg så en pixel på et stillbillede af skærmen: piletasterne flytter trådkorset, et klik, Mellemrum eller Enter beholder farven, Esc annullerer</translation>
    </message>
    <message>
        <source>the desktop portal offers no screenshots</source>
        <translation>skrivebordsportalen tilbyder ingen skærmbilleder</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>skrivebordsportalen svarede ikke</translation>
    </message>
    <message>
        <source>screenshots were refused</source>
        <translation>skærmbilleder blev afvist</translation>
    </message>
    <message>
        <source>screenshots were refused; the desktop may need a Pictures folder</source>
        <translation>skærmbilleder blev afvist; skrivebordet mangler måske en mappe »Billeder«</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s screenshot failed</source>
        <translation>skrivebordsportalens skærmbillede mislykkedes</translation>
    </message>
    <message>
        <source>No still image of the screen: %1.</source>
        <translation>Intet stillbillede af skærmen: %1.</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Hent sRGB (%1)</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>denne skærm har ingen farveprofil</translation>
    </message>
</context>
</TS>
