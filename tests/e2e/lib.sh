# Shared helpers of the end-to-end tests: an Xvfb of their own, the real program, its window,
# the screen's pixels and the clipboard. Sourced by each test with the program and x11_client
# as its arguments.
set -euo pipefail

TINTORA=$1
X11_CLIENT=$2
E2E_TMP=$(mktemp -d)
XVFB_PID=""
APP_PID=""

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

check_eq() {  # check_eq WHAT EXPECTED ACTUAL
  [[ "$2" == "$3" ]] || fail "$1: expected '$2', got '$3'"
  echo "ok: $1 = '$3'"
}

cleanup() {
  [[ -n "$APP_PID" ]] && kill "$APP_PID" 2>/dev/null || true
  [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$E2E_TMP"
}
trap cleanup EXIT

# start_x [SCREEN ARGS...]: a fresh X server on a free display; DISPLAY points at it.
start_x() {
  local screen=("$@")
  [[ ${#screen[@]} -gt 0 ]] || screen=(-screen 0 1280x1024x24)
  Xvfb -displayfd 3 -nolisten tcp -noreset "${screen[@]}" 3>"$E2E_TMP/display" 2>"$E2E_TMP/xvfb.log" &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [[ -s "$E2E_TMP/display" ]] && break
    sleep 0.05
  done
  [[ -s "$E2E_TMP/display" ]] || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
  export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
  unset QT_QPA_PLATFORM
}

# start_tintora [ENV=VALUE...]: starts the program and sets WINDOW to its top-level window.
start_tintora() {
  env "$@" "$TINTORA" >"$E2E_TMP/tintora.log" 2>&1 &
  APP_PID=$!
  WINDOW=""
  for _ in $(seq 200); do
    WINDOW=$(xdotool search --onlyvisible --pid "$APP_PID" --class tintora 2>/dev/null | head -n1 || true)
    [[ -n "$WINDOW" ]] && break
    kill -0 "$APP_PID" 2>/dev/null || fail "tintora exited early: $(cat "$E2E_TMP/tintora.log")"
    sleep 0.05
  done
  [[ -n "$WINDOW" ]] || fail "no tintora window appeared"
  # There is no window manager: give the new window the keyboard focus as one would.
  xdotool windowfocus --sync "$WINDOW"
  # Let the first paint land before anything reads pixels.
  sleep 0.3
}

# The window's client area on the root: "X Y W H".
client_area() { "$X11_CLIENT" client "$WINDOW"; }

# pixel X Y: the root window's pixel there as #RRGGBB.
pixel() {
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-Fa-f]\{6\}' | head -n1 | tr 'a-f' 'A-F'
}

# client_pixel X Y: a pixel of the window, in its client coordinates.
client_pixel() {
  local x y _w _h
  read -r x y _w _h < <(client_area)
  pixel $((x + $1)) $((y + $2))
}

# close_window: as the close box would, then waits for the program; sets EXIT_CODE.
close_window() {
  "$X11_CLIENT" close "$WINDOW"
  EXIT_CODE=0
  for _ in $(seq 100); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$APP_PID" 2>/dev/null &&
    fail "tintora did not end when its window was closed: $(tail -n 20 "$E2E_TMP/tintora.log")"
  wait "$APP_PID" || EXIT_CODE=$?
  APP_PID=""
}

# click_client X Y [BUTTON]: a click at client coordinates of the window.
click_client() {
  local x y _w _h
  read -r x y _w _h < <(client_area)
  xdotool mousemove --sync $((x + $1)) $((y + $2)) click "${3:-1}"
  sleep 0.1
}

# keys KEY...: key presses to whatever has the keyboard focus, then time to answer them.
keys() {
  xdotool key --delay 30 "$@"
  sleep 0.15
}

# copy_focused_text: the focused field's whole text, selected with Home and Shift+End (which
# works in the masked fields too), through Ctrl+C and the clipboard.
copy_focused_text() {
  keys Home shift+End ctrl+c
  xclip -o -selection clipboard
}

# set_clipboard TEXT: offers TEXT on the clipboard from another client, as a user's copy would.
set_clipboard() {
  printf '%s' "$1" | xclip -i -selection clipboard
  sleep 0.1
}

# The swatch's centre, in client coordinates.
SWATCH="281 63"
# The middle of the decimal, hex and web fields.
DECIMAL_FIELD="145 65"
HEX_FIELD="145 92"
WEB_FIELD="145 33"
