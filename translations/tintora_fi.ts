<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI" sourcelanguage="en">
<context>
    <name>ColorNames</name>
    <message>
        <source>Black</source>
        <translation>Musta</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Viininpunainen</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vihreä</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliivinvihreä</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Laivastonsininen</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purppura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sinivihreä</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Harmaa</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Hopea</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Punainen</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limetinvihreä</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Keltainen</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Sininen</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Syaani</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Valkoinen</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Setelinvihreä</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Taivaansininen</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Kermanvalkoinen</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Keskiharmaa</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Aktiivinen reunus</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Aktiivinen otsikko</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Sovelluksen työtila</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tausta</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Painikkeen pinta</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Painikkeen valoreuna</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Painikkeen varjo</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Painikkeen teksti</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Otsikon teksti</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Harmaa teksti</translation>
    </message>
    <message>
        <source>Highlight Background</source>
        <translation>Valinta</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Valittu teksti</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Passiivinen reunus</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Passiivinen otsikko</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Pass. otsikon teksti</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Työkaluvihjeen tausta</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Työkaluvihjeen teksti</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Valikon tausta</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Valikon teksti</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Vierityspalkki</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>3D-tumma varjo</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>3D-valo</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Ikkunan tausta</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Ikkunan kehys</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Ikkunan teksti</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Mukautettu…</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Aktiivinen liukuväri</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Passiivinen liukuväri</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Hyperlinkki</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Valikkopalkki</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Valikon valinta</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>installed are: none</source>
        <translation>asennettuina: ei yhtään</translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation>asennettuina: %1</translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation>se sisältyy Debian-pakettiin %1</translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation>%1: Qt:n alustaliitännäistä ”%2” ei ole asennettu; %3</translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation>%1: X-näyttöä ei voi avata: DISPLAY-muuttujaa ei ole asetettu</translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation>%1: X-näyttöä ”%2” ei voi avata</translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation>: sen X-palvelin ei vastannut %1 sekunnissa</translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation>: sen X-palvelimella ei ole näyttöä</translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation>: sen X-palvelimella on vain näyttö 0</translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation>: sen X-palvelimella on vain näytöt 0–%1</translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation>%1: X-näytölle ”%2” ei voi piirtää: sen näyttö on %3-bittinen %4, ja Tintora tarvitsee vähintään 15-bittisen TrueColor- tai DirectColor-näytön</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Näytä tämä ohje ja lopeta.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Näytä versio ja lopeta.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Odottamaton argumentti ”%1”.</translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation>%1: ”%2” ei nimeä yhtään Qt:n alustaliitännäistä; %3</translation>
    </message>
    <message>
        <source>Pick without the loupe that magnifies the pixels around the pointer.</source>
        <translation>Poimi ilman suurennuslasia, joka suurentaa osoittimen ympärillä olevat pikselit.</translation>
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
        <translation>Näytön väripipetti ja värimerkintöjen muunnin.

Näppäimet:
  Ctrl+D              Avaa värivalintaikkuna, kuten kaksoisnapsautus alapalkissa.
  Ctrl+Vaihto+C       Avaa värinäytteen valikko (Kopioi muodossa); Pipetin kohdalla ja
                      suljetussa luettelossa sen avaavat myös valikkonäppäin ja
                      Vaihto+F10.
  Välilyönti, Enter   Pipetin kohdalla: poimi pitämättä hiiren painiketta painettuna,
                      heti ja osoittimen jokaisella liikkeellä. Nuolinäppäimet
                      siirtävät osoitinta yhden näytön pikselin (Vaihto: kymmenen);
                      Välilyönti, Enter tai napsautus pitää värin, Esc palauttaa
                      aiemman värin ja luettelon kohdan.</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; cannot show Tintora&apos;s window; Tintora runs on xcb (X11), wayland and offscreen</source>
        <translation>%1: Qt-alusta ”%2” ei voi näyttää Tintoran ikkunaa; Tintora toimii alustoilla xcb (X11), wayland ja offscreen</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; could not start</source>
        <translation>%1: Qt-alustaa ”%2” ei voitu käynnistää</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR is &apos;%2&apos;; it must be a number from %3 to %4</source>
        <translation>%1: QT_SCALE_FACTOR on ”%2”; sen on oltava luku väliltä %3–%4</translation>
    </message>
    <message>
        <source>What a pick gives: screen, the pixel as the screen holds it (the default), or srgb, the sRGB colour it stands for, converted through the monitor&apos;s colour profile.</source>
        <extracomment>&lt;mode&gt; is screen or srgb, as typed; neither word is translated.</extracomment>
        <translation>Mitä poiminta antaa: screen, pikselin sellaisena kuin näyttö sen pitää (oletus), tai srgb, sRGB-värin, jota se esittää, muunnettuna näytön väriprofiilin kautta.</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>tila</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; for --pick-as: screen or srgb.</source>
        <translation>Tuntematon arvo ”%1” valitsimelle --pick-as: screen tai srgb.</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS has the entry &apos;%2&apos;; each factor must be a number from %3 to %4</source>
        <translation>%1: QT_SCREEN_SCALE_FACTORS sisältää merkinnän ”%2”; jokaisen kertoimen on oltava luku väliltä %3–%4</translation>
    </message>
    <message>
        <source>%1: QT_FONT_DPI is &apos;%2&apos;; it must be a whole number from %3 to %4</source>
        <translation>%1: QT_FONT_DPI on ”%2”; sen on oltava kokonaisluku väliltä %3–%4</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with the entry &apos;%3&apos; of QT_SCREEN_SCALE_FACTORS scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR ”%2” ja QT_SCREEN_SCALE_FACTORS-muuttujan merkintä ”%3” skaalaavat ikkunaa kertoimella %4; yhdessä niiden kertoimen on oltava väliltä %5–%6</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with QT_FONT_DPI &apos;%3&apos; scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR ”%2” ja QT_FONT_DPI ”%3” skaalaavat ikkunaa kertoimella %4; yhdessä niiden kertoimen on oltava väliltä %5–%6</translation>
    </message>
    <message>
        <source>On Wayland, pick with the desktop&apos;s own picker rather than over a still image of the screen.</source>
        <translation>Poimi Waylandissa työpöydän omalla värinvalitsimella näytön pysäytyskuvan sijaan.</translation>
    </message>
</context>
<context>
    <name>TFormTintora</name>
    <message>
        <source>Some Tintora  [by Quorrin]</source>
        <translation>Tintora  [tekijä: Quorrin]</translation>
    </message>
    <message>
        <source>Int Value:</source>
        <extracomment>Caption left of the decimal field, in a window of fixed size: it ends at least a few pixels before the field (about 75 px at 8 pt).</extracomment>
        <translation>Desimaali:</translation>
    </message>
    <message>
        <source>Hex Value:</source>
        <extracomment>Caption left of the hex field; as short as the decimal field&apos;s.</extracomment>
        <translation>Heksa:</translation>
    </message>
    <message>
        <source>RGB Value:</source>
        <extracomment>Caption left of the web field; as short as the decimal field&apos;s.</extracomment>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>Colour dialog strip</source>
        <translation>Värivalintaikkunan palkki</translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation>Kaksoisnapsauta avataksesi värivalintaikkunan.</translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation>Nimetyt värit; valitusta tulee nykyinen väri</translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Napsauta tästä ja vedä hiirellä poimiaksesi pikselin värin…</translation>
    </message>
    <message>
        <source>Picker</source>
        <extracomment>The button is 65 px wide at 8 pt.</extracomment>
        <translation>Pipetti</translation>
    </message>
    <message>
        <source>Color = %1</source>
        <extracomment>Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.</extracomment>
        <translation>Väri = %1</translation>
    </message>
    <message>
        <source>Open colour dialog</source>
        <translation>Avaa värivalintaikkuna</translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Tuntematon virhe</translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation>Väriluettelo</translation>
    </message>
</context>
<context>
    <name>tintora::ColorDialogWindow</name>
    <message>
        <source>Color|Solid</source>
        <translation>Esikatselu</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Väri</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>P&amp;erusvärit:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Omat värit:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Määritä omat värit &gt;&gt;</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Säv&amp;y:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Kylläisyys:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>V&amp;aloisuus:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Punainen:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Vihreä:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Sininen:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Lisää omiin väreihin</translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation>Napsauta perusväriä tai omaa väriä tai määritä uusi: valitse sävy ja kylläisyys kentästä ja valoisuus palkista, tai kirjoita arvot. ”Lisää omiin väreihin” tallentaa värin seuraavaan vapaaseen omien värien paikkaan.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>O&amp;hje</translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation>Väriä ei ole valittu</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>A custom colour&apos;s cell as a screen reader names it: its colour, then its slot&apos;s number.</extracomment>
        <translation>%1, paikka %2</translation>
    </message>
</context>
<context>
    <name>tintora::ColorSwatch</name>
    <message>
        <source>Current colour</source>
        <translation>Nykyinen väri</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopioi muodossa</translation>
    </message>
    <message>
        <source>Pick screen values</source>
        <translation>Poimi näytön arvot</translation>
    </message>
</context>
<context>
    <name>tintora::DesktopPicker</name>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation>Napsauta tästä ja valitse sitten pikseli työpöydän omalla värinvalitsimella (tällä työpöydällä vetäminen ei poimi väriä)</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), and it did not answer</source>
        <translation>Värin poimiminen näytöltä Waylandissa vaatii työpöytäportaalin (xdg-desktop-portal), mutta se ei vastannut</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation>Värin poimiminen näytöltä Waylandissa vaatii työpöytäportaalin (xdg-desktop-portal) ja taustaosan, joka osaa poimia värejä, mutta sellaista ei ole käynnissä</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Poimi sRGB (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker gives the colour itself</source>
        <translation>työpöydän värinvalitsin antaa värin itse</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Picker&apos;s caption while the desktop&apos;s picker is open; the button is 65 px wide at 8 pt.</extracomment>
        <translation>Odottaa…</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Pipetti</translation>
    </message>
    <message>
        <source>Waiting for a pixel from the desktop&apos;s own picker: click here again or press Esc to cancel</source>
        <translation>Odotetaan pikseliä työpöydän omalta värinvalitsimelta: peru napsauttamalla tästä uudelleen tai painamalla Esc</translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Sävy ja kylläisyys</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>Sävy %1, kylläisyys %2</translation>
    </message>
</context>
<context>
    <name>tintora::Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>Suurennuslasi</translation>
    </message>
    <message>
        <source>screen</source>
        <extracomment>Beside the colour a pixel has on the screen, beneath the loupe&apos;s cells.</extracomment>
        <translation>näyttö</translation>
    </message>
    <message>
        <source>sRGB</source>
        <extracomment>Beside the same pixel&apos;s colour converted to sRGB.</extracomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>outside sRGB</source>
        <extracomment>Beside an sRGB colour that had to be clipped: the pixel&apos;s colour lies outside sRGB.</extracomment>
        <translation>sRGB:n ulkopuolella</translation>
    </message>
    <message>
        <source>no colour profile</source>
        <translation>ei väriprofiilia</translation>
    </message>
    <message>
        <source>profile not usable</source>
        <extracomment>The monitor publishes a colour profile that cannot convert to sRGB.</extracomment>
        <translation>profiili ei kelpaa</translation>
    </message>
    <message>
        <source>approximate</source>
        <extracomment>Beneath a colour picked from a still image of the screen that the desktop scaled: the value is near the screen&apos;s, not exact.</extracomment>
        <translation>likimääräinen</translation>
    </message>
</context>
<context>
    <name>tintora::LuminanceBar</name>
    <message>
        <source>Luminance %1</source>
        <translation>Valoisuus %1</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>Valoisuuspalkki</translation>
    </message>
</context>
<context>
    <name>tintora::ScreenPicker</name>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Napsauta tästä ja vedä hiirellä poimiaksesi pikselin värin…</translation>
    </message>
    <message>
        <source>Picks give sRGB, converted through the colour profile of the monitor under the pointer.</source>
        <translation>Poiminnat antavat sRGB-värin, joka on muunnettu osoittimen alla olevan näytön väriprofiilin kautta.</translation>
    </message>
    <message>
        <source>Picks give screen values, as the screen holds them.</source>
        <translation>Poiminnat antavat näytön arvot sellaisinaan.</translation>
    </message>
    <message>
        <source>Pick sRGB, through the monitor&apos;s colour profile</source>
        <translation>Poimi sRGB näytön väriprofiilin kautta</translation>
    </message>
    <message>
        <source>Pick sRGB, through “%1”</source>
        <translation>Poimi sRGB profiilin ”%1” kautta</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>tällä näytöllä ei ole väriprofiilia</translation>
    </message>
    <message>
        <source>the profile is not an RGB display profile</source>
        <translation>profiili ei ole RGB-näyttöprofiili</translation>
    </message>
    <message>
        <source>the profile cannot be read</source>
        <translation>profiilia ei voi lukea</translation>
    </message>
    <message>
        <source>the profile is cut short</source>
        <translation>profiili on vajaa</translation>
    </message>
    <message>
        <source>the profile is larger than 16 MiB</source>
        <translation>profiili on suurempi kuin 16 MiB</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Poimi sRGB (%1)</translation>
    </message>
</context>
<context>
    <name>tintora::StillImagePicker</name>
    <message>
        <source>Click here, then pick a pixel on a still image of the screen: the arrow keys move the aim, a click, Space or Enter keeps the colour, Escape cancels</source>
        <translation>Napsauta tästä ja valitse sitten pikseli näytön pysäytyskuvasta: nuolinäppäimet siirtävät tähtäintä, napsautus, Välilyönti tai Enter pitää värin, Esc peruu</translation>
    </message>
    <message>
        <source>the desktop portal offers no screenshots</source>
        <translation>työpöytäportaali ei tarjoa kuvakaappauksia</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>työpöytäportaali ei vastannut</translation>
    </message>
    <message>
        <source>screenshots were refused</source>
        <translation>kuvakaappaukset evättiin</translation>
    </message>
    <message>
        <source>screenshots were refused; the desktop may need a Pictures folder</source>
        <translation>kuvakaappaukset evättiin; työpöytä saattaa tarvita Kuvat-kansion</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s screenshot failed</source>
        <translation>työpöytäportaalin kuvakaappaus epäonnistui</translation>
    </message>
    <message>
        <source>No still image of the screen: %1.</source>
        <translation>Näytöstä ei ole pysäytyskuvaa: %1.</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Poimi sRGB (%1)</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>tällä näytöllä ei ole väriprofiilia</translation>
    </message>
</context>
</TS>
