# What a screen reader gets of the real program through AT-SPI: an accessibility bus and registry
# of the test's own, on a private session bus, and each control read back at its place on the
# screen, before and after a colour typed into the web field; the bottom strip's action that
# opens the colour dialog, found and done as a screen reader does, and the dialog's grids, field
# and bar as a screen reader reads them; the list's entry after a keyboard pick ended by Escape.
HERE=$(dirname "$0")
source "$HERE/lib.sh"
source "$HERE/atspi.sh"

# The closed list's middle, in client coordinates.
LIST="109 163"

start_x
start_accessibility

# Qt exposes a window to AT-SPI only when the desktop says a screen reader runs, or with this.
start_tintora QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
echo "The window as AT-SPI gives it:"
tree=$("$PYTHON" "$ACCESSIBLE_AT" "$APP_PID") || fail "the program never reached the registry"
echo "$tree"
# A top-level window is a frame, not a filler.
check_eq "window's role" "frame" "$(head -n1 <<<"$tree" | cut -d' ' -f1)"

# check_named WHAT X Y ROLE: the control at that point has that role, a name and a description.
check_named() {
  read_accessible "$1" "$2" "$3"
  check_eq "$1's role" "$4" "$ROLE"
  [[ -n "$NAME" ]] || fail "the $1 has no accessible name"
  [[ -n "$DESCRIPTION" ]] || fail "the $1 has no accessible description"
}

check_field "web field" $WEB_FIELD "RGB Value:"
check_field "decimal field" $DECIMAL_FIELD "Int Value:"
check_field "hex field" $HEX_FIELD "Hex Value:"

read_accessible swatch $SWATCH
[[ -n "$NAME" ]] || fail "the swatch has no accessible name"
check_eq "swatch's description" "#000000" "$DESCRIPTION"

check_named "colour list" $LIST "combo box"
check_eq "colour list's name" "Colour list" "$NAME"
check_eq "colour list's value" "Black" "$VALUE"
check_named "Picker button" $PICKER "push button"

click_client $WEB_FIELD
keys Home shift+End 1 2 3 4 5 6
swatch_described() {
  read_accessible swatch $SWATCH >/dev/null
  [[ "$DESCRIPTION" == "$1" ]]
}
wait_until swatch_described "#123456" || true
read_accessible swatch $SWATCH
check_eq "swatch's description after typing #123456" "#123456" "$DESCRIPTION"
# The list took the colour into its custom entry; its name stays.
read_accessible "colour list" $LIST
check_eq "colour list's name after typing #123456" "Colour list" "$NAME"
check_eq "colour list's value after typing #123456" "Custom..." "$VALUE"

read_accessible strip $STRIP
check_eq "strip's name" "Colour dialog strip" "$NAME"
# The dialog opens on #FF8000, a basic colour; three cells right is #0000FF. The action answers
# before the dialog waits for the user: a client left waiting would hang here until the timeout.
keys Home shift+End F F 8 0 0 0
read -r x y _w _h < <(client_area)
read -r sx sy <<<"$STRIP"
actions=$(timeout "$(scaled_time 10)" "$PYTHON" "$ACCESSIBLE_AT" "$APP_PID" \
  $((x + sx)) $((y + sy)) --do "Open colour dialog") ||
  fail "the strip's action was not done: $actions"
echo "read: the strip's actions: $actions"
wait_until dialog_shown || fail "no colour dialog after the strip's action"
DIALOG=$(dialog_window)
xdotool windowfocus --sync "$DIALOG"
pause 0.3

# The dialog's grids are lists of cells named by their colour, the custom ones by their slot too,
# the chosen one selected; the field and the bar are sliders with their values.
dialog_tree=$("$PYTHON" "$ACCESSIBLE_AT" "$APP_PID") || fail "no dialog in the registry"
echo "$dialog_tree" | grep -E "^ *(list|slider) "
# expect_line WHAT PATTERN: a line of the dialog's tree matches the extended regular expression.
expect_line() {
  grep -Eq "$2" <<<"$dialog_tree" || fail "AT-SPI gives no $1: no line matches '$2'"
}
expect_line "list of basic colours" "^ *list 'Basic colors' "
expect_line "list of custom colours" "^ *list 'Custom colors' "
expect_line "selected basic cell #FF8000" "^ *list item '#FF8000' .* selected$"
expect_line "unselected basic cell #0000FF" "^ *list item '#0000FF' ''[^']*$"
expect_line "first custom slot" "^ *list item '#FFFFFF, slot 1' "
expect_line "last custom slot" "^ *list item '#FFFFFF, slot 16' "
expect_line "hue/saturation slider" "^ *slider 'Hue and saturation' 'Hue 20, saturation 240' .* value=20$"
expect_line "luminance slider" "^ *slider 'Luminance bar' 'Luminance 120' .* value=120$"
check_eq "cells in the two grids" 64 "$(grep -c "^ *list item '#" <<<"$dialog_tree")"

keys Right Right Right Return
wait_until dialog_gone || fail "OK did not close the dialog"
wait_until swatch_described "#0000FF" || true
read_accessible swatch $SWATCH
check_eq "swatch's description after the dialog's OK" "#0000FF" "$DESCRIPTION"
check_eq "web field after the dialog's OK" "#0000FF" "$(copy_focused_text)"

# A keyboard pick ended by Escape gives back the list's entry, not only its colour: Window Text
# is black, as Black is.
keys Tab Tab Tab
keys w i n d o w space t
list_says() {
  read_accessible "colour list" $LIST >/dev/null
  [[ "$VALUE" == "$1" ]]
}
wait_until list_says "Window Text" || true
read_accessible "colour list" $LIST
check_eq "colour list's value after typing 'window t'" "Window Text" "$VALUE"
# The pointer on the window's own background, which is not black; the key picks there at once.
read -r cx cy _w _h < <(client_area)
xdotool mousemove $((cx + 3)) $((cy + 3))
swatch_not_black() {
  read_accessible swatch $SWATCH >/dev/null
  [[ -n "$DESCRIPTION" && "$DESCRIPTION" != "#000000" ]]
}
keys Tab space
wait_until swatch_not_black || fail "the keyboard pick picked nothing at once"
read_accessible "colour list" $LIST
[[ "$VALUE" != "Window Text" ]] || fail "the pick left the list on Window Text"
keys Escape
wait_until list_says "Window Text" || true
read_accessible "colour list" $LIST
check_eq "colour list's value after a keyboard pick and Escape" "Window Text" "$VALUE"

close_window
check_eq "exit code" 0 "$EXIT_CODE"
