# The window stands exactly at its place where it fits the screen, and moves in just far enough
# where it does not: at twice the density a 1280x1024 screen is 640x512, too small for the window
# at 451,480. Then the same under a window manager, whose frame is part of the window.
source "$(dirname "$0")/lib.sh"

start_x -screen 0 1280x1024x24
start_tintora
check_eq "client area" "451 480 363 186" "$(client_area)"
close_window
start_tintora QT_SCALE_FACTOR=2
check_eq "scaled client area, in the bottom-right corner" "554 652 726 372" "$(client_area)"
close_window

start_openbox
frame() { "$X11_CLIENT" frame "$WINDOW"; }
frame_at() { [[ "$(frame)" == "$1 "* ]]; }

# The outer top-left corner, title bar included, stands at the place.
start_tintora
wait_until frame_at "451 480" || true
check_eq "framed window's outer corner" "451 480" "$(frame | cut -d' ' -f1-2)"
close_window

# The whole frame on the screen. Its size comes in logical pixels, rounded, so a gap of a device
# pixel or two may stay; and now and then Qt never learns of a frame that the manager put around
# the window where it already stood, which leaves the frame's one-pixel border over the edge.
frame_on_screen() {
  local x y w h
  read -r x y w h < <(frame)
  ((x >= 0 && y >= 0 && x + w <= 1281 && y + h <= 1025))
}
frame_near_corner() {
  local x y w h
  read -r x y w h < <(frame)
  ((1280 - (x + w) <= 2 && 1024 - (y + h) <= 2))
}
start_tintora QT_SCALE_FACTOR=2
wait_until frame_near_corner || true
frame_on_screen || fail "scaled frame not on the screen: $(frame)"
echo "ok: scaled frame on the screen: $(frame)"
close_window

# At a scale factor of 0 or not a number Qt would report screens of no size, or of more than an
# int holds, and show no window: the program refuses such a factor before it places anything
# (odd_starts.sh has every case), with a message and exit code 1.
for factor in 0 nan; do
  code=0
  timeout "$(scaled_time 20)" env QT_SCALE_FACTOR=$factor "$TINTORA" >"$E2E_TMP/tintora.log" 2>&1 || code=$?
  check_eq "exit code at scale factor $factor" 1 "$code"
  check_eq "stderr at scale factor $factor" \
    "tintora: QT_SCALE_FACTOR is '$factor'; it must be a number from 0.1 to 10" \
    "$(cat "$E2E_TMP/tintora.log")"
done
