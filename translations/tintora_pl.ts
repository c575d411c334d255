<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>ColorNames</name>
    <message>
        <source>Black</source>
        <translation>Czarny</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kasztanowy</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliwkowy</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Granatowy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpurowy</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Morski</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Szary</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebrny</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limonkowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Biały</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Zieleń dolarowa</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Błękitny</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Kremowy</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Średnioszary</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Aktywna ramka</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Aktywny tytuł</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Obszar roboczy</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Przycisk</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Światło przycisku</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Cień przycisku</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Tekst przycisku</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Tekst tytułu</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Wyszarzony tekst</translation>
    </message>
    <message>
        <source>Highlight Background</source>
        <translation>Tło zaznaczenia</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Zaznaczony tekst</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Nieaktywna ramka</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Nieaktywny tytuł</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Tekst nieaktyw. tytułu</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Tło podpowiedzi</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Tekst podpowiedzi</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Tło menu</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Tekst menu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Pasek przewijania</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Ciemny cień 3D</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>Światło 3D</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Tło okna</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Obramowanie okna</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Tekst okna</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Własny…</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Gradient aktyw. tytułu</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Gradient nieaktyw. tytułu</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Hiperłącze</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Pasek menu</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Zaznaczenie menu</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>installed are: none</source>
        <translation>zainstalowane: brak</translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation>zainstalowane: %1</translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation>znajduje się w pakiecie Debiana %1</translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation>%1: wtyczka platformy Qt „%2” nie jest zainstalowana; %3</translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation>%1: nie można otworzyć ekranu X: zmienna DISPLAY nie jest ustawiona</translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation>%1: nie można otworzyć ekranu X „%2”</translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation>: jego serwer X nie odpowiedział w ciągu %1 sekund</translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation>: jego serwer X nie ma żadnego ekranu</translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation>: jego serwer X ma tylko ekran 0</translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation>: jego serwer X ma tylko ekrany od 0 do %1</translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation>%1: nie można rysować na ekranie X „%2”: jego ekran to %3-bitowy %4, a Tintora wymaga TrueColor lub DirectColor o głębi 15 bitów lub więcej</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation>%1: „%2” nie wskazuje żadnej wtyczki platformy Qt; %3</translation>
    </message>
    <message>
        <source>Pick without the loupe that magnifies the pixels around the pointer.</source>
        <translation>Pobiera kolor bez lupy, która powiększa piksele wokół wskaźnika.</translation>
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
        <translation>Pipeta ekranowa i konwerter zapisów kolorów.

Klawisze:
  Ctrl+D         Otwiera okno kolorów, tak jak dwukrotne kliknięcie dolnego paska.
  Ctrl+Shift+C   Otwiera menu próbki koloru (Kopiuj jako); na przycisku Pipeta i na
                 zamkniętej liście otwiera je też klawisz Menu i Shift+F10.
  Spacja, Enter  Na przycisku Pipeta: pobiera kolor bez przytrzymywania przycisku
                 myszy, od razu i przy każdym ruchu wskaźnika. Strzałki przesuwają
                 wskaźnik o jeden piksel ekranu (Shift: o dziesięć); Spacja, Enter lub
                 kliknięcie zachowuje kolor, Esc przywraca poprzedni kolor i pozycję
                 listy.</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; cannot show Tintora&apos;s window; Tintora runs on xcb (X11), wayland and offscreen</source>
        <translation>%1: platforma Qt „%2” nie może wyświetlić okna programu Tintora; Tintora działa na xcb (X11), wayland i offscreen</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; could not start</source>
        <translation>%1: nie udało się uruchomić platformy Qt „%2”</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR is &apos;%2&apos;; it must be a number from %3 to %4</source>
        <translation>%1: QT_SCALE_FACTOR ma wartość „%2”; musi to być liczba od %3 do %4</translation>
    </message>
    <message>
        <source>What a pick gives: screen, the pixel as the screen holds it (the default), or srgb, the sRGB colour it stands for, converted through the monitor&apos;s colour profile.</source>
        <extracomment>&lt;mode&gt; is screen or srgb, as typed; neither word is translated.</extracomment>
        <translation>Co daje pobranie: screen, piksel tak, jak przechowuje go ekran (domyślnie), lub srgb, kolor sRGB, który przedstawia, przeliczony przez profil kolorów monitora.</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>tryb</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; for --pick-as: screen or srgb.</source>
        <translation>Nieznana wartość „%1” dla --pick-as: screen lub srgb.</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS has the entry &apos;%2&apos;; each factor must be a number from %3 to %4</source>
        <translation>%1: QT_SCREEN_SCALE_FACTORS zawiera wpis „%2”; każdy współczynnik musi być liczbą od %3 do %4</translation>
    </message>
    <message>
        <source>%1: QT_FONT_DPI is &apos;%2&apos;; it must be a whole number from %3 to %4</source>
        <translation>%1: QT_FONT_DPI ma wartość „%2”; musi to być liczba całkowita od %3 do %4</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with the entry &apos;%3&apos; of QT_SCREEN_SCALE_FACTORS scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR „%2” razem z wpisem „%3” w QT_SCREEN_SCALE_FACTORS skaluje okno o współczynnik %4; razem muszą dawać współczynnik od %5 do %6</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with QT_FONT_DPI &apos;%3&apos; scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR „%2” razem z QT_FONT_DPI „%3” skaluje okno o współczynnik %4; razem muszą dawać współczynnik od %5 do %6</translation>
    </message>
    <message>
        <source>On Wayland, pick with the desktop&apos;s own picker rather than over a still image of the screen.</source>
        <translation>W Waylandzie pobiera kolor pipetą środowiska zamiast z nieruchomego obrazu ekranu.</translation>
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
        <translation>Dziesiętnie:</translation>
    </message>
    <message>
        <source>Hex Value:</source>
        <extracomment>Caption left of the hex field; as short as the decimal field&apos;s.</extracomment>
        <translation>Wartość hex:</translation>
    </message>
    <message>
        <source>RGB Value:</source>
        <extracomment>Caption left of the web field; as short as the decimal field&apos;s.</extracomment>
        <translation>Wartość RGB:</translation>
    </message>
    <message>
        <source>Colour dialog strip</source>
        <translation>Pasek okna kolorów</translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation>Kliknij dwukrotnie, aby otworzyć okno kolorów.</translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation>Kolory z nazwą; wybrany staje się bieżącym kolorem</translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Kliknij tutaj i przeciągnij myszą, aby pobrać kolor piksela…</translation>
    </message>
    <message>
        <source>Picker</source>
        <extracomment>The button is 65 px wide at 8 pt.</extracomment>
        <translation>Pipeta</translation>
    </message>
    <message>
        <source>Color = %1</source>
        <extracomment>Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.</extracomment>
        <translation>Kolor = %1</translation>
    </message>
    <message>
        <source>Open colour dialog</source>
        <translation>Otwórz okno kolorów</translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation>Lista kolorów</translation>
    </message>
</context>
<context>
    <name>tintora::ColorDialogWindow</name>
    <message>
        <source>Color|Solid</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Kolory podstawowe:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Kolory &amp;własne:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Definiuj kolory własne &gt;&gt;</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Barwa:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Nasycenie:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Jasność:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Czerwony:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Zielony:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>N&amp;iebieski:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Dod&amp;aj do kolorów własnych</translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation>Kliknij kolor podstawowy lub własny albo zdefiniuj nowy: wybierz jego barwę i nasycenie w polu, jasność na pasku albo wpisz wartości. „Dodaj do kolorów własnych” zapisuje go w następnym polu kolorów własnych.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation>Nie wybrano koloru</translation>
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
        <translation>Bieżący kolor</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Kopiuj jako</translation>
    </message>
    <message>
        <source>Pick screen values</source>
        <translation>Pobieraj wartości ekranu</translation>
    </message>
</context>
<context>
    <name>tintora::DesktopPicker</name>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation>Kliknij tutaj, a potem wybierz piksel pipetą środowiska (w tym środowisku przeciąganie nie pobiera koloru)</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), and it did not answer</source>
        <translation>Pobranie koloru z ekranu w Waylandzie wymaga portalu pulpitu (xdg-desktop-portal), a ten nie odpowiedział</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation>Pobranie koloru z ekranu w Waylandzie wymaga portalu pulpitu (xdg-desktop-portal) z modułem, który potrafi pobierać kolory, a żaden nie działa</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Pobieraj sRGB (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker gives the colour itself</source>
        <translation>pipeta środowiska sama podaje kolor</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Picker&apos;s caption while the desktop&apos;s picker is open; the button is 65 px wide at 8 pt.</extracomment>
        <translation>Czekam…</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Pipeta</translation>
    </message>
    <message>
        <source>Waiting for a pixel from the desktop&apos;s own picker: click here again or press Esc to cancel</source>
        <translation>Oczekiwanie na piksel z pipety środowiska: kliknij tutaj ponownie lub naciśnij Esc, aby anulować</translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Barwa i nasycenie</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>Barwa %1, nasycenie %2</translation>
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
        <translation>ekran</translation>
    </message>
    <message>
        <source>sRGB</source>
        <extracomment>Beside the same pixel&apos;s colour converted to sRGB.</extracomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>outside sRGB</source>
        <extracomment>Beside an sRGB colour that had to be clipped: the pixel&apos;s colour lies outside sRGB.</extracomment>
        <translation>poza sRGB</translation>
    </message>
    <message>
        <source>no colour profile</source>
        <translation>brak profilu kolorów</translation>
    </message>
    <message>
        <source>profile not usable</source>
        <extracomment>The monitor publishes a colour profile that cannot convert to sRGB.</extracomment>
        <translation>profil nieużyteczny</translation>
    </message>
    <message>
        <source>approximate</source>
        <extracomment>Beneath a colour picked from a still image of the screen that the desktop scaled: the value is near the screen&apos;s, not exact.</extracomment>
        <translation>przybliżony</translation>
    </message>
</context>
<context>
    <name>tintora::LuminanceBar</name>
    <message>
        <source>Luminance %1</source>
        <translation>Jasność %1</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>Pasek jasności</translation>
    </message>
</context>
<context>
    <name>tintora::ScreenPicker</name>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Kliknij tutaj i przeciągnij myszą, aby pobrać kolor piksela…</translation>
    </message>
    <message>
        <source>Picks give sRGB, converted through the colour profile of the monitor under the pointer.</source>
        <translation>Pobrania dają sRGB, przeliczone przez profil kolorów monitora pod wskaźnikiem.</translation>
    </message>
    <message>
        <source>Picks give screen values, as the screen holds them.</source>
        <translation>Pobrania dają wartości ekranu, tak jak je przechowuje.</translation>
    </message>
    <message>
        <source>Pick sRGB, through the monitor&apos;s colour profile</source>
        <translation>Pobieraj sRGB przez profil kolorów monitora</translation>
    </message>
    <message>
        <source>Pick sRGB, through “%1”</source>
        <translation>Pobieraj sRGB przez „%1”</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>ten monitor nie ma profilu kolorów</translation>
    </message>
    <message>
        <source>the profile is not an RGB display profile</source>
        <translation>profil nie jest profilem RGB ekranu</translation>
    </message>
    <message>
        <source>the profile cannot be read</source>
        <translation>nie można odczytać profilu</translation>
    </message>
    <message>
        <source>the profile is cut short</source>
        <translation>profil jest niepełny</translation>
    </message>
    <message>
        <source>the profile is larger than 16 MiB</source>
        <translation>profil jest większy niż 16 MiB</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Pobieraj sRGB (%1)</translation>
    </message>
</context>
<context>
    <name>tintora::StillImagePicker</name>
    <message>
        <source>Click here, then pick a pixel on a still image of the screen: the arrow keys move the aim, a click, Space or Enter keeps the colour, Escape cancels</source>
        <translation>Kliknij tutaj, a potem wybierz piksel na nieruchomym obrazie ekranu: strzałki przesuwają celownik, kliknięcie, Spacja lub Enter zachowuje kolor, Esc anuluje</translation>
    </message>
    <message>
        <source>the desktop portal offers no screenshots</source>
        <translation>portal pulpitu nie oferuje zrzutów ekranu</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>portal pulpitu nie odpowiedział</translation>
    </message>
    <message>
        <source>screenshots were refused</source>
        <translation>zrzuty ekranu zostały odrzucone</translation>
    </message>
    <message>
        <source>screenshots were refused; the desktop may need a Pictures folder</source>
        <translation>zrzuty ekranu zostały odrzucone; środowisko może potrzebować folderu „Obrazy”</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s screenshot failed</source>
        <translation>zrzut ekranu z portalu pulpitu nie powiódł się</translation>
    </message>
    <message>
        <source>No still image of the screen: %1.</source>
        <translation>Brak nieruchomego obrazu ekranu: %1.</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Pobieraj sRGB (%1)</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>ten monitor nie ma profilu kolorów</translation>
    </message>
</context>
</TS>
