<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>ColorNames</name>
    <message>
        <source>Black</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Бордовый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковый</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Тёмно-синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Сине-зелёный</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Серебряный</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксия</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Зелёный доллар</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Небесно-голубой</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Кремовый</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Средне-серый</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Активная рамка</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Активный заголовок</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Рабочая область</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Поверхность кнопки</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Подсветка кнопки</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Тень кнопки</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Текст кнопки</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Текст заголовка</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Серый текст</translation>
    </message>
    <message>
        <source>Highlight Background</source>
        <translation>Фон выделения</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Выделенный текст</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Неактивная рамка</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Неакт. заголовок</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Текст неакт. загол.</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Фон подсказки</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Текст подсказки</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Фон меню</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Текст меню</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Полоса прокрутки</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Тёмная тень 3D</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>Свет 3D</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Фон окна</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Рамка окна</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Текст окна</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Другой…</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Градиент акт. загол.</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Градиент неакт. загол.</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Гиперссылка</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Строка меню</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Выделение меню</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>installed are: none</source>
        <translation>установлены: нет</translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation>установлены: %1</translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation>он входит в пакет Debian %1</translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation>%1: модуль платформы Qt «%2» не установлен; %3</translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation>%1: не удаётся открыть дисплей X: переменная DISPLAY не задана</translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation>%1: не удаётся открыть дисплей X «%2»</translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation>: его X-сервер не ответил за %1 секунд</translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation>: у его X-сервера нет ни одного экрана</translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation>: у его X-сервера есть только экран 0</translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation>: у его X-сервера есть только экраны с 0 по %1</translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation>%1: не удаётся рисовать на дисплее X «%2»: его экран — %3-битный %4, а Tintora нужен TrueColor или DirectColor от 15 бит</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation>%1: в «%2» не указан модуль платформы Qt; %3</translation>
    </message>
    <message>
        <source>Pick without the loupe that magnifies the pixels around the pointer.</source>
        <translation>Брать цвет без лупы, увеличивающей пиксели вокруг указателя.</translation>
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
        <translation>Экранная пипетка и преобразователь записей цвета.

Клавиши:
  Ctrl+D         Открыть диалог «Цвет», как двойной щелчок по нижней полосе.
  Ctrl+Shift+C   Открыть меню образца цвета («Копировать как»); на кнопке «Пипетка»
                 и на закрытом списке его открывают также клавиша Menu и Shift+F10.
  Пробел, Enter  На кнопке «Пипетка»: брать цвет, не удерживая кнопку мыши, сразу и
                 при каждом движении указателя. Стрелки сдвигают указатель на один
                 пиксель экрана (Shift: на десять); Пробел, Enter или щелчок оставляет
                 цвет, Esc возвращает прежний цвет и прежний пункт списка.</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; cannot show Tintora&apos;s window; Tintora runs on xcb (X11), wayland and offscreen</source>
        <translation>%1: платформа Qt «%2» не может показать окно Tintora; Tintora работает на xcb (X11), wayland и offscreen</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; could not start</source>
        <translation>%1: не удалось запустить платформу Qt «%2»</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR is &apos;%2&apos;; it must be a number from %3 to %4</source>
        <translation>%1: QT_SCALE_FACTOR равен «%2»; это должно быть число от %3 до %4</translation>
    </message>
    <message>
        <source>What a pick gives: screen, the pixel as the screen holds it (the default), or srgb, the sRGB colour it stands for, converted through the monitor&apos;s colour profile.</source>
        <extracomment>&lt;mode&gt; is screen or srgb, as typed; neither word is translated.</extracomment>
        <translation>Что даёт взятие цвета: screen — пиксель таким, каким его хранит экран (по умолчанию), или srgb — цвет sRGB, который он представляет, пересчитанный через цветовой профиль монитора.</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>режим</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; for --pick-as: screen or srgb.</source>
        <translation>Неизвестное значение «%1» для --pick-as: screen или srgb.</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS has the entry &apos;%2&apos;; each factor must be a number from %3 to %4</source>
        <translation>%1: в QT_SCREEN_SCALE_FACTORS есть запись «%2»; каждый коэффициент должен быть числом от %3 до %4</translation>
    </message>
    <message>
        <source>%1: QT_FONT_DPI is &apos;%2&apos;; it must be a whole number from %3 to %4</source>
        <translation>%1: QT_FONT_DPI равен «%2»; это должно быть целое число от %3 до %4</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with the entry &apos;%3&apos; of QT_SCREEN_SCALE_FACTORS scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR «%2» и запись «%3» из QT_SCREEN_SCALE_FACTORS дают окну масштаб %4; вместе они должны давать масштаб от %5 до %6</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with QT_FONT_DPI &apos;%3&apos; scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR «%2» и QT_FONT_DPI «%3» дают окну масштаб %4; вместе они должны давать масштаб от %5 до %6</translation>
    </message>
    <message>
        <source>On Wayland, pick with the desktop&apos;s own picker rather than over a still image of the screen.</source>
        <translation>В Wayland брать цвет пипеткой рабочего стола, а не на неподвижном изображении экрана.</translation>
    </message>
</context>
<context>
    <name>TFormTintora</name>
    <message>
        <source>Some Tintora  [by Quorrin]</source>
        <translation>Tintora  [автор: Quorrin]</translation>
    </message>
    <message>
        <source>Int Value:</source>
        <extracomment>Caption left of the decimal field, in a window of fixed size: it ends at least a few pixels before the field (about 75 px at 8 pt).</extracomment>
        <translation>Десятичное:</translation>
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
        <translation>Полоса диалога «Цвет»</translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation>Двойной щелчок открывает диалог «Цвет».</translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation>Именованные цвета; выбранный становится текущим цветом</translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Нажмите здесь и перетащите мышь, чтобы взять цвет пикселя…</translation>
    </message>
    <message>
        <source>Picker</source>
        <extracomment>The button is 65 px wide at 8 pt.</extracomment>
        <translation>Пипетка</translation>
    </message>
    <message>
        <source>Color = %1</source>
        <extracomment>Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.</extracomment>
        <translation>Цвет = %1</translation>
    </message>
    <message>
        <source>Open colour dialog</source>
        <translation>Открыть диалог «Цвет»</translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation>Список цветов</translation>
    </message>
</context>
<context>
    <name>tintora::ColorDialogWindow</name>
    <message>
        <source>Color|Solid</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Основные цвета:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Дополнительные цвета:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>О&amp;пределить цвет &gt;&gt;</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Тон:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Насыщенность:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Яркость:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Красный:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Зелёный:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Синий:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>До&amp;бавить в набор</translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation>Щёлкните основной или дополнительный цвет или определите свой: выберите тон и насыщенность в поле, яркость на полосе или введите значения. «Добавить в набор» сохраняет цвет в следующей ячейке дополнительных цветов.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation>Цвет не выбран</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>A custom colour&apos;s cell as a screen reader names it: its colour, then its slot&apos;s number.</extracomment>
        <translation>%1, ячейка %2</translation>
    </message>
</context>
<context>
    <name>tintora::ColorSwatch</name>
    <message>
        <source>Current colour</source>
        <translation>Текущий цвет</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Копировать как</translation>
    </message>
    <message>
        <source>Pick screen values</source>
        <translation>Брать значения экрана</translation>
    </message>
</context>
<context>
    <name>tintora::DesktopPicker</name>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation>Нажмите здесь, затем выберите пиксель пипеткой рабочего стола (в этой среде перетаскивание не берёт цвет)</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), and it did not answer</source>
        <translation>Чтобы взять цвет с экрана в Wayland, нужен портал рабочего стола (xdg-desktop-portal), а он не ответил</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation>Чтобы взять цвет с экрана в Wayland, нужен портал рабочего стола (xdg-desktop-portal) с модулем, который умеет брать цвета, а ни один не запущен</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Брать sRGB (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker gives the colour itself</source>
        <translation>пипетка рабочего стола сама даёт цвет</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Picker&apos;s caption while the desktop&apos;s picker is open; the button is 65 px wide at 8 pt.</extracomment>
        <translation>Ждите…</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Пипетка</translation>
    </message>
    <message>
        <source>Waiting for a pixel from the desktop&apos;s own picker: click here again or press Esc to cancel</source>
        <translation>Ожидание пикселя от пипетки рабочего стола: нажмите здесь ещё раз или Esc, чтобы отменить</translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Тон и насыщенность</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>Тон %1, насыщенность %2</translation>
    </message>
</context>
<context>
    <name>tintora::Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>Лупа</translation>
    </message>
    <message>
        <source>screen</source>
        <extracomment>Beside the colour a pixel has on the screen, beneath the loupe&apos;s cells.</extracomment>
        <translation>экран</translation>
    </message>
    <message>
        <source>sRGB</source>
        <extracomment>Beside the same pixel&apos;s colour converted to sRGB.</extracomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>outside sRGB</source>
        <extracomment>Beside an sRGB colour that had to be clipped: the pixel&apos;s colour lies outside sRGB.</extracomment>
        <translation>вне sRGB</translation>
    </message>
    <message>
        <source>no colour profile</source>
        <translation>нет цветового профиля</translation>
    </message>
    <message>
        <source>profile not usable</source>
        <extracomment>The monitor publishes a colour profile that cannot convert to sRGB.</extracomment>
        <translation>профиль непригоден</translation>
    </message>
    <message>
        <source>approximate</source>
        <extracomment>Beneath a colour picked from a still image of the screen that the desktop scaled: the value is near the screen&apos;s, not exact.</extracomment>
        <translation>приблизительно</translation>
    </message>
</context>
<context>
    <name>tintora::LuminanceBar</name>
    <message>
        <source>Luminance %1</source>
        <translation>Яркость %1</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>Полоса яркости</translation>
    </message>
</context>
<context>
    <name>tintora::ScreenPicker</name>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Нажмите здесь и перетащите мышь, чтобы взять цвет пикселя…</translation>
    </message>
    <message>
        <source>Picks give sRGB, converted through the colour profile of the monitor under the pointer.</source>
        <translation>Цвета берутся в sRGB, пересчитанными через цветовой профиль монитора под указателем.</translation>
    </message>
    <message>
        <source>Picks give screen values, as the screen holds them.</source>
        <translation>Цвета берутся значениями экрана, такими, какие он хранит.</translation>
    </message>
    <message>
        <source>Pick sRGB, through the monitor&apos;s colour profile</source>
        <translation>Брать sRGB через цветовой профиль монитора</translation>
    </message>
    <message>
        <source>Pick sRGB, through “%1”</source>
        <translation>Брать sRGB через «%1»</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>у этого монитора нет цветового профиля</translation>
    </message>
    <message>
        <source>the profile is not an RGB display profile</source>
        <translation>профиль не является RGB-профилем дисплея</translation>
    </message>
    <message>
        <source>the profile cannot be read</source>
        <translation>профиль не читается</translation>
    </message>
    <message>
        <source>the profile is cut short</source>
        <translation>профиль обрезан</translation>
    </message>
    <message>
        <source>the profile is larger than 16 MiB</source>
        <translation>профиль больше 16 МиБ</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Брать sRGB (%1)</translation>
    </message>
</context>
<context>
    <name>tintora::StillImagePicker</name>
    <message>
        <source>Click here, then pick a pixel on a still image of the screen: the arrow keys move the aim, a click, Space or Enter keeps the colour, Escape cancels</source>
        <translation>Нажмите здесь, затем выберите пиксель на неподвижном изображении экрана: стрелки двигают прицел, щелчок, Пробел или Enter оставляет цвет, Esc отменяет</translation>
    </message>
    <message>
        <source>the desktop portal offers no screenshots</source>
        <translation>портал рабочего стола не предлагает снимков экрана</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>портал рабочего стола не ответил</translation>
    </message>
    <message>
        <source>screenshots were refused</source>
        <translation>в снимках экрана отказано</translation>
    </message>
    <message>
        <source>screenshots were refused; the desktop may need a Pictures folder</source>
        <translation>в снимках экрана отказано; возможно, рабочему столу нужна папка «Изображения»</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s screenshot failed</source>
        <translation>снимок экрана через портал рабочего стола не удался</translation>
    </message>
    <message>
        <source>No still image of the screen: %1.</source>
        <translation>Нет неподвижного изображения экрана: %1.</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Брать sRGB (%1)</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>у этого монитора нет цветового профиля</translation>
    </message>
</context>
</TS>
