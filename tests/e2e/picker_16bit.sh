# On a 16-bit screen a pick reads the 5-6-5 pixel and widens each channel to 8 bits, rounding to
# the nearest value: colours that a 16-bit screen shows exactly come back unchanged, others as
# the screen rounded them, and a pick over the program's own swatch keeps the colour.
source "$(dirname "$0")/lib.sh"

start_x -screen 0 1280x1024x16
# #848208 is 5-6-5 (16, 32, 1), exact. #123456 shows as (2, 13, 10): 16/31, 53/63 and 82/31
# of full scale nearest, #103552, whose decimal word is 0x523510.
start_target 100 100 40 100 '#FF0000' '#00FF00' '#0000FF' '#848208' '#123456'
start_tintora

for row in "110 255" "150 65280" "190 16711680" "230 557700" "270 5387536"; do
  read -r x decimal <<<"$row"
  drag_pick 1 "$x" 150
  check_eq "swatch after a pick at $x,150" "$(pixel "$x" 150)" "$(client_pixel $SWATCH)"
  check_eq "decimal after a pick at $x,150" "$decimal" "$(decimal_text)"
done

# The swatch shows #103552 as the same 5-6-5 pixel, which reads back as the same colour.
drag_pick_over_swatch
check_eq "decimal after a pick over the swatch" "5387536" "$(decimal_text)"
check_eq "clicks the target received" "" "$(target_clicks)"

close_window
check_eq "exit code" 0 "$EXIT_CODE"
