# Shared helpers of the end-to-end tests: an Xvfb of their own, the real program, its window,
# the screen's pixels and the clipboard. Sourced by each test with the program, x11_client and
# colour_target as its arguments.
set -euo pipefail

TINTORA=$1
X11_CLIENT=$2
E2E_TMP=$(mktemp -d)
XVFB_PID=""
APP_PID=""
FAKE_PID=""
# The program speaks English, the language of its texts, unless a test starts it in another.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A busy machine answers late: every deadline below, and every pause that gives the program time
# to answer, is TINTORA_E2E_TIME_FACTOR times its length (1 unless set; 3 makes each wait three
# times as long). A wait that can see its event happen waits for it, and needs no deadline.
TIME_FACTOR=${TINTORA_E2E_TIME_FACTOR:-1}
[[ "$TIME_FACTOR" =~ ^[0-9]+([.][0-9]+)?$ && ! "$TIME_FACTOR" =~ ^0+([.]0+)?$ ]] ||
  fail "TINTORA_E2E_TIME_FACTOR is not a positive number: '$TIME_FACTOR'"
export TINTORA_E2E_TIME_FACTOR=$TIME_FACTOR

# scaled_time SECONDS: SECONDS times the factor, as a number that sleep and timeout take.
scaled_time() { awk -v s="$1" -v f="$TIME_FACTOR" 'BEGIN { printf "%.3f\n", s * f }'; }

# pause SECONDS: a pause of SECONDS times the factor.
pause() { sleep "$(scaled_time "$1")"; }

check_eq() {  # check_eq WHAT EXPECTED ACTUAL
  [[ "$2" == "$3" ]] || fail "$1: expected '$2', got '$3'"
  echo "ok: $1 = '$3'"
}

# A test that starts processes of its own (a bus, a second program) ends them in a function
# stop_own_processes, which cleanup calls first where the test defines it.
cleanup() {
  if declare -F stop_own_processes >/dev/null; then stop_own_processes || true; fi
  [[ -n "$APP_PID" ]] && kill "$APP_PID" 2>/dev/null || true
  [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null || true
  [[ -n "$FAKE_PID" ]] && kill "$FAKE_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$E2E_TMP"
}
trap cleanup EXIT

# start_x [SCREEN ARGS...]: a fresh X server on a free display; DISPLAY points at it.
start_x() {
  local screen=("$@")
  [[ ${#screen[@]} -gt 0 ]] || screen=(-screen 0 1280x1024x24)
  # The background redirect creates the file only once the new server's shell runs: a file left
  # from a server before would still hold that one's number.
  rm -f "$E2E_TMP/display"
  Xvfb -displayfd 3 -nolisten tcp -noreset "${screen[@]}" 3>"$E2E_TMP/display" 2>"$E2E_TMP/xvfb.log" &
  XVFB_PID=$!
  # Xvfb writes its number, newline and all, once it listens; or it ends.
  until grep -qx '[0-9][0-9]*' "$E2E_TMP/display" 2>/dev/null; do
    kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    sleep 0.02
  done
  export DISPLAY=":$(head -n1 "$E2E_TMP/display")"
  unset QT_QPA_PLATFORM
  # Run from a Wayland desktop, these would send the program's picks to the desktop portal.
  unset WAYLAND_DISPLAY XDG_SESSION_TYPE
}

# stop_x [SIGNAL]: ends the server that start_x started (with SIGNAL, TERM unless told), so that
# the next start_x gets a fresh one.
stop_x() {
  kill -"${1:-TERM}" "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""
}

# A command that start_tintora puts before the program, such as a tracer. APP_PID is then the
# launcher's, and the window is found by its class alone.
LAUNCHER=()

# split_arguments [ENV=VALUE...] [-- ARGUMENT...]: sets ENVIRONMENT (what env takes) and
# ARGUMENTS (the program's).
split_arguments() {
  ENVIRONMENT=()
  while [[ $# -gt 0 && "$1" != "--" ]]; do
    ENVIRONMENT+=("$1")
    shift
  done
  [[ $# -gt 0 ]] && shift
  ARGUMENTS=("$@")
}

# run_once [-t SECONDS] [ENV=VALUE...] [-- ARGUMENT...]: runs the program outside any desktop
# session (no display, platform, scale factor or Wayland session but what ENV sets) and waits for
# it to end, for SECONDS (10 unless given) times the factor at most, exit code 124 then; sets
# CODE, OUT, ERR and SECONDS_TAKEN.
run_once() {
  local seconds=10 started
  if [[ "${1:-}" == -t ]]; then
    seconds=$2
    shift 2
  fi
  split_arguments "$@"
  CODE=0
  started=$(date +%s%N)
  timeout "$(scaled_time "$seconds")" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u QT_SCALE_FACTOR \
    "${ENVIRONMENT[@]}" "$TINTORA" "${ARGUMENTS[@]}" >"$E2E_TMP/out" 2>"$E2E_TMP/err" || CODE=$?
  SECONDS_TAKEN=$((($(date +%s%N) - started) / 1000000000))
  OUT=$(cat "$E2E_TMP/out")
  ERR=$(cat "$E2E_TMP/err")
}

# start_tintora [ENV=VALUE...] [-- ARGUMENT...]: starts the program with that environment and
# those arguments, and sets WINDOW to its top-level window.
start_tintora() {
  split_arguments "$@"
  env "${ENVIRONMENT[@]}" "${LAUNCHER[@]}" "$TINTORA" "${ARGUMENTS[@]}" >"$E2E_TMP/tintora.log" 2>&1 &
  APP_PID=$!
  local by_pid=(--pid "$APP_PID")
  [[ ${#LAUNCHER[@]} -eq 0 ]] || by_pid=()
  WINDOW=""
  # Until the window shows or the program ends; a program that runs on without a window is the
  # one case that a deadline ends, a long one.
  wait_until -t 30 tintora_window_or_end ||
    fail "no tintora window appeared: $(tail -n 20 "$E2E_TMP/tintora.log")"
  [[ -n "$WINDOW" ]] || fail "tintora exited early: $(cat "$E2E_TMP/tintora.log")"
  # There is no window manager: give the new window the keyboard focus as one would.
  xdotool windowfocus --sync "$WINDOW"
  # Let the first paint land before anything reads pixels.
  pause 0.3
}

# tintora_window_or_end: sets WINDOW once the program's window shows; succeeds then, or when the
# program has ended.
tintora_window_or_end() {
  # --all: xdotool's default would take any window of the class, also another Tintora's.
  WINDOW=$(xdotool search --all --onlyvisible "${by_pid[@]}" --class tintora 2>/dev/null | head -n1 || true)
  [[ -n "$WINDOW" ]] || ! kill -0 "$APP_PID" 2>/dev/null
}

# other_window: the program's first shown window other than its main one (a menu, the open list,
# a message box).
other_window() {
  local window
  for window in $(xdotool search --all --onlyvisible --pid "$APP_PID" 2>/dev/null); do
    [[ "$window" != "$WINDOW" ]] && echo "$window" && return 0
  done
  return 1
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
  wait_until app_ended ||
    fail "tintora did not end when its window was closed: $(tail -n 20 "$E2E_TMP/tintora.log")"
  wait "$APP_PID" || EXIT_CODE=$?
  APP_PID=""
}

app_ended() { ! kill -0 "$APP_PID" 2>/dev/null; }

# click_client X Y [BUTTON]: a click at client coordinates of the window.
click_client() {
  local x y _w _h
  read -r x y _w _h < <(client_area)
  # No --sync: it waits for the pointer to leave where it was, for seconds when it is there
  # already; the server moves it before the click anyway, both coming over one connection.
  xdotool mousemove $((x + $1)) $((y + $2)) click "${3:-1}"
  pause 0.1
}

# keys KEY...: key presses to whatever has the keyboard focus, then time to answer them.
keys() {
  xdotool key --delay 30 "$@"
  pause 0.15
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
  pause 0.1
}

# The swatch's centre, in client coordinates.
SWATCH="281 63"
# The middle of the decimal, hex and web fields.
DECIMAL_FIELD="145 65"
HEX_FIELD="145 92"
WEB_FIELD="145 33"

# --- Screen picking: another program's window to pick from, and drags from the Picker button.

# The third argument, when a test gets it: the colour_target program.
COLOUR_TARGET=${3:-}
TARGET_LOG="$E2E_TMP/target.log"
# The Picker button's centre, in client coordinates.
PICKER="281 162"

# wait_until [-t SECONDS] COMMAND...: succeeds as soon as COMMAND does; fails if it has not
# within SECONDS (5 unless given) times the factor.
wait_until() {
  local seconds=5
  if [[ "$1" == -t ]]; then
    seconds=$2
    shift 2
  fi
  local deadline=$(($(date +%s%N) + $(awk -v s="$seconds" -v f="$TIME_FACTOR" \
    'BEGIN { printf "%.0f", s * f * 1e9 }')))
  until "$@"; do
    (($(date +%s%N) < deadline)) || return 1
    sleep 0.03
  done
}

# start_target X Y STRIPE_WIDTH HEIGHT #RRGGBB...: another program's window at (X, Y) on the
# root, vertical stripes of those colours left to right; it logs the clicks it receives.
start_target() {
  "$COLOUR_TARGET" "$@" >"$TARGET_LOG" 2>&1 &
  wait_until grep -qx ready "$TARGET_LOG" || fail "no colour target: $(cat "$TARGET_LOG")"
}

# target_clicks: every button press and release the target has received, one a line.
target_clicks() { grep -E '^(press|release) ' "$TARGET_LOG" || true; }

# swatch_is #RRGGBB: whether the swatch shows that now.
swatch_is() { [[ "$(client_pixel $SWATCH)" == "$1" ]]; }

# press_picker [X Y [BUTTON]]: a press of BUTTON (the left one unless told) on the Picker button,
# held; with X Y, then a move there on the root with the button held.
press_picker() {
  local left top _w _h picker_x picker_y move=()
  read -r left top _w _h < <(client_area)
  read -r picker_x picker_y <<<"$PICKER"
  [[ $# -lt 2 ]] || move=(mousemove "$1" "$2")
  xdotool mousemove $((left + picker_x)) $((top + picker_y)) mousedown "${3:-1}" "${move[@]}"
}

# drag_pick BUTTON X Y [#RRGGBB]: presses BUTTON on the Picker button, moves the pointer to (X, Y)
# on the root and, once the swatch shows the colour given (or else what the screen showed there),
# releases the button there.
drag_pick() {
  local button=$1 x=$2 y=$3 wanted=${4:-}
  [[ -n "$wanted" ]] || wanted=$(pixel "$x" "$y")
  press_picker "$x" "$y" "$button"
  # A pick that never comes shows in the checks that follow, with what the program shows.
  wait_until swatch_is "$wanted" || true
  xdotool mouseup "$button"
}

# drag_pick_over_swatch: a left drag that ends on the swatch, which is on the screen as well.
drag_pick_over_swatch() {
  local left top _w _h swatch_x swatch_y
  read -r left top _w _h < <(client_area)
  read -r swatch_x swatch_y <<<"$SWATCH"
  drag_pick 1 $((left + swatch_x)) $((top + swatch_y))
}

# decimal_text: the decimal field's text, after a click into it.
decimal_text() {
  click_client $DECIMAL_FIELD
  copy_focused_text
}

# --- The colour dialog, opened by a double-click on the bottom strip.

# The strip's part that neither the list nor the Picker button covers, in client coordinates.
STRIP="215 165"

# dialog_window: the program's colour dialog, when one is shown.
dialog_window() { xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Color$' 2>/dev/null | head -n1; }
dialog_shown() { [[ -n "$(dialog_window)" ]]; }
dialog_gone() { [[ -z "$(dialog_window)" ]]; }

# open_dialog: a double-click on the strip; sets DIALOG once the dialog is shown and focused.
open_dialog() {
  local x y _w _h sx sy
  read -r x y _w _h < <(client_area)
  read -r sx sy <<<"$STRIP"
  xdotool mousemove $((x + sx)) $((y + sy)) click --repeat 2 --delay 80 1
  wait_until dialog_shown || fail "no colour dialog after a double-click on the strip"
  DIALOG=$(dialog_window)
  xdotool windowfocus --sync "$DIALOG"
  pause 0.3
}

# no_dialog_after WHAT: no dialog shows up within half a second.
no_dialog_after() {
  pause 0.5
  dialog_gone || fail "a colour dialog opened after $1"
}

# --- Other X servers: a window manager, and fakes that no real server would be.

wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

# start_openbox: openbox as the X server's window manager, with the test's folder as its home.
start_openbox() {
  HOME="$E2E_TMP" openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
  wait_until wm_running || fail "openbox did not start: $(cat "$E2E_TMP/openbox.log")"
}

# display_taken NUMBER: some server, or one starting, holds display :NUMBER.
display_taken() { [[ -e /tmp/.X11-unix/X$1 || -e /tmp/.X$1-lock ]]; }

# start_fake_x MODE FIRST [TARGET]: fake_x_server.py in MODE (in front of display :TARGET, where
# MODE passes clients through) on the first free display number from FIRST on; sets FAKE to its
# display and FAKE_PID. A number whose socket another test's fake holds (an abstract socket leaves
# no file) is passed over.
start_fake_x() {
  local number
  for number in $(seq "$2" $(($2 + 200))); do
    display_taken "$number" && continue
    # Emptied first: the last fake's "ready" must not stand for this one's.
    : >"$E2E_TMP/fake.log"
    /usr/bin/python3 "$(dirname "$0")/fake_x_server.py" "$1" "$number" ${3:+"$3"} \
      >"$E2E_TMP/fake.log" 2>&1 &
    FAKE_PID=$!
    wait_until grep -q -e '^ready$' -e '^Traceback' "$E2E_TMP/fake.log" ||
      fail "no fake X server: $(cat "$E2E_TMP/fake.log")"
    if grep -qx ready "$E2E_TMP/fake.log"; then
      FAKE=":$number"
      return 0
    fi
    wait "$FAKE_PID" 2>/dev/null || true
  done
  fail "no free display for a fake X server"
}

stop_fake_x() {
  kill "$FAKE_PID"
  wait "$FAKE_PID" 2>/dev/null || true
  FAKE_PID=""
}
