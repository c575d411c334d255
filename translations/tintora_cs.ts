<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>ColorNames</name>
    <message>
        <source>Black</source>
        <translation>Černá</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kaštanová</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivová</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Námořnická modrá</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpurová</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Modrozelená</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Šedá</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Stříbrná</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limetková</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsiová</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Azurová</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bílá</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Dolarová zelená</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Nebeská modrá</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Krémová</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Středně šedá</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Aktivní okraj</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Aktivní titulek</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Pracovní plocha</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Pozadí</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Povrch tlačítka</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Světlo tlačítka</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Stín tlačítka</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Text tlačítka</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Text titulku</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Šedý text</translation>
    </message>
    <message>
        <source>Highlight Background</source>
        <translation>Pozadí výběru</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Vybraný text</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Neaktivní okraj</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Neaktivní titulek</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Text neakt. titulku</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Pozadí tipu</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Text tipu</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Pozadí nabídky</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Text nabídky</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Posuvník</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Tmavý 3D stín</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>3D světlo</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Pozadí okna</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Rámeček okna</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Text okna</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Vlastní…</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Přechod akt. titulku</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Přechod neakt. titulku</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Pruh nabídky</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Zvýraznění nabídky</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>installed are: none</source>
        <translation>nainstalovány jsou: žádné</translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation>nainstalovány jsou: %1</translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation>je v balíčku Debianu %1</translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation>%1: zásuvný modul platformy Qt „%2“ není nainstalován; %3</translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation>%1: nelze otevřít displej X: proměnná DISPLAY není nastavena</translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation>%1: nelze otevřít displej X „%2“</translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation>: jeho X server neodpověděl do %1 sekund</translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation>: jeho X server nemá žádnou obrazovku</translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation>: jeho X server má jen obrazovku 0</translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation>: jeho X server má jen obrazovky 0 až %1</translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation>%1: nelze kreslit na displej X „%2“: jeho obrazovka je %3bitová %4 a Tintora potřebuje TrueColor nebo DirectColor s 15 bity nebo více</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Zobrazit tuto nápovědu a skončit.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Zobrazit verzi a skončit.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Neočekávaný argument „%1“.</translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation>%1: „%2“ neuvádí žádný zásuvný modul platformy Qt; %3</translation>
    </message>
    <message>
        <source>Pick without the loupe that magnifies the pixels around the pointer.</source>
        <translation>Vybírat bez lupy, která zvětšuje pixely kolem ukazatele.</translation>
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
        <translation>Kapátko pro obrazovku a převodník zápisů barev.

Klávesy:
  Ctrl+D           Otevřít dialog Barva, stejně jako dvojklik na spodní pruh.
  Ctrl+Shift+C     Otevřít nabídku vzorku barvy (Kopírovat jako); na Kapátku a na
                   zavřeném seznamu ji otevře i klávesa Menu a Shift+F10.
  Mezerník, Enter  Na Kapátku: vybírat bez držení tlačítka myši, hned a při každém
                   pohybu ukazatele. Šipky posouvají ukazatel o jeden pixel obrazovky
                   (Shift: o deset); Mezerník, Enter nebo kliknutí barvu ponechá, Esc
                   vrátí předchozí barvu i položku seznamu.</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; cannot show Tintora&apos;s window; Tintora runs on xcb (X11), wayland and offscreen</source>
        <translation>%1: platforma Qt „%2“ nedokáže zobrazit okno programu Tintora; Tintora běží na xcb (X11), wayland a offscreen</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; could not start</source>
        <translation>%1: platformu Qt „%2“ se nepodařilo spustit</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR is &apos;%2&apos;; it must be a number from %3 to %4</source>
        <translation>%1: QT_SCALE_FACTOR je „%2“; musí to být číslo od %3 do %4</translation>
    </message>
    <message>
        <source>What a pick gives: screen, the pixel as the screen holds it (the default), or srgb, the sRGB colour it stands for, converted through the monitor&apos;s colour profile.</source>
        <extracomment>&lt;mode&gt; is screen or srgb, as typed; neither word is translated.</extracomment>
        <translation>Co výběr dává: screen, pixel tak, jak ho obrazovka drží (výchozí), nebo srgb, barvu sRGB, kterou představuje, převedenou přes barevný profil monitoru.</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>režim</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; for --pick-as: screen or srgb.</source>
        <translation>Neznámá hodnota „%1“ pro --pick-as: screen nebo srgb.</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS has the entry &apos;%2&apos;; each factor must be a number from %3 to %4</source>
        <translation>%1: QT_SCREEN_SCALE_FACTORS obsahuje položku „%2“; každý faktor musí být číslo od %3 do %4</translation>
    </message>
    <message>
        <source>%1: QT_FONT_DPI is &apos;%2&apos;; it must be a whole number from %3 to %4</source>
        <translation>%1: QT_FONT_DPI je „%2“; musí to být celé číslo od %3 do %4</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with the entry &apos;%3&apos; of QT_SCREEN_SCALE_FACTORS scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR „%2“ s položkou „%3“ z QT_SCREEN_SCALE_FACTORS dávají oknu měřítko %4; dohromady musí dát měřítko od %5 do %6</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with QT_FONT_DPI &apos;%3&apos; scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR „%2“ s QT_FONT_DPI „%3“ dávají oknu měřítko %4; dohromady musí dát měřítko od %5 do %6</translation>
    </message>
    <message>
        <source>On Wayland, pick with the desktop&apos;s own picker rather than over a still image of the screen.</source>
        <translation>Pod Waylandem vybírat kapátkem pracovního prostředí místo na statickém obrazu obrazovky.</translation>
    </message>
</context>
<context>
    <name>TFormTintora</name>
    <message>
        <source>Some Tintora  [by Quorrin]</source>
        <translation>Tintora  [autor: Quorrin]</translation>
    </message>
    <message>
        <source>Int Value:</source>
        <extracomment>Caption left of the decimal field, in a window of fixed size: it ends at least a few pixels before the field (about 75 px at 8 pt).</extracomment>
        <translation>Desítkově:</translation>
    </message>
    <message>
        <source>Hex Value:</source>
        <extracomment>Caption left of the hex field; as short as the decimal field&apos;s.</extracomment>
        <translation>Hodnota hex:</translation>
    </message>
    <message>
        <source>RGB Value:</source>
        <extracomment>Caption left of the web field; as short as the decimal field&apos;s.</extracomment>
        <translation>Hodnota RGB:</translation>
    </message>
    <message>
        <source>Colour dialog strip</source>
        <translation>Pruh dialogu Barva</translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation>Dvojklikem otevřete dialog Barva.</translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation>Pojmenované barvy; vybraná se stane aktuální barvou</translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Klikněte sem a táhněte myší, abyste vybrali barvu pixelu…</translation>
    </message>
    <message>
        <source>Picker</source>
        <extracomment>The button is 65 px wide at 8 pt.</extracomment>
        <translation>Kapátko</translation>
    </message>
    <message>
        <source>Color = %1</source>
        <extracomment>Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.</extracomment>
        <translation>Barva = %1</translation>
    </message>
    <message>
        <source>Open colour dialog</source>
        <translation>Otevřít dialog Barva</translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Neznámá chyba</translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation>Seznam barev</translation>
    </message>
</context>
<context>
    <name>tintora::ColorDialogWindow</name>
    <message>
        <source>Color|Solid</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Základní &amp;barvy:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Vlastní barvy:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Definovat vlastní barvy &gt;&gt;</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Odstín:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sytost:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Jas:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>Če&amp;rvená:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Zelená:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Modrá:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Přid&amp;at k vlastním barvám</translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation>Klikněte na základní nebo vlastní barvu, nebo nějakou definujte: odstín a sytost vyberte v poli, jas na pruhu, nebo zadejte hodnoty. „Přidat k vlastním barvám“ ji uloží do dalšího pole vlastních barev.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation>Není vybrána žádná barva</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>A custom colour&apos;s cell as a screen reader names it: its colour, then its slot&apos;s number.</extracomment>
        <translation>%1, pole %2</translation>
    </message>
</context>
<context>
    <name>tintora::ColorSwatch</name>
    <message>
        <source>Current colour</source>
        <translation>Aktuální barva</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopírovat jako</translation>
    </message>
    <message>
        <source>Pick screen values</source>
        <translation>Vybírat hodnoty obrazovky</translation>
    </message>
</context>
<context>
    <name>tintora::DesktopPicker</name>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation>Klikněte sem a pak vyberte pixel kapátkem pracovního prostředí (v tomto prostředí tažení barvu nevybírá)</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), and it did not answer</source>
        <translation>Výběr barvy z obrazovky pod Waylandem potřebuje portál pracovní plochy (xdg-desktop-portal), a ten neodpověděl</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation>Výběr barvy z obrazovky pod Waylandem potřebuje portál pracovní plochy (xdg-desktop-portal) s podpůrnou vrstvou, která umí vybírat barvy, a žádná neběží</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Vybírat sRGB (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker gives the colour itself</source>
        <translation>barvu dává přímo kapátko pracovního prostředí</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Picker&apos;s caption while the desktop&apos;s picker is open; the button is 65 px wide at 8 pt.</extracomment>
        <translation>Čekám…</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Kapátko</translation>
    </message>
    <message>
        <source>Waiting for a pixel from the desktop&apos;s own picker: click here again or press Esc to cancel</source>
        <translation>Čeká se na pixel z kapátka pracovního prostředí: zrušíte to dalším kliknutím sem nebo klávesou Esc</translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Odstín a sytost</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>Odstín %1, sytost %2</translation>
    </message>
</context>
<context>
    <name>tintora::Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>screen</source>
        <extracomment>Beside the colour a pixel has on the screen, beneath the loupe&apos;s cells.</extracomment>
        <translation>obrazovka</translation>
    </message>
    <message>
        <source>sRGB</source>
        <extracomment>Beside the same pixel&apos;s colour converted to sRGB.</extracomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>outside sRGB</source>
        <extracomment>Beside an sRGB colour that had to be clipped: the pixel&apos;s colour lies outside sRGB.</extracomment>
        <translation>mimo sRGB</translation>
    </message>
    <message>
        <source>no colour profile</source>
        <translation>bez barevného profilu</translation>
    </message>
    <message>
        <source>profile not usable</source>
        <extracomment>The monitor publishes a colour profile that cannot convert to sRGB.</extracomment>
        <translation>profil nepoužitelný</translation>
    </message>
    <message>
        <source>approximate</source>
        <extracomment>Beneath a colour picked from a still image of the screen that the desktop scaled: the value is near the screen&apos;s, not exact.</extracomment>
        <translation>přibližně</translation>
    </message>
</context>
<context>
    <name>tintora::LuminanceBar</name>
    <message>
        <source>Luminance %1</source>
        <translation>Jas %1</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>Pruh jasu</translation>
    </message>
</context>
<context>
    <name>tintora::ScreenPicker</name>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Klikněte sem a táhněte myší, abyste vybrali barvu pixelu…</translation>
    </message>
    <message>
        <source>Picks give sRGB, converted through the colour profile of the monitor under the pointer.</source>
        <translation>Výběry dávají sRGB, převedené přes barevný profil monitoru pod ukazatelem.</translation>
    </message>
    <message>
        <source>Picks give screen values, as the screen holds them.</source>
        <translation>Výběry dávají hodnoty obrazovky, tak jak je obrazovka drží.</translation>
    </message>
    <message>
        <source>Pick sRGB, through the monitor&apos;s colour profile</source>
        <translation>Vybírat sRGB přes barevný profil monitoru</translation>
    </message>
    <message>
        <source>Pick sRGB, through “%1”</source>
        <translation>Vybírat sRGB přes „%1“</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>tento monitor nemá barevný profil</translation>
    </message>
    <message>
        <source>the profile is not an RGB display profile</source>
        <translation>profil není profil RGB obrazovky</translation>
    </message>
    <message>
        <source>the profile cannot be read</source>
        <translation>profil nelze přečíst</translation>
    </message>
    <message>
        <source>the profile is cut short</source>
        <translation>profil je neúplný</translation>
    </message>
    <message>
        <source>the profile is larger than 16 MiB</source>
        <translation>profil je větší než 16 MiB</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Vybírat sRGB (%1)</translation>
    </message>
</context>
<context>
    <name>tintora::StillImagePicker</name>
    <message>
        <source>Click here, then pick a pixel on a still image of the screen: the arrow keys move the aim, a click, Space or Enter keeps the colour, Escape cancels</source>
        <translation>Klikněte sem a pak vyberte pixel na statickém obrazu obrazovky: šipky posouvají zaměřovač, kliknutí, Mezerník nebo Enter barvu ponechá, Esc výběr zruší</translation>
    </message>
    <message>
        <source>the desktop portal offers no screenshots</source>
        <translation>portál pracovní plochy nenabízí snímky obrazovky</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>portál pracovní plochy neodpověděl</translation>
    </message>
    <message>
        <source>screenshots were refused</source>
        <translation>snímky obrazovky byly odmítnuty</translation>
    </message>
    <message>
        <source>screenshots were refused; the desktop may need a Pictures folder</source>
        <translation>snímky obrazovky byly odmítnuty; pracovní prostředí možná potřebuje složku „Obrázky“</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s screenshot failed</source>
        <translation>snímek obrazovky z portálu pracovní plochy selhal</translation>
    </message>
    <message>
        <source>No still image of the screen: %1.</source>
        <translation>Statický obraz obrazovky není k dispozici: %1.</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Vybírat sRGB (%1)</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>tento monitor nemá barevný profil</translation>
    </message>
</context>
</TS>
