<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en">
<context>
    <name>ColorNames</name>
    <message>
        <source>Black</source>
        <translation>Μαύρο</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Καστανέρυθρο</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Πράσινο</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Λαδί</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Ναυτικό μπλε</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Μωβ</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Πετρόλ</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Γκρι</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Ασημί</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Κόκκινο</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Λαχανί</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Κίτρινο</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Μπλε</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Φούξια</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Κυανό</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Λευκό</translation>
    </message>
    <message>
        <source>Money Green</source>
        <translation>Πράσινο δολαρίου</translation>
    </message>
    <message>
        <source>Sky Blue</source>
        <translation>Γαλάζιο</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Κρεμ</translation>
    </message>
    <message>
        <source>Medium Gray</source>
        <translation>Μεσαίο γκρι</translation>
    </message>
    <message>
        <source>Active Border</source>
        <translation>Ενεργό περίγραμμα</translation>
    </message>
    <message>
        <source>Active Caption</source>
        <translation>Ενεργός τίτλος</translation>
    </message>
    <message>
        <source>Application Workspace</source>
        <translation>Χώρος εργασίας</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Φόντο</translation>
    </message>
    <message>
        <source>Button Face</source>
        <translation>Επιφάνεια κουμπιού</translation>
    </message>
    <message>
        <source>Button Highlight</source>
        <translation>Φως κουμπιού</translation>
    </message>
    <message>
        <source>Button Shadow</source>
        <translation>Σκιά κουμπιού</translation>
    </message>
    <message>
        <source>Button Text</source>
        <translation>Κείμενο κουμπιού</translation>
    </message>
    <message>
        <source>Caption Text</source>
        <translation>Κείμενο τίτλου</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Gray Text</source>
        <translation>Γκρι κείμενο</translation>
    </message>
    <message>
        <source>Highlight Background</source>
        <translation>Επισήμανση</translation>
    </message>
    <message>
        <source>Highlight Text</source>
        <translation>Επισημασμένο κείμενο</translation>
    </message>
    <message>
        <source>Inactive Border</source>
        <translation>Ανενεργό περίγραμμα</translation>
    </message>
    <message>
        <source>Inactive Caption</source>
        <translation>Ανενεργός τίτλος</translation>
    </message>
    <message>
        <source>Inactive Caption Text</source>
        <translation>Κείμενο ανεν. τίτλου</translation>
    </message>
    <message>
        <source>Info Background</source>
        <translation>Φόντο συμβουλής</translation>
    </message>
    <message>
        <source>Info Text</source>
        <translation>Κείμενο συμβουλής</translation>
    </message>
    <message>
        <source>Menu Background</source>
        <translation>Φόντο μενού</translation>
    </message>
    <message>
        <source>Menu Text</source>
        <translation>Κείμενο μενού</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Κανένα</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Γραμμή κύλισης</translation>
    </message>
    <message>
        <source>3D Dark Shadow</source>
        <translation>Σκούρα σκιά 3D</translation>
    </message>
    <message>
        <source>3D Light</source>
        <translation>Φως 3D</translation>
    </message>
    <message>
        <source>Window Background</source>
        <translation>Φόντο παραθύρου</translation>
    </message>
    <message>
        <source>Window Frame</source>
        <translation>Πλαίσιο παραθύρου</translation>
    </message>
    <message>
        <source>Window Text</source>
        <translation>Κείμενο παραθύρου</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Προσαρμοσμένο…</translation>
    </message>
    <message>
        <source>Gradient Active Caption</source>
        <translation>Διαβάθμιση ενεργού</translation>
    </message>
    <message>
        <source>Gradient Inactive Caption</source>
        <translation>Διαβάθμιση ανενεργού</translation>
    </message>
    <message>
        <source>Hot Light</source>
        <translation>Υπερσύνδεσμος</translation>
    </message>
    <message>
        <source>Menu Bar</source>
        <translation>Γραμμή μενού</translation>
    </message>
    <message>
        <source>Menu Highlight</source>
        <translation>Επισήμανση μενού</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>installed are: none</source>
        <translation>εγκατεστημένα: κανένα</translation>
    </message>
    <message>
        <source>installed are: %1</source>
        <translation>εγκατεστημένα: %1</translation>
    </message>
    <message>
        <source>it comes in the Debian package %1</source>
        <translation>περιέχεται στο πακέτο Debian %1</translation>
    </message>
    <message>
        <source>%1: the Qt platform plugin &apos;%2&apos; is not installed; %3</source>
        <translation>%1: το πρόσθετο πλατφόρμας Qt «%2» δεν είναι εγκατεστημένο· %3</translation>
    </message>
    <message>
        <source>%1: cannot open an X display: DISPLAY is not set</source>
        <translation>%1: αδύνατο το άνοιγμα οθόνης X: η DISPLAY δεν έχει οριστεί</translation>
    </message>
    <message>
        <source>%1: cannot open the X display &apos;%2&apos;</source>
        <translation>%1: αδύνατο το άνοιγμα της οθόνης X «%2»</translation>
    </message>
    <message>
        <source>: its X server did not answer within %1 seconds</source>
        <translation>: ο διακομιστής X της δεν απάντησε μέσα σε %1 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>: its X server has no screen</source>
        <translation>: ο διακομιστής X της δεν έχει καμία οθόνη</translation>
    </message>
    <message>
        <source>: its X server has screen 0 only</source>
        <translation>: ο διακομιστής X της έχει μόνο την οθόνη 0</translation>
    </message>
    <message>
        <source>: its X server has screens 0 to %1 only</source>
        <translation>: ο διακομιστής X της έχει μόνο τις οθόνες 0 έως %1</translation>
    </message>
    <message>
        <source>%1: cannot draw on the X display &apos;%2&apos;: its screen is %3-bit %4, and Tintora needs TrueColor or DirectColor of 15 bits or more</source>
        <translation>%1: αδύνατη η σχεδίαση στην οθόνη X «%2»: η οθόνη της είναι %4 των %3 bit, και το Tintora χρειάζεται TrueColor ή DirectColor των 15 bit ή περισσότερων</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Εμφάνιση αυτής της βοήθειας και έξοδος.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Εμφάνιση της έκδοσης και έξοδος.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Μη αναμενόμενο όρισμα «%1».</translation>
    </message>
    <message>
        <source>%1: no Qt platform plugin is named in &apos;%2&apos;; %3</source>
        <translation>%1: το «%2» δεν ονομάζει κανένα πρόσθετο πλατφόρμας Qt· %3</translation>
    </message>
    <message>
        <source>Pick without the loupe that magnifies the pixels around the pointer.</source>
        <translation>Επιλογή χωρίς τον μεγεθυντικό φακό που μεγεθύνει τα pixel γύρω από τον δείκτη.</translation>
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
        <translation>Επιλογέας χρωμάτων οθόνης και μετατροπέας μεταξύ γραφών χρώματος.

Πλήκτρα:
  Ctrl+D             Άνοιγμα του διαλόγου χρώματος, όπως με διπλό κλικ στη λωρίδα
                     στο κάτω μέρος.
  Ctrl+Shift+C       Άνοιγμα του μενού του δείγματος (Αντιγραφή ως)· στον Επιλογέα
                     και στην κλειστή λίστα το ανοίγουν επίσης το πλήκτρο Menu και
                     το Shift+F10.
  Διάστημα, Enter    Στον Επιλογέα: επιλογή χωρίς να κρατάτε πατημένο κουμπί του
                     ποντικιού, αμέσως και σε κάθε κίνηση του δείκτη. Τα βελάκια
                     μετακινούν τον δείκτη κατά ένα pixel της οθόνης (Shift: δέκα)·
                     το Διάστημα, το Enter ή ένα κλικ κρατά το χρώμα, το Esc
                     επαναφέρει το χρώμα και το στοιχείο της λίστας από πριν.</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; cannot show Tintora&apos;s window; Tintora runs on xcb (X11), wayland and offscreen</source>
        <translation>%1: η πλατφόρμα Qt «%2» δεν μπορεί να εμφανίσει το παράθυρο του Tintora· το Tintora λειτουργεί σε xcb (X11), wayland και offscreen</translation>
    </message>
    <message>
        <source>%1: the Qt platform &apos;%2&apos; could not start</source>
        <translation>%1: η πλατφόρμα Qt «%2» δεν μπόρεσε να ξεκινήσει</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR is &apos;%2&apos;; it must be a number from %3 to %4</source>
        <translation>%1: το QT_SCALE_FACTOR είναι «%2»· πρέπει να είναι αριθμός από %3 έως %4</translation>
    </message>
    <message>
        <source>What a pick gives: screen, the pixel as the screen holds it (the default), or srgb, the sRGB colour it stands for, converted through the monitor&apos;s colour profile.</source>
        <extracomment>&lt;mode&gt; is screen or srgb, as typed; neither word is translated.</extracomment>
        <translation>Τι δίνει μια επιλογή: screen, το pixel όπως το κρατά η οθόνη (προεπιλογή), ή srgb, το χρώμα sRGB που αντιπροσωπεύει, μετατρεμμένο μέσω του χρωματικού προφίλ της οθόνης.</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>λειτουργία</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; for --pick-as: screen or srgb.</source>
        <translation>Άγνωστη τιμή «%1» για το --pick-as: screen ή srgb.</translation>
    </message>
    <message>
        <source>%1: QT_SCREEN_SCALE_FACTORS has the entry &apos;%2&apos;; each factor must be a number from %3 to %4</source>
        <translation>%1: το QT_SCREEN_SCALE_FACTORS έχει την καταχώριση «%2»· κάθε συντελεστής πρέπει να είναι αριθμός από %3 έως %4</translation>
    </message>
    <message>
        <source>%1: QT_FONT_DPI is &apos;%2&apos;; it must be a whole number from %3 to %4</source>
        <translation>%1: το QT_FONT_DPI είναι «%2»· πρέπει να είναι ακέραιος αριθμός από %3 έως %4</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with the entry &apos;%3&apos; of QT_SCREEN_SCALE_FACTORS scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: το QT_SCALE_FACTOR «%2» με την καταχώριση «%3» του QT_SCREEN_SCALE_FACTORS κλιμακώνει το παράθυρο κατά %4· μαζί πρέπει να το κλιμακώνουν κατά %5 έως %6</translation>
    </message>
    <message>
        <source>%1: QT_SCALE_FACTOR &apos;%2&apos; with QT_FONT_DPI &apos;%3&apos; scales the window by %4; together they must scale it by %5 to %6</source>
        <translation>%1: το QT_SCALE_FACTOR «%2» με το QT_FONT_DPI «%3» κλιμακώνει το παράθυρο κατά %4· μαζί πρέπει να το κλιμακώνουν κατά %5 έως %6</translation>
    </message>
    <message>
        <source>On Wayland, pick with the desktop&apos;s own picker rather than over a still image of the screen.</source>
        <translation>Στο Wayland, επιλογή με τον επιλογέα χρωμάτων της επιφάνειας εργασίας αντί πάνω σε μια σταθερή εικόνα της οθόνης.</translation>
    </message>
</context>
<context>
    <name>TFormTintora</name>
    <message>
        <source>Some Tintora  [by Quorrin]</source>
        <translation>Tintora  [δημιουργός: Quorrin]</translation>
    </message>
    <message>
        <source>Int Value:</source>
        <extracomment>Caption left of the decimal field, in a window of fixed size: it ends at least a few pixels before the field (about 75 px at 8 pt).</extracomment>
        <translation>Δεκαδική:</translation>
    </message>
    <message>
        <source>Hex Value:</source>
        <extracomment>Caption left of the hex field; as short as the decimal field&apos;s.</extracomment>
        <translation>Δεκαεξ.:</translation>
    </message>
    <message>
        <source>RGB Value:</source>
        <extracomment>Caption left of the web field; as short as the decimal field&apos;s.</extracomment>
        <translation>RGB:</translation>
    </message>
    <message>
        <source>Colour dialog strip</source>
        <translation>Λωρίδα διαλόγου χρώματος</translation>
    </message>
    <message>
        <source>Double Click to open ColorDialog.</source>
        <translation>Διπλό κλικ για άνοιγμα του διαλόγου χρώματος.</translation>
    </message>
    <message>
        <source>Named colours; choosing one makes it the current colour</source>
        <translation>Χρώματα με όνομα· αυτό που επιλέγετε γίνεται το τρέχον χρώμα</translation>
    </message>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Κάντε κλικ εδώ και σύρετε το ποντίκι για να πάρετε το χρώμα ενός pixel…</translation>
    </message>
    <message>
        <source>Picker</source>
        <extracomment>The button is 65 px wide at 8 pt.</extracomment>
        <translation>Επιλογέας</translation>
    </message>
    <message>
        <source>Color = %1</source>
        <extracomment>Below the swatch, growing right to at most 127 px at 8 pt, for 8 digits.</extracomment>
        <translation>Χρώμα = %1</translation>
    </message>
    <message>
        <source>Open colour dialog</source>
        <translation>Άνοιγμα διαλόγου χρώματος</translation>
    </message>
</context>
<context>
    <name>tintora::Application</name>
    <message>
        <source>Unknown exception</source>
        <translation>Άγνωστο σφάλμα</translation>
    </message>
</context>
<context>
    <name>tintora::ColorBox</name>
    <message>
        <source>Colour list</source>
        <translation>Λίστα χρωμάτων</translation>
    </message>
</context>
<context>
    <name>tintora::ColorDialogWindow</name>
    <message>
        <source>Color|Solid</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Χρώμα</translation>
    </message>
    <message>
        <source>&amp;Basic colors:</source>
        <translation>Βα&amp;σικά χρώματα:</translation>
    </message>
    <message>
        <source>&amp;Custom colors:</source>
        <translation>&amp;Προσαρμοσμένα χρώματα:</translation>
    </message>
    <message>
        <source>&amp;Define Custom Colors &gt;&gt;</source>
        <translation>&amp;Ορισμός προσαρμοσμένων χρωμάτων &gt;&gt;</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Απόχρωση:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Κορεσμός:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Φωτεινότητα:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>Κόκκι&amp;νο:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>Π&amp;ράσινο:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>&amp;Μπλε:</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Προσ&amp;θήκη στα προσαρμοσμένα χρώματα</translation>
    </message>
    <message>
        <source>Click a basic or a custom colour, or define one: pick its hue and saturation in the field, its luminance on the bar, or type its values. &quot;Add to Custom Colors&quot; keeps it in the next custom slot.</source>
        <translation>Κάντε κλικ σε ένα βασικό ή προσαρμοσμένο χρώμα ή ορίστε ένα: επιλέξτε την απόχρωση και τον κορεσμό του στο πεδίο, τη φωτεινότητά του στη γραμμή, ή πληκτρολογήστε τις τιμές του. Η «Προσθήκη στα προσαρμοσμένα χρώματα» το αποθηκεύει στην επόμενη προσαρμοσμένη θέση.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
</context>
<context>
    <name>tintora::ColorGrid</name>
    <message>
        <source>No colour chosen</source>
        <translation>Δεν επιλέχθηκε χρώμα</translation>
    </message>
    <message>
        <source>%1, slot %2</source>
        <extracomment>A custom colour&apos;s cell as a screen reader names it: its colour, then its slot&apos;s number.</extracomment>
        <translation>%1, θέση %2</translation>
    </message>
</context>
<context>
    <name>tintora::ColorSwatch</name>
    <message>
        <source>Current colour</source>
        <translation>Τρέχον χρώμα</translation>
    </message>
    <message>
        <source>Copy as</source>
        <translation>Αντιγραφή ως</translation>
    </message>
    <message>
        <source>Pick screen values</source>
        <translation>Επιλογή τιμών οθόνης</translation>
    </message>
</context>
<context>
    <name>tintora::DesktopPicker</name>
    <message>
        <source>Click here, then pick a pixel with the desktop&apos;s own picker (dragging does not pick on this desktop)</source>
        <translation>Κάντε κλικ εδώ και μετά επιλέξτε ένα pixel με τον επιλογέα χρωμάτων της επιφάνειας εργασίας (σε αυτή την επιφάνεια εργασίας το σύρσιμο δεν επιλέγει χρώμα)</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal), and it did not answer</source>
        <translation>Η επιλογή χρώματος από την οθόνη στο Wayland χρειάζεται την πύλη επιφάνειας εργασίας (xdg-desktop-portal), αλλά αυτή δεν απάντησε</translation>
    </message>
    <message>
        <source>Picking a colour from the screen on Wayland needs the desktop portal (xdg-desktop-portal) with a backend that can pick colours, and none is running</source>
        <translation>Η επιλογή χρώματος από την οθόνη στο Wayland χρειάζεται την πύλη επιφάνειας εργασίας (xdg-desktop-portal) με ένα σύστημα υποστήριξης που μπορεί να επιλέγει χρώματα, αλλά δεν εκτελείται κανένα</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Επιλογή σε sRGB (%1)</translation>
    </message>
    <message>
        <source>the desktop&apos;s picker gives the colour itself</source>
        <translation>ο επιλογέας χρωμάτων της επιφάνειας εργασίας δίνει ο ίδιος το χρώμα</translation>
    </message>
    <message>
        <source>Waiting...</source>
        <extracomment>Picker&apos;s caption while the desktop&apos;s picker is open; the button is 65 px wide at 8 pt.</extracomment>
        <translation>Αναμονή…</translation>
    </message>
    <message>
        <source>Picker</source>
        <translation>Επιλογέας</translation>
    </message>
    <message>
        <source>Waiting for a pixel from the desktop&apos;s own picker: click here again or press Esc to cancel</source>
        <translation>Αναμονή για ένα pixel από τον επιλογέα χρωμάτων της επιφάνειας εργασίας: κάντε ξανά κλικ εδώ ή πατήστε Esc για ακύρωση</translation>
    </message>
</context>
<context>
    <name>tintora::HueSatField</name>
    <message>
        <source>Hue and saturation</source>
        <translation>Απόχρωση και κορεσμός</translation>
    </message>
    <message>
        <source>Hue %1, saturation %2</source>
        <translation>Απόχρωση %1, κορεσμός %2</translation>
    </message>
</context>
<context>
    <name>tintora::Loupe</name>
    <message>
        <source>Loupe</source>
        <translation>Μεγεθυντικός φακός</translation>
    </message>
    <message>
        <source>screen</source>
        <extracomment>Beside the colour a pixel has on the screen, beneath the loupe&apos;s cells.</extracomment>
        <translation>οθόνη</translation>
    </message>
    <message>
        <source>sRGB</source>
        <extracomment>Beside the same pixel&apos;s colour converted to sRGB.</extracomment>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>outside sRGB</source>
        <extracomment>Beside an sRGB colour that had to be clipped: the pixel&apos;s colour lies outside sRGB.</extracomment>
        <translation>εκτός sRGB</translation>
    </message>
    <message>
        <source>no colour profile</source>
        <translation>χωρίς χρωματικό προφίλ</translation>
    </message>
    <message>
        <source>profile not usable</source>
        <extracomment>The monitor publishes a colour profile that cannot convert to sRGB.</extracomment>
        <translation>άχρηστο προφίλ</translation>
    </message>
    <message>
        <source>approximate</source>
        <extracomment>Beneath a colour picked from a still image of the screen that the desktop scaled: the value is near the screen&apos;s, not exact.</extracomment>
        <translation>κατά προσέγγιση</translation>
    </message>
</context>
<context>
    <name>tintora::LuminanceBar</name>
    <message>
        <source>Luminance %1</source>
        <translation>Φωτεινότητα %1</translation>
    </message>
    <message>
        <source>Luminance bar</source>
        <translation>Γραμμή φωτεινότητας</translation>
    </message>
</context>
<context>
    <name>tintora::ScreenPicker</name>
    <message>
        <source>Click here and Drag your mouse to pick pixel color...</source>
        <translation>Κάντε κλικ εδώ και σύρετε το ποντίκι για να πάρετε το χρώμα ενός pixel…</translation>
    </message>
    <message>
        <source>Picks give sRGB, converted through the colour profile of the monitor under the pointer.</source>
        <translation>Οι επιλογές δίνουν sRGB, μετατρεμμένο μέσω του χρωματικού προφίλ της οθόνης κάτω από τον δείκτη.</translation>
    </message>
    <message>
        <source>Picks give screen values, as the screen holds them.</source>
        <translation>Οι επιλογές δίνουν τις τιμές της οθόνης, όπως τις κρατά.</translation>
    </message>
    <message>
        <source>Pick sRGB, through the monitor&apos;s colour profile</source>
        <translation>Επιλογή σε sRGB, μέσω του χρωματικού προφίλ της οθόνης</translation>
    </message>
    <message>
        <source>Pick sRGB, through “%1”</source>
        <translation>Επιλογή σε sRGB, μέσω «%1»</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>αυτή η οθόνη δεν έχει χρωματικό προφίλ</translation>
    </message>
    <message>
        <source>the profile is not an RGB display profile</source>
        <translation>το προφίλ δεν είναι προφίλ οθόνης RGB</translation>
    </message>
    <message>
        <source>the profile cannot be read</source>
        <translation>το προφίλ δεν διαβάζεται</translation>
    </message>
    <message>
        <source>the profile is cut short</source>
        <translation>το προφίλ είναι ελλιπές</translation>
    </message>
    <message>
        <source>the profile is larger than 16 MiB</source>
        <translation>το προφίλ είναι μεγαλύτερο από 16 MiB</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Επιλογή σε sRGB (%1)</translation>
    </message>
</context>
<context>
    <name>tintora::StillImagePicker</name>
    <message>
        <source>Click here, then pick a pixel on a still image of the screen: the arrow keys move the aim, a click, Space or Enter keeps the colour, Escape cancels</source>
        <translation>Κάντε κλικ εδώ και μετά επιλέξτε ένα pixel σε μια σταθερή εικόνα της οθόνης: τα βελάκια μετακινούν το στόχαστρο, ένα κλικ, το Διάστημα ή το Enter κρατά το χρώμα, το Esc ακυρώνει</translation>
    </message>
    <message>
        <source>the desktop portal offers no screenshots</source>
        <translation>η πύλη επιφάνειας εργασίας δεν προσφέρει στιγμιότυπα οθόνης</translation>
    </message>
    <message>
        <source>the desktop portal did not answer</source>
        <translation>η πύλη επιφάνειας εργασίας δεν απάντησε</translation>
    </message>
    <message>
        <source>screenshots were refused</source>
        <translation>τα στιγμιότυπα οθόνης απορρίφθηκαν</translation>
    </message>
    <message>
        <source>screenshots were refused; the desktop may need a Pictures folder</source>
        <translation>τα στιγμιότυπα οθόνης απορρίφθηκαν· η επιφάνεια εργασίας ίσως χρειάζεται φάκελο «Εικόνες»</translation>
    </message>
    <message>
        <source>the desktop portal&apos;s screenshot failed</source>
        <translation>το στιγμιότυπο οθόνης της πύλης επιφάνειας εργασίας απέτυχε</translation>
    </message>
    <message>
        <source>No still image of the screen: %1.</source>
        <translation>Δεν υπάρχει σταθερή εικόνα της οθόνης: %1.</translation>
    </message>
    <message>
        <source>Pick sRGB (%1)</source>
        <translation>Επιλογή σε sRGB (%1)</translation>
    </message>
    <message>
        <source>this monitor has no colour profile</source>
        <translation>αυτή η οθόνη δεν έχει χρωματικό προφίλ</translation>
    </message>
</context>
</TS>
