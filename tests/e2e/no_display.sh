# Without a display that answers, one line of our own on stderr and exit code 1, instead of Qt's
# text and an abort, also where a socket accepts the connection and the answer never comes; a
# platform that needs no X display still starts.
source "$(dirname "$0")/lib.sh"

# run_tintora [ENV=VALUE...] [-- ARGUMENT...]: the program outside any desktop session, for 30 s
# times the factor at most.
run_tintora() { run_once -t 30 "$@"; }

# A display number with no server behind it, far above the numbers that the other tests' servers
# take; the fakes below take the free ones above it.
for number in $(seq 5000 5200); do
  display_taken "$number" || break
done
NOWHERE=":$number"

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
for mode in silent garbage; do
  start_fake_x "$mode" $((${NOWHERE#:} + 1))
  run_tintora DISPLAY="$FAKE"
  stop_fake_x
  check_eq "exit code with a $mode X server" 1 "$CODE"
  check_eq "stderr with a $mode X server" \
    "tintora: cannot open the X display '$FAKE': its X server did not answer within 5 seconds" \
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
