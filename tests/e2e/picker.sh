# Dragging from the real program's Picker button over another program's window picks the colour
# under the pointer with each of the three buttons; that program hears no click; a pick over the
# program's own swatch keeps the colour.
source "$(dirname "$0")/lib.sh"

start_x
# Stripes 40 pixels wide from x = 100: red, green, blue, and one whose three bytes differ.
start_target 100 100 40 100 '#FF0000' '#00FF00' '#0000FF' '#123456'
start_tintora

# The decimal word has red in its low byte: #123456 on the screen is 0x563412.
drag_pick 1 230 150
check_eq "swatch after a left drag onto #123456" "#123456" "$(client_pixel $SWATCH)"
check_eq "decimal after a left drag onto #123456" "5649426" "$(decimal_text)"

# The swatch is on the screen as well, and reads back as the colour it shows.
drag_pick_over_swatch
check_eq "decimal after a pick over the swatch" "5649426" "$(decimal_text)"

# Right and middle drags pick as well, and the decimal field keeps the focus through them: the
# copy below, with no click first, comes from it.
for row in "3 110 #FF0000 255" "2 150 #00FF00 65280" "3 190 #0000FF 16711680"; do
  read -r button x colour decimal <<<"$row"
  click_client $DECIMAL_FIELD
  drag_pick "$button" "$x" 150
  check_eq "swatch after a drag with button $button onto $colour" "$colour" "$(client_pixel $SWATCH)"
  check_eq "focused decimal after a drag with button $button" "$decimal" "$(copy_focused_text)"
done

# Every release above happened over the target, and none reached it.
check_eq "clicks the target received during the drags" "" "$(target_clicks)"
# Now that no pick holds the pointer, a click reaches the target: the silence was the grab's.
xdotool mousemove 120 120 click 1
wait_until grep -q '^release' "$TARGET_LOG" || true
check_eq "clicks the target received from a click of its own" $'press 1\nrelease 1' \
  "$(target_clicks)"

close_window
check_eq "exit code" 0 "$EXIT_CODE"
