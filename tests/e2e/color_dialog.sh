# The colour dialog on the real program: a double-click on the bottom strip opens it on the
# current colour, centred and one third down; OK, a new colour and Cancel; no other double-click
# opens it; and the run writes no file.
source "$(dirname "$0")/lib.sh"

start_x
home=$E2E_TMP/home
mkdir -p "$home/config" "$home/cache" "$home/data"
start_tintora HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
  XDG_DATA_HOME="$home/data"

# The web field has the focus with its text selected: type the colour there.
keys F F 8 0 0 0
check_eq "swatch before the dialog" "#FF8000" "$(client_pixel $SWATCH)"

open_dialog
read -r dx dy dw dh < <("$X11_CLIENT" client "$DIALOG")
check_eq "dialog centred across the screen" $(((1280 - dw) / 2)) "$dx"
check_eq "dialog one third down" $(((1024 - dh) / 3)) "$dy"
import -window root "$E2E_TMP/dialog.png"
[[ -n "${TINTORA_SHOTS:-}" ]] && cp "$E2E_TMP/dialog.png" "$TINTORA_SHOTS/dialog-1x.png"

# While the dialog is open the window takes no input: a drag from the Picker button, which the
# dialog does not cover, to a black pixel of the screen picks nothing.
read -r x y _w _h < <(client_area)
read -r px py <<<"$PICKER"
xdotool mousemove $((x + px)) $((y + py)) mousedown 1 mousemove 5 5 sleep 0.2 mouseup 1
pause 0.2
keys Return
wait_until dialog_gone || fail "OK did not close the dialog"
check_eq "swatch after OK" "#FF8000" "$(client_pixel $SWATCH)"
# The focus is back in the web field, where it was.
check_eq "web field after OK" "#FF8000" "$(copy_focused_text)"

# The dialog opens on #FF8000, a basic colour; three cells right is #0000FF.
open_dialog
keys Right Right Right Return
wait_until dialog_gone || fail "OK did not close the dialog"
check_eq "swatch after a new colour" "#0000FF" "$(client_pixel $SWATCH)"
check_eq "web field after a new colour" "#0000FF" "$(copy_focused_text)"
check_eq "decimal field after a new colour" "16711680" "$(decimal_text)"

open_dialog
keys Left Escape
wait_until dialog_gone || fail "Escape did not close the dialog"
check_eq "swatch after Cancel" "#0000FF" "$(client_pixel $SWATCH)"
check_eq "decimal field after Cancel" "16711680" "$(copy_focused_text)"

# Other double-clicks open nothing: the right button on the strip, the list, the Picker button.
read -r x y _w _h < <(client_area)
read -r sx sy <<<"$STRIP"
xdotool mousemove $((x + sx)) $((y + sy)) click --repeat 2 --delay 80 3
no_dialog_after "a right double-click on the strip"
xdotool mousemove $((x + 60)) $((y + 163)) click --repeat 2 --delay 80 1
no_dialog_after "a double-click on the list"
keys Escape
xdotool mousemove $((x + 281)) $((y + 162)) click --repeat 2 --delay 80 1
no_dialog_after "a double-click on the Picker button"

close_window
check_eq "exit code" 0 "$EXIT_CODE"
check_eq "files the run wrote under HOME" "" "$(find "$home" -mindepth 1 -not -type d)"
