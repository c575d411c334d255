# What the window system does to a pick: the window unmapped during a drag, a window that is not
# active, and a window manager that switches desktops during a drag. A grab the window system
# ends also ends the pick: the next click reaches the control under it.
source "$(dirname "$0")/lib.sh"

# window_at X Y: the top-level window under that point of the root.
window_at() { xdotool mousemove "$1" "$2" getmouselocation | grep -o 'window:[0-9]*' | cut -d: -f2; }

# check_next_click_reaches_the_decimal_field WHAT: the first click after the broken grab goes
# into the decimal field, and what is typed next lands there; the swatch shows the decimal text.
check_next_click_reaches_the_decimal_field() {
  click_client $DECIMAL_FIELD
  keys End 7
  check_eq "$1: decimal after a click and 7" "$2" "$(copy_focused_text)"
}

start_x
# Stripes 40 pixels wide from x = 100: red, green, blue.
start_target 100 100 40 100 '#FF0000' '#00FF00' '#0000FF'

# --- No window manager: another program's window has the focus, then the window is unmapped.
start_tintora
xdotool windowfocus --sync "$(window_at 120 120)"
# Qt waits a little before it takes a focus loss for a deactivation.
pause 0.5
# A left press on Picker in a window that is not active still starts a pick.
drag_pick 1 160 150
check_eq "swatch after a drag from the inactive window" "#00FF00" "$(client_pixel $SWATCH)"

xdotool windowfocus --sync "$WINDOW"
press_picker 120 150
wait_until swatch_is "#FF0000" || fail "no pick before the unmap: $(client_pixel $SWATCH)"
xdotool windowunmap --sync "$WINDOW"
xdotool mousemove 200 150 mouseup 1
xdotool windowmap --sync "$WINDOW"
xdotool windowfocus --sync "$WINDOW"
pause 0.3
# The grab is gone: moving over the window and the stripes picks nothing.
xdotool mousemove 160 150
pause 0.2
check_eq "swatch after moves once the window was unmapped" "#FF0000" "$(client_pixel $SWATCH)"
check_next_click_reaches_the_decimal_field "unmapped during a drag" "2557"
close_window
check_eq "exit code" 0 "$EXIT_CODE"

# --- A window manager that unmaps the window when it switches desktops.
command -v openbox >/dev/null || fail "openbox is not installed"
HOME="$E2E_TMP" openbox >"$E2E_TMP/openbox.log" 2>&1 &
OPENBOX_PID=$!
wait_until xdotool get_num_desktops >/dev/null 2>&1 || fail "openbox did not start"
wait_until test "$(xdotool get_num_desktops)" -ge 2 || fail "openbox has one desktop only"
start_tintora
press_picker 160 150
wait_until swatch_is "#00FF00" || fail "no pick before the desktop switch: $(client_pixel $SWATCH)"
xdotool set_desktop 1
wait_until eval '! xdotool search --onlyvisible --class tintora >/dev/null' ||
  fail "the window stayed visible on another desktop"
xdotool mouseup 1
xdotool set_desktop 0
wait_until eval 'xdotool search --onlyvisible --class tintora >/dev/null' ||
  fail "the window did not come back"
xdotool windowactivate --sync "$WINDOW"
pause 0.3
check_next_click_reaches_the_decimal_field "desktop switch during a drag" "652807"

# Minimised during a drag, as through the taskbar entry, and restored.
press_picker 120 150
wait_until swatch_is "#FF0000" || fail "no pick before the minimise: $(client_pixel $SWATCH)"
xdotool windowminimize --sync "$WINDOW"
xdotool mouseup 1
xdotool windowactivate --sync "$WINDOW"
pause 0.3
check_next_click_reaches_the_decimal_field "minimised during a drag" "2557"
close_window
check_eq "exit code" 0 "$EXIT_CODE"
kill "$OPENBOX_PID"
