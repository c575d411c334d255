<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>ColorNames</name>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>橄欖色</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>海軍藍</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>藍綠色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>銀色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>萊姆綠</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>洋紅色</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>美鈔綠</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>天藍色</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>奶油色</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>中灰色</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>作用中框線</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>作用中標題列</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>應用程式工作區</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>按鈕表面</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>按鈕亮面</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>按鈕陰影</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>按鈕文字</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>標題列文字</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>灰色文字</translation>
    </message>
    <message>
        <source>Highlight Background</source>
        <translation>選取項目背景</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>選取項目文字</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>非作用中框線</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>非作用中標題列</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>非作用中標題列文字</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>工具提示背景</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>工具提示文字</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>選單背景</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>選單文字</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>捲軸</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>3D 深色陰影</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>3D 亮面</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>視窗背景</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>視窗框架</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>視窗文字</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>自訂…</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>作用中標題列漸層</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>非作用中標題列漸層</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>超連結</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>選單列</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>選單醒目提示</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>installed are: none</source>
        <translation>已安裝：無</translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation>已安裝：%1</translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation>它包含在 Debian 套件 %1 中</translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation>%1：未安裝 Qt 平台外掛程式「%2」；%3</translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation>%1：無法開啟 X 顯示：未設定 DISPLAY</translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation>%1：無法開啟 X 顯示「%2」</translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation>：其 X 伺服器未在 %1 秒內回應</translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation>：其 X 伺服器沒有螢幕</translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation>：其 X 伺服器只有螢幕 0</translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation>：其 X 伺服器只有螢幕 0 到 %1</translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation>%1：無法在 X 顯示「%2」上繪製：其螢幕為 %3 位元 %4，而 Tintora 需要 15 位元以上的 TrueColor 或 DirectColor</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>顯示此說明並結束。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>顯示版本並結束。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>非預期的引數「%1」。</translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation>%1：「%2」中未指定 Qt 平台外掛程式；%3</translation>
    </message>
    <message>
        <source>Pick without the loupe that magnifies the pixels around the pointer.</source>
        <translation>取色時不顯示放大指標周圍像素的放大鏡。</translation>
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
        <translation>螢幕取色器與顏色表示法轉換器。

按鍵：
  Ctrl+D         開啟顏色對話框，與按兩下底部的長條相同。
  Ctrl+Shift+C   開啟色塊的選單（複製為）；在「取色器」和收合的清單上，選單鍵和
                 Shift+F10 也能開啟它。
  空白鍵、Enter  在「取色器」上：不必按住滑鼠按鈕即可取色，會立即取一次，指標
                 每次移動時再取。方向鍵會將指標移動一個螢幕像素（Shift：十個）；
                 空白鍵、Enter 或按一下會保留該顏色，Esc 則恢復先前的顏色和清單
                 項目。</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; cannot show Tintora&apos;s window; Tintora runs on xcb (X11), wayland and offscreen</source>
        <translation>%1：Qt 平台「%2」無法顯示 Tintora 的視窗；Tintora 可在 xcb (X11)、wayland 和 offscreen 上執行</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; could not start</source>
        <translation>%1：無法啟動 Qt 平台「%2」</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR is &apos;%2&apos;; it must be a number from %3 to %4</source>
        <translation>%1：QT_SCALE_FACTOR 為「%2」；它必須是 %3 到 %4 之間的數字</translation>
    </message>
    <message>
        <source>What a pick gives: screen, the pixel as the screen holds it (the default), or srgb, the sRGB colour it stands for, converted through the monitor&apos;s colour profile.</source>
        <extracomment>&lt;mode&gt; is screen or srgb, as typed; neither word is translated.</extracomment>
        <translation>取色的結果：screen 為螢幕上原樣的像素（預設），srgb 為經顯示器色彩設定檔轉換後、該像素所代表的 sRGB 色彩。</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; for --pick-as: screen or srgb.</source>
        <translation>--pick-as 的值「%1」未知：應為 screen 或 srgb。</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS has the entry &apos;%2&apos;; each factor must be a number from %3 to %4</source>
        <translation>%1：QT_SCREEN_SCALE_FACTORS 含有項目「%2」；每個係數都必須是 %3 到 %4 之間的數字</translation>
    </message>
    <message>
        <source>%1: QT_FONT_DPI is &apos;%2&apos;; it must be a whole number from %3 to %4</source>
        <translation>%1：QT_FONT_DPI 為「%2」；它必須是 %3 到 %4 之間的整數</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with the entry &apos;%3&apos; of QT_SCREEN_SCALE_FACTORS scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1：QT_SCALE_FACTOR「%2」與 QT_SCREEN_SCALE_FACTORS 的項目「%3」合起來將視窗縮放 %4 倍；兩者合起來的縮放倍數必須在 %5 到 %6 之間</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with QT_FONT_DPI &apos;%3&apos; scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1：QT_SCALE_FACTOR「%2」與 QT_FONT_DPI「%3」合起來將視窗縮放 %4 倍；兩者合起來的縮放倍數必須在 %5 到 %6 之間</translation>
    </message>
    <message>
        <source>On Wayland, pick with the desktop&apos;s own picker rather than over a still image of the screen.</source>
        <translation>在 Wayland 下使用桌面本身的取色器取色，而不是在螢幕的靜態影像上取色。</translation>
    </message>
</context>
<context>
    <name>TFormTintora</name>
    <message>
        <source>Some Tintora  [by Quorrin]</source>
        <translation>Tintora  [作者：Quorrin]</translation>
    </message>
    <message>
        <source>Int Value:</source>
        <extracomment>Caption left of the decimal field, in a window of fixed size: it ends at least a few pixels before the field (about 75 px at 8 pt).</extracomment>
        <translation>十進位：</translation>
    </message>
    <message>
        <source>Hex Value:</source>
        <extracomment>Caption left of the hex field; as short as the decimal field&apos;s.</extracomment>
        <translation>十六進位：</translation>
    </message>
    <message>
        <source>RGB Value:</source>
        <extracomment>Caption left of the web field; as short as the decimal field&apos;s.</extracomment>
        <translation>RGB：</translation>
    </message>
    <message>
        <source>Colour dialog strip</source>
        <translation>顏色對話框長條</translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation>按兩下以開啟顏色對話框。</translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation>具名顏色；選取的顏色會成為目前的顏色</translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>按一下這裡並拖曳滑鼠以擷取像素的顏色…</translation>
    </message>
    <message>
        <source>Picker</source>
        <extracomment>The button is 65 px wide at 8 pt.</extracomment>
        <translation>取色器</translation>
    </message>
    <message>
        <source>Color = %1</source>
        <extracomment>Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.</extracomment>
        <translation>顏色 = %1</translation>
    </message>
    <message>
        <source>Open colour dialog</source>
        <translation>開啟顏色對話框</translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>未知的錯誤</translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation>顏色清單</translation>
    </message>
</context>
<context>
    <name>tintora::ColorDialogWindow</name>
    <message>
        <source>Color|Solid</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>基本顏色(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>自訂顏色(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>定義顏色(&amp;D) &gt;&gt;</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>色調(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>飽和度(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>亮度(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>紅(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>綠(&amp;G)：</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>藍(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>新增到自訂顏色(&amp;A)</translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation>按一下基本顏色或自訂顏色，或定義一個新顏色：在區域中選取色調和飽和度，在長條上選取亮度，或直接輸入數值。「新增到自訂顏色」會將它儲存到下一個自訂顏色位置。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation>未選取顏色</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>A custom colour&apos;s cell as a screen reader names it: its colour, then its slot&apos;s number.</extracomment>
        <translation>%1，第 %2 格</translation>
    </message>
</context>
<context>
    <name>tintora::ColorSwatch</name>
    <message>
        <source>Current colour</source>
        <translation>目前的顏色</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>複製為</translation>
    </message>
    <message>
        <source>Pick screen values</source>
        <translation>取螢幕原值</translation>
    </message>
</context>
<context>
    <name>tintora::DesktopPicker</name>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation>按一下這裡，然後使用桌面本身的取色器選取一個像素（在此桌面上拖曳無法取色）</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), and it did not answer</source>
        <translation>在 Wayland 下從螢幕擷取顏色需要桌面入口（xdg-desktop-portal），但它沒有回應</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation>在 Wayland 下從螢幕擷取顏色需要桌面入口（xdg-desktop-portal）及能擷取顏色的後端，但沒有任何後端正在執行</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>以 sRGB 取色（%1）</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker gives the colour itself</source>
        <translation>桌面的取色器會自行給出色彩</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Picker&apos;s caption while the desktop&apos;s picker is open; the button is 65 px wide at 8 pt.</extracomment>
        <translation>等待中…</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>取色器</translation>
    </message>
    <message>
        <source>Waiting for a pixel from the desktop&apos;s own picker: click here again or press Esc to cancel</source>
        <translation>正在等待桌面本身的取色器傳回像素：再按一下這裡或按 Esc 以取消</translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>色調和飽和度</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>色調 %1，飽和度 %2</translation>
    </message>
</context>
<context>
    <name>tintora::Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>放大鏡</translation>
    </message>
    <message>
        <source>screen</source>
        <extracomment>Beside the colour a pixel has on the screen, beneath the loupe&apos;s cells.</extracomment>
        <translation>螢幕</translation>
    </message>
    <message>
        <source>sRGB</source>
        <extracomment>Beside the same pixel&apos;s colour converted to sRGB.</extracomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>outside sRGB</source>
        <extracomment>Beside an sRGB colour that had to be clipped: the pixel&apos;s colour lies outside sRGB.</extracomment>
        <translation>超出 sRGB</translation>
    </message>
    <message>
        <source>no colour profile</source>
        <translation>無色彩設定檔</translation>
    </message>
    <message>
        <source>profile not usable</source>
        <extracomment>The monitor publishes a colour profile that cannot convert to sRGB.</extracomment>
        <translation>設定檔無法使用</translation>
    </message>
    <message>
        <source>approximate</source>
        <extracomment>Beneath a colour picked from a still image of the screen that the desktop scaled: the value is near the screen&apos;s, not exact.</extracomment>
        <translation>近似值</translation>
    </message>
</context>
<context>
    <name>tintora::LuminanceBar</name>
    <message>
        <source>Luminance %1</source>
        <translation>亮度 %1</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>亮度長條</translation>
    </message>
</context>
<context>
    <name>tintora::ScreenPicker</name>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>按一下這裡並拖曳滑鼠以擷取像素的顏色…</translation>
    </message>
    <message>
        <source>Picks give sRGB, converted through the colour profile of the monitor under the pointer.</source>
        <translation>取色結果為 sRGB，經指標下方顯示器的色彩設定檔轉換。</translation>
    </message>
    <message>
        <source>Picks give screen values, as the screen holds them.</source>
        <translation>取色結果為螢幕原樣的值。</translation>
    </message>
    <message>
        <source>Pick sRGB, through the monitor&apos;s colour profile</source>
        <translation>以 sRGB 取色，經顯示器的色彩設定檔</translation>
    </message>
    <message>
        <source>Pick sRGB, through “%1”</source>
        <translation>以 sRGB 取色，經「%1」</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>此顯示器沒有色彩設定檔</translation>
    </message>
    <message>
        <source>the profile is not an RGB display profile</source>
        <translation>該設定檔不是 RGB 顯示器設定檔</translation>
    </message>
    <message>
        <source>the profile cannot be read</source>
        <translation>無法讀取該設定檔</translation>
    </message>
    <message>
        <source>the profile is cut short</source>
        <translation>該設定檔不完整</translation>
    </message>
    <message>
        <source>the profile is larger than 16 MiB</source>
        <translation>該設定檔大於 16 MiB</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>以 sRGB 取色（%1）</translation>
    </message>
</context>
<context>
    <name>tintora::StillImagePicker</name>
    <message>
        <source>Click here, then pick a pixel on a still image of the screen: the arrow keys move the aim, a click, Space or Enter keeps the colour, Escape cancels</source>
        <translation>按一下這裡，然後在螢幕的靜態影像上選取一個像素：方向鍵移動準星，按一下、空白鍵或 Enter 會保留該顏色，Esc 則取消</translation>
    </message>
    <message>
        <source>the desktop portal offers no screenshots</source>
        <translation>桌面入口不提供螢幕擷圖</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>桌面入口沒有回應</translation>
    </message>
    <message>
        <source>screenshots were refused</source>
        <translation>螢幕擷圖遭到拒絕</translation>
    </message>
    <message>
        <source>screenshots were refused; the desktop may need a Pictures folder</source>
        <translation>螢幕擷圖遭到拒絕；桌面可能需要「圖片」資料夾</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s screenshot failed</source>
        <translation>桌面入口的螢幕擷圖失敗</translation>
    </message>
    <message>
        <source>No still image of the screen: %1.</source>
        <translation>沒有螢幕的靜態影像：%1。</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>以 sRGB 取色（%1）</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>此顯示器沒有色彩設定檔</translation>
    </message>
</context>
</TS>
