# The X server going away, while the program is idle and while it picks: the program ends within
# a second with exit code 1 and a one-line message, and does not hang.
source "$(dirname "$0")/lib.sh"

# kill_x_and_check WHAT: kills the X server and checks how the program ends.
kill_x_and_check() {
  stop_x KILL
  wait_until -t 1 app_ended ||
    fail "$1: still running $(scaled_time 1) s after the X server went away"
  EXIT_CODE=0
  wait "$APP_PID" || EXIT_CODE=$?
  APP_PID=""
  echo "message: $(cat "$E2E_TMP/tintora.log")"
  check_eq "$1: exit code" 1 "$EXIT_CODE"
  check_eq "$1: lines of output" 1 "$(grep -c . "$E2E_TMP/tintora.log")"
}

# XDG_RUNTIME_DIR set, as in a session, so that Qt has nothing else to say. The sanitizer build's
# leak check runs at this exit too, with the program's state still allocated: what it reports is
# lost memory, and more lines than one.
mkdir -m 700 "$E2E_TMP/runtime"
RUN_ENV=(XDG_RUNTIME_DIR="$E2E_TMP/runtime")
start_x
start_tintora "${RUN_ENV[@]}"
kill_x_and_check "idle"

start_x
start_target 100 100 40 100 '#FF0000' '#00FF00'
start_tintora "${RUN_ENV[@]}"
press_picker 120 150
wait_until swatch_is "#FF0000" || fail "no pick under way: $(client_pixel $SWATCH)"
# The pointer goes on moving over the stripes while the server goes.
(while xdotool mousemove 125 150 mousemove 165 150 2>/dev/null; do :; done) &
MOVER_PID=$!
pause 0.2
kill_x_and_check "picking"
wait "$MOVER_PID" 2>/dev/null || true
