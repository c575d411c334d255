# Events that another X client sends the window (SendEvent) are not the user's: a forged pointer
# move, button or key never moves a pick, ends it or starts it, during a drag or a keyboard pick;
# the pick goes on reading under the real pointer.
source "$(dirname "$0")/lib.sh"

# forge KIND X Y: another client sends the window that event, with the pointer at (X, Y) on the
# root; then time for the program to answer it.
forge() {
  "$X11_CLIENT" forge "$WINDOW" "$@" || fail "could not send a forged $1"
  pause 0.2
}

# moved_onto X Y #RRGGBB WHAT: a real move to (X, Y), which picks #RRGGBB while a pick runs.
moved_onto() {
  xdotool mousemove "$1" "$2"
  wait_until swatch_is "$3" || true
  check_eq "$4" "$3" "$(client_pixel $SWATCH)"
}

start_x
start_target 100 100 40 100 '#FF0000' '#00FF00' '#0000FF' '#123456'

start_tintora
press_picker 120 150
wait_until swatch_is '#FF0000' || fail "no drag under way: $(client_pixel $SWATCH)"
forge motion 150 150
check_eq "a drag over #FF0000 after a forged move onto #00FF00" '#FF0000' "$(client_pixel $SWATCH)"
forge release 150 150
moved_onto 230 150 '#123456' "a real move onto #123456 after a forged release"
xdotool mouseup 1
pause 0.2
xdotool mousemove 190 150
pause 0.3
check_eq "after the real release, a move onto #0000FF" '#123456' "$(client_pixel $SWATCH)"
close_window

start_tintora
# From the web field four tabs reach the Picker button.
keys Tab Tab Tab Tab space
moved_onto 110 150 '#FF0000' "a keyboard pick over #FF0000"
forge motion 190 150
check_eq "a keyboard pick over #FF0000 after a forged move onto #0000FF" '#FF0000' \
  "$(client_pixel $SWATCH)"
for kind in escape space focus-out press release; do
  forge "$kind" 110 150
done
moved_onto 150 150 '#00FF00' "a real move onto #00FF00 after forged keys, focus and clicks"
keys Escape
check_eq "after the real Escape" '#000000' "$(client_pixel $SWATCH)"

# Picker keeps the focus; a forged Space on it, or a forged press on it, starts nothing.
read -r left top _w _h < <(client_area)
read -r picker_x picker_y <<<"$PICKER"
forge space 0 0
forge press $((left + picker_x)) $((top + picker_y))
xdotool mousemove 230 150
pause 0.3
check_eq "a move onto #123456 after a forged Space and press on Picker" '#000000' \
  "$(client_pixel $SWATCH)"
forge release $((left + picker_x)) $((top + picker_y))

close_window
check_eq "exit code" 0 "$EXIT_CODE"
