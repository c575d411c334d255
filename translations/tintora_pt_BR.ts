<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>ColorNames</name>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Marrom</translation>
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
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Azul-petróleo</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Prata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fúcsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Verde-dinheiro</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Azul-celeste</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Creme</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Cinza médio</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Borda ativa</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Título ativo</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Plano de fundo</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Face do botão</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Realce do botão</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Sombra do botão</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Texto do botão</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Texto do título</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Texto esmaecido</translation>
    </message>
    <message>
        <source>Highlight Background</source>
        <translation>Fundo da seleção</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Texto selecionado</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Borda inativa</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Título inativo</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Texto do título inativo</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Fundo da dica</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Texto da dica</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Fundo do menu</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Texto do menu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Barra de rolagem</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Sombra escura 3D</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>Luz 3D</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Fundo da janela</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Moldura da janela</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Texto da janela</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizada…</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Gradiente título ativo</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Gradiente título inativo</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Hiperlink</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Barra de menus</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Realce do menu</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>installed are: none</source>
        <translation>instalados: nenhum</translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation>instalados: %1</translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation>ele vem no pacote Debian %1</translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation>%1: o plugin de plataforma do Qt “%2” não está instalado; %3</translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation>%1: não é possível abrir um display X: DISPLAY não está definida</translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation>%1: não é possível abrir o display X “%2”</translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation>: o servidor X dele não respondeu em %1 segundos</translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation>: o servidor X dele não tem nenhuma tela</translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation>: o servidor X dele só tem a tela 0</translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation>: o servidor X dele só tem as telas 0 a %1</translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation>%1: não é possível desenhar no display X “%2”: a tela dele é %4 de %3 bits, e o Tintora precisa de TrueColor ou DirectColor de 15 bits ou mais</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation>%1: “%2” não indica nenhum plugin de plataforma do Qt; %3</translation>
    </message>
    <message>
        <source>Pick without the loupe that magnifies the pixels around the pointer.</source>
        <translation>Captura sem a lupa que amplia os pixels ao redor do ponteiro.</translation>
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
        <translation>Conta-gotas de tela e conversor de notações de cor.

Teclas:
  Ctrl+D         Abre o diálogo de cores, como um clique duplo na faixa inferior.
  Ctrl+Shift+C   Abre o menu da amostra (Copiar como); no botão Capturar e na lista
                 fechada, a tecla Menu e Shift+F10 também o abrem.
  Espaço, Enter  No botão Capturar: captura sem segurar um botão do mouse, na hora e
                 a cada movimento do ponteiro. As setas movem o ponteiro um pixel da
                 tela (Shift: dez); Espaço, Enter ou um clique mantém a cor, Esc
                 devolve a cor e o item da lista de antes.</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; cannot show Tintora&apos;s window; Tintora runs on xcb (X11), wayland and offscreen</source>
        <translation>%1: a plataforma do Qt “%2” não consegue mostrar a janela do Tintora; o Tintora funciona em xcb (X11), wayland e offscreen</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; could not start</source>
        <translation>%1: não foi possível iniciar a plataforma do Qt “%2”</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR is &apos;%2&apos;; it must be a number from %3 to %4</source>
        <translation>%1: QT_SCALE_FACTOR é “%2”; deve ser um número de %3 a %4</translation>
    </message>
    <message>
        <source>What a pick gives: screen, the pixel as the screen holds it (the default), or srgb, the sRGB colour it stands for, converted through the monitor&apos;s colour profile.</source>
        <extracomment>&lt;mode&gt; is screen or srgb, as typed; neither word is translated.</extracomment>
        <translation>O que uma captura dá: screen, o pixel como a tela o contém (o padrão), ou srgb, a cor sRGB que ele representa, convertida pelo perfil de cor do monitor.</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>modo</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; for --pick-as: screen or srgb.</source>
        <translation>Valor desconhecido “%1” para --pick-as: screen ou srgb.</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS has the entry &apos;%2&apos;; each factor must be a number from %3 to %4</source>
        <translation>%1: QT_SCREEN_SCALE_FACTORS tem a entrada “%2”; cada fator deve ser um número de %3 a %4</translation>
    </message>
    <message>
        <source>%1: QT_FONT_DPI is &apos;%2&apos;; it must be a whole number from %3 to %4</source>
        <translation>%1: QT_FONT_DPI é “%2”; deve ser um número inteiro de %3 a %4</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with the entry &apos;%3&apos; of QT_SCREEN_SCALE_FACTORS scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR “%2” com a entrada “%3” de QT_SCREEN_SCALE_FACTORS escala a janela por %4; juntos, devem escalá-la entre %5 e %6</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with QT_FONT_DPI &apos;%3&apos; scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: QT_SCALE_FACTOR “%2” com QT_FONT_DPI “%3” escala a janela por %4; juntos, devem escalá-la entre %5 e %6</translation>
    </message>
    <message>
        <source>On Wayland, pick with the desktop&apos;s own picker rather than over a still image of the screen.</source>
        <translation>No Wayland, captura com o conta-gotas da área de trabalho em vez de sobre uma imagem estática da tela.</translation>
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
        <translation>Faixa do diálogo de cores</translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation>Clique duplo para abrir o diálogo de cores.</translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation>Cores com nome; a escolhida passa a ser a cor atual</translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Clique aqui e arraste o mouse para capturar a cor de um pixel…</translation>
    </message>
    <message>
        <source>Picker</source>
        <extracomment>The button is 65 px wide at 8 pt.</extracomment>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Color = %1</source>
        <extracomment>Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.</extracomment>
        <translation>Cor = %1</translation>
    </message>
    <message>
        <source>Open colour dialog</source>
        <translation>Abrir o diálogo de cores</translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation>Lista de cores</translation>
    </message>
</context>
<context>
    <name>tintora::ColorDialogWindow</name>
    <message>
        <source>Color|Solid</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Cores &amp;básicas:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Cores personalizadas:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Definir cores personalizadas &gt;&gt;</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Matiz:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturação:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Luminosidade:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>Ve&amp;rmelho:</translation>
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
        <translation>&amp;Adicionar às cores personalizadas</translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation>Clique numa cor básica ou personalizada, ou defina uma: escolha o matiz e a saturação no campo, a luminosidade na barra, ou digite os valores. “Adicionar às cores personalizadas” a guarda na próxima posição personalizada.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation>Nenhuma cor escolhida</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>A custom colour&apos;s cell as a screen reader names it: its colour, then its slot&apos;s number.</extracomment>
        <translation>%1, posição %2</translation>
    </message>
</context>
<context>
    <name>tintora::ColorSwatch</name>
    <message>
        <source>Current colour</source>
        <translation>Cor atual</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Copiar como</translation>
    </message>
    <message>
        <source>Pick screen values</source>
        <translation>Capturar os valores da tela</translation>
    </message>
</context>
<context>
    <name>tintora::DesktopPicker</name>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation>Clique aqui e escolha um pixel com o conta-gotas da área de trabalho (neste ambiente, arrastar não captura cores)</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), and it did not answer</source>
        <translation>Para capturar uma cor da tela no Wayland é preciso o portal da área de trabalho (xdg-desktop-portal), e ele não respondeu</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation>Para capturar uma cor da tela no Wayland é preciso o portal da área de trabalho (xdg-desktop-portal) com um backend capaz de capturar cores, e nenhum está em execução</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Capturar em sRGB (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker gives the colour itself</source>
        <translation>o conta-gotas da área de trabalho fornece a cor por conta própria</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Picker&apos;s caption while the desktop&apos;s picker is open; the button is 65 px wide at 8 pt.</extracomment>
        <translation>Aguarde…</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>Waiting for a pixel from the desktop&apos;s own picker: click here again or press Esc to cancel</source>
        <translation>Aguardando um pixel do conta-gotas da área de trabalho: clique aqui de novo ou pressione Esc para cancelar</translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Matiz e saturação</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>Matiz %1, saturação %2</translation>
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
        <translation>tela</translation>
    </message>
    <message>
        <source>sRGB</source>
        <extracomment>Beside the same pixel&apos;s colour converted to sRGB.</extracomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>outside sRGB</source>
        <extracomment>Beside an sRGB colour that had to be clipped: the pixel&apos;s colour lies outside sRGB.</extracomment>
        <translation>fora do sRGB</translation>
    </message>
    <message>
        <source>no colour profile</source>
        <translation>sem perfil de cor</translation>
    </message>
    <message>
        <source>profile not usable</source>
        <extracomment>The monitor publishes a colour profile that cannot convert to sRGB.</extracomment>
        <translation>perfil inutilizável</translation>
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
        <translation>Luminosidade %1</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>Barra de luminosidade</translation>
    </message>
</context>
<context>
    <name>tintora::ScreenPicker</name>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Clique aqui e arraste o mouse para capturar a cor de um pixel…</translation>
    </message>
    <message>
        <source>Picks give sRGB, converted through the colour profile of the monitor under the pointer.</source>
        <translation>As capturas dão sRGB, convertido pelo perfil de cor do monitor sob o ponteiro.</translation>
    </message>
    <message>
        <source>Picks give screen values, as the screen holds them.</source>
        <translation>As capturas dão os valores da tela, como ela os contém.</translation>
    </message>
    <message>
        <source>Pick sRGB, through the monitor&apos;s colour profile</source>
        <translation>Capturar em sRGB, pelo perfil de cor do monitor</translation>
    </message>
    <message>
        <source>Pick sRGB, through “%1”</source>
        <translation>Capturar em sRGB, por “%1”</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>este monitor não tem perfil de cor</translation>
    </message>
    <message>
        <source>the profile is not an RGB display profile</source>
        <translation>o perfil não é um perfil RGB de tela</translation>
    </message>
    <message>
        <source>the profile cannot be read</source>
        <translation>o perfil não pode ser lido</translation>
    </message>
    <message>
        <source>the profile is cut short</source>
        <translation>o perfil está incompleto</translation>
    </message>
    <message>
        <source>the profile is larger than 16 MiB</source>
        <translation>o perfil tem mais de 16 MiB</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Capturar em sRGB (%1)</translation>
    </message>
</context>
<context>
    <name>tintora::StillImagePicker</name>
    <message>
        <source>Click here, then pick a pixel on a still image of the screen: the arrow keys move the aim, a click, Space or Enter keeps the colour, Escape cancels</source>
        <translation>Clique aqui e escolha um pixel numa imagem estática da tela: as setas movem a mira, um clique, Espaço ou Enter mantém a cor, Esc cancela</translation>
    </message>
    <message>
        <source>the desktop portal offers no screenshots</source>
        <translation>o portal da área de trabalho não oferece capturas de tela</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>o portal da área de trabalho não respondeu</translation>
    </message>
    <message>
        <source>screenshots were refused</source>
        <translation>as capturas de tela foram recusadas</translation>
    </message>
    <message>
        <source>screenshots were refused; the desktop may need a Pictures folder</source>
        <translation>as capturas de tela foram recusadas; talvez a área de trabalho precise de uma pasta “Imagens”</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s screenshot failed</source>
        <translation>a captura de tela do portal da área de trabalho falhou</translation>
    </message>
    <message>
        <source>No still image of the screen: %1.</source>
        <translation>Sem imagem estática da tela: %1.</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Capturar em sRGB (%1)</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>este monitor não tem perfil de cor</translation>
    </message>
</context>
</TS>
