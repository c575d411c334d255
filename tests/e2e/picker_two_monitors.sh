# Two monitors side by side on one root, the second one shorter: a pick on the second monitor
# reads its pixel, and a pick in the gap below it, on no monitor, gives white.
source "$(dirname "$0")/lib.sh"

# Xvfb's +xinerama stacks its screens at the origin, so the layout comes from RandR monitors on a
# root wide enough for both; they last because the server never resets (-noreset).
start_x -screen 0 2560x1024x24
xrandr --setmonitor left 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor right 1280/338x768/203+1280+0 none >/dev/null
check_eq "monitors" $'1280/338x1024/270+0+0\n1280/338x768/203+1280+0' \
  "$(xrandr --listmonitors | awk 'NR > 1 { print $3 }')"

start_target 1400 100 40 100 '#123456' '#FEDCBA'
start_tintora

for row in "1410 #123456 5649426" "1450 #FEDCBA 12246270"; do
  read -r x colour decimal <<<"$row"
  drag_pick 1 "$x" 150
  check_eq "swatch after a pick at $x,150" "$colour" "$(client_pixel $SWATCH)"
  check_eq "decimal after a pick at $x,150" "$decimal" "$(decimal_text)"
done

# The root below the second monitor is not white on the screen, yet no monitor shows it.
gap_colour=$(pixel 2000 900)
[[ "$gap_colour" != "#FFFFFF" ]] || fail "the gap below the second monitor is white already"
drag_pick 1 2000 900 '#FFFFFF'
check_eq "swatch after a pick in the gap" "#FFFFFF" "$(client_pixel $SWATCH)"
check_eq "decimal after a pick in the gap" "16777215" "$(decimal_text)"
check_eq "clicks the target received" "" "$(target_clicks)"

close_window
check_eq "exit code" 0 "$EXIT_CODE"
