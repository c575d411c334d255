<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
        <translation>绿色</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>橄榄色</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>藏青色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>蓝绿色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>银色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>酸橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>紫红色</translation>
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
        <translation>美元绿</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>天蓝色</translation>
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
        <translation>活动边框</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>活动标题栏</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>应用程序工作区</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>按钮表面</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>按钮高光</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>按钮阴影</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>按钮文本</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>标题栏文本</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>灰色文本</translation>
    </message>
    <message>
        <source>Highlight Background</source>
        <translation>选中项背景</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>选中项文本</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>非活动边框</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>非活动标题栏</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>非活动标题栏文本</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>工具提示背景</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>工具提示文本</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>菜单背景</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>菜单文本</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>滚动条</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>3D 深色阴影</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>3D 亮面</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>窗口背景</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>窗口框架</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>窗口文本</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>自定义…</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>活动标题栏渐变</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>非活动标题栏渐变</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>超链接</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>菜单栏</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>菜单高亮</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>installed are: none</source>
        <translation>已安装：无</translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation>已安装：%1</translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation>它包含在 Debian 软件包 %1 中</translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation>%1：未安装 Qt 平台插件“%2”；%3</translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation>%1：无法打开 X 显示：未设置 DISPLAY</translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation>%1：无法打开 X 显示“%2”</translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation>：其 X 服务器在 %1 秒内没有响应</translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation>：其 X 服务器没有屏幕</translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation>：其 X 服务器只有屏幕 0</translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation>：其 X 服务器只有屏幕 0 到 %1</translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation>%1：无法在 X 显示“%2”上绘制：其屏幕为 %3 位 %4，而 Tintora 需要 15 位或以上的 TrueColor 或 DirectColor</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation>%1：“%2”中没有指定 Qt 平台插件；%3</translation>
    </message>
    <message>
        <source>Pick without the loupe that magnifies the pixels around the pointer.</source>
        <translation>取色时不显示放大指针周围像素的放大镜。</translation>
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
        <translation>屏幕取色器与颜色表示法转换器。

按键：
  Ctrl+D         打开颜色对话框，与双击底部的条带相同。
  Ctrl+Shift+C   打开色块的菜单（复制为）；在“取色器”和收起的列表上，菜单键和
                 Shift+F10 也能打开它。
  空格、回车     在“取色器”上：无需按住鼠标按键即可取色，立即取一次，指针每次
                 移动时再取。方向键将指针移动一个屏幕像素（Shift：十个）；空格、
                 回车或单击保留该颜色，Esc 恢复之前的颜色和列表项。</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; cannot show Tintora&apos;s window; Tintora runs on xcb (X11), wayland and offscreen</source>
        <translation>%1：Qt 平台“%2”无法显示 Tintora 的窗口；Tintora 可在 xcb (X11)、wayland 和 offscreen 上运行</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; could not start</source>
        <translation>%1：无法启动 Qt 平台“%2”</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR is &apos;%2&apos;; it must be a number from %3 to %4</source>
        <translation>%1：QT_SCALE_FACTOR 为“%2”；它必须是 %3 到 %4 之间的数字</translation>
    </message>
    <message>
        <source>What a pick gives: screen, the pixel as the screen holds it (the default), or srgb, the sRGB colour it stands for, converted through the monitor&apos;s colour profile.</source>
        <extracomment>&lt;mode&gt; is screen or srgb, as typed; neither word is translated.</extracomment>
        <translation>取色的结果：screen 为屏幕上原样的像素（默认），srgb 为经显示器颜色配置文件转换后、该像素所代表的 sRGB 颜色。</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; for --pick-as: screen or srgb.</source>
        <translation>--pick-as 的值“%1”未知：应为 screen 或 srgb。</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS has the entry &apos;%2&apos;; each factor must be a number from %3 to %4</source>
        <translation>%1：QT_SCREEN_SCALE_FACTORS 含有条目“%2”；每个系数都必须是 %3 到 %4 之间的数字</translation>
    </message>
    <message>
        <source>%1: QT_FONT_DPI is &apos;%2&apos;; it must be a whole number from %3 to %4</source>
        <translation>%1：QT_FONT_DPI 为“%2”；它必须是 %3 到 %4 之间的整数</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with the entry &apos;%3&apos; of QT_SCREEN_SCALE_FACTORS scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1：QT_SCALE_FACTOR“%2”与 QT_SCREEN_SCALE_FACTORS 的条目“%3”合起来将窗口缩放 %4 倍；两者合起来的缩放倍数必须在 %5 到 %6 之间</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with QT_FONT_DPI &apos;%3&apos; scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1：QT_SCALE_FACTOR“%2”与 QT_FONT_DPI“%3”合起来将窗口缩放 %4 倍；两者合起来的缩放倍数必须在 %5 到 %6 之间</translation>
    </message>
    <message>
        <source>On Wayland, pick with the desktop&apos;s own picker rather than over a still image of the screen.</source>
        <translation>在 Wayland 下使用桌面自带的取色器取色，而不是在屏幕的静态图像上取色。</translation>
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
        <translation>十进制：</translation>
    </message>
    <message>
        <source>Hex Value:</source>
        <extracomment>Caption left of the hex field; as short as the decimal field&apos;s.</extracomment>
        <translation>十六进制：</translation>
    </message>
    <message>
        <source>RGB Value:</source>
        <extracomment>Caption left of the web field; as short as the decimal field&apos;s.</extracomment>
        <translation>RGB：</translation>
    </message>
    <message>
        <source>Colour dialog strip</source>
        <translation>颜色对话框条带</translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation>双击打开颜色对话框。</translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation>命名颜色；选中的颜色将成为当前颜色</translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>单击此处并拖动鼠标以拾取像素的颜色…</translation>
    </message>
    <message>
        <source>Picker</source>
        <extracomment>The button is 65 px wide at 8 pt.</extracomment>
        <translation>取色器</translation>
    </message>
    <message>
        <source>Color = %1</source>
        <extracomment>Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.</extracomment>
        <translation>颜色 = %1</translation>
    </message>
    <message>
        <source>Open colour dialog</source>
        <translation>打开颜色对话框</translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation>颜色列表</translation>
    </message>
</context>
<context>
    <name>tintora::ColorDialogWindow</name>
    <message>
        <source>Color|Solid</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>基本颜色(&amp;B)：</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>自定义颜色(&amp;C)：</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>定义颜色(&amp;D) &gt;&gt;</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>色相(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>饱和度(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>亮度(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>红(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>绿(&amp;G)：</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>蓝(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>添加到自定义颜色(&amp;A)</translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation>单击一个基本颜色或自定义颜色，或者定义一个新颜色：在区域中选取色相和饱和度，在条上选取亮度，或直接输入数值。“添加到自定义颜色”会将其保存到下一个自定义颜色位置。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation>未选择颜色</translation>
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
        <translation>当前颜色</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>复制为</translation>
    </message>
    <message>
        <source>Pick screen values</source>
        <translation>取屏幕原值</translation>
    </message>
</context>
<context>
    <name>tintora::DesktopPicker</name>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation>单击此处，然后使用桌面自带的取色器选取一个像素（在此桌面上拖动不能取色）</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), and it did not answer</source>
        <translation>在 Wayland 下从屏幕取色需要桌面门户（xdg-desktop-portal），但它没有响应</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation>在 Wayland 下从屏幕取色需要桌面门户（xdg-desktop-portal）及能够取色的后端，但没有正在运行的后端</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>以 sRGB 取色（%1）</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker gives the colour itself</source>
        <translation>桌面的取色器自行给出颜色</translation>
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
        <translation>正在等待桌面自带的取色器返回像素：再次单击此处或按 Esc 取消</translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>色相和饱和度</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>色相 %1，饱和度 %2</translation>
    </message>
</context>
<context>
    <name>tintora::Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>放大镜</translation>
    </message>
    <message>
        <source>screen</source>
        <extracomment>Beside the colour a pixel has on the screen, beneath the loupe&apos;s cells.</extracomment>
        <translation>屏幕</translation>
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
        <translation>无颜色配置文件</translation>
    </message>
    <message>
        <source>profile not usable</source>
        <extracomment>The monitor publishes a colour profile that cannot convert to sRGB.</extracomment>
        <translation>配置文件不可用</translation>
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
        <translation>亮度条</translation>
    </message>
</context>
<context>
    <name>tintora::ScreenPicker</name>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>单击此处并拖动鼠标以拾取像素的颜色…</translation>
    </message>
    <message>
        <source>Picks give sRGB, converted through the colour profile of the monitor under the pointer.</source>
        <translation>取色结果为 sRGB，经指针下方显示器的颜色配置文件转换。</translation>
    </message>
    <message>
        <source>Picks give screen values, as the screen holds them.</source>
        <translation>取色结果为屏幕原样的值。</translation>
    </message>
    <message>
        <source>Pick sRGB, through the monitor&apos;s colour profile</source>
        <translation>以 sRGB 取色，经显示器的颜色配置文件</translation>
    </message>
    <message>
        <source>Pick sRGB, through “%1”</source>
        <translation>以 sRGB 取色，经“%1”</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>此显示器没有颜色配置文件</translation>
    </message>
    <message>
        <source>the profile is not an RGB display profile</source>
        <translation>该配置文件不是 RGB 显示器配置文件</translation>
    </message>
    <message>
        <source>the profile cannot be read</source>
        <translation>无法读取该配置文件</translation>
    </message>
    <message>
        <source>the profile is cut short</source>
        <translation>该配置文件不完整</translation>
    </message>
    <message>
        <source>the profile is larger than 16 MiB</source>
        <translation>该配置文件大于 16 MiB</translation>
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
        <translation>单击此处，然后在屏幕的静态图像上选取一个像素：方向键移动准星，单击、空格或回车保留该颜色，Esc 取消</translation>
    </message>
    <message>
        <source>the desktop portal offers no screenshots</source>
        <translation>桌面门户不提供截图</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>桌面门户没有响应</translation>
    </message>
    <message>
        <source>screenshots were refused</source>
        <translation>截图被拒绝</translation>
    </message>
    <message>
        <source>screenshots were refused; the desktop may need a Pictures folder</source>
        <translation>截图被拒绝；桌面可能需要一个“图片”文件夹</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s screenshot failed</source>
        <translation>桌面门户截图失败</translation>
    </message>
    <message>
        <source>No still image of the screen: %1.</source>
        <translation>没有屏幕的静态图像：%1。</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>以 sRGB 取色（%1）</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>此显示器没有颜色配置文件</translation>
    </message>
</context>
</TS>
