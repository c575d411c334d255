# At twice the density a pick still reads the device pixel under the pointer: stripes one device
# pixel wide come apart, and a pick over the program's own swatch keeps the colour.
source "$(dirname "$0")/lib.sh"

start_x -screen 0 2560x1600x24  # room for the window at twice the density
start_target 100 100 1 20 '#FF0000' '#00FF00' '#0000FF' '#123456' '#FEDCBA'
start_tintora QT_SCALE_FACTOR=2
# Every control at twice its place.
PICKER="562 325"
SWATCH="562 126"
DECIMAL_FIELD="290 130"

# Neighbouring device pixels, each one logical pixel's half, are different colours; the last pick
# goes back one pixel.
for row in "100 #FF0000 255" "101 #00FF00 65280" "102 #0000FF 16711680" "103 #123456 5649426" \
  "104 #FEDCBA 12246270" "103 #123456 5649426"; do
  read -r x colour decimal <<<"$row"
  drag_pick 1 "$x" 110
  check_eq "swatch after a pick at $x,110" "$colour" "$(client_pixel $SWATCH)"
  check_eq "decimal after a pick at $x,110" "$decimal" "$(decimal_text)"
done

drag_pick_over_swatch
check_eq "decimal after a pick over the swatch" "5649426" "$(decimal_text)"
check_eq "clicks the target received" "" "$(target_clicks)"

close_window
check_eq "exit code" 0 "$EXIT_CODE"
