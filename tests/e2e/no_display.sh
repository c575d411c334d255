# Without a display that answers, one line of our own on stderr and exit code 1, instead of Qt's
# text and an abort; a platform that needs no X display still starts.
source "$(dirname "$0")/lib.sh"

# run_tintora [ENV=VALUE...] [-- ARGUMENT...]: runs the program outside any desktop session and
# waits for it; sets CODE, OUT and ERR.
run_tintora() {
  split_arguments "$@"
  CODE=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${ENVIRONMENT[@]}" \
    "$TINTORA" "${ARGUMENTS[@]}" >"$E2E_TMP/out" 2>"$E2E_TMP/err" || CODE=$?
  OUT=$(cat "$E2E_TMP/out")
  ERR=$(cat "$E2E_TMP/err")
}

# A display number with no server behind it.
for number in $(seq 90 200); do
  [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]] || break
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

# The offscreen platform needs no display: the program runs until it is ended.
env -u DISPLAY QT_QPA_PLATFORM=offscreen "$TINTORA" >"$E2E_TMP/offscreen.log" 2>&1 &
APP_PID=$!
sleep 1
kill -0 "$APP_PID" 2>/dev/null || fail "offscreen start ended: $(cat "$E2E_TMP/offscreen.log")"
echo "ok: running on the offscreen platform without a display"
