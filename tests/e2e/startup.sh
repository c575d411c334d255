# The real program starts at its place with its caption and a black swatch, and a close ends it
# with exit code 0. Then the same at twice the density.
source "$(dirname "$0")/lib.sh"

start_x -screen 0 2560x1600x24  # room for the window at twice the density
start_tintora
check_eq "caption" "Some Tintora  [by Quorrin]" "$(xdotool getwindowname "$WINDOW")"
check_eq "client area" "451 480 363 186" "$(client_area)"
for point in "236 18" "$SWATCH" "326 108"; do
  check_eq "swatch pixel at $point" "#000000" "$(client_pixel $point)"
done
close_window
check_eq "exit code" 0 "$EXIT_CODE"

# At twice the density everything doubles, in proportion.
start_tintora QT_SCALE_FACTOR=2
check_eq "scaled client area" "902 960 726 372" "$(client_area)"
check_eq "scaled swatch pixel" "#000000" "$(client_pixel 562 126)"
close_window
check_eq "exit code" 0 "$EXIT_CODE"
