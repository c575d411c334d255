# What a screen reader gets of the real program through AT-SPI: an accessibility bus and registry
# of the test's own, on a private session bus, and each control read back at its place on the
# screen, before and after a colour typed into the web field; and the bottom strip's action that
# opens the colour dialog, found and done as a screen reader does.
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
keys Right Right Right Return
wait_until dialog_gone || fail "OK did not close the dialog"
wait_until swatch_described "#0000FF" || true
read_accessible swatch $SWATCH
check_eq "swatch's description after the dialog's OK" "#0000FF" "$DESCRIPTION"
check_eq "web field after the dialog's OK" "#0000FF" "$(copy_focused_text)"

close_window
check_eq "exit code" 0 "$EXIT_CODE"
