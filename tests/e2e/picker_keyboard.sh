# Picking without a drag: Space or Enter on the focused Picker button starts a pick in which every
# pointer move picks; Escape ends it and gives back the colour from before it, a click that the
# other program never hears ends it and keeps the pick.
source "$(dirname "$0")/lib.sh"

start_x
start_target 100 100 40 100 '#FF0000' '#00FF00' '#0000FF' '#123456'
start_tintora

# From the web field four tabs reach the Picker button.
keys Tab Tab Tab Tab space
xdotool mousemove 230 150
wait_until swatch_is '#123456' || true
check_eq "swatch after Space and a move onto #123456" "#123456" "$(client_pixel $SWATCH)"
xdotool mousemove 190 150
wait_until swatch_is '#0000FF' || true
check_eq "swatch after a move onto #0000FF" "#0000FF" "$(client_pixel $SWATCH)"
keys Escape
xdotool mousemove 110 150
pause 0.3
# Black, as at the start.
check_eq "swatch after Escape and a move onto #FF0000" "#000000" "$(client_pixel $SWATCH)"

# The button still has the focus: Enter starts again, a click over the target ends it, the button
# held a moment as a hand holds it.
keys Return
xdotool mousemove 150 150
wait_until swatch_is '#00FF00' || true
check_eq "swatch after Enter and a move onto #00FF00" "#00FF00" "$(client_pixel $SWATCH)"
xdotool mousedown 1
pause 0.2
xdotool mouseup 1
pause 0.2
xdotool mousemove 230 150
pause 0.3
check_eq "swatch after the click and a move onto #123456" "#00FF00" "$(client_pixel $SWATCH)"
check_eq "decimal field" "65280" "$(decimal_text)"
check_eq "clicks the target received" "" "$(target_clicks)"

close_window
check_eq "exit code" 0 "$EXIT_CODE"
