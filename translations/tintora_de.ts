<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ColorNames</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivgrün</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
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
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Dollargrün</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Creme</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Mittelgrau</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Aktiver Rahmen</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Aktive Titelleiste</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Schaltfläche</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Schaltflächenlicht</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Schaltflächenschatten</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Schaltflächentext</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Titelleistentext</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Grauer Text</translation>
    </message>
    <message>
        <source>Highlight Background</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Markierter Text</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Inaktiver Rahmen</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Inaktive Titelleiste</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Inaktiver Titeltext</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Infohintergrund</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Infotext</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Menühintergrund</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Menütext</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Bildlaufleiste</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>3D-Dunkelschatten</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>3D-Licht</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Fensterhintergrund</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Fensterrahmen</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Fenstertext</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Benutzerdefiniert…</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Titelverlauf aktiv</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Titelverlauf inaktiv</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Hyperlink</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Menümarkierung</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>installed are: none</source>
        <translation>installiert sind: keine</translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation>installiert sind: %1</translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation>es kommt im Debian-Paket %1</translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation>%1: das Qt-Plattform-Plugin &apos;%2&apos; ist nicht installiert; %3</translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation>%1: kann keine X-Anzeige öffnen: DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation>%1: kann die X-Anzeige &apos;%2&apos; nicht öffnen</translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation>: ihr X-Server hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation>: ihr X-Server hat keinen Bildschirm</translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation>: ihr X-Server hat nur Bildschirm 0</translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation>: ihr X-Server hat nur die Bildschirme 0 bis %1</translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation>%1: kann nicht auf der X-Anzeige &apos;%2&apos; zeichnen: ihr Bildschirm ist %4 mit %3 Bit, und Tintora braucht TrueColor oder DirectColor mit 15 Bit oder mehr</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation>%1: &apos;%2&apos; nennt kein Qt-Plattform-Plugin; %3</translation>
    </message>
    <message>
        <source>Pick without the loupe that magnifies the pixels around the pointer.</source>
        <translation>Ohne die Lupe aufnehmen, die die Pixel um den Zeiger vergrößert.</translation>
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
        <translation>Farbpipette für den Bildschirm und Umrechner zwischen Farbschreibweisen.

Tasten:
  Strg+D              Den Farbdialog öffnen, wie ein Doppelklick auf die untere Leiste.
  Strg+Umschalt+C     Das Menü der Farbfläche öffnen (Kopieren als); auf Pipette und
                      in der geschlossenen Liste öffnen es auch die Menütaste und
                      Umschalt+F10.
  Leertaste, Eingabe  Auf Pipette: aufnehmen, ohne eine Maustaste zu halten, sofort
                      und bei jeder Zeigerbewegung. Die Pfeiltasten bewegen den Zeiger
                      um ein Bildschirmpixel (Umschalt: zehn); Leertaste, Eingabe oder
                      ein Klick behält die Farbe, Esc stellt die Farbe und den
                      Listeneintrag von vorher wieder her.</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; cannot show Tintora&apos;s window; Tintora runs on xcb (X11), wayland and offscreen</source>
        <translation>%1: die Qt-Plattform &apos;%2&apos; kann das Fenster von Tintora nicht anzeigen; Tintora läuft auf xcb (X11), wayland und offscreen</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; could not start</source>
        <translation>%1: die Qt-Plattform &apos;%2&apos; konnte nicht starten</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR is &apos;%2&apos;; it must be a number from %3 to %4</source>
        <translation>%1: QT_SCALE_FACTOR ist &apos;%2&apos;; es muss eine Zahl von %3 bis %4 sein</translation>
    </message>
    <message>
        <source>What a pick gives: screen, the pixel as the screen holds it (the default), or srgb, the sRGB colour it stands for, converted through the monitor&apos;s colour profile.</source>
        <extracomment>&lt;mode&gt; is screen or srgb, as typed; neither word is translated.</extracomment>
        <translation>Was eine Aufnahme liefert: screen, das Pixel so, wie der Bildschirm es hält (Vorgabe), oder srgb, die sRGB-Farbe, für die es steht, umgerechnet über das Farbprofil des Bildschirms.</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; for --pick-as: screen or srgb.</source>
        <translation>Unbekannter Wert „%1“ für --pick-as: screen oder srgb.</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS has the entry &apos;%2&apos;; each factor must be a number from %3 to %4</source>
        <translation>%1: QT_SCREEN_SCALE_FACTORS hat den Eintrag &apos;%2&apos;; jeder Faktor muss eine Zahl von %3 bis %4 sein</translation>
    </message>
    <message>
        <source>%1: QT_FONT_DPI is &apos;%2&apos;; it must be a whole number from %3 to %4</source>
        <translation>%1: QT_FONT_DPI ist &apos;%2&apos;; es muss eine ganze Zahl von %3 bis %4 sein</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with the entry &apos;%3&apos; of QT_SCREEN_SCALE_FACTORS scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR &apos;%2&apos; mit dem Eintrag &apos;%3&apos; von QT_SCREEN_SCALE_FACTORS skaliert das Fenster um %4; zusammen müssen sie es um %5 bis %6 skalieren</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with QT_FONT_DPI &apos;%3&apos; scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR &apos;%2&apos; mit QT_FONT_DPI &apos;%3&apos; skaliert das Fenster um %4; zusammen müssen sie es um %5 bis %6 skalieren</translation>
    </message>
    <message>
        <source>On Wayland, pick with the desktop&apos;s own picker rather than over a still image of the screen.</source>
        <translation>Unter Wayland mit der Pipette der Arbeitsumgebung aufnehmen statt über einem Standbild des Bildschirms.</translation>
    </message>
</context>
<context>
    <name>TFormTintora</name>
    <message>
        <source>Some Tintora  [by Quorrin]</source>
        <translation>Tintora  [von Quorrin]</translation>
    </message>
    <message>
        <source>Int Value:</source>
        <extracomment>Caption left of the decimal field, in a window of fixed size: it ends at least a few pixels before the field (about 75 px at 8 pt).</extracomment>
        <translation>Dezimalwert:</translation>
    </message>
    <message>
        <source>Hex Value:</source>
        <extracomment>Caption left of the hex field; as short as the decimal field&apos;s.</extracomment>
        <translation>Hex-Wert:</translation>
    </message>
    <message>
        <source>RGB Value:</source>
        <extracomment>Caption left of the web field; as short as the decimal field&apos;s.</extracomment>
        <translation>RGB-Wert:</translation>
    </message>
    <message>
        <source>Colour dialog strip</source>
        <translation>Leiste für den Farbdialog</translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation>Doppelklick öffnet den Farbdialog.</translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation>Benannte Farben; die gewählte wird zur aktuellen Farbe</translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Hier klicken und die Maus mit gedrückter Taste ziehen, um die Farbe eines Pixels aufzunehmen…</translation>
    </message>
    <message>
        <source>Picker</source>
        <extracomment>The button is 65 px wide at 8 pt.</extracomment>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Color = %1</source>
        <extracomment>Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.</extracomment>
        <translation>Farbe = %1</translation>
    </message>
    <message>
        <source>Open colour dialog</source>
        <translation>Farbdialog öffnen</translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation>Farbliste</translation>
    </message>
</context>
<context>
    <name>tintora::ColorDialogWindow</name>
    <message>
        <source>Color|Solid</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Grundfarben:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Benutzerdefinierte Farben:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>Farben &amp;definieren &gt;&gt;</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Farb&amp;ton:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sättigung:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>Hell&amp;igkeit:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rot:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>Gr&amp;ün:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bla&amp;u:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Zu benutzerdefinierten Farben hinzufügen</translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation>Klicken Sie eine Grundfarbe oder eine benutzerdefinierte Farbe an, oder definieren Sie eine: Farbton und Sättigung im Feld, die Helligkeit auf dem Balken, oder tippen Sie ihre Werte ein. „Zu benutzerdefinierten Farben hinzufügen“ legt sie im nächsten benutzerdefinierten Feld ab.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation>Keine Farbe gewählt</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>A custom colour&apos;s cell as a screen reader names it: its colour, then its slot&apos;s number.</extracomment>
        <translation>%1, Feld %2</translation>
    </message>
</context>
<context>
    <name>tintora::ColorSwatch</name>
    <message>
        <source>Current colour</source>
        <translation>Aktuelle Farbe</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopieren als</translation>
    </message>
    <message>
        <source>Pick screen values</source>
        <translation>Bildschirmwerte aufnehmen</translation>
    </message>
</context>
<context>
    <name>tintora::DesktopPicker</name>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation>Hier klicken, dann ein Pixel mit der Pipette der Arbeitsumgebung wählen (Ziehen nimmt in dieser Arbeitsumgebung keine Farbe auf)</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), and it did not answer</source>
        <translation>Um unter Wayland eine Farbe vom Bildschirm aufzunehmen, wird das Desktop-Portal (xdg-desktop-portal) benötigt; es hat aber nicht geantwortet</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation>Um unter Wayland eine Farbe vom Bildschirm aufzunehmen, wird das Desktop-Portal (xdg-desktop-portal) mit einem Backend benötigt, das Farben aufnehmen kann; es läuft aber keines</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>sRGB aufnehmen (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker gives the colour itself</source>
        <translation>die Pipette der Arbeitsumgebung liefert die Farbe selbst</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Picker&apos;s caption while the desktop&apos;s picker is open; the button is 65 px wide at 8 pt.</extracomment>
        <translation>Warten…</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Waiting for a pixel from the desktop&apos;s own picker: click here again or press Esc to cancel</source>
        <translation>Warte auf ein Pixel von der Pipette der Arbeitsumgebung: zum Abbrechen hier erneut klicken oder Esc drücken</translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Farbton und Sättigung</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>Farbton %1, Sättigung %2</translation>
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
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>sRGB</source>
        <extracomment>Beside the same pixel&apos;s colour converted to sRGB.</extracomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>outside sRGB</source>
        <extracomment>Beside an sRGB colour that had to be clipped: the pixel&apos;s colour lies outside sRGB.</extracomment>
        <translation>außerhalb sRGB</translation>
    </message>
    <message>
        <source>no colour profile</source>
        <translation>kein Farbprofil</translation>
    </message>
    <message>
        <source>profile not usable</source>
        <extracomment>The monitor publishes a colour profile that cannot convert to sRGB.</extracomment>
        <translation>Profil unbrauchbar</translation>
    </message>
    <message>
        <source>approximate</source>
        <extracomment>Beneath a colour picked from a still image of the screen that the desktop scaled: the value is near the screen&apos;s, not exact.</extracomment>
        <translation>ungefähr</translation>
    </message>
</context>
<context>
    <name>tintora::LuminanceBar</name>
    <message>
        <source>Luminance %1</source>
        <translation>Helligkeit %1</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>Helligkeitsbalken</translation>
    </message>
</context>
<context>
    <name>tintora::ScreenPicker</name>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Hier klicken und die Maus mit gedrückter Taste ziehen, um die Farbe eines Pixels aufzunehmen…</translation>
    </message>
    <message>
        <source>Picks give sRGB, converted through the colour profile of the monitor under the pointer.</source>
        <translation>Aufnahmen liefern sRGB, umgerechnet über das Farbprofil des Bildschirms unter dem Zeiger.</translation>
    </message>
    <message>
        <source>Picks give screen values, as the screen holds them.</source>
        <translation>Aufnahmen liefern die Bildschirmwerte, so wie der Bildschirm sie hält.</translation>
    </message>
    <message>
        <source>Pick sRGB, through the monitor&apos;s colour profile</source>
        <translation>sRGB aufnehmen, über das Farbprofil des Bildschirms</translation>
    </message>
    <message>
        <source>Pick sRGB, through “%1”</source>
        <translation>sRGB aufnehmen, über „%1“</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>dieser Bildschirm hat kein Farbprofil</translation>
    </message>
    <message>
        <source>the profile is not an RGB display profile</source>
        <translation>das Profil ist kein RGB-Bildschirmprofil</translation>
    </message>
    <message>
        <source>the profile cannot be read</source>
        <translation>das Profil ist nicht lesbar</translation>
    </message>
    <message>
        <source>the profile is cut short</source>
        <translation>das Profil ist unvollständig</translation>
    </message>
    <message>
        <source>the profile is larger than 16 MiB</source>
        <translation>das Profil ist größer als 16 MiB</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>sRGB aufnehmen (%1)</translation>
    </message>
</context>
<context>
    <name>tintora::StillImagePicker</name>
    <message>
        <source>Click here, then pick a pixel on a still image of the screen: the arrow keys move the aim, a click, Space or Enter keeps the colour, Escape cancels</source>
        <translation>Hier klicken, dann ein Pixel auf einem Standbild des Bildschirms wählen: die Pfeiltasten bewegen das Fadenkreuz, ein Klick, Leertaste oder Eingabe behält die Farbe, Esc bricht ab</translation>
    </message>
    <message>
        <source>the desktop portal offers no screenshots</source>
        <translation>das Desktop-Portal bietet keine Bildschirmfotos an</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>das Desktop-Portal hat nicht geantwortet</translation>
    </message>
    <message>
        <source>screenshots were refused</source>
        <translation>Bildschirmfotos wurden abgelehnt</translation>
    </message>
    <message>
        <source>screenshots were refused; the desktop may need a Pictures folder</source>
        <translation>Bildschirmfotos wurden abgelehnt; die Arbeitsumgebung braucht vielleicht einen Ordner „Bilder“</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s screenshot failed</source>
        <translation>das Bildschirmfoto des Desktop-Portals ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>No still image of the screen: %1.</source>
        <translation>Kein Standbild des Bildschirms: %1.</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>sRGB aufnehmen (%1)</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>dieser Bildschirm hat kein Farbprofil</translation>
    </message>
</context>
</TS>
