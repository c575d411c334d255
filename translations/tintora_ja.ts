<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>ColorNames</name>
    <message>
        <source>Black</source>
        <translation>黒</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>栗色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>オリーブ</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>紺</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>青緑</translation>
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
        <translation>赤</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>ライム</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>赤紫</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>水色</translation>
    </message>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>マネーグリーン</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>空色</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>クリーム色</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>中間の灰色</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>アクティブな境界線</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>アクティブなタイトル</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>アプリの作業領域</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>ボタンの表面</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>ボタンのハイライト</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>ボタンの影</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>ボタンのテキスト</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>タイトルのテキスト</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>灰色のテキスト</translation>
    </message>
    <message>
        <source>Highlight Background</source>
        <translation>選択項目の背景</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>選択項目のテキスト</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>非アクティブな境界線</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>非アクティブなタイトル</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>非アクティブのテキスト</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>ツールチップの背景</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>ツールチップのテキスト</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>メニューの背景</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>メニューのテキスト</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>スクロールバー</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>3D の濃い影</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>3D の明るい面</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>ウィンドウの背景</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>ウィンドウの枠</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>ウィンドウのテキスト</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>カスタム…</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>タイトル階調(アクティブ)</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>タイトル階調(非アクティブ)</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>ハイパーリンク</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>メニューバー</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>メニューの選択項目</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>installed are: none</source>
        <translation>インストール済み: なし</translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation>インストール済み: %1</translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation>Debian パッケージ %1 に含まれています</translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation>%1: Qt プラットフォームプラグイン「%2」がインストールされていません。%3</translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation>%1: X ディスプレイを開けません: DISPLAY が設定されていません</translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation>%1: X ディスプレイ「%2」を開けません</translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation>: その X サーバーが %1 秒以内に応答しませんでした</translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation>: その X サーバーにはスクリーンがありません</translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation>: その X サーバーにはスクリーン 0 しかありません</translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation>: その X サーバーにはスクリーン 0～%1 しかありません</translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation>%1: X ディスプレイ「%2」に描画できません: そのスクリーンは %3 ビットの %4 ですが、Tintora には 15 ビット以上の TrueColor または DirectColor が必要です</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」です。</translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation>%1: 「%2」には Qt プラットフォームプラグインの名前がありません。%3</translation>
    </message>
    <message>
        <source>Pick without the loupe that magnifies the pixels around the pointer.</source>
        <translation>ポインターの周りのピクセルを拡大するルーペを使わずに色を取得します。</translation>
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
        <translation>画面のカラーピッカーと色の表記の変換ツール。

キー:
  Ctrl+D         色の選択ダイアログを開きます (下端の帯のダブルクリックと同じ)。
  Ctrl+Shift+C   色見本のメニュー (次の形式でコピー) を開きます。スポイトと閉じた
                 一覧の上では、メニューキーと Shift+F10 でも開きます。
  Space, Enter   スポイト上で: マウスボタンを押し続けずに、すぐにポインターの下の
                 色を取得し、ポインターが動くたびに取得します。矢印キーでポインター
                 を画面の 1 ピクセルずつ (Shift: 10 ピクセル) 動かし、Space、Enter
                 またはクリックで色を確定し、Esc で元の色と一覧の項目に戻します。</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; cannot show Tintora&apos;s window; Tintora runs on xcb (X11), wayland and offscreen</source>
        <translation>%1: Qt プラットフォーム「%2」では Tintora のウィンドウを表示できません。Tintora は xcb (X11)、wayland、offscreen で動作します</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; could not start</source>
        <translation>%1: Qt プラットフォーム「%2」を起動できませんでした</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR is &apos;%2&apos;; it must be a number from %3 to %4</source>
        <translation>%1: QT_SCALE_FACTOR が「%2」です。%3 から %4 までの数値にしてください</translation>
    </message>
    <message>
        <source>What a pick gives: screen, the pixel as the screen holds it (the default), or srgb, the sRGB colour it stands for, converted through the monitor&apos;s colour profile.</source>
        <extracomment>&lt;mode&gt; is screen or srgb, as typed; neither word is translated.</extracomment>
        <translation>取得する値: screen は画面が保持しているままのピクセル (既定)、srgb はモニターのカラープロファイルを通して変換した、そのピクセルが表す sRGB の色です。</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; for --pick-as: screen or srgb.</source>
        <translation>--pick-as の値「%1」は不明です: screen または srgb を指定してください。</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS has the entry &apos;%2&apos;; each factor must be a number from %3 to %4</source>
        <translation>%1: QT_SCREEN_SCALE_FACTORS に「%2」という項目があります。各倍率は %3 から %4 までの数値にしてください</translation>
    </message>
    <message>
        <source>%1: QT_FONT_DPI is &apos;%2&apos;; it must be a whole number from %3 to %4</source>
        <translation>%1: QT_FONT_DPI が「%2」です。%3 から %4 までの整数にしてください</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with the entry &apos;%3&apos; of QT_SCREEN_SCALE_FACTORS scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR「%2」と QT_SCREEN_SCALE_FACTORS の項目「%3」を合わせると、ウィンドウの倍率が %4 になります。合わせた倍率は %5 から %6 までにしてください</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with QT_FONT_DPI &apos;%3&apos; scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR「%2」と QT_FONT_DPI「%3」を合わせると、ウィンドウの倍率が %4 になります。合わせた倍率は %5 から %6 までにしてください</translation>
    </message>
    <message>
        <source>On Wayland, pick with the desktop&apos;s own picker rather than over a still image of the screen.</source>
        <translation>Wayland では、画面の静止画の上ではなく、デスクトップのカラーピッカーで色を取得します。</translation>
    </message>
</context>
<context>
    <name>TFormTintora</name>
    <message>
        <source>Some Tintora  [by Quorrin]</source>
        <translation>Tintora  [作: Quorrin]</translation>
    </message>
    <message>
        <source>Int Value:</source>
        <extracomment>Caption left of the decimal field, in a window of fixed size: it ends at least a few pixels before the field (about 75 px at 8 pt).</extracomment>
        <translation>10 進数:</translation>
    </message>
    <message>
        <source>Hex Value:</source>
        <extracomment>Caption left of the hex field; as short as the decimal field&apos;s.</extracomment>
        <translation>16 進数:</translation>
    </message>
    <message>
        <source>RGB Value:</source>
        <extracomment>Caption left of the web field; as short as the decimal field&apos;s.</extracomment>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>Colour dialog strip</source>
        <translation>色の選択ダイアログの帯</translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation>ダブルクリックすると色の選択ダイアログが開きます。</translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation>名前付きの色。選ぶとその色が現在の色になります</translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>ここをクリックしてマウスをドラッグし、ピクセルの色を取得します…</translation>
    </message>
    <message>
        <source>Picker</source>
        <extracomment>The button is 65 px wide at 8 pt.</extracomment>
        <translation>スポイト</translation>
    </message>
    <message>
        <source>Color = %1</source>
        <extracomment>Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.</extracomment>
        <translation>色 = %1</translation>
    </message>
    <message>
        <source>Open colour dialog</source>
        <translation>色の選択ダイアログを開く</translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation>色の一覧</translation>
    </message>
</context>
<context>
    <name>tintora::ColorDialogWindow</name>
    <message>
        <source>Color|Solid</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色の選択</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>基本カラー(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>カスタムカラー(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>カスタムカラーの作成(&amp;D) &gt;&gt;</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>色相(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>彩度(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>輝度(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>赤(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>緑(&amp;G):</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>青(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>カスタムカラーに追加(&amp;A)</translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation>基本カラーまたはカスタムカラーをクリックするか、新しい色を作成します。色相と彩度はフィールドで、輝度はバーで選ぶか、値を入力します。「カスタムカラーに追加」を押すと、次のカスタムカラーの欄に保存されます。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation>色が選択されていません</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>A custom colour&apos;s cell as a screen reader names it: its colour, then its slot&apos;s number.</extracomment>
        <translation>%1、%2 番目の欄</translation>
    </message>
</context>
<context>
    <name>tintora::ColorSwatch</name>
    <message>
        <source>Current colour</source>
        <translation>現在の色</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>次の形式でコピー</translation>
    </message>
    <message>
        <source>Pick screen values</source>
        <translation>画面の値で取得</translation>
    </message>
</context>
<context>
    <name>tintora::DesktopPicker</name>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation>ここをクリックしてから、デスクトップのカラーピッカーでピクセルを選びます (このデスクトップではドラッグで色を取得できません)</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), and it did not answer</source>
        <translation>Wayland で画面から色を取得するにはデスクトップポータル (xdg-desktop-portal) が必要ですが、応答がありませんでした</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation>Wayland で画面から色を取得するには、色を取得できるバックエンドを持つデスクトップポータル (xdg-desktop-portal) が必要ですが、実行されていません</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>sRGB で取得 (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker gives the colour itself</source>
        <translation>デスクトップのカラーピッカーが色そのものを返します</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Picker&apos;s caption while the desktop&apos;s picker is open; the button is 65 px wide at 8 pt.</extracomment>
        <translation>待機中…</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>スポイト</translation>
    </message>
    <message>
        <source>Waiting for a pixel from the desktop&apos;s own picker: click here again or press Esc to cancel</source>
        <translation>デスクトップのカラーピッカーからのピクセルを待っています。キャンセルするには、もう一度ここをクリックするか Esc キーを押します</translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>色相と彩度</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>色相 %1、彩度 %2</translation>
    </message>
</context>
<context>
    <name>tintora::Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>ルーペ</translation>
    </message>
    <message>
        <source>screen</source>
        <extracomment>Beside the colour a pixel has on the screen, beneath the loupe&apos;s cells.</extracomment>
        <translation>画面</translation>
    </message>
    <message>
        <source>sRGB</source>
        <extracomment>Beside the same pixel&apos;s colour converted to sRGB.</extracomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>outside sRGB</source>
        <extracomment>Beside an sRGB colour that had to be clipped: the pixel&apos;s colour lies outside sRGB.</extracomment>
        <translation>sRGB の範囲外</translation>
    </message>
    <message>
        <source>no colour profile</source>
        <translation>カラープロファイルなし</translation>
    </message>
    <message>
        <source>profile not usable</source>
        <extracomment>The monitor publishes a colour profile that cannot convert to sRGB.</extracomment>
        <translation>プロファイル使用不可</translation>
    </message>
    <message>
        <source>approximate</source>
        <extracomment>Beneath a colour picked from a still image of the screen that the desktop scaled: the value is near the screen&apos;s, not exact.</extracomment>
        <translation>近似値</translation>
    </message>
</context>
<context>
    <name>tintora::LuminanceBar</name>
    <message>
        <source>Luminance %1</source>
        <translation>輝度 %1</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>輝度バー</translation>
    </message>
</context>
<context>
    <name>tintora::ScreenPicker</name>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>ここをクリックしてマウスをドラッグし、ピクセルの色を取得します…</translation>
    </message>
    <message>
        <source>Picks give sRGB, converted through the colour profile of the monitor under the pointer.</source>
        <translation>取得する色は、ポインターの下にあるモニターのカラープロファイルで変換した sRGB です。</translation>
    </message>
    <message>
        <source>Picks give screen values, as the screen holds them.</source>
        <translation>取得する色は、画面が保持しているままの画面の値です。</translation>
    </message>
    <message>
        <source>Pick sRGB, through the monitor&apos;s colour profile</source>
        <translation>sRGB で取得 (モニターのカラープロファイルを使用)</translation>
    </message>
    <message>
        <source>Pick sRGB, through “%1”</source>
        <translation>sRGB で取得 (「%1」を使用)</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>このモニターにはカラープロファイルがありません</translation>
    </message>
    <message>
        <source>the profile is not an RGB display profile</source>
        <translation>このプロファイルは RGB ディスプレイ プロファイルではありません</translation>
    </message>
    <message>
        <source>the profile cannot be read</source>
        <translation>このプロファイルは読み取れません</translation>
    </message>
    <message>
        <source>the profile is cut short</source>
        <translation>このプロファイルは途中で切れています</translation>
    </message>
    <message>
        <source>the profile is larger than 16 MiB</source>
        <translation>このプロファイルは 16 MiB を超えています</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>sRGB で取得 (%1)</translation>
    </message>
</context>
<context>
    <name>tintora::StillImagePicker</name>
    <message>
        <source>Click here, then pick a pixel on a still image of the screen: the arrow keys move the aim, a click, Space or Enter keeps the colour, Escape cancels</source>
        <translation>ここをクリックしてから、画面の静止画の上でピクセルを選びます。矢印キーで照準を動かし、クリック、Space または Enter で色を確定し、Esc でキャンセルします</translation>
    </message>
    <message>
        <source>the desktop portal offers no screenshots</source>
        <translation>デスクトップポータルがスクリーンショットを提供していません</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>デスクトップポータルが応答しませんでした</translation>
    </message>
    <message>
        <source>screenshots were refused</source>
        <translation>スクリーンショットが拒否されました</translation>
    </message>
    <message>
        <source>screenshots were refused; the desktop may need a Pictures folder</source>
        <translation>スクリーンショットが拒否されました。デスクトップに「ピクチャ」フォルダーが必要な可能性があります</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s screenshot failed</source>
        <translation>デスクトップポータルのスクリーンショットが失敗しました</translation>
    </message>
    <message>
        <source>No still image of the screen: %1.</source>
        <translation>画面の静止画がありません: %1。</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>sRGB で取得 (%1)</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>このモニターにはカラープロファイルがありません</translation>
    </message>
</context>
</TS>
