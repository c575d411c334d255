# Without a display that answers, one line of our own on stderr and exit code 1, instead of Qt's
# text and an abort, also where a socket accepts the connection and the answer never comes; a
# platform that needs no X display still starts.
source "$(dirname "$0")/lib.sh"

# run_tintora [ENV=VALUE...] [-- ARGUMENT...]: runs the program outside any desktop session and
# waits for it, for 30 s times the factor at most (exit code 124 then); sets CODE, OUT, ERR and
# SECONDS_TAKEN.
run_tintora() {
  split_arguments "$@"
  CODE=0
  local started=$(date +%s%N)
  timeout "$(scaled_time 30)" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${ENVIRONMENT[@]}" \
    "$TINTORA" "${ARGUMENTS[@]}" >"$E2E_TMP/out" 2>"$E2E_TMP/err" || CODE=$?
  SECONDS_TAKEN=$((($(date +%s%N) - started) / 1000000000))
  OUT=$(cat "$E2E_TMP/out")
  ERR=$(cat "$E2E_TMP/err")
}

# free_display [AFTER]: a display number above AFTER with no server behind it. Far above the
# numbers that the other tests' servers take, lowest free first, while this one runs.
free_display() {
  local number
  for number in $(seq $((${1:-4999} + 1)) 5200); do
    [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]] || break
  done
  echo "$number"
}
NOWHERE=":$(free_display)"

run_tintora
check_eq "exit code without DISPLAY" 1 "$CODE"
check_eq "stderr without DISPLAY" "tintora: cannot open an X display: DISPLAY is not set" "$ERR"
check_eq "stdout without DISPLAY" "" "$OUT"

run_tintora DISPLAY="$NOWHERE"
check_eq "exit code with DISPLAY=$NOWHERE" 1 "$CODE"
check_eq "stderr with DISPLAY=$NOWHERE" "tintora: cannot open the X display '$NOWHERE'" "$ERR"

run_tintora -- -display "$NOWHERE"
check_eq "exit code with -display $NOWHERE" 1 "$CODE"
check_eq "stderr with -display $NOWHERE" "tintora: cannot open the X display '$NOWHERE'" "$ERR"

run_tintora QT_QPA_PLATFORM=xcb DISPLAY="$NOWHERE"
check_eq "exit code on the xcb platform named" 1 "$CODE"
check_eq "stderr on the xcb platform named" "tintora: cannot open the X display '$NOWHERE'" "$ERR"

# A socket that takes the connection and never answers, or answers with what no X server sends:
# the answer is waited for a few seconds, not for ever.
FAKE_PID=""
trap '[[ -z "$FAKE_PID" ]] || kill "$FAKE_PID" 2>/dev/null; cleanup' EXIT
for mode in silent garbage; do
  number=$(free_display "${NOWHERE#:}")
  /usr/bin/python3 "$(dirname "$0")/fake_x_server.py" "$mode" "$number" >"$E2E_TMP/fake.log" 2>&1 &
  FAKE_PID=$!
  wait_until grep -qx ready "$E2E_TMP/fake.log" ||
    fail "no fake X server: $(cat "$E2E_TMP/fake.log")"
  run_tintora DISPLAY=":$number"
  kill "$FAKE_PID"
  wait "$FAKE_PID" 2>/dev/null || true
  FAKE_PID=""
  check_eq "exit code with a $mode X server" 1 "$CODE"
  check_eq "stderr with a $mode X server" \
    "tintora: cannot open the X display ':$number': its X server did not answer within 5 seconds" \
    "$ERR"
  # The program's own 5 s, and as long again for a start on a busy machine.
  ((SECONDS_TAKEN <= 5 + $(scaled_time 5 | cut -d. -f1))) ||
    fail "a $mode X server held the start for $SECONDS_TAKEN s"
  echo "ok: a $mode X server held the start for $SECONDS_TAKEN s"
done

# The offscreen platform needs no display: the program runs until it is ended.
env -u DISPLAY QT_QPA_PLATFORM=offscreen "$TINTORA" >"$E2E_TMP/offscreen.log" 2>&1 &
APP_PID=$!
pause 1
kill -0 "$APP_PID" 2>/dev/null || fail "offscreen start ended: $(cat "$E2E_TMP/offscreen.log")"
echo "ok: running on the offscreen platform without a display"
