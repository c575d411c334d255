# Colours that travel between two real programs: the swatch of one Tintora dragged onto a field of
# a second, which takes the colour as the window's, not as text of the field; and the swatch's
# "Copy as" menu putting its text on the clipboard.
source "$(dirname "$0")/lib.sh"

SOURCE_PID=""
stop_both() {
  [[ -n "$SOURCE_PID" ]] && kill "$SOURCE_PID" 2>/dev/null || true
  cleanup
}
trap stop_both EXIT

start_x
start_tintora
keys F F 8 0 0 0
check_eq "first window's swatch" "#FF8000" "$(client_pixel $SWATCH)"
# Out of the second window's way, which opens where this one stood.
xdotool windowmove --sync "$WINDOW" 40 40
sleep 0.2
SOURCE_PID=$APP_PID SOURCE_WINDOW=$WINDOW
read -r SOURCE_X SOURCE_Y _ _ < <(client_area)

start_tintora
check_eq "second window's swatch at start" "#000000" "$(client_pixel $SWATCH)"
read -r TARGET_X TARGET_Y _ _ < <(client_area)

# drag_swatch_to X Y: a left drag from the first window's swatch to (X, Y) on the root, in steps
# as a hand moves, the first step well past the drag distance.
drag_swatch_to() {
  local x y step
  read -r x y <<<"$SWATCH"
  x=$((SOURCE_X + x)) y=$((SOURCE_Y + y))
  xdotool mousemove "$x" "$y" mousedown 1
  sleep 0.1
  for step in 1 2 3 4; do
    xdotool mousemove $((x + step * 8)) $((y + step * 8))
    sleep 0.05
  done
  for step in 1 2 3 4 5; do
    xdotool mousemove $((x + ($1 - x) * step / 5)) $((y + ($2 - y) * step / 5))
    sleep 0.1
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.3
}

# Over the second window's decimal field: the drop counts as one onto that window.
read -r field_x field_y <<<"$DECIMAL_FIELD"
drag_swatch_to $((TARGET_X + field_x)) $((TARGET_Y + field_y))
check_eq "second window's swatch after the drop" "#FF8000" "$(client_pixel $SWATCH)"
check_eq "second window's decimal field" "33023" "$(decimal_text)"
check_eq "second window's web field" "#FF8000" "$(click_client $WEB_FIELD && copy_focused_text)"

# The source kept its colour.
TARGET_PID=$APP_PID TARGET_WINDOW=$WINDOW
APP_PID=$SOURCE_PID WINDOW=$SOURCE_WINDOW
check_eq "first window's swatch after the drag" "#FF8000" "$(client_pixel $SWATCH)"

# The menu of the disabled swatch: Copy as, then its third entry, hsl().
set_clipboard "nothing yet"
click_client $SWATCH 3
keys Down Right Down Down Return
check_eq "clipboard after Copy as hsl" "hsl(30, 100%, 50%)" "$(xclip -o -selection clipboard)"

close_window
check_eq "first window's exit code" 0 "$EXIT_CODE"
SOURCE_PID=""
APP_PID=$TARGET_PID WINDOW=$TARGET_WINDOW
close_window
check_eq "second window's exit code" 0 "$EXIT_CODE"
