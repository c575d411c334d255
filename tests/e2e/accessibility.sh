# What a screen reader gets of the real program through AT-SPI: an accessibility bus and registry
# of the test's own, on a private session bus, and each control read back at its place on the
# screen, before and after a colour typed into the web field; and the bottom strip's action that
# opens the colour dialog, found and done as a screen reader does.
HERE=$(dirname "$0")
source "$HERE/lib.sh"

# The closed list's middle, in client coordinates.
LIST="109 163"
# Debian's interpreter, the one python3-pyatspi installs for.
PYTHON=/usr/bin/python3

BUS_PID=""
LAUNCHER_PID=""
REGISTRY_PID=""
stop_accessibility() {
  for pid in $APP_PID $REGISTRY_PID $LAUNCHER_PID $BUS_PID; do kill "$pid" 2>/dev/null || true; done
  cleanup
}
trap stop_accessibility EXIT

start_x
# The at-spi bus's socket goes under the runtime folder: one of the test's own. The memory
# backend keeps the settings the launcher and the registry read away from the user's.
export XDG_RUNTIME_DIR="$E2E_TMP/run" GSETTINGS_BACKEND=memory
mkdir -m 700 "$XDG_RUNTIME_DIR"
{
  read -r DBUS_SESSION_BUS_ADDRESS
  read -r BUS_PID
} < <(dbus-daemon --config-file="$HERE/../support/private_bus.conf" --fork --print-address=1 \
  --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS

# The launcher runs the accessibility bus, stops it when it ends, and tells its address on the
# session bus, where the program and pyatspi ask for it.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/launcher.log" 2>&1 &
LAUNCHER_PID=$!
accessibility_bus() {
  A11Y_BUS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')
  [[ -n "$A11Y_BUS" ]]
}
wait_until accessibility_bus || fail "no accessibility bus: $(cat "$E2E_TMP/launcher.log")"

# Started here rather than by the bus, so that it is ours to stop.
/usr/libexec/at-spi2-registryd >"$E2E_TMP/registry.log" 2>&1 &
REGISTRY_PID=$!
registry_up() {
  dbus-send --bus="$A11Y_BUS" --print-reply=literal --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry 2>/dev/null | grep -q true
}
wait_until registry_up || fail "no AT-SPI registry: $(cat "$E2E_TMP/registry.log")"

# Qt exposes a window to AT-SPI only when the desktop says a screen reader runs, or with this.
start_tintora QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
echo "The window as AT-SPI gives it:"
tree=$("$PYTHON" "$HERE/accessible_at.py" "$APP_PID") || fail "the program never reached the registry"
echo "$tree"
# A top-level window is a frame, not a filler.
check_eq "window's role" "frame" "$(head -n1 <<<"$tree" | cut -d' ' -f1)"

# read_accessible WHAT X Y: sets ROLE, NAME, DESCRIPTION and VALUE to what AT-SPI gives for the
# control at that client point, and prints them.
read_accessible() {
  local what=$1 x y _w _h answer lines
  read -r x y _w _h < <(client_area)
  answer=$("$PYTHON" "$HERE/accessible_at.py" "$APP_PID" $((x + $2)) $((y + $3))) ||
    fail "nothing from AT-SPI for the $what"
  mapfile -t lines <<<"$answer"
  ROLE=${lines[0]:-} NAME=${lines[1]:-} DESCRIPTION=${lines[2]:-} VALUE=${lines[3]:-}
  echo "read: $what: role '$ROLE', name '$NAME', description '$DESCRIPTION', value '$VALUE'"
}

# check_named WHAT X Y ROLE: the control at that point has that role, a name and a description.
check_named() {
  read_accessible "$1" "$2" "$3"
  check_eq "$1's role" "$4" "$ROLE"
  [[ -n "$NAME" ]] || fail "the $1 has no accessible name"
  [[ -n "$DESCRIPTION" ]] || fail "the $1 has no accessible description"
}

# check_field WHAT X Y CAPTION: the field at that point is a text named by its caption.
check_field() {
  read_accessible "$1" "$2" "$3"
  check_eq "$1's role" "text" "$ROLE"
  check_eq "$1's name" "$4" "$NAME"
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
actions=$(timeout 10 "$PYTHON" "$HERE/accessible_at.py" "$APP_PID" $((x + sx)) $((y + sy)) \
  --do "Open colour dialog") || fail "the strip's action was not done: $actions"
echo "read: the strip's actions: $actions"
wait_until dialog_shown || fail "no colour dialog after the strip's action"
DIALOG=$(dialog_window)
xdotool windowfocus --sync "$DIALOG"
sleep 0.3
keys Right Right Right Return
wait_until dialog_gone || fail "OK did not close the dialog"
wait_until swatch_described "#0000FF" || true
read_accessible swatch $SWATCH
check_eq "swatch's description after the dialog's OK" "#0000FF" "$DESCRIPTION"
check_eq "web field after the dialog's OK" "#0000FF" "$(copy_focused_text)"

close_window
check_eq "exit code" 0 "$EXIT_CODE"
