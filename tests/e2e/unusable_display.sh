# An X server that answers but cannot take the window: a screen number that it does not have,
# or a screen of 8-bit colour, into which Qt cannot draw. One line of our own on stderr and exit
# code 1, never a crash or an abort; a screen that it has takes the window.
source "$(dirname "$0")/lib.sh"

# run_tintora DISPLAY: the program on that display, for 10 s times the factor at most.
run_tintora() { run_once DISPLAY="$1"; }

# Two screens, 0 and 1: a screen number past them, a negative one, and one that wraps to -1 in a
# signed int.
start_x -screen 0 1280x1024x24 -screen 1 1024x768x24
SERVER=$DISPLAY
for screen in 2 7 -1 4294967295; do
  run_tintora "$SERVER.$screen"
  check_eq "exit code on screen $screen" 1 "$CODE"
  check_eq "stderr on screen $screen" \
    "tintora: cannot open the X display '$SERVER.$screen': its X server has screens 0 to 1 only" \
    "$ERR"
done
export DISPLAY=$SERVER.1
start_tintora
check_eq "client area on screen 1" "451 480 363 186" "$(client_area)"
close_window
check_eq "exit code after screen 1" 0 "$EXIT_CODE"
stop_x

start_x -screen 0 1280x1024x24
run_tintora "$DISPLAY.1"
check_eq "stderr on screen 1 of one" \
  "tintora: cannot open the X display '$DISPLAY.1': its X server has screen 0 only" "$ERR"
stop_x

# 8-bit colour, in each class of visual that such a screen offers.
for class in 0 1 2 3 4 5; do
  start_x -cc "$class" -screen 0 1280x1024x8
  visual=$(xdpyinfo | awk '/default visual id/ { print $4 }')
  name=$(xdpyinfo | grep -A1 "visual id: *$visual\$" | awk '/class:/ { print $2 }')
  run_tintora "$DISPLAY"
  check_eq "exit code on an 8-bit $name screen" 1 "$CODE"
  expected="tintora: cannot draw on the X display '$DISPLAY': its screen is 8-bit $name"
  expected+=", and Tintora needs TrueColor or DirectColor of 15 bits or more"
  check_eq "stderr on an 8-bit $name screen" "$expected" "$ERR"
  stop_x
done
