<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>ColorNames</name>
    <message>
        <source>Black</source>
        <translation>Zwart</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanjebruin</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olijfgroen</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblauw</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blauwgroen</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Zilver</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limoen</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Geel</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyaan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Dollargroen</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Hemelsblauw</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Crème</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Middelgrijs</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Actieve rand</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Actieve titelbalk</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Werkruimte</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Knopvlak</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Knoplicht</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Knopschaduw</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Knoptekst</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Titeltekst</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Grijze tekst</translation>
    </message>
    <message>
        <source>Highlight Background</source>
        <translation>Selectieachtergrond</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Geselecteerde tekst</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Inactieve rand</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Inactieve titelbalk</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Inactieve titeltekst</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Infoachtergrond</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Infotekst</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Menuachtergrond</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Menutekst</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Schuifbalk</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Donkere 3D-schaduw</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>3D-licht</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Vensterachtergrond</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Vensterkader</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Venstertekst</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Aangepast…</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Verloop actieve titel</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Verloop inactieve titel</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Hyperlink</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menubalk</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Menuselectie</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>installed are: none</source>
        <translation>geïnstalleerd: geen</translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation>geïnstalleerd: %1</translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation>die zit in het Debian-pakket %1</translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation>%1: de Qt-platformplug-in ‘%2’ is niet geïnstalleerd; %3</translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation>%1: kan geen X-display openen: DISPLAY is niet ingesteld</translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation>%1: kan het X-display ‘%2’ niet openen</translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation>: de X-server ervan heeft niet binnen %1 seconden geantwoord</translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation>: de X-server ervan heeft geen scherm</translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation>: de X-server ervan heeft alleen scherm 0</translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation>: de X-server ervan heeft alleen de schermen 0 tot en met %1</translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation>%1: kan niet tekenen op het X-display ‘%2’: het scherm ervan is %4 met %3 bits, en Tintora heeft TrueColor of DirectColor met 15 bits of meer nodig</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation>%1: ‘%2’ noemt geen Qt-platformplug-in; %3</translation>
    </message>
    <message>
        <source>Pick without the loupe that magnifies the pixels around the pointer.</source>
        <translation>Oppakken zonder het vergrootglas dat de pixels rond de aanwijzer vergroot.</translation>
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
        <translation>Kleurenpipet voor het scherm en omzetter tussen kleurnotaties.

Toetsen:
  Ctrl+D         Het kleurenvenster openen, zoals een dubbelklik op de strook
                 onderaan.
  Ctrl+Shift+C   Het menu van het kleurvlak openen (Kopiëren als); op Pipet en op de
                 gesloten lijst openen de Menu-toets en Shift+F10 het ook.
  Spatie, Enter  Op Pipet: oppakken zonder een muisknop ingedrukt te houden, meteen
                 en bij elke beweging van de aanwijzer. De pijltoetsen verplaatsen de
                 aanwijzer met één schermpixel (Shift: tien); Spatie, Enter of een
                 klik houdt de kleur, Esc zet de kleur en het lijstitem van daarvoor
                 terug.</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; cannot show Tintora&apos;s window; Tintora runs on xcb (X11), wayland and offscreen</source>
        <translation>%1: het Qt-platform ‘%2’ kan het venster van Tintora niet tonen; Tintora draait op xcb (X11), wayland en offscreen</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; could not start</source>
        <translation>%1: het Qt-platform ‘%2’ kon niet starten</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR is &apos;%2&apos;; it must be a number from %3 to %4</source>
        <translation>%1: QT_SCALE_FACTOR is ‘%2’; het moet een getal van %3 tot %4 zijn</translation>
    </message>
    <message>
        <source>What a pick gives: screen, the pixel as the screen holds it (the default), or srgb, the sRGB colour it stands for, converted through the monitor&apos;s colour profile.</source>
        <extracomment>&lt;mode&gt; is screen or srgb, as typed; neither word is translated.</extracomment>
        <translation>Wat oppakken oplevert: screen, de pixel zoals het scherm hem bevat (standaard), of srgb, de sRGB-kleur waarvoor hij staat, omgerekend via het kleurprofiel van de monitor.</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>modus</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; for --pick-as: screen or srgb.</source>
        <translation>Onbekende waarde ‘%1’ voor --pick-as: screen of srgb.</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS has the entry &apos;%2&apos;; each factor must be a number from %3 to %4</source>
        <translation>%1: QT_SCREEN_SCALE_FACTORS bevat het item ‘%2’; elke factor moet een getal van %3 tot %4 zijn</translation>
    </message>
    <message>
        <source>%1: QT_FONT_DPI is &apos;%2&apos;; it must be a whole number from %3 to %4</source>
        <translation>%1: QT_FONT_DPI is ‘%2’; het moet een geheel getal van %3 tot %4 zijn</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with the entry &apos;%3&apos; of QT_SCREEN_SCALE_FACTORS scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR ‘%2’ met het item ‘%3’ van QT_SCREEN_SCALE_FACTORS schaalt het venster met %4; samen moeten ze het met %5 tot %6 schalen</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with QT_FONT_DPI &apos;%3&apos; scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR ‘%2’ met QT_FONT_DPI ‘%3’ schaalt het venster met %4; samen moeten ze het met %5 tot %6 schalen</translation>
    </message>
    <message>
        <source>On Wayland, pick with the desktop&apos;s own picker rather than over a still image of the screen.</source>
        <translation>Op Wayland oppakken met de pipet van de desktop in plaats van op een stilstaand beeld van het scherm.</translation>
    </message>
</context>
<context>
    <name>TFormTintora</name>
    <message>
        <source>Some Tintora  [by Quorrin]</source>
        <translation>Tintora  [door Quorrin]</translation>
    </message>
    <message>
        <source>Int Value:</source>
        <extracomment>Caption left of the decimal field, in a window of fixed size: it ends at least a few pixels before the field (about 75 px at 8 pt).</extracomment>
        <translation>Decimaal:</translation>
    </message>
    <message>
        <source>Hex Value:</source>
        <extracomment>Caption left of the hex field; as short as the decimal field&apos;s.</extracomment>
        <translation>Hex-waarde:</translation>
    </message>
    <message>
        <source>RGB Value:</source>
        <extracomment>Caption left of the web field; as short as the decimal field&apos;s.</extracomment>
        <translation>RGB-waarde:</translation>
    </message>
    <message>
        <source>Colour dialog strip</source>
        <translation>Strook voor het kleurenvenster</translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation>Dubbelklik om het kleurenvenster te openen.</translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation>Kleuren met een naam; de gekozen kleur wordt de huidige kleur</translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Klik hier en sleep met de muis om de kleur van een pixel op te pakken…</translation>
    </message>
    <message>
        <source>Picker</source>
        <extracomment>The button is 65 px wide at 8 pt.</extracomment>
        <translation>Pipet</translation>
    </message>
    <message>
        <source>Color = %1</source>
        <extracomment>Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.</extracomment>
        <translation>Kleur = %1</translation>
    </message>
    <message>
        <source>Open colour dialog</source>
        <translation>Kleurenvenster openen</translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation>Kleurenlijst</translation>
    </message>
</context>
<context>
    <name>tintora::ColorDialogWindow</name>
    <message>
        <source>Color|Solid</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Basiskleuren:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Aangepaste kleuren:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>Aangepaste kleuren &amp;definiëren &gt;&gt;</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Tint:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Verzadiging:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Helderheid:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rood:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Groen:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bla&amp;uw:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>T&amp;oevoegen aan aangepaste kleuren</translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation>Klik op een basiskleur of een aangepaste kleur, of definieer er een: kies de tint en verzadiging in het veld, de helderheid op de balk, of typ de waarden. ‘Toevoegen aan aangepaste kleuren’ zet de kleur in het volgende vak voor aangepaste kleuren.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>He&amp;lp</translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation>Geen kleur gekozen</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>A custom colour&apos;s cell as a screen reader names it: its colour, then its slot&apos;s number.</extracomment>
        <translation>%1, vak %2</translation>
    </message>
</context>
<context>
    <name>tintora::ColorSwatch</name>
    <message>
        <source>Current colour</source>
        <translation>Huidige kleur</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopiëren als</translation>
    </message>
    <message>
        <source>Pick screen values</source>
        <translation>Schermwaarden oppakken</translation>
    </message>
</context>
<context>
    <name>tintora::DesktopPicker</name>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation>Klik hier en kies dan een pixel met de pipet van de desktop (slepen pakt op deze desktop geen kleur op)</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), and it did not answer</source>
        <translation>Om op Wayland een kleur van het scherm op te pakken is het desktopportaal (xdg-desktop-portal) nodig, en het antwoordde niet</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation>Om op Wayland een kleur van het scherm op te pakken is het desktopportaal (xdg-desktop-portal) nodig met een backend dat kleuren kan oppakken, en er draait er geen</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>sRGB oppakken (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker gives the colour itself</source>
        <translation>de pipet van de desktop levert de kleur zelf</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Picker&apos;s caption while the desktop&apos;s picker is open; the button is 65 px wide at 8 pt.</extracomment>
        <translation>Wachten…</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Pipet</translation>
    </message>
    <message>
        <source>Waiting for a pixel from the desktop&apos;s own picker: click here again or press Esc to cancel</source>
        <translation>Wachten op een pixel van de pipet van de desktop: klik hier nogmaals of druk op Esc om te annuleren</translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Tint en verzadiging</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>Tint %1, verzadiging %2</translation>
    </message>
</context>
<context>
    <name>tintora::Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>Vergrootglas</translation>
    </message>
    <message>
        <source>screen</source>
        <extracomment>Beside the colour a pixel has on the screen, beneath the loupe&apos;s cells.</extracomment>
        <translation>scherm</translation>
    </message>
    <message>
        <source>sRGB</source>
        <extracomment>Beside the same pixel&apos;s colour converted to sRGB.</extracomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>outside sRGB</source>
        <extracomment>Beside an sRGB colour that had to be clipped: the pixel&apos;s colour lies outside sRGB.</extracomment>
        <translation>buiten sRGB</translation>
    </message>
    <message>
        <source>no colour profile</source>
        <translation>geen kleurprofiel</translation>
    </message>
    <message>
        <source>profile not usable</source>
        <extracomment>The monitor publishes a colour profile that cannot convert to sRGB.</extracomment>
        <translation>profiel onbruikbaar</translation>
    </message>
    <message>
        <source>approximate</source>
        <extracomment>Beneath a colour picked from a still image of the screen that the desktop scaled: the value is near the screen&apos;s, not exact.</extracomment>
        <translation>bij benadering</translation>
    </message>
</context>
<context>
    <name>tintora::LuminanceBar</name>
    <message>
        <source>Luminance %1</source>
        <translation>Helderheid %1</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>Helderheidsbalk</translation>
    </message>
</context>
<context>
    <name>tintora::ScreenPicker</name>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Klik hier en sleep met de muis om de kleur van een pixel op te pakken…</translation>
    </message>
    <message>
        <source>Picks give sRGB, converted through the colour profile of the monitor under the pointer.</source>
        <translation>Oppakken levert sRGB op, omgerekend via het kleurprofiel van de monitor onder de aanwijzer.</translation>
    </message>
    <message>
        <source>Picks give screen values, as the screen holds them.</source>
        <translation>Oppakken levert de schermwaarden op, zoals het scherm ze bevat.</translation>
    </message>
    <message>
        <source>Pick sRGB, through the monitor&apos;s colour profile</source>
        <translation>sRGB oppakken, via het kleurprofiel van de monitor</translation>
    </message>
    <message>
        <source>Pick sRGB, through “%1”</source>
        <translation>sRGB oppakken, via ‘%1’</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>deze monitor heeft geen kleurprofiel</translation>
    </message>
    <message>
        <source>the profile is not an RGB display profile</source>
        <translation>het profiel is geen RGB-beeldschermprofiel</translation>
    </message>
    <message>
        <source>the profile cannot be read</source>
        <translation>het profiel is onleesbaar</translation>
    </message>
    <message>
        <source>the profile is cut short</source>
        <translation>het profiel is onvolledig</translation>
    </message>
    <message>
        <source>the profile is larger than 16 MiB</source>
        <translation>het profiel is groter dan 16 MiB</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>sRGB oppakken (%1)</translation>
    </message>
</context>
<context>
    <name>tintora::StillImagePicker</name>
    <message>
        <source>Click here, then pick a pixel on a still image of the screen: the arrow keys move the aim, a click, Space or Enter keeps the colour, Escape cancels</source>
        <translation>Klik hier en kies dan een pixel op een stilstaand beeld van het scherm: de pijltoetsen verplaatsen het vizier, een klik, Spatie of Enter houdt de kleur, Esc annuleert</translation>
    </message>
    <message>
        <source>the desktop portal offers no screenshots</source>
        <translation>het desktopportaal biedt geen schermafbeeldingen</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>het desktopportaal antwoordde niet</translation>
    </message>
    <message>
        <source>screenshots were refused</source>
        <translation>schermafbeeldingen werden geweigerd</translation>
    </message>
    <message>
        <source>screenshots were refused; the desktop may need a Pictures folder</source>
        <translation>schermafbeeldingen werden geweigerd; de desktop heeft misschien een map ‘Afbeeldingen’ nodig</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s screenshot failed</source>
        <translation>de schermafbeelding van het desktopportaal is mislukt</translation>
    </message>
    <message>
        <source>No still image of the screen: %1.</source>
        <translation>Geen stilstaand beeld van het scherm: %1.</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>sRGB oppakken (%1)</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>deze monitor heeft geen kleurprofiel</translation>
    </message>
</context>
</TS>
