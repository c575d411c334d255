<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en">
<context>
    <name>ColorNames</name>
    <message>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Vinröd</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grön</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivgrön</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marinblå</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blågrön</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grå</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Röd</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limegrön</translation>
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
        <translation>Vit</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Sedelgrön</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Himmelsblå</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Gräddvit</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Mellangrå</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Aktiv kantlinje</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Aktiv namnlist</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Programarbetsyta</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bakgrund</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Knappyta</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Knappens ljuskant</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Knappens skugga</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Knapptext</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Namnlisttext</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Grå text</translation>
    </message>
    <message>
        <source>Highlight Background</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Markerad text</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Inaktiv kantlinje</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Inaktiv namnlist</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Inaktiv namnlisttext</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Inforutans bakgrund</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Inforutans text</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Menybakgrund</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Menytext</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Rullningslist</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>3D mörk skugga</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>3D ljus</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Fönsterbakgrund</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Fönsterram</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Fönstertext</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Anpassad…</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Toning aktiv namnlist</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Toning inaktiv namnlist</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Hyperlänk</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menyrad</translation>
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
        <translation>installerade är: inga</translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation>installerade är: %1</translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation>det finns i Debianpaketet %1</translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation>%1: Qt-plattformsinsticksmodulen ”%2” är inte installerad; %3</translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation>%1: kan inte öppna en X-display: DISPLAY är inte satt</translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation>%1: kan inte öppna X-displayen ”%2”</translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation>: dess X-server svarade inte inom %1 sekunder</translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation>: dess X-server har ingen skärm</translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation>: dess X-server har bara skärm 0</translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation>: dess X-server har bara skärmarna 0 till %1</translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation>%1: kan inte rita på X-displayen ”%2”: dess skärm är %4 med %3 bitar, och Tintora behöver TrueColor eller DirectColor med 15 bitar eller fler</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Visa den här hjälpen och avsluta.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Visa versionen och avsluta.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Oväntat argument ”%1”.</translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation>%1: ”%2” anger ingen Qt-plattformsinsticksmodul; %3</translation>
    </message>
    <message>
        <source>Pick without the loupe that magnifies the pixels around the pointer.</source>
        <translation>Hämta utan luppen som förstorar bildpunkterna runt pekaren.</translation>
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
        <translation>Färgväljare för skärmen och omvandlare mellan färgnotationer.

Tangenter:
  Ctrl+D            Öppna färgdialogen, som ett dubbelklick på listen längst ned.
  Ctrl+Skift+C      Öppna färgrutans meny (Kopiera som); på Pipett och på den stängda
                    listan öppnar menytangenten och Skift+F10 den också.
  Blanksteg, Retur  På Pipett: hämta utan att hålla ned en musknapp, genast och vid
                    varje rörelse av pekaren. Piltangenterna flyttar pekaren en
                    skärmpixel (Skift: tio); Blanksteg, Retur eller ett klick behåller
                    färgen, Esc ger tillbaka färgen och listans post från tidigare.</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; cannot show Tintora&apos;s window; Tintora runs on xcb (X11), wayland and offscreen</source>
        <translation>%1: Qt-plattformen ”%2” kan inte visa Tintoras fönster; Tintora körs på xcb (X11), wayland och offscreen</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; could not start</source>
        <translation>%1: Qt-plattformen ”%2” kunde inte starta</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR is &apos;%2&apos;; it must be a number from %3 to %4</source>
        <translation>%1: QT_SCALE_FACTOR är ”%2”; det måste vara ett tal från %3 till %4</translation>
    </message>
    <message>
        <source>What a pick gives: screen, the pixel as the screen holds it (the default), or srgb, the sRGB colour it stands for, converted through the monitor&apos;s colour profile.</source>
        <extracomment>&lt;mode&gt; is screen or srgb, as typed; neither word is translated.</extracomment>
        <translation>Vad en hämtning ger: screen, bildpunkten så som skärmen håller den (standard), eller srgb, den sRGB-färg den står för, omräknad genom bildskärmens färgprofil.</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>läge</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; for --pick-as: screen or srgb.</source>
        <translation>Okänt värde ”%1” för --pick-as: screen eller srgb.</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS has the entry &apos;%2&apos;; each factor must be a number from %3 to %4</source>
        <translation>%1: QT_SCREEN_SCALE_FACTORS har posten ”%2”; varje faktor måste vara ett tal från %3 till %4</translation>
    </message>
    <message>
        <source>%1: QT_FONT_DPI is &apos;%2&apos;; it must be a whole number from %3 to %4</source>
        <translation>%1: QT_FONT_DPI är ”%2”; det måste vara ett heltal från %3 till %4</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with the entry &apos;%3&apos; of QT_SCREEN_SCALE_FACTORS scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR ”%2” med posten ”%3” i QT_SCREEN_SCALE_FACTORS skalar fönstret med %4; tillsammans måste de skala det med %5 till %6</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with QT_FONT_DPI &apos;%3&apos; scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR ”%2” med QT_FONT_DPI ”%3” skalar fönstret med %4; tillsammans måste de skala det med %5 till %6</translation>
    </message>
    <message>
        <source>On Wayland, pick with the desktop&apos;s own picker rather than over a still image of the screen.</source>
        <translation>Hämta under Wayland med skrivbordets egen färgväljare i stället för över en stillbild av skärmen.</translation>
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
        <translation>Decimalt:</translation>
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
        <translation>List för färgdialogen</translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation>Dubbelklicka för att öppna färgdialogen.</translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation>Namngivna färger; den som väljs blir aktuell färg</translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Klicka här och dra med musen för att hämta en bildpunkts färg…</translation>
    </message>
    <message>
        <source>Picker</source>
        <extracomment>The button is 65 px wide at 8 pt.</extracomment>
        <translation>Pipett</translation>
    </message>
    <message>
        <source>Color = %1</source>
        <extracomment>Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.</extracomment>
        <translation>Färg = %1</translation>
    </message>
    <message>
        <source>Open colour dialog</source>
        <translation>Öppna färgdialogen</translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Okänt fel</translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation>Färglista</translation>
    </message>
</context>
<context>
    <name>tintora::ColorDialogWindow</name>
    <message>
        <source>Color|Solid</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Basfärger:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Anpassade färger:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Definiera anpassade färger &gt;&gt;</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Nya&amp;ns:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Mättnad:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Ljushet:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Röd:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Grön:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bl&amp;å:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Lägg &amp;till i anpassade färger</translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation>Klicka på en basfärg eller en anpassad färg, eller definiera en: välj nyans och mättnad i fältet och ljushet på stapeln, eller skriv in värdena. ”Lägg till i anpassade färger” sparar den på nästa anpassade plats.</translation>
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
        <translation>&amp;Hjälp</translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation>Ingen färg vald</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>A custom colour&apos;s cell as a screen reader names it: its colour, then its slot&apos;s number.</extracomment>
        <translation>%1, plats %2</translation>
    </message>
</context>
<context>
    <name>tintora::ColorSwatch</name>
    <message>
        <source>Current colour</source>
        <translation>Aktuell färg</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopiera som</translation>
    </message>
    <message>
        <source>Pick screen values</source>
        <translation>Hämta skärmvärden</translation>
    </message>
</context>
<context>
    <name>tintora::DesktopPicker</name>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation>Klicka här och välj sedan en bildpunkt med skrivbordets egen färgväljare (att dra hämtar ingen färg på det här skrivbordet)</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), and it did not answer</source>
        <translation>För att hämta en färg från skärmen under Wayland behövs skrivbordsportalen (xdg-desktop-portal), men den svarade inte</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation>För att hämta en färg från skärmen under Wayland behövs skrivbordsportalen (xdg-desktop-portal) med en bakände som kan hämta färger, men ingen sådan körs</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Hämta sRGB (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker gives the colour itself</source>
        <translation>skrivbordets färgväljare ger färgen själv</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Picker&apos;s caption while the desktop&apos;s picker is open; the button is 65 px wide at 8 pt.</extracomment>
        <translation>Väntar…</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Pipett</translation>
    </message>
    <message>
        <source>Waiting for a pixel from the desktop&apos;s own picker: click here again or press Esc to cancel</source>
        <translation>Väntar på en bildpunkt från skrivbordets egen färgväljare: klicka här igen eller tryck på Esc för att avbryta</translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Nyans och mättnad</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>Nyans %1, mättnad %2</translation>
    </message>
</context>
<context>
    <name>tintora::Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>Lupp</translation>
    </message>
    <message>
        <source>screen</source>
        <extracomment>Beside the colour a pixel has on the screen, beneath the loupe&apos;s cells.</extracomment>
        <translation>skärm</translation>
    </message>
    <message>
        <source>sRGB</source>
        <extracomment>Beside the same pixel&apos;s colour converted to sRGB.</extracomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>outside sRGB</source>
        <extracomment>Beside an sRGB colour that had to be clipped: the pixel&apos;s colour lies outside sRGB.</extracomment>
        <translation>utanför sRGB</translation>
    </message>
    <message>
        <source>no colour profile</source>
        <translation>ingen färgprofil</translation>
    </message>
    <message>
        <source>profile not usable</source>
        <extracomment>The monitor publishes a colour profile that cannot convert to sRGB.</extracomment>
        <translation>profil oanvändbar</translation>
    </message>
    <message>
        <source>approximate</source>
        <extracomment>Beneath a colour picked from a still image of the screen that the desktop scaled: the value is near the screen&apos;s, not exact.</extracomment>
        <translation>ungefärlig</translation>
    </message>
</context>
<context>
    <name>tintora::LuminanceBar</name>
    <message>
        <source>Luminance %1</source>
        <translation>Ljushet %1</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>Ljushetsstapel</translation>
    </message>
</context>
<context>
    <name>tintora::ScreenPicker</name>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Klicka här och dra med musen för att hämta en bildpunkts färg…</translation>
    </message>
    <message>
        <source>Picks give sRGB, converted through the colour profile of the monitor under the pointer.</source>
        <translation>Hämtningar ger sRGB, omräknat genom färgprofilen för bildskärmen under pekaren.</translation>
    </message>
    <message>
        <source>Picks give screen values, as the screen holds them.</source>
        <translation>Hämtningar ger skärmvärdena, så som skärmen håller dem.</translation>
    </message>
    <message>
        <source>Pick sRGB, through the monitor&apos;s colour profile</source>
        <translation>Hämta sRGB genom bildskärmens färgprofil</translation>
    </message>
    <message>
        <source>Pick sRGB, through “%1”</source>
        <translation>Hämta sRGB genom ”%1”</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>den här bildskärmen har ingen färgprofil</translation>
    </message>
    <message>
        <source>the profile is not an RGB display profile</source>
        <translation>profilen är ingen RGB-bildskärmsprofil</translation>
    </message>
    <message>
        <source>the profile cannot be read</source>
        <translation>profilen kan inte läsas</translation>
    </message>
    <message>
        <source>the profile is cut short</source>
        <translation>profilen är ofullständig</translation>
    </message>
    <message>
        <source>the profile is larger than 16 MiB</source>
        <translation>profilen är större än 16 MiB</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Hämta sRGB (%1)</translation>
    </message>
</context>
<context>
    <name>tintora::StillImagePicker</name>
    <message>
        <source>Click here, then pick a pixel on a still image of the screen: the arrow keys move the aim, a click, Space or Enter keeps the colour, Escape cancels</source>
        <translation>Klicka här och välj sedan en bildpunkt på en stillbild av skärmen: piltangenterna flyttar hårkorset, ett klick, Blanksteg eller Retur behåller färgen, Esc avbryter</translation>
    </message>
    <message>
        <source>the desktop portal offers no screenshots</source>
        <translation>skrivbordsportalen erbjuder inga skärmbilder</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>skrivbordsportalen svarade inte</translation>
    </message>
    <message>
        <source>screenshots were refused</source>
        <translation>skärmbilder nekades</translation>
    </message>
    <message>
        <source>screenshots were refused; the desktop may need a Pictures folder</source>
        <translation>skärmbilder nekades; skrivbordet behöver kanske en mapp ”Bilder”</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s screenshot failed</source>
        <translation>skrivbordsportalens skärmbild misslyckades</translation>
    </message>
    <message>
        <source>No still image of the screen: %1.</source>
        <translation>Ingen stillbild av skärmen: %1.</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Hämta sRGB (%1)</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>den här bildskärmen har ingen färgprofil</translation>
    </message>
</context>
</TS>
