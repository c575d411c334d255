# Where the colour dialog opens on other screens: scaled twice, centred and one third down all
# the same; on two monitors, on the one the main window stands on.
source "$(dirname "$0")/lib.sh"

# dialog_place W H LEFT TOP: checks that the dialog stands centred across a monitor of W x H at
# LEFT, TOP and one third of the free height down, computed in the program's own pixels, which
# are SCALE screen pixels each.
SCALE=1
dialog_place() {
  local dx dy dw dh s=$SCALE
  read -r dx dy dw dh < <("$X11_CLIENT" client "$DIALOG")
  check_eq "dialog centred across the monitor" $(($3 + s * (($1 - dw) / s / 2))) "$dx"
  check_eq "dialog one third down the monitor" $(($4 + s * (($2 - dh) / s / 3))) "$dy"
}

start_x
start_tintora QT_SCALE_FACTOR=2
SCALE=2
# Client coordinates are the screen's pixels, twice the layout's; the window is moved up so that
# its strip is on the screen.
STRIP="430 330"
xdotool windowmove --sync "$WINDOW" 100 100
pause 0.3
open_dialog
dialog_place 1280 1024 0 0
read -r _x _y dw _h < <("$X11_CLIENT" client "$DIALOG")
(( dw > 600 )) || fail "the dialog is not scaled: $dw pixels wide"
[[ -n "${TINTORA_SHOTS:-}" ]] && import -window root "$TINTORA_SHOTS/dialog-2x.png"
keys Escape
wait_until dialog_gone || fail "Escape did not close the dialog"
close_window
stop_x

STRIP="215 165"
SCALE=1
start_x -screen 0 2560x1024x24
xrandr --setmonitor left 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor right 1280/338x768/203+1280+0 none >/dev/null
start_tintora
open_dialog
dialog_place 1280 1024 0 0
keys Escape
wait_until dialog_gone || fail "Escape did not close the dialog"
# Without a window manager the program's own window can be moved as one would drag it.
xdotool windowmove --sync "$WINDOW" 1500 200
pause 0.3
open_dialog
dialog_place 1280 768 1280 0
keys Escape
wait_until dialog_gone || fail "Escape did not close the dialog"
close_window
check_eq "exit code" 0 "$EXIT_CODE"
