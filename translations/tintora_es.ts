<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>ColorNames</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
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
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Verde dólar</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Azul cielo</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Crema</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Gris medio</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Borde activo</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Título activo</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Área de trabajo</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Cara de botón</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Luz de botón</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Sombra de botón</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Texto de botón</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Texto título</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Texto atenuado</translation>
    </message>
    <message>
        <source>Highlight Background</source>
        <translation>Fondo de selección</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Texto seleccionado</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Borde inactivo</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Título inactivo</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Texto título inactivo</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Fondo de información</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Texto de información</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Fondo de menú</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Texto de menú</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Sombra oscura 3D</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>Luz 3D</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Fondo de ventana</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Marco de ventana</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Texto de ventana</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizado…</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Degradado título activo</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Degradado título inactivo</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Hipervínculo</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Selección de menú</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>installed are: none</source>
        <translation>instalados: ninguno</translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation>instalados: %1</translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation>viene en el paquete de Debian %1</translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation>%1: el complemento de plataforma de Qt «%2» no está instalado; %3</translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation>%1: no se puede abrir una pantalla X: DISPLAY no está definida</translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation>%1: no se puede abrir la pantalla X «%2»</translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation>: su servidor X no ha respondido en %1 segundos</translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation>: su servidor X no tiene ninguna pantalla</translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation>: su servidor X solo tiene la pantalla 0</translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation>: su servidor X solo tiene las pantallas de la 0 a la %1</translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation>%1: no se puede dibujar en la pantalla X «%2»: su pantalla es %4 de %3 bits, y Tintora necesita TrueColor o DirectColor de 15 bits o más</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation>%1: «%2» no nombra ningún complemento de plataforma de Qt; %3</translation>
    </message>
    <message>
        <source>Pick without the loupe that magnifies the pixels around the pointer.</source>
        <translation>Toma el color sin la lupa que amplía los píxeles alrededor del puntero.</translation>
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
        <translation>Cuentagotas de pantalla y conversor de notaciones de color.

Teclas:
  Ctrl+D          Abre el diálogo de color, como un doble clic en la franja inferior.
  Ctrl+Mayús+C    Abre el menú de la muestra (Copiar como); en Capturar y en la lista
                  cerrada también lo abren la tecla Menú y Mayús+F10.
  Espacio, Intro  En el botón Capturar: toma un color sin mantener pulsado un botón
                  del ratón, al momento y con cada movimiento del puntero. Las flechas
                  mueven el puntero un píxel de la pantalla (Mayús: diez); Espacio,
                  Intro o un clic conservan el color, Esc devuelve el color y la
                  entrada de la lista de antes.</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; cannot show Tintora&apos;s window; Tintora runs on xcb (X11), wayland and offscreen</source>
        <translation>%1: la plataforma de Qt «%2» no puede mostrar la ventana de Tintora; Tintora funciona en xcb (X11), wayland y offscreen</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; could not start</source>
        <translation>%1: la plataforma de Qt «%2» no ha podido iniciarse</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR is &apos;%2&apos;; it must be a number from %3 to %4</source>
        <translation>%1: QT_SCALE_FACTOR vale «%2»; debe ser un número de %3 a %4</translation>
    </message>
    <message>
        <source>What a pick gives: screen, the pixel as the screen holds it (the default), or srgb, the sRGB colour it stands for, converted through the monitor&apos;s colour profile.</source>
        <extracomment>&lt;mode&gt; is screen or srgb, as typed; neither word is translated.</extracomment>
        <translation>Lo que da una toma de color: screen, el píxel tal como lo tiene la pantalla (predeterminado), o srgb, el color sRGB que representa, convertido mediante el perfil de color del monitor.</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>modo</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; for --pick-as: screen or srgb.</source>
        <translation>Valor desconocido «%1» para --pick-as: screen o srgb.</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS has the entry &apos;%2&apos;; each factor must be a number from %3 to %4</source>
        <translation>%1: QT_SCREEN_SCALE_FACTORS tiene la entrada «%2»; cada factor debe ser un número de %3 a %4</translation>
    </message>
    <message>
        <source>%1: QT_FONT_DPI is &apos;%2&apos;; it must be a whole number from %3 to %4</source>
        <translation>%1: QT_FONT_DPI vale «%2»; debe ser un número entero de %3 a %4</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with the entry &apos;%3&apos; of QT_SCREEN_SCALE_FACTORS scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR «%2» con la entrada «%3» de QT_SCREEN_SCALE_FACTORS escala la ventana por %4; juntos deben escalarla entre %5 y %6</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with QT_FONT_DPI &apos;%3&apos; scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR «%2» con QT_FONT_DPI «%3» escala la ventana por %4; juntos deben escalarla entre %5 y %6</translation>
    </message>
    <message>
        <source>On Wayland, pick with the desktop&apos;s own picker rather than over a still image of the screen.</source>
        <translation>En Wayland, toma el color con el cuentagotas del escritorio en lugar de sobre una imagen fija de la pantalla.</translation>
    </message>
</context>
<context>
    <name>TFormTintora</name>
    <message>
        <source>Some Tintora  [by Quorrin]</source>
        <translation>Tintora  [por Quorrin]</translation>
    </message>
    <message>
        <source>Int Value:</source>
        <extracomment>Caption left of the decimal field, in a window of fixed size: it ends at least a few pixels before the field (about 75 px at 8 pt).</extracomment>
        <translation>Valor dec.:</translation>
    </message>
    <message>
        <source>Hex Value:</source>
        <extracomment>Caption left of the hex field; as short as the decimal field&apos;s.</extracomment>
        <translation>Valor hex:</translation>
    </message>
    <message>
        <source>RGB Value:</source>
        <extracomment>Caption left of the web field; as short as the decimal field&apos;s.</extracomment>
        <translation>Valor RGB:</translation>
    </message>
    <message>
        <source>Colour dialog strip</source>
        <translation>Franja del diálogo de color</translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation>Doble clic para abrir el diálogo de color.</translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation>Colores con nombre; el que elija pasa a ser el color actual</translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Haga clic aquí y arrastre el ratón para tomar el color de un píxel…</translation>
    </message>
    <message>
        <source>Picker</source>
        <extracomment>The button is 65 px wide at 8 pt.</extracomment>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Color = %1</source>
        <extracomment>Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.</extracomment>
        <translation>Color = %1</translation>
    </message>
    <message>
        <source>Open colour dialog</source>
        <translation>Abrir el diálogo de color</translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation>Lista de colores</translation>
    </message>
</context>
<context>
    <name>tintora::ColorDialogWindow</name>
    <message>
        <source>Color|Solid</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Colores &amp;básicos:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Colores personalizados:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Definir colores personalizados &gt;&gt;</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Tono:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturación:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Luminosidad:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rojo:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Verde:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Az&amp;ul:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Añadir a colores personalizados</translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation>Haga clic en un color básico o personalizado, o defina uno: elija su tono y su saturación en el campo, su luminosidad en la barra, o escriba sus valores. «Añadir a colores personalizados» lo guarda en la siguiente casilla personalizada.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation>Ningún color elegido</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>A custom colour&apos;s cell as a screen reader names it: its colour, then its slot&apos;s number.</extracomment>
        <translation>%1, casilla %2</translation>
    </message>
</context>
<context>
    <name>tintora::ColorSwatch</name>
    <message>
        <source>Current colour</source>
        <translation>Color actual</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copiar como</translation>
    </message>
    <message>
        <source>Pick screen values</source>
        <translation>Tomar los valores de la pantalla</translation>
    </message>
</context>
<context>
    <name>tintora::DesktopPicker</name>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation>Haga clic aquí y elija un píxel con el cuentagotas del escritorio (en este escritorio, arrastrar no toma ningún color)</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), and it did not answer</source>
        <translation>Para tomar un color de la pantalla en Wayland hace falta el portal de escritorio (xdg-desktop-portal), y no respondió</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation>Para tomar un color de la pantalla en Wayland hace falta el portal de escritorio (xdg-desktop-portal) con un motor que sepa tomar colores, y no hay ninguno en ejecución</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Tomar sRGB (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker gives the colour itself</source>
        <translation>el cuentagotas del escritorio da el color por sí mismo</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Picker&apos;s caption while the desktop&apos;s picker is open; the button is 65 px wide at 8 pt.</extracomment>
        <translation>Espere…</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Waiting for a pixel from the desktop&apos;s own picker: click here again or press Esc to cancel</source>
        <translation>Esperando un píxel del cuentagotas del escritorio: haga clic aquí de nuevo o pulse Esc para cancelar</translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Tono y saturación</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>Tono %1, saturación %2</translation>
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
        <translation>pantalla</translation>
    </message>
    <message>
        <source>sRGB</source>
        <extracomment>Beside the same pixel&apos;s colour converted to sRGB.</extracomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>outside sRGB</source>
        <extracomment>Beside an sRGB colour that had to be clipped: the pixel&apos;s colour lies outside sRGB.</extracomment>
        <translation>fuera de sRGB</translation>
    </message>
    <message>
        <source>no colour profile</source>
        <translation>sin perfil de color</translation>
    </message>
    <message>
        <source>profile not usable</source>
        <extracomment>The monitor publishes a colour profile that cannot convert to sRGB.</extracomment>
        <translation>perfil inutilizable</translation>
    </message>
    <message>
        <source>approximate</source>
        <extracomment>Beneath a colour picked from a still image of the screen that the desktop scaled: the value is near the screen&apos;s, not exact.</extracomment>
        <translation>aproximado</translation>
    </message>
</context>
<context>
    <name>tintora::LuminanceBar</name>
    <message>
        <source>Luminance %1</source>
        <translation>Luminosidad %1</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>Barra de luminosidad</translation>
    </message>
</context>
<context>
    <name>tintora::ScreenPicker</name>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Haga clic aquí y arrastre el ratón para tomar el color de un píxel…</translation>
    </message>
    <message>
        <source>Picks give sRGB, converted through the colour profile of the monitor under the pointer.</source>
        <translation>Las tomas dan sRGB, convertido mediante el perfil de color del monitor bajo el puntero.</translation>
    </message>
    <message>
        <source>Picks give screen values, as the screen holds them.</source>
        <translation>Las tomas dan los valores de la pantalla, tal como los tiene.</translation>
    </message>
    <message>
        <source>Pick sRGB, through the monitor&apos;s colour profile</source>
        <translation>Tomar sRGB, mediante el perfil de color del monitor</translation>
    </message>
    <message>
        <source>Pick sRGB, through “%1”</source>
        <translation>Tomar sRGB, mediante «%1»</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>este monitor no tiene perfil de color</translation>
    </message>
    <message>
        <source>the profile is not an RGB display profile</source>
        <translation>el perfil no es un perfil RGB de pantalla</translation>
    </message>
    <message>
        <source>the profile cannot be read</source>
        <translation>el perfil no se puede leer</translation>
    </message>
    <message>
        <source>the profile is cut short</source>
        <translation>el perfil está incompleto</translation>
    </message>
    <message>
        <source>the profile is larger than 16 MiB</source>
        <translation>el perfil ocupa más de 16 MiB</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Tomar sRGB (%1)</translation>
    </message>
</context>
<context>
    <name>tintora::StillImagePicker</name>
    <message>
        <source>Click here, then pick a pixel on a still image of the screen: the arrow keys move the aim, a click, Space or Enter keeps the colour, Escape cancels</source>
        <translation>Haga clic aquí y elija un píxel en una imagen fija de la pantalla: las flechas mueven la mira, un clic, Espacio o Intro conservan el color, Esc cancela</translation>
    </message>
    <message>
        <source>the desktop portal offers no screenshots</source>
        <translation>el portal de escritorio no ofrece capturas de pantalla</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>el portal de escritorio no respondió</translation>
    </message>
    <message>
        <source>screenshots were refused</source>
        <translation>se rechazaron las capturas de pantalla</translation>
    </message>
    <message>
        <source>screenshots were refused; the desktop may need a Pictures folder</source>
        <translation>se rechazaron las capturas de pantalla; puede que el escritorio necesite una carpeta «Imágenes»</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s screenshot failed</source>
        <translation>falló la captura de pantalla del portal de escritorio</translation>
    </message>
    <message>
        <source>No still image of the screen: %1.</source>
        <translation>No hay imagen fija de la pantalla: %1.</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Tomar sRGB (%1)</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>este monitor no tiene perfil de color</translation>
    </message>
</context>
</TS>
