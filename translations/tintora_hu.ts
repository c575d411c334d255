<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en">
<context>
    <name>ColorNames</name>
    <message>
        <source>Black</source>
        <translation>Fekete</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Gesztenyebarna</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zöld</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olajzöld</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Tengerészkék</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Bíbor</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Kékeszöld</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szürke</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Ezüst</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vörös</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citromzöld</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sárga</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Kék</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fukszia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cián</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Fehér</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Dollárzöld</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Égkék</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Krémszín</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Középszürke</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Aktív keret</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Aktív címsor</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Munkaterület</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Háttér</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Gomb felülete</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Gomb világos éle</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Gomb árnyéka</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Gomb szövege</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Címsorszöveg</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Szürke szöveg</translation>
    </message>
    <message>
        <source>Highlight Background</source>
        <translation>Kijelölés</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Kijelölt szöveg</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Inaktív keret</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Inaktív címsor</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Inaktív címsorszöveg</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Buboréksúgó háttere</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Buboréksúgó szövege</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Menü háttere</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Menü szövege</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Görgetősáv</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>3D sötét árnyék</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>3D világos</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Ablak háttere</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Ablakkeret</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Ablak szövege</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Egyéni…</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Aktív címsorátmenet</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Inaktív címsorátmenet</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Hivatkozás</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menüsor</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Menü kijelölése</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>installed are: none</source>
        <translation>telepítve: egy sem</translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation>telepítve: %1</translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation>a(z) %1 Debian-csomag tartalmazza</translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation>%1: a(z) „%2” Qt platformbővítmény nincs telepítve; %3</translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation>%1: nem nyitható meg X-kijelző: a DISPLAY nincs beállítva</translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation>%1: a(z) „%2” X-kijelző nem nyitható meg</translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation>: az X-kiszolgálója nem válaszolt %1 másodpercen belül</translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation>: az X-kiszolgálójának nincs képernyője</translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation>: az X-kiszolgálójának csak 0. képernyője van</translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation>: az X-kiszolgálójának csak 0–%1. képernyője van</translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation>%1: nem lehet rajzolni a(z) „%2” X-kijelzőre: a képernyője %3 bites %4, a Tintorának pedig legalább 15 bites TrueColor vagy DirectColor kell</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Megjeleníti ezt a súgót, majd kilép.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Megjeleníti a verziót, majd kilép.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Váratlan argumentum: „%1”.</translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation>%1: a(z) „%2” nem nevez meg Qt platformbővítményt; %3</translation>
    </message>
    <message>
        <source>Pick without the loupe that magnifies the pixels around the pointer.</source>
        <translation>Színfelvétel a nagyító nélkül, amely a mutató körüli képpontokat felnagyítja.</translation>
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
        <translation>Képernyő-színpipetta és színjelölés-átalakító.

Billentyűk:
  Ctrl+D          Megnyitja a színválasztó ablakot, mint a dupla kattintás az alsó
                  sávon.
  Ctrl+Shift+C    Megnyitja a színminta menüjét (Másolás másként); a Pipetta gombon
                  és a bezárt listán a Menü billentyű és a Shift+F10 is megnyitja.
  Szóköz, Enter   A Pipetta gombon: színfelvétel egérgomb nyomva tartása nélkül,
                  azonnal és a mutató minden mozdulatánál. A nyílbillentyűk egy
                  képponttal mozgatják a mutatót (Shift: tízzel); a Szóköz, az Enter
                  vagy egy kattintás megtartja a színt, az Esc visszaadja az előző
                  színt és listaelemet.</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; cannot show Tintora&apos;s window; Tintora runs on xcb (X11), wayland and offscreen</source>
        <translation>%1: a(z) „%2” Qt platform nem tudja megjeleníteni a Tintora ablakát; a Tintora az xcb (X11), a wayland és az offscreen platformon fut</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; could not start</source>
        <translation>%1: a(z) „%2” Qt platform nem indult el</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR is &apos;%2&apos;; it must be a number from %3 to %4</source>
        <translation>%1: a QT_SCALE_FACTOR értéke „%2”; %3 és %4 közötti számnak kell lennie</translation>
    </message>
    <message>
        <source>What a pick gives: screen, the pixel as the screen holds it (the default), or srgb, the sRGB colour it stands for, converted through the monitor&apos;s colour profile.</source>
        <extracomment>&lt;mode&gt; is screen or srgb, as typed; neither word is translated.</extracomment>
        <translation>Amit a színfelvétel ad: screen, a képpont úgy, ahogy a képernyő tárolja (alapértelmezés), vagy srgb, az általa képviselt sRGB-szín, a monitor színprofilján át átszámítva.</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>mód</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; for --pick-as: screen or srgb.</source>
        <translation>Ismeretlen érték a --pick-as kapcsolóhoz: „%1”; screen vagy srgb lehet.</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS has the entry &apos;%2&apos;; each factor must be a number from %3 to %4</source>
        <translation>%1: a QT_SCREEN_SCALE_FACTORS egyik bejegyzése „%2”; minden tényezőnek %3 és %4 közötti számnak kell lennie</translation>
    </message>
    <message>
        <source>%1: QT_FONT_DPI is &apos;%2&apos;; it must be a whole number from %3 to %4</source>
        <translation>%1: a QT_FONT_DPI értéke „%2”; %3 és %4 közötti egész számnak kell lennie</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with the entry &apos;%3&apos; of QT_SCREEN_SCALE_FACTORS scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: a QT_SCALE_FACTOR „%2” értéke és a QT_SCREEN_SCALE_FACTORS „%3” bejegyzése együtt %4 arányban méretezi az ablakot; együtt %5 és %6 közötti arányt kell adniuk</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with QT_FONT_DPI &apos;%3&apos; scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: a QT_SCALE_FACTOR „%2” értéke és a QT_FONT_DPI „%3” értéke együtt %4 arányban méretezi az ablakot; együtt %5 és %6 közötti arányt kell adniuk</translation>
    </message>
    <message>
        <source>On Wayland, pick with the desktop&apos;s own picker rather than over a still image of the screen.</source>
        <translation>Színfelvétel Wayland alatt a munkaasztal saját színválasztójával a képernyő állóképe helyett.</translation>
    </message>
</context>
<context>
    <name>TFormTintora</name>
    <message>
        <source>Some Tintora  [by Quorrin]</source>
        <translation>Tintora  [készítette: Quorrin]</translation>
    </message>
    <message>
        <source>Int Value:</source>
        <extracomment>Caption left of the decimal field, in a window of fixed size: it ends at least a few pixels before the field (about 75 px at 8 pt).</extracomment>
        <translation>Decimális:</translation>
    </message>
    <message>
        <source>Hex Value:</source>
        <extracomment>Caption left of the hex field; as short as the decimal field&apos;s.</extracomment>
        <translation>Hexa:</translation>
    </message>
    <message>
        <source>RGB Value:</source>
        <extracomment>Caption left of the web field; as short as the decimal field&apos;s.</extracomment>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>Colour dialog strip</source>
        <translation>Színválasztó ablak sávja</translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation>Dupla kattintással megnyílik a színválasztó ablak.</translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation>Elnevezett színek; a kiválasztott lesz az aktuális szín</translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Kattintson ide, és húzza az egeret egy képpont színének felvételéhez…</translation>
    </message>
    <message>
        <source>Picker</source>
        <extracomment>The button is 65 px wide at 8 pt.</extracomment>
        <translation>Pipetta</translation>
    </message>
    <message>
        <source>Color = %1</source>
        <extracomment>Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.</extracomment>
        <translation>Szín = %1</translation>
    </message>
    <message>
        <source>Open colour dialog</source>
        <translation>Színválasztó ablak megnyitása</translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Ismeretlen hiba</translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation>Színlista</translation>
    </message>
</context>
<context>
    <name>tintora::ColorDialogWindow</name>
    <message>
        <source>Color|Solid</source>
        <translation>Előnézet</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Alapszínek:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Egyéni színek:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>Egyéni színek &amp;meghatározása &gt;&gt;</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Á&amp;rnyalat:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Telítettség:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Fényesség:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Vörös:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Zöld:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Kék:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Hozzáadás az egyéni színekhez</translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation>Kattintson egy alapszínre vagy egyéni színre, vagy határozzon meg egyet: árnyalatát és telítettségét a mezőben, fényességét a sávon válassza ki, vagy írja be az értékeit. A „Hozzáadás az egyéni színekhez” a következő egyéni helyre teszi.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation>Nincs kiválasztott szín</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>A custom colour&apos;s cell as a screen reader names it: its colour, then its slot&apos;s number.</extracomment>
        <translation>%1, %2. hely</translation>
    </message>
</context>
<context>
    <name>tintora::ColorSwatch</name>
    <message>
        <source>Current colour</source>
        <translation>Aktuális szín</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Másolás másként</translation>
    </message>
    <message>
        <source>Pick screen values</source>
        <translation>Képernyőértékek felvétele</translation>
    </message>
</context>
<context>
    <name>tintora::DesktopPicker</name>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation>Kattintson ide, majd válasszon képpontot a munkaasztal saját színválasztójával (ezen a munkaasztalon a húzás nem vesz fel színt)</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), and it did not answer</source>
        <translation>A képernyőről Wayland alatt színt felvenni csak a munkaasztal-portállal (xdg-desktop-portal) lehet, de az nem válaszolt</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation>A képernyőről Wayland alatt színt felvenni csak a munkaasztal-portállal (xdg-desktop-portal) és egy színfelvételre képes háttérprogrammal lehet, de egyik sem fut</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>sRGB felvétele (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker gives the colour itself</source>
        <translation>a munkaasztal színválasztója maga adja a színt</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Picker&apos;s caption while the desktop&apos;s picker is open; the button is 65 px wide at 8 pt.</extracomment>
        <translation>Várjon…</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Pipetta</translation>
    </message>
    <message>
        <source>Waiting for a pixel from the desktop&apos;s own picker: click here again or press Esc to cancel</source>
        <translation>Várakozás egy képpontra a munkaasztal saját színválasztójától: a megszakításhoz kattintson ide újra, vagy nyomja meg az Esc billentyűt</translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Árnyalat és telítettség</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>Árnyalat: %1, telítettség: %2</translation>
    </message>
</context>
<context>
    <name>tintora::Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>Nagyító</translation>
    </message>
    <message>
        <source>screen</source>
        <extracomment>Beside the colour a pixel has on the screen, beneath the loupe&apos;s cells.</extracomment>
        <translation>képernyő</translation>
    </message>
    <message>
        <source>sRGB</source>
        <extracomment>Beside the same pixel&apos;s colour converted to sRGB.</extracomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>outside sRGB</source>
        <extracomment>Beside an sRGB colour that had to be clipped: the pixel&apos;s colour lies outside sRGB.</extracomment>
        <translation>sRGB-n kívül</translation>
    </message>
    <message>
        <source>no colour profile</source>
        <translation>nincs színprofil</translation>
    </message>
    <message>
        <source>profile not usable</source>
        <extracomment>The monitor publishes a colour profile that cannot convert to sRGB.</extracomment>
        <translation>a profil használhatatlan</translation>
    </message>
    <message>
        <source>approximate</source>
        <extracomment>Beneath a colour picked from a still image of the screen that the desktop scaled: the value is near the screen&apos;s, not exact.</extracomment>
        <translation>közelítő</translation>
    </message>
</context>
<context>
    <name>tintora::LuminanceBar</name>
    <message>
        <source>Luminance %1</source>
        <translation>Fényesség: %1</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>Fényességsáv</translation>
    </message>
</context>
<context>
    <name>tintora::ScreenPicker</name>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Kattintson ide, és húzza az egeret egy képpont színének felvételéhez…</translation>
    </message>
    <message>
        <source>Picks give sRGB, converted through the colour profile of the monitor under the pointer.</source>
        <translation>A színfelvétel sRGB-t ad, a mutató alatti monitor színprofilján át átszámítva.</translation>
    </message>
    <message>
        <source>Picks give screen values, as the screen holds them.</source>
        <translation>A színfelvétel a képernyő értékeit adja, úgy, ahogy a képernyő tárolja őket.</translation>
    </message>
    <message>
        <source>Pick sRGB, through the monitor&apos;s colour profile</source>
        <translation>sRGB felvétele a monitor színprofilján át</translation>
    </message>
    <message>
        <source>Pick sRGB, through “%1”</source>
        <translation>sRGB felvétele ezen át: „%1”</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>ennek a monitornak nincs színprofilja</translation>
    </message>
    <message>
        <source>the profile is not an RGB display profile</source>
        <translation>a profil nem RGB-képernyőprofil</translation>
    </message>
    <message>
        <source>the profile cannot be read</source>
        <translation>a profil nem olvasható</translation>
    </message>
    <message>
        <source>the profile is cut short</source>
        <translation>a profil csonka</translation>
    </message>
    <message>
        <source>the profile is larger than 16 MiB</source>
        <translation>a profil nagyobb 16 MiB-nál</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>sRGB felvétele (%1)</translation>
    </message>
</context>
<context>
    <name>tintora::StillImagePicker</name>
    <message>
        <source>Click here, then pick a pixel on a still image of the screen: the arrow keys move the aim, a click, Space or Enter keeps the colour, Escape cancels</source>
        <translation>Kattintson ide, majd válasszon képpontot a képernyő állóképén: a nyílbillentyűk a célkeresztet mozgatják, egy kattintás, a Szóköz vagy az Enter megtartja a színt, az Esc megszakítja</translation>
    </message>
    <message>
        <source>the desktop portal offers no screenshots</source>
        <translation>a munkaasztal-portál nem kínál képernyőképeket</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>a munkaasztal-portál nem válaszolt</translation>
    </message>
    <message>
        <source>screenshots were refused</source>
        <translation>a képernyőképeket elutasították</translation>
    </message>
    <message>
        <source>screenshots were refused; the desktop may need a Pictures folder</source>
        <translation>a képernyőképeket elutasították; a munkaasztalnak talán egy „Képek” mappára van szüksége</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s screenshot failed</source>
        <translation>a munkaasztal-portál képernyőképe nem sikerült</translation>
    </message>
    <message>
        <source>No still image of the screen: %1.</source>
        <translation>Nincs állókép a képernyőről: %1.</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>sRGB felvétele (%1)</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>ennek a monitornak nincs színprofilja</translation>
    </message>
</context>
</TS>
