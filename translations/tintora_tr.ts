<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>ColorNames</name>
    <message>
        <source>Black</source>
        <translation>Siyah</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Zeytin yeşili</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Lacivert</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Mor</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Koyu camgöbeği</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gri</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Gümüş</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limon yeşili</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuşya</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Camgöbeği</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Beyaz</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Dolar yeşili</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Gök mavisi</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Krem</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Orta gri</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Etkin kenarlık</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Etkin başlık</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Çalışma alanı</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arka plan</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Düğme yüzü</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Düğme vurgusu</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Düğme gölgesi</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Düğme metni</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Başlık metni</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Gri metin</translation>
    </message>
    <message>
        <source>Highlight Background</source>
        <translation>Seçim arka planı</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Seçili metin</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Pasif kenarlık</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Pasif başlık</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Pasif başlık metni</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>İpucu arka planı</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>İpucu metni</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Menü arka planı</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Menü metni</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Kaydırma çubuğu</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>3B koyu gölge</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>3B ışık</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Pencere arka planı</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Pencere çerçevesi</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Pencere metni</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Özel…</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Etkin başlık geçişi</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Pasif başlık geçişi</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Köprü</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Menü çubuğu</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Menü vurgusu</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>installed are: none</source>
        <translation>kurulu olanlar: yok</translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation>kurulu olanlar: %1</translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation>şu Debian paketiyle gelir: %1</translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation>%1: Qt platform eklentisi &apos;%2&apos; kurulu değil; %3</translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation>%1: bir X ekranı açılamıyor: DISPLAY ayarlanmamış</translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation>%1: &apos;%2&apos; X ekranı açılamıyor</translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation>: X sunucusu %1 saniye içinde yanıt vermedi</translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation>: X sunucusunun hiç ekranı yok</translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation>: X sunucusunda yalnızca 0 numaralı ekran var</translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation>: X sunucusunda yalnızca 0 ile %1 arasındaki ekranlar var</translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation>%1: &apos;%2&apos; X ekranına çizilemiyor: ekranı %3 bit %4, Tintora ise 15 bit veya daha fazla TrueColor ya da DirectColor gerektirir</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Bu yardımı gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Sürümü gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Beklenmeyen argüman: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation>%1: &apos;%2&apos; hiçbir Qt platform eklentisini belirtmiyor; %3</translation>
    </message>
    <message>
        <source>Pick without the loupe that magnifies the pixels around the pointer.</source>
        <translation>İmlecin çevresindeki pikselleri büyüten büyüteç olmadan renk alır.</translation>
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
        <translation>Ekran renk seçicisi ve renk gösterimi dönüştürücüsü.

Tuşlar:
  Ctrl+D         Renk iletişim kutusunu açar, alttaki şeride çift tıklamak gibi.
  Ctrl+Shift+C   Renk örneğinin menüsünü açar (Şu biçimde kopyala); Damlalık
                 düğmesinde ve kapalı listede Menü tuşu ve Shift+F10 da açar.
  Boşluk, Enter  Damlalık düğmesinde: fare düğmesini basılı tutmadan renk alır, hemen
                 ve imlecin her hareketinde. Ok tuşları imleci bir ekran pikseli
                 kaydırır (Shift: on); Boşluk, Enter veya bir tıklama rengi tutar, Esc
                 önceki rengi ve liste öğesini geri getirir.</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; cannot show Tintora&apos;s window; Tintora runs on xcb (X11), wayland and offscreen</source>
        <translation>%1: Qt platformu &apos;%2&apos; Tintora penceresini gösteremez; Tintora xcb (X11), wayland ve offscreen üzerinde çalışır</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; could not start</source>
        <translation>%1: Qt platformu &apos;%2&apos; başlatılamadı</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR is &apos;%2&apos;; it must be a number from %3 to %4</source>
        <translation>%1: QT_SCALE_FACTOR &apos;%2&apos;; %3 ile %4 arasında bir sayı olmalıdır</translation>
    </message>
    <message>
        <source>What a pick gives: screen, the pixel as the screen holds it (the default), or srgb, the sRGB colour it stands for, converted through the monitor&apos;s colour profile.</source>
        <extracomment>&lt;mode&gt; is screen or srgb, as typed; neither word is translated.</extracomment>
        <translation>Renk almanın verdiği: screen, pikselin ekranda tutulduğu hâli (varsayılan) ya da srgb, pikselin karşılık geldiği, monitörün renk profiliyle dönüştürülmüş sRGB rengi.</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>kip</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; for --pick-as: screen or srgb.</source>
        <translation>--pick-as için bilinmeyen değer &apos;%1&apos;: screen ya da srgb.</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS has the entry &apos;%2&apos;; each factor must be a number from %3 to %4</source>
        <translation>%1: QT_SCREEN_SCALE_FACTORS &apos;%2&apos; girdisini içeriyor; her çarpan %3 ile %4 arasında bir sayı olmalıdır</translation>
    </message>
    <message>
        <source>%1: QT_FONT_DPI is &apos;%2&apos;; it must be a whole number from %3 to %4</source>
        <translation>%1: QT_FONT_DPI &apos;%2&apos;; %3 ile %4 arasında bir tam sayı olmalıdır</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with the entry &apos;%3&apos; of QT_SCREEN_SCALE_FACTORS scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR &apos;%2&apos;, QT_SCREEN_SCALE_FACTORS içindeki &apos;%3&apos; girdisiyle birlikte pencereyi %4 oranında ölçekliyor; birlikte %5 ile %6 arasında bir oranda ölçeklemelidirler</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with QT_FONT_DPI &apos;%3&apos; scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR &apos;%2&apos;, QT_FONT_DPI &apos;%3&apos; ile birlikte pencereyi %4 oranında ölçekliyor; birlikte %5 ile %6 arasında bir oranda ölçeklemelidirler</translation>
    </message>
    <message>
        <source>On Wayland, pick with the desktop&apos;s own picker rather than over a still image of the screen.</source>
        <translation>Wayland&apos;de ekranın durağan bir görüntüsü üzerinden değil, masaüstünün kendi damlalığıyla renk alır.</translation>
    </message>
</context>
<context>
    <name>TFormTintora</name>
    <message>
        <source>Some Tintora  [by Quorrin]</source>
        <translation>Tintora  [Quorrin tarafından]</translation>
    </message>
    <message>
        <source>Int Value:</source>
        <extracomment>Caption left of the decimal field, in a window of fixed size: it ends at least a few pixels before the field (about 75 px at 8 pt).</extracomment>
        <translation>Onluk değer:</translation>
    </message>
    <message>
        <source>Hex Value:</source>
        <extracomment>Caption left of the hex field; as short as the decimal field&apos;s.</extracomment>
        <translation>Hex değeri:</translation>
    </message>
    <message>
        <source>RGB Value:</source>
        <extracomment>Caption left of the web field; as short as the decimal field&apos;s.</extracomment>
        <translation>RGB değeri:</translation>
    </message>
    <message>
        <source>Colour dialog strip</source>
        <translation>Renk iletişim kutusu şeridi</translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation>Renk iletişim kutusunu açmak için çift tıklayın.</translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation>Adlandırılmış renkler; seçilen renk geçerli renk olur</translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Bir pikselin rengini almak için buraya tıklayıp fareyi sürükleyin…</translation>
    </message>
    <message>
        <source>Picker</source>
        <extracomment>The button is 65 px wide at 8 pt.</extracomment>
        <translation>Damlalık</translation>
    </message>
    <message>
        <source>Color = %1</source>
        <extracomment>Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.</extracomment>
        <translation>Renk = %1</translation>
    </message>
    <message>
        <source>Open colour dialog</source>
        <translation>Renk iletişim kutusunu aç</translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Bilinmeyen hata</translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation>Renk listesi</translation>
    </message>
</context>
<context>
    <name>tintora::ColorDialogWindow</name>
    <message>
        <source>Color|Solid</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>&amp;Temel renkler:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>Ö&amp;zel renkler:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>Özel renkleri &amp;belirle &gt;&gt;</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>T&amp;on:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Doygunluk:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Parlaklık:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Kırmızı:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Yeşil:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Mavi:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Özel renklere &amp;ekle</translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation>Bir temel renge ya da özel renge tıklayın veya yeni bir renk belirleyin: tonunu ve doygunluğunu alanda, parlaklığını çubukta seçin ya da değerlerini yazın. &quot;Özel renklere ekle&quot; rengi sıradaki özel renk yuvasına koyar.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Y&amp;ardım</translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation>Renk seçilmedi</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>A custom colour&apos;s cell as a screen reader names it: its colour, then its slot&apos;s number.</extracomment>
        <translation>%1, yuva %2</translation>
    </message>
</context>
<context>
    <name>tintora::ColorSwatch</name>
    <message>
        <source>Current colour</source>
        <translation>Geçerli renk</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Şu biçimde kopyala</translation>
    </message>
    <message>
        <source>Pick screen values</source>
        <translation>Ekran değerlerini al</translation>
    </message>
</context>
<context>
    <name>tintora::DesktopPicker</name>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation>Buraya tıklayın, ardından masaüstünün kendi damlalığıyla bir piksel seçin (bu masaüstünde sürüklemek renk almaz)</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), and it did not answer</source>
        <translation>Wayland&apos;de ekrandan renk almak için masaüstü portalı (xdg-desktop-portal) gerekir, ancak portal yanıt vermedi</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation>Wayland&apos;de ekrandan renk almak için renk alabilen bir arka uca sahip masaüstü portalı (xdg-desktop-portal) gerekir ve hiçbiri çalışmıyor</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>sRGB al (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker gives the colour itself</source>
        <translation>rengi masaüstünün damlalığı kendisi verir</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Picker&apos;s caption while the desktop&apos;s picker is open; the button is 65 px wide at 8 pt.</extracomment>
        <translation>Bekliyor…</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Damlalık</translation>
    </message>
    <message>
        <source>Waiting for a pixel from the desktop&apos;s own picker: click here again or press Esc to cancel</source>
        <translation>Masaüstünün damlalığından bir piksel bekleniyor: iptal etmek için buraya yeniden tıklayın veya Esc tuşuna basın</translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Ton ve doygunluk</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>Ton %1, doygunluk %2</translation>
    </message>
</context>
<context>
    <name>tintora::Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>Büyüteç</translation>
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
        <translation>sRGB dışında</translation>
    </message>
    <message>
        <source>no colour profile</source>
        <translation>renk profili yok</translation>
    </message>
    <message>
        <source>profile not usable</source>
        <extracomment>The monitor publishes a colour profile that cannot convert to sRGB.</extracomment>
        <translation>profil kullanılamaz</translation>
    </message>
    <message>
        <source>approximate</source>
        <extracomment>Beneath a colour picked from a still image of the screen that the desktop scaled: the value is near the screen&apos;s, not exact.</extracomment>
        <translation>yaklaşık</translation>
    </message>
</context>
<context>
    <name>tintora::LuminanceBar</name>
    <message>
        <source>Luminance %1</source>
        <translation>Parlaklık %1</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>Parlaklık çubuğu</translation>
    </message>
</context>
<context>
    <name>tintora::ScreenPicker</name>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Bir pikselin rengini almak için buraya tıklayıp fareyi sürükleyin…</translation>
    </message>
    <message>
        <source>Picks give sRGB, converted through the colour profile of the monitor under the pointer.</source>
        <translation>Alınan renkler, imlecin altındaki monitörün renk profiliyle dönüştürülerek sRGB olarak verilir.</translation>
    </message>
    <message>
        <source>Picks give screen values, as the screen holds them.</source>
        <translation>Alınan renkler, ekranın tuttuğu şekliyle ekran değerleri olarak verilir.</translation>
    </message>
    <message>
        <source>Pick sRGB, through the monitor&apos;s colour profile</source>
        <translation>sRGB al, monitörün renk profiliyle</translation>
    </message>
    <message>
        <source>Pick sRGB, through “%1”</source>
        <translation>sRGB al, “%1” ile</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>bu monitörün renk profili yok</translation>
    </message>
    <message>
        <source>the profile is not an RGB display profile</source>
        <translation>profil bir RGB ekran profili değil</translation>
    </message>
    <message>
        <source>the profile cannot be read</source>
        <translation>profil okunamıyor</translation>
    </message>
    <message>
        <source>the profile is cut short</source>
        <translation>profil eksik</translation>
    </message>
    <message>
        <source>the profile is larger than 16 MiB</source>
        <translation>profil 16 MiB&apos;tan büyük</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>sRGB al (%1)</translation>
    </message>
</context>
<context>
    <name>tintora::StillImagePicker</name>
    <message>
        <source>Click here, then pick a pixel on a still image of the screen: the arrow keys move the aim, a click, Space or Enter keeps the colour, Escape cancels</source>
        <translation>Buraya tıklayın, ardından ekranın durağan bir görüntüsü üzerinde bir piksel seçin: ok tuşları nişangâhı hareket ettirir, bir tıklama, Boşluk veya Enter rengi tutar, Esc iptal eder</translation>
    </message>
    <message>
        <source>the desktop portal offers no screenshots</source>
        <translation>masaüstü portalı ekran görüntüsü sunmuyor</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>masaüstü portalı yanıt vermedi</translation>
    </message>
    <message>
        <source>screenshots were refused</source>
        <translation>ekran görüntüleri reddedildi</translation>
    </message>
    <message>
        <source>screenshots were refused; the desktop may need a Pictures folder</source>
        <translation>ekran görüntüleri reddedildi; masaüstünün bir Resimler klasörüne ihtiyacı olabilir</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s screenshot failed</source>
        <translation>masaüstü portalının ekran görüntüsü başarısız oldu</translation>
    </message>
    <message>
        <source>No still image of the screen: %1.</source>
        <translation>Ekranın durağan görüntüsü yok: %1.</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>sRGB al (%1)</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>bu monitörün renk profili yok</translation>
    </message>
</context>
</TS>
