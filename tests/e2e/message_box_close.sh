# With the message box open that a press on Picker shows where no desktop portal can pick, a
# request to close the main window (its close box, as a window manager sends it) closes the box
# with it and ends the program, rather than being dropped while the box blocks the window.
source "$(dirname "$0")/lib.sh"

start_x
# A Wayland session with no session bus: every pick asks a portal that is not there.
mkdir -m 700 "$E2E_TMP/runtime"
start_tintora QT_QPA_PLATFORM=xcb XDG_SESSION_TYPE=wayland DBUS_SESSION_BUS_ADDRESS= \
  XDG_RUNTIME_DIR="$E2E_TMP/runtime"

box_shown() { other_window >/dev/null; }

click_client $PICKER
wait_until box_shown || fail "no message box after a press on Picker"
check_eq "the box's title" "Tintora" "$(xdotool getwindowname "$(other_window)")"
close_window
check_eq "exit code after closing the window with the box open" 0 "$EXIT_CODE"
