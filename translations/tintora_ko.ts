<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>ColorNames</name>
    <message>
        <source>Black</source>
        <translation>검은색</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>적갈색</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록색</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>올리브색</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>남색</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>보라색</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>청록색</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>은색</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨간색</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>라임색</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노란색</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파란색</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>자홍색</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>시안</translation>
    </message>
    <message>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>머니 그린</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>하늘색</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>크림색</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>중간 회색</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>활성 테두리</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>활성 제목 표시줄</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>응용 프로그램 작업 영역</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>단추 표면</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>단추 밝은 가장자리</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>단추 그림자</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>단추 텍스트</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>제목 표시줄 텍스트</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>회색 텍스트</translation>
    </message>
    <message>
        <source>Highlight Background</source>
        <translation>선택 영역 배경</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>선택 영역 텍스트</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>비활성 테두리</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>비활성 제목 표시줄</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>비활성 제목 텍스트</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>도구 설명 배경</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>도구 설명 텍스트</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>메뉴 배경</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>메뉴 텍스트</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>스크롤 막대</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>3D 어두운 그림자</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>3D 밝은 면</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>창 배경</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>창 프레임</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>창 텍스트</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>사용자 지정…</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>활성 제목 표시줄 그라데이션</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>비활성 제목 표시줄 그라데이션</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>하이퍼링크</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>메뉴 표시줄</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>메뉴 강조</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>installed are: none</source>
        <translation>설치됨: 없음</translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation>설치됨: %1</translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation>Debian 패키지 %1에 들어 있습니다</translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation>%1: Qt 플랫폼 플러그인 &apos;%2&apos;이(가) 설치되어 있지 않습니다. %3</translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation>%1: X 디스플레이를 열 수 없습니다: DISPLAY가 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation>%1: X 디스플레이 &apos;%2&apos;을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation>: 해당 X 서버가 %1초 안에 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation>: 해당 X 서버에 화면이 없습니다</translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation>: 해당 X 서버에는 화면 0만 있습니다</translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation>: 해당 X 서버에는 화면 0부터 %1까지만 있습니다</translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation>%1: X 디스플레이 &apos;%2&apos;에 그릴 수 없습니다: 화면이 %3비트 %4이지만, Tintora에는 15비트 이상의 TrueColor 또는 DirectColor가 필요합니다</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>이 도움말을 표시하고 끝냅니다.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>버전을 표시하고 끝냅니다.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>예기치 않은 인수 &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation>%1: &apos;%2&apos;에 Qt 플랫폼 플러그인 이름이 없습니다. %3</translation>
    </message>
    <message>
        <source>Pick without the loupe that magnifies the pixels around the pointer.</source>
        <translation>포인터 주위의 픽셀을 확대하는 돋보기 없이 색을 가져옵니다.</translation>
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
        <translation>화면 색 선택기 및 색 표기법 변환기입니다.

키:
  Ctrl+D         아래쪽 띠를 두 번 클릭할 때처럼 색 대화 상자를 엽니다.
  Ctrl+Shift+C   색 견본의 메뉴(다음 형식으로 복사)를 엽니다. 스포이트와 닫힌
                 목록에서는 메뉴 키와 Shift+F10으로도 열립니다.
  Space, Enter   스포이트에서: 마우스 단추를 누르고 있지 않아도 바로, 그리고
                 포인터가 움직일 때마다 색을 가져옵니다. 화살표 키로 포인터를 화면
                 픽셀 하나만큼(Shift: 열 개) 움직이고, Space, Enter 또는 클릭으로
                 색을 유지하며, Esc로 이전 색과 목록 항목을 되돌립니다.</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; cannot show Tintora&apos;s window; Tintora runs on xcb (X11), wayland and offscreen</source>
        <translation>%1: Qt 플랫폼 &apos;%2&apos;에서는 Tintora 창을 표시할 수 없습니다. Tintora는 xcb (X11), wayland, offscreen에서 실행됩니다</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; could not start</source>
        <translation>%1: Qt 플랫폼 &apos;%2&apos;을(를) 시작할 수 없습니다</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR is &apos;%2&apos;; it must be a number from %3 to %4</source>
        <translation>%1: QT_SCALE_FACTOR가 &apos;%2&apos;입니다. %3에서 %4 사이의 숫자여야 합니다</translation>
    </message>
    <message>
        <source>What a pick gives: screen, the pixel as the screen holds it (the default), or srgb, the sRGB colour it stands for, converted through the monitor&apos;s colour profile.</source>
        <extracomment>&lt;mode&gt; is screen or srgb, as typed; neither word is translated.</extracomment>
        <translation>가져오는 값: screen은 화면이 가진 그대로의 픽셀(기본값), srgb는 모니터의 색 프로파일로 변환한, 그 픽셀이 나타내는 sRGB 색입니다.</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; for --pick-as: screen or srgb.</source>
        <translation>--pick-as의 알 수 없는 값 &apos;%1&apos;: screen 또는 srgb.</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS has the entry &apos;%2&apos;; each factor must be a number from %3 to %4</source>
        <translation>%1: QT_SCREEN_SCALE_FACTORS에 &apos;%2&apos; 항목이 있습니다. 각 배율은 %3에서 %4 사이의 숫자여야 합니다</translation>
    </message>
    <message>
        <source>%1: QT_FONT_DPI is &apos;%2&apos;; it must be a whole number from %3 to %4</source>
        <translation>%1: QT_FONT_DPI가 &apos;%2&apos;입니다. %3에서 %4 사이의 정수여야 합니다</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with the entry &apos;%3&apos; of QT_SCREEN_SCALE_FACTORS scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR &apos;%2&apos;와 QT_SCREEN_SCALE_FACTORS의 항목 &apos;%3&apos;을 합치면 창 배율이 %4가 됩니다. 합친 배율은 %5에서 %6 사이여야 합니다</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with QT_FONT_DPI &apos;%3&apos; scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR &apos;%2&apos;와 QT_FONT_DPI &apos;%3&apos;을 합치면 창 배율이 %4가 됩니다. 합친 배율은 %5에서 %6 사이여야 합니다</translation>
    </message>
    <message>
        <source>On Wayland, pick with the desktop&apos;s own picker rather than over a still image of the screen.</source>
        <translation>Wayland에서 화면의 정지 이미지 위가 아니라 데스크톱 자체의 색 선택기로 색을 가져옵니다.</translation>
    </message>
</context>
<context>
    <name>TFormTintora</name>
    <message>
        <source>Some Tintora  [by Quorrin]</source>
        <translation>Tintora  [제작: Quorrin]</translation>
    </message>
    <message>
        <source>Int Value:</source>
        <extracomment>Caption left of the decimal field, in a window of fixed size: it ends at least a few pixels before the field (about 75 px at 8 pt).</extracomment>
        <translation>10진수:</translation>
    </message>
    <message>
        <source>Hex Value:</source>
        <extracomment>Caption left of the hex field; as short as the decimal field&apos;s.</extracomment>
        <translation>16진수:</translation>
    </message>
    <message>
        <source>RGB Value:</source>
        <extracomment>Caption left of the web field; as short as the decimal field&apos;s.</extracomment>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>Colour dialog strip</source>
        <translation>색 대화 상자 띠</translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation>두 번 클릭하면 색 대화 상자가 열립니다.</translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation>이름 있는 색. 선택한 색이 현재 색이 됩니다</translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>여기를 클릭하고 마우스를 끌어 픽셀의 색을 가져옵니다…</translation>
    </message>
    <message>
        <source>Picker</source>
        <extracomment>The button is 65 px wide at 8 pt.</extracomment>
        <translation>스포이트</translation>
    </message>
    <message>
        <source>Color = %1</source>
        <extracomment>Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.</extracomment>
        <translation>색 = %1</translation>
    </message>
    <message>
        <source>Open colour dialog</source>
        <translation>색 대화 상자 열기</translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>알 수 없는 오류</translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation>색 목록</translation>
    </message>
</context>
<context>
    <name>tintora::ColorDialogWindow</name>
    <message>
        <source>Color|Solid</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>기본 색상(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>사용자 정의 색상(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>사용자 정의 색상 만들기(&amp;D) &gt;&gt;</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>색상(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>채도(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>명도(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>빨강(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>초록(&amp;G):</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>파랑(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>사용자 정의 색상에 추가(&amp;A)</translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation>기본 색상이나 사용자 정의 색상을 클릭하거나 새 색을 만듭니다. 필드에서 색상과 채도를, 막대에서 명도를 고르거나 값을 직접 입력합니다. &quot;사용자 정의 색상에 추가&quot;를 누르면 다음 사용자 정의 칸에 저장됩니다.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation>선택한 색 없음</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>A custom colour&apos;s cell as a screen reader names it: its colour, then its slot&apos;s number.</extracomment>
        <translation>%1, %2번째 칸</translation>
    </message>
</context>
<context>
    <name>tintora::ColorSwatch</name>
    <message>
        <source>Current colour</source>
        <translation>현재 색</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>다음 형식으로 복사</translation>
    </message>
    <message>
        <source>Pick screen values</source>
        <translation>화면 값으로 가져오기</translation>
    </message>
</context>
<context>
    <name>tintora::DesktopPicker</name>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation>여기를 클릭한 다음 데스크톱 자체의 색 선택기로 픽셀을 고릅니다(이 데스크톱에서는 끌어서 색을 가져올 수 없습니다)</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), and it did not answer</source>
        <translation>Wayland에서 화면의 색을 가져오려면 데스크톱 포털(xdg-desktop-portal)이 필요하지만, 응답이 없었습니다</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation>Wayland에서 화면의 색을 가져오려면 색을 가져올 수 있는 백엔드가 있는 데스크톱 포털(xdg-desktop-portal)이 필요하지만, 실행 중인 백엔드가 없습니다</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>sRGB로 가져오기(%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker gives the colour itself</source>
        <translation>데스크톱의 색 선택기가 색을 직접 알려 줍니다</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Picker&apos;s caption while the desktop&apos;s picker is open; the button is 65 px wide at 8 pt.</extracomment>
        <translation>대기 중…</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>스포이트</translation>
    </message>
    <message>
        <source>Waiting for a pixel from the desktop&apos;s own picker: click here again or press Esc to cancel</source>
        <translation>데스크톱 자체의 색 선택기에서 픽셀을 기다리는 중: 취소하려면 여기를 다시 클릭하거나 Esc 키를 누르십시오</translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>색상 및 채도</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>색상 %1, 채도 %2</translation>
    </message>
</context>
<context>
    <name>tintora::Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>돋보기</translation>
    </message>
    <message>
        <source>screen</source>
        <extracomment>Beside the colour a pixel has on the screen, beneath the loupe&apos;s cells.</extracomment>
        <translation>화면</translation>
    </message>
    <message>
        <source>sRGB</source>
        <extracomment>Beside the same pixel&apos;s colour converted to sRGB.</extracomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>outside sRGB</source>
        <extracomment>Beside an sRGB colour that had to be clipped: the pixel&apos;s colour lies outside sRGB.</extracomment>
        <translation>sRGB 범위 밖</translation>
    </message>
    <message>
        <source>no colour profile</source>
        <translation>색 프로파일 없음</translation>
    </message>
    <message>
        <source>profile not usable</source>
        <extracomment>The monitor publishes a colour profile that cannot convert to sRGB.</extracomment>
        <translation>프로파일 사용 불가</translation>
    </message>
    <message>
        <source>approximate</source>
        <extracomment>Beneath a colour picked from a still image of the screen that the desktop scaled: the value is near the screen&apos;s, not exact.</extracomment>
        <translation>근삿값</translation>
    </message>
</context>
<context>
    <name>tintora::LuminanceBar</name>
    <message>
        <source>Luminance %1</source>
        <translation>명도 %1</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>명도 막대</translation>
    </message>
</context>
<context>
    <name>tintora::ScreenPicker</name>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>여기를 클릭하고 마우스를 끌어 픽셀의 색을 가져옵니다…</translation>
    </message>
    <message>
        <source>Picks give sRGB, converted through the colour profile of the monitor under the pointer.</source>
        <translation>가져온 색은 포인터 아래 모니터의 색 프로파일로 변환한 sRGB입니다.</translation>
    </message>
    <message>
        <source>Picks give screen values, as the screen holds them.</source>
        <translation>가져온 색은 화면이 가진 그대로의 화면 값입니다.</translation>
    </message>
    <message>
        <source>Pick sRGB, through the monitor&apos;s colour profile</source>
        <translation>sRGB로 가져오기, 모니터의 색 프로파일 사용</translation>
    </message>
    <message>
        <source>Pick sRGB, through “%1”</source>
        <translation>sRGB로 가져오기, &apos;%1&apos; 사용</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>이 모니터에는 색 프로파일이 없습니다</translation>
    </message>
    <message>
        <source>the profile is not an RGB display profile</source>
        <translation>프로파일이 RGB 디스플레이 프로파일이 아닙니다</translation>
    </message>
    <message>
        <source>the profile cannot be read</source>
        <translation>프로파일을 읽을 수 없습니다</translation>
    </message>
    <message>
        <source>the profile is cut short</source>
        <translation>프로파일이 잘려 있습니다</translation>
    </message>
    <message>
        <source>the profile is larger than 16 MiB</source>
        <translation>프로파일이 16MiB보다 큽니다</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>sRGB로 가져오기(%1)</translation>
    </message>
</context>
<context>
    <name>tintora::StillImagePicker</name>
    <message>
        <source>Click here, then pick a pixel on a still image of the screen: the arrow keys move the aim, a click, Space or Enter keeps the colour, Escape cancels</source>
        <translation>여기를 클릭한 다음 화면의 정지 이미지에서 픽셀을 고릅니다. 화살표 키로 조준점을 움직이고, 클릭, Space 또는 Enter로 색을 유지하며, Esc로 취소합니다</translation>
    </message>
    <message>
        <source>the desktop portal offers no screenshots</source>
        <translation>데스크톱 포털이 스크린샷을 제공하지 않습니다</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>데스크톱 포털이 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>screenshots were refused</source>
        <translation>스크린샷이 거부되었습니다</translation>
    </message>
    <message>
        <source>screenshots were refused; the desktop may need a Pictures folder</source>
        <translation>스크린샷이 거부되었습니다. 데스크톱에 &apos;사진&apos; 폴더가 필요할 수 있습니다</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s screenshot failed</source>
        <translation>데스크톱 포털의 스크린샷이 실패했습니다</translation>
    </message>
    <message>
        <source>No still image of the screen: %1.</source>
        <translation>화면의 정지 이미지를 얻지 못했습니다: %1.</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>sRGB로 가져오기(%1)</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>이 모니터에는 색 프로파일이 없습니다</translation>
    </message>
</context>
</TS>
