<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>ColorNames</name>
    <message>
        <source>Black</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Бордовий</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Оливковий</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Темно-синій</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Пурпуровий</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Синьо-зелений</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Сірий</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Срібний</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Лаймовий</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксія</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Блакитний</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Білий</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Доларовий зелений</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Небесно-блакитний</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Кремовий</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Середньо-сірий</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Активна рамка</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Активний заголовок</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Робоча область</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Тло</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Поверхня кнопки</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Світло кнопки</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Тінь кнопки</translation>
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
        <translation>Типовий</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Сірий текст</translation>
    </message>
    <message>
        <source>Highlight Background</source>
        <translation>Тло виділення</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Виділений текст</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Неактивна рамка</translation>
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
        <translation>Тло підказки</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Текст підказки</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Тло меню</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Текст меню</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Смуга прокрутки</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Темна тінь 3D</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>Світло 3D</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Тло вікна</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Рамка вікна</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Текст вікна</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Інший…</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Градієнт акт. загол.</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Градієнт неакт. загол.</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Гіперпосилання</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Смужка меню</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Виділення меню</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>installed are: none</source>
        <translation>встановлено: жодного</translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation>встановлено: %1</translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation>він є в пакунку Debian %1</translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation>%1: додаток платформи Qt «%2» не встановлено; %3</translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation>%1: не вдалося відкрити дисплей X: змінну DISPLAY не встановлено</translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation>%1: не вдалося відкрити дисплей X «%2»</translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation>: його X-сервер не відповів протягом %1 секунд</translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation>: його X-сервер не має жодного екрана</translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation>: його X-сервер має лише екран 0</translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation>: його X-сервер має лише екрани від 0 до %1</translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation>%1: не вдалося малювати на дисплеї X «%2»: його екран — %3-бітовий %4, а Tintora потребує TrueColor або DirectColor з 15 бітами або більше</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показати цю довідку і вийти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показати версію і вийти.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочікуваний аргумент «%1».</translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation>%1: у «%2» не вказано додатка платформи Qt; %3</translation>
    </message>
    <message>
        <source>Pick without the loupe that magnifies the pixels around the pointer.</source>
        <translation>Брати колір без лупи, що збільшує пікселі навколо вказівника.</translation>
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
        <translation>Екранна піпетка і перетворювач записів кольору.

Клавіші:
  Ctrl+D         Відкрити діалог «Колір», як подвійне клацання на нижній смузі.
  Ctrl+Shift+C   Відкрити меню зразка кольору («Копіювати як»); на кнопці «Піпетка»
                 і на закритому списку його відкривають також клавіша Menu і Shift+F10.
  Пробіл, Enter  На кнопці «Піпетка»: брати колір, не утримуючи кнопку миші, одразу і
                 під час кожного руху вказівника. Стрілки зсувають вказівник на один
                 піксель екрана (Shift: на десять); Пробіл, Enter або клацання залишає
                 колір, Esc повертає попередній колір і попередній пункт списку.</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; cannot show Tintora&apos;s window; Tintora runs on xcb (X11), wayland and offscreen</source>
        <translation>%1: платформа Qt «%2» не може показати вікно Tintora; Tintora працює на xcb (X11), wayland і offscreen</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; could not start</source>
        <translation>%1: не вдалося запустити платформу Qt «%2»</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR is &apos;%2&apos;; it must be a number from %3 to %4</source>
        <translation>%1: QT_SCALE_FACTOR дорівнює «%2»; це має бути число від %3 до %4</translation>
    </message>
    <message>
        <source>What a pick gives: screen, the pixel as the screen holds it (the default), or srgb, the sRGB colour it stands for, converted through the monitor&apos;s colour profile.</source>
        <extracomment>&lt;mode&gt; is screen or srgb, as typed; neither word is translated.</extracomment>
        <translation>Що дає взяття кольору: screen — піксель таким, яким його зберігає екран (типово), або srgb — колір sRGB, який він представляє, перерахований через колірний профіль монітора.</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>режим</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; for --pick-as: screen or srgb.</source>
        <translation>Невідоме значення «%1» для --pick-as: screen або srgb.</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS has the entry &apos;%2&apos;; each factor must be a number from %3 to %4</source>
        <translation>%1: у QT_SCREEN_SCALE_FACTORS є запис «%2»; кожен коефіцієнт має бути числом від %3 до %4</translation>
    </message>
    <message>
        <source>%1: QT_FONT_DPI is &apos;%2&apos;; it must be a whole number from %3 to %4</source>
        <translation>%1: QT_FONT_DPI дорівнює «%2»; це має бути ціле число від %3 до %4</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with the entry &apos;%3&apos; of QT_SCREEN_SCALE_FACTORS scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR «%2» і запис «%3» з QT_SCREEN_SCALE_FACTORS дають вікну масштаб %4; разом вони мають давати масштаб від %5 до %6</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with QT_FONT_DPI &apos;%3&apos; scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR «%2» і QT_FONT_DPI «%3» дають вікну масштаб %4; разом вони мають давати масштаб від %5 до %6</translation>
    </message>
    <message>
        <source>On Wayland, pick with the desktop&apos;s own picker rather than over a still image of the screen.</source>
        <translation>У Wayland брати колір піпеткою стільниці, а не на нерухомому зображенні екрана.</translation>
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
        <translation>Десяткове:</translation>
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
        <translation>Смуга діалогу «Колір»</translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation>Подвійне клацання відкриває діалог «Колір».</translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation>Іменовані кольори; вибраний стає поточним кольором</translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Клацніть тут і перетягніть мишу, щоб узяти колір пікселя…</translation>
    </message>
    <message>
        <source>Picker</source>
        <extracomment>The button is 65 px wide at 8 pt.</extracomment>
        <translation>Піпетка</translation>
    </message>
    <message>
        <source>Color = %1</source>
        <extracomment>Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.</extracomment>
        <translation>Колір = %1</translation>
    </message>
    <message>
        <source>Open colour dialog</source>
        <translation>Відкрити діалог «Колір»</translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Невідома помилка</translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation>Список кольорів</translation>
    </message>
</context>
<context>
    <name>tintora::ColorDialogWindow</name>
    <message>
        <source>Color|Solid</source>
        <translation>Зразок</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Основні кольори:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Додаткові кольори:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>В&amp;изначити колір &gt;&gt;</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Тон:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Насиченість:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Яскравість:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Червоний:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Зелений:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Синій:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Додати до на&amp;бору</translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation>Клацніть основний або додатковий колір чи визначте свій: виберіть тон і насиченість у полі, яскравість на смузі або введіть значення. «Додати до набору» зберігає колір у наступній комірці додаткових кольорів.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>До&amp;відка</translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation>Колір не вибрано</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>A custom colour&apos;s cell as a screen reader names it: its colour, then its slot&apos;s number.</extracomment>
        <translation>%1, комірка %2</translation>
    </message>
</context>
<context>
    <name>tintora::ColorSwatch</name>
    <message>
        <source>Current colour</source>
        <translation>Поточний колір</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Копіювати як</translation>
    </message>
    <message>
        <source>Pick screen values</source>
        <translation>Брати значення екрана</translation>
    </message>
</context>
<context>
    <name>tintora::DesktopPicker</name>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation>Клацніть тут, потім виберіть піксель піпеткою стільниці (у цьому середовищі перетягування не бере колір)</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), and it did not answer</source>
        <translation>Щоб узяти колір з екрана у Wayland, потрібен портал стільниці (xdg-desktop-portal), а він не відповів</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation>Щоб узяти колір з екрана у Wayland, потрібен портал стільниці (xdg-desktop-portal) з модулем, який уміє брати кольори, а жоден не запущено</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Брати sRGB (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker gives the colour itself</source>
        <translation>піпетка стільниці сама дає колір</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Picker&apos;s caption while the desktop&apos;s picker is open; the button is 65 px wide at 8 pt.</extracomment>
        <translation>Чекаю…</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Піпетка</translation>
    </message>
    <message>
        <source>Waiting for a pixel from the desktop&apos;s own picker: click here again or press Esc to cancel</source>
        <translation>Очікування пікселя від піпетки стільниці: клацніть тут ще раз або натисніть Esc, щоб скасувати</translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Тон і насиченість</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>Тон %1, насиченість %2</translation>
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
        <translation>екран</translation>
    </message>
    <message>
        <source>sRGB</source>
        <extracomment>Beside the same pixel&apos;s colour converted to sRGB.</extracomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>outside sRGB</source>
        <extracomment>Beside an sRGB colour that had to be clipped: the pixel&apos;s colour lies outside sRGB.</extracomment>
        <translation>поза sRGB</translation>
    </message>
    <message>
        <source>no colour profile</source>
        <translation>немає колірного профілю</translation>
    </message>
    <message>
        <source>profile not usable</source>
        <extracomment>The monitor publishes a colour profile that cannot convert to sRGB.</extracomment>
        <translation>профіль непридатний</translation>
    </message>
    <message>
        <source>approximate</source>
        <extracomment>Beneath a colour picked from a still image of the screen that the desktop scaled: the value is near the screen&apos;s, not exact.</extracomment>
        <translation>приблизно</translation>
    </message>
</context>
<context>
    <name>tintora::LuminanceBar</name>
    <message>
        <source>Luminance %1</source>
        <translation>Яскравість %1</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>Смуга яскравості</translation>
    </message>
</context>
<context>
    <name>tintora::ScreenPicker</name>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Клацніть тут і перетягніть мишу, щоб узяти колір пікселя…</translation>
    </message>
    <message>
        <source>Picks give sRGB, converted through the colour profile of the monitor under the pointer.</source>
        <translation>Кольори беруться в sRGB, перерахованими через колірний профіль монітора під вказівником.</translation>
    </message>
    <message>
        <source>Picks give screen values, as the screen holds them.</source>
        <translation>Кольори беруться значеннями екрана, такими, якими він їх зберігає.</translation>
    </message>
    <message>
        <source>Pick sRGB, through the monitor&apos;s colour profile</source>
        <translation>Брати sRGB через колірний профіль монітора</translation>
    </message>
    <message>
        <source>Pick sRGB, through “%1”</source>
        <translation>Брати sRGB через «%1»</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>цей монітор не має колірного профілю</translation>
    </message>
    <message>
        <source>the profile is not an RGB display profile</source>
        <translation>профіль не є RGB-профілем дисплея</translation>
    </message>
    <message>
        <source>the profile cannot be read</source>
        <translation>профіль не читається</translation>
    </message>
    <message>
        <source>the profile is cut short</source>
        <translation>профіль обрізаний</translation>
    </message>
    <message>
        <source>the profile is larger than 16 MiB</source>
        <translation>профіль більший за 16 МіБ</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Брати sRGB (%1)</translation>
    </message>
</context>
<context>
    <name>tintora::StillImagePicker</name>
    <message>
        <source>Click here, then pick a pixel on a still image of the screen: the arrow keys move the aim, a click, Space or Enter keeps the colour, Escape cancels</source>
        <translation>Клацніть тут, потім виберіть піксель на нерухомому зображенні екрана: стрілки рухають приціл, клацання, Пробіл або Enter залишає колір, Esc скасовує</translation>
    </message>
    <message>
        <source>the desktop portal offers no screenshots</source>
        <translation>портал стільниці не пропонує знімків екрана</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>портал стільниці не відповів</translation>
    </message>
    <message>
        <source>screenshots were refused</source>
        <translation>у знімках екрана відмовлено</translation>
    </message>
    <message>
        <source>screenshots were refused; the desktop may need a Pictures folder</source>
        <translation>у знімках екрана відмовлено; можливо, стільниці потрібна тека «Зображення»</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s screenshot failed</source>
        <translation>знімок екрана через портал стільниці не вдався</translation>
    </message>
    <message>
        <source>No still image of the screen: %1.</source>
        <translation>Немає нерухомого зображення екрана: %1.</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Брати sRGB (%1)</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>цей монітор не має колірного профілю</translation>
    </message>
</context>
</TS>
