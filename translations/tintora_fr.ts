<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>ColorNames</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickService</name>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>installed are: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen colour picker and colour notation converter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormTintora</name>
    <message>
        <source>Some Tintora  [by Quorrin]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Int Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour dialog strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color = %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintora::ColorDialogWindow</name>
    <message>
        <source>Color|Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintora::ColorSwatch</name>
    <message>
        <source>Current colour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintora::LuminanceBar</name>
    <message>
        <source>Luminance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luminance %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tintora::MaskEdit</name>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
