<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>ColorNames</name>
    <message>
        <source>Black</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marrone</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Blu marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lime</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Verde dollaro</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Azzurro cielo</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Crema</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Grigio medio</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Bordo attivo</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Titolo attivo</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Area di lavoro</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Superficie pulsante</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Luce pulsante</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Ombra pulsante</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Testo pulsante</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Testo titolo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Testo disattivato</translation>
    </message>
    <message>
        <source>Highlight Background</source>
        <translation>Sfondo selezione</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Testo selezionato</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Bordo inattivo</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Titolo inattivo</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Testo titolo inattivo</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Sfondo suggerimento</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Testo suggerimento</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Sfondo menu</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Testo menu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Barra di scorrimento</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Ombra scura 3D</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>Luce 3D</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Sfondo finestra</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Cornice finestra</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Testo finestra</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizzato…</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Sfumatura titolo attivo</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Sfumatura titolo inattivo</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barra dei menu</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Selezione menu</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>installed are: none</source>
        <translation>installati: nessuno</translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation>installati: %1</translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation>si trova nel pacchetto Debian %1</translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation>%1: il plugin di piattaforma Qt «%2» non è installato; %3</translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation>%1: impossibile aprire un display X: DISPLAY non è impostata</translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation>%1: impossibile aprire il display X «%2»</translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation>: il suo server X non ha risposto entro %1 secondi</translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation>: il suo server X non ha nessuno schermo</translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation>: il suo server X ha solo lo schermo 0</translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation>: il suo server X ha solo gli schermi da 0 a %1</translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation>%1: impossibile disegnare sul display X «%2»: il suo schermo è %4 a %3 bit, e Tintora ha bisogno di TrueColor o DirectColor a 15 bit o più</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation>%1: «%2» non indica nessun plugin di piattaforma Qt; %3</translation>
    </message>
    <message>
        <source>Pick without the loupe that magnifies the pixels around the pointer.</source>
        <translation>Preleva senza la lente che ingrandisce i pixel attorno al puntatore.</translation>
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
        <translation>Contagocce per lo schermo e convertitore di notazioni di colore.

Tasti:
  Ctrl+D         Apre la finestra Colori, come un doppio clic sulla striscia in basso.
  Ctrl+Maiusc+C  Apre il menu del campione (Copia come); su Preleva e sull&apos;elenco
                 chiuso lo aprono anche il tasto Menu e Maiusc+F10.
  Spazio, Invio  Su Preleva: preleva senza tenere premuto un pulsante del mouse,
                 subito e a ogni spostamento del puntatore. I tasti freccia spostano
                 il puntatore di un pixel dello schermo (Maiusc: dieci); Spazio, Invio
                 o un clic tengono il colore, Esc rimette il colore e la voce
                 dell&apos;elenco di prima.</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; cannot show Tintora&apos;s window; Tintora runs on xcb (X11), wayland and offscreen</source>
        <translation>%1: la piattaforma Qt «%2» non può mostrare la finestra di Tintora; Tintora funziona su xcb (X11), wayland e offscreen</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; could not start</source>
        <translation>%1: non è stato possibile avviare la piattaforma Qt «%2»</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR is &apos;%2&apos;; it must be a number from %3 to %4</source>
        <translation>%1: QT_SCALE_FACTOR vale «%2»; deve essere un numero da %3 a %4</translation>
    </message>
    <message>
        <source>What a pick gives: screen, the pixel as the screen holds it (the default), or srgb, the sRGB colour it stands for, converted through the monitor&apos;s colour profile.</source>
        <extracomment>&lt;mode&gt; is screen or srgb, as typed; neither word is translated.</extracomment>
        <translation>Che cosa dà un prelievo: screen, il pixel come lo contiene lo schermo (predefinito), oppure srgb, il colore sRGB che rappresenta, convertito tramite il profilo colore del monitor.</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>modalità</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; for --pick-as: screen or srgb.</source>
        <translation>Valore sconosciuto «%1» per --pick-as: screen o srgb.</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS has the entry &apos;%2&apos;; each factor must be a number from %3 to %4</source>
        <translation>%1: QT_SCREEN_SCALE_FACTORS contiene la voce «%2»; ogni fattore deve essere un numero da %3 a %4</translation>
    </message>
    <message>
        <source>%1: QT_FONT_DPI is &apos;%2&apos;; it must be a whole number from %3 to %4</source>
        <translation>%1: QT_FONT_DPI vale «%2»; deve essere un numero intero da %3 a %4</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with the entry &apos;%3&apos; of QT_SCREEN_SCALE_FACTORS scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR «%2» con la voce «%3» di QT_SCREEN_SCALE_FACTORS scala la finestra di %4; insieme devono scalarla da %5 a %6</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with QT_FONT_DPI &apos;%3&apos; scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR «%2» con QT_FONT_DPI «%3» scala la finestra di %4; insieme devono scalarla da %5 a %6</translation>
    </message>
    <message>
        <source>On Wayland, pick with the desktop&apos;s own picker rather than over a still image of the screen.</source>
        <translation>Su Wayland, preleva con il contagocce del desktop anziché su un&apos;immagine fissa dello schermo.</translation>
    </message>
</context>
<context>
    <name>TFormTintora</name>
    <message>
        <source>Some Tintora  [by Quorrin]</source>
        <translation>Tintora  [di Quorrin]</translation>
    </message>
    <message>
        <source>Int Value:</source>
        <extracomment>Caption left of the decimal field, in a window of fixed size: it ends at least a few pixels before the field (about 75 px at 8 pt).</extracomment>
        <translation>Valore dec.:</translation>
    </message>
    <message>
        <source>Hex Value:</source>
        <extracomment>Caption left of the hex field; as short as the decimal field&apos;s.</extracomment>
        <translation>Valore hex:</translation>
    </message>
    <message>
        <source>RGB Value:</source>
        <extracomment>Caption left of the web field; as short as the decimal field&apos;s.</extracomment>
        <translation>Valore RGB:</translation>
    </message>
    <message>
        <source>Colour dialog strip</source>
        <translation>Striscia della finestra Colori</translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation>Doppio clic per aprire la finestra Colori.</translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation>Colori con nome; quello scelto diventa il colore attuale</translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Fai clic qui e trascina il mouse per prelevare il colore di un pixel…</translation>
    </message>
    <message>
        <source>Picker</source>
        <extracomment>The button is 65 px wide at 8 pt.</extracomment>
        <translation>Preleva</translation>
    </message>
    <message>
        <source>Color = %1</source>
        <extracomment>Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.</extracomment>
        <translation>Colore = %1</translation>
    </message>
    <message>
        <source>Open colour dialog</source>
        <translation>Apri la finestra Colori</translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation>Elenco dei colori</translation>
    </message>
</context>
<context>
    <name>tintora::ColorDialogWindow</name>
    <message>
        <source>Color|Solid</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Colori di &amp;base:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Colori personalizzati:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Definisci colori personalizzati &gt;&gt;</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Tonalità:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturazione:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Luminosità:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rosso:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Verde:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bl&amp;u:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Aggiungi ai colori personalizzati</translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation>Fai clic su un colore di base o personalizzato, o definiscine uno: scegli tonalità e saturazione nel campo, la luminosità sulla barra, oppure digita i valori. «Aggiungi ai colori personalizzati» lo mette nella casella personalizzata successiva.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation>Nessun colore scelto</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>A custom colour&apos;s cell as a screen reader names it: its colour, then its slot&apos;s number.</extracomment>
        <translation>%1, casella %2</translation>
    </message>
</context>
<context>
    <name>tintora::ColorSwatch</name>
    <message>
        <source>Current colour</source>
        <translation>Colore attuale</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copia come</translation>
    </message>
    <message>
        <source>Pick screen values</source>
        <translation>Preleva i valori dello schermo</translation>
    </message>
</context>
<context>
    <name>tintora::DesktopPicker</name>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation>Fai clic qui, poi scegli un pixel con il contagocce del desktop (su questo desktop il trascinamento non preleva)</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), and it did not answer</source>
        <translation>Per prelevare un colore dallo schermo su Wayland serve il portale del desktop (xdg-desktop-portal), e non ha risposto</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation>Per prelevare un colore dallo schermo su Wayland serve il portale del desktop (xdg-desktop-portal) con un backend in grado di prelevare colori, e non ne è in esecuzione nessuno</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Preleva in sRGB (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker gives the colour itself</source>
        <translation>il contagocce del desktop fornisce da sé il colore</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Picker&apos;s caption while the desktop&apos;s picker is open; the button is 65 px wide at 8 pt.</extracomment>
        <translation>In attesa…</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Preleva</translation>
    </message>
    <message>
        <source>Waiting for a pixel from the desktop&apos;s own picker: click here again or press Esc to cancel</source>
        <translation>In attesa di un pixel dal contagocce del desktop: fai di nuovo clic qui o premi Esc per annullare</translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Tonalità e saturazione</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>Tonalità %1, saturazione %2</translation>
    </message>
</context>
<context>
    <name>tintora::Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>screen</source>
        <extracomment>Beside the colour a pixel has on the screen, beneath the loupe&apos;s cells.</extracomment>
        <translation>schermo</translation>
    </message>
    <message>
        <source>sRGB</source>
        <extracomment>Beside the same pixel&apos;s colour converted to sRGB.</extracomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>outside sRGB</source>
        <extracomment>Beside an sRGB colour that had to be clipped: the pixel&apos;s colour lies outside sRGB.</extracomment>
        <translation>fuori da sRGB</translation>
    </message>
    <message>
        <source>no colour profile</source>
        <translation>nessun profilo colore</translation>
    </message>
    <message>
        <source>profile not usable</source>
        <extracomment>The monitor publishes a colour profile that cannot convert to sRGB.</extracomment>
        <translation>profilo inutilizzabile</translation>
    </message>
    <message>
        <source>approximate</source>
        <extracomment>Beneath a colour picked from a still image of the screen that the desktop scaled: the value is near the screen&apos;s, not exact.</extracomment>
        <translation>approssimato</translation>
    </message>
</context>
<context>
    <name>tintora::LuminanceBar</name>
    <message>
        <source>Luminance %1</source>
        <translation>Luminosità %1</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>Barra della luminosità</translation>
    </message>
</context>
<context>
    <name>tintora::ScreenPicker</name>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Fai clic qui e trascina il mouse per prelevare il colore di un pixel…</translation>
    </message>
    <message>
        <source>Picks give sRGB, converted through the colour profile of the monitor under the pointer.</source>
        <translation>I prelievi danno sRGB, convertito tramite il profilo colore del monitor sotto il puntatore.</translation>
    </message>
    <message>
        <source>Picks give screen values, as the screen holds them.</source>
        <translation>I prelievi danno i valori dello schermo, così come li contiene.</translation>
    </message>
    <message>
        <source>Pick sRGB, through the monitor&apos;s colour profile</source>
        <translation>Preleva in sRGB, tramite il profilo colore del monitor</translation>
    </message>
    <message>
        <source>Pick sRGB, through “%1”</source>
        <translation>Preleva in sRGB, tramite «%1»</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>questo monitor non ha un profilo colore</translation>
    </message>
    <message>
        <source>the profile is not an RGB display profile</source>
        <translation>il profilo non è un profilo RGB per schermi</translation>
    </message>
    <message>
        <source>the profile cannot be read</source>
        <translation>il profilo non è leggibile</translation>
    </message>
    <message>
        <source>the profile is cut short</source>
        <translation>il profilo è troncato</translation>
    </message>
    <message>
        <source>the profile is larger than 16 MiB</source>
        <translation>il profilo supera 16 MiB</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Preleva in sRGB (%1)</translation>
    </message>
</context>
<context>
    <name>tintora::StillImagePicker</name>
    <message>
        <source>Click here, then pick a pixel on a still image of the screen: the arrow keys move the aim, a click, Space or Enter keeps the colour, Escape cancels</source>
        <translation>Fai clic qui, poi scegli un pixel su un&apos;immagine fissa dello schermo: i tasti freccia spostano il mirino, un clic, Spazio o Invio tengono il colore, Esc annulla</translation>
    </message>
    <message>
        <source>the desktop portal offers no screenshots</source>
        <translation>il portale del desktop non offre schermate</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>il portale del desktop non ha risposto</translation>
    </message>
    <message>
        <source>screenshots were refused</source>
        <translation>le schermate sono state rifiutate</translation>
    </message>
    <message>
        <source>screenshots were refused; the desktop may need a Pictures folder</source>
        <translation>le schermate sono state rifiutate; forse il desktop ha bisogno di una cartella «Immagini»</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s screenshot failed</source>
        <translation>la schermata del portale del desktop non è riuscita</translation>
    </message>
    <message>
        <source>No still image of the screen: %1.</source>
        <translation>Nessuna immagine fissa dello schermo: %1.</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Preleva in sRGB (%1)</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>questo monitor non ha un profilo colore</translation>
    </message>
</context>
</TS>
