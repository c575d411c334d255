# Colours that travel between two real programs: the swatch of one Tintora dragged onto a field of
# a second, which takes the colour as the window's, not as text of the field; and the swatch's
# "Copy as" menu putting its text on the clipboard.
source "$(dirname "$0")/lib.sh"

SOURCE_PID=""
stop_own_processes() {
  [[ -n "$SOURCE_PID" ]] && kill "$SOURCE_PID" 2>/dev/null || true
}

start_x
start_tintora
keys F F 8 0 0 0
check_eq "first window's swatch" "#FF8000" "$(client_pixel $SWATCH)"
# Out of the second window's way, which opens where this one stood.
xdotool windowmove --sync "$WINDOW" 40 40
pause 0.2
SOURCE_PID=$APP_PID SOURCE_WINDOW=$WINDOW
read -r SOURCE_X SOURCE_Y _ _ < <(client_area)

start_tintora
check_eq "second window's swatch at start" "#000000" "$(client_pixel $SWATCH)"
read -r TARGET_X TARGET_Y _ _ < <(client_area)

# drag_from X Y TO_X TO_Y: a left drag from (X, Y) to (TO_X, TO_Y) on the root, in steps as a
# hand moves, the first steps well past the drag distance.
drag_from() {
  local x=$1 y=$2 step
  shift 2
  xdotool mousemove "$x" "$y" mousedown 1
  pause 0.1
  for step in 1 2 3 4; do
    xdotool mousemove $((x + step * 8)) $((y + step * 8))
    pause 0.05
  done
  for step in 1 2 3 4 5; do
    xdotool mousemove $((x + ($1 - x) * step / 5)) $((y + ($2 - y) * step / 5))
    pause 0.1
  done
  pause 0.2
  xdotool mouseup 1
  pause 0.3
}

# Over the second window's decimal field: the drop counts as one onto that window.
read -r swatch_x swatch_y <<<"$SWATCH"
read -r field_x field_y <<<"$DECIMAL_FIELD"
drag_from $((SOURCE_X + swatch_x)) $((SOURCE_Y + swatch_y)) \
  $((TARGET_X + field_x)) $((TARGET_Y + field_y))
check_eq "second window's swatch after the drop" "#FF8000" "$(client_pixel $SWATCH)"
check_eq "second window's decimal field" "33023" "$(decimal_text)"
check_eq "second window's web field" "#FF8000" "$(click_client $WEB_FIELD && copy_focused_text)"

# The source kept its colour.
TARGET_PID=$APP_PID TARGET_WINDOW=$WINDOW
APP_PID=$SOURCE_PID WINDOW=$SOURCE_WINDOW
check_eq "first window's swatch after the drag" "#FF8000" "$(client_pixel $SWATCH)"

# A row of the first window's open list, Green, the fourth row from the top, dragged out of the
# list onto the second window's hex field.
LIST="109 163"
GREEN_ROW="100 $((175 + 3 * 16 + 8))"
click_client $LIST
read -r row_x row_y <<<"$GREEN_ROW"
check_eq "Green's row in the open list" "#008000" "$(client_pixel 34 "$row_y")"
read -r field_x field_y <<<"$HEX_FIELD"
drag_from $((SOURCE_X + row_x)) $((SOURCE_Y + row_y)) \
  $((TARGET_X + field_x)) $((TARGET_Y + field_y))
check_eq "first window's swatch after the row's drag" "#FF8000" "$(client_pixel $SWATCH)"
[[ "$(client_pixel 34 "$row_y")" != "#008000" ]] || fail "the open list stayed open after the drag"
check_eq "first window's list field after the row's drag" "#FF8000" "$(client_pixel 37 163)"
APP_PID=$TARGET_PID WINDOW=$TARGET_WINDOW
check_eq "second window's swatch after the row's drop" "#008000" "$(client_pixel $SWATCH)"
check_eq "second window's hex field" "0x008000" "$(click_client $HEX_FIELD && copy_focused_text)"
APP_PID=$SOURCE_PID WINDOW=$SOURCE_WINDOW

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
