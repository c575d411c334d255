# A run leaves no trace: it writes no file anywhere and starts no other program, also where the
# D-Bus library would autolaunch a session bus. A session bus that the environment names, or
# that serves at $XDG_RUNTIME_DIR/bus, is the one used.
source "$(dirname "$0")/lib.sh"

command -v strace >/dev/null || fail "strace is not installed"
# A bus left running would keep the cleanup's wait, and a failed run, waiting until the timeout.
BUS_PID=""
stop_own_processes() {
  [[ -z "$BUS_PID" ]] || kill "$BUS_PID" 2>/dev/null || true
}
start_x
RUNTIME="$E2E_TMP/runtime"
EMPTY_HOME="$E2E_TMP/home"
TRACE="$E2E_TMP/trace"
mkdir -m 700 "$RUNTIME" "$EMPTY_HOME"
# Every call that starts a program, connects, or creates, changes or removes a file.
LAUNCHER=(strace -f -qq -o "$TRACE" -e trace=execve,execveat,connect,bind,open,openat,openat2,creat,mkdir,mkdirat,mknod,mknodat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,unlink,unlinkat,rmdir,truncate,ftruncate,chmod,fchmodat,chown,lchown,fchownat,utimensat)

# traced_run ENV=VALUE...: one run from start to close, traced with the whole process tree. The
# tracer ends with the last process of the tree: one that the program left behind keeps it alive.
traced_run() {
  # The sanitizer build's leak check cannot run under a tracer.
  start_tintora -u DBUS_SESSION_BUS_ADDRESS HOME="$EMPTY_HOME" XDG_RUNTIME_DIR="$RUNTIME" \
    ASAN_OPTIONS=detect_leaks=0 "$@"
  "$X11_CLIENT" close "$WINDOW"
  if ! wait_until eval '! kill -0 "$APP_PID" 2>/dev/null'; then
    fail "processes still running after the window closed; programs started: $(programs_started)"
  fi
  EXIT_CODE=0
  wait "$APP_PID" || EXIT_CODE=$?
  APP_PID=""
  check_eq "exit code" 0 "$EXIT_CODE"
}

# The calls of the trace that succeeded in writing: opens for writing outside the devices, and
# every successful call that makes, changes or removes a name.
writes() {
  grep -v -E ' = -1 ' "$TRACE" |
    grep -E '(open|openat|openat2|creat)\(' | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|creat\(' |
    grep -v -E '"/dev/(null|tty|dri/|char/)' || true
  grep -v -E ' = -1 ' "$TRACE" |
    grep -E '(mkdir|mkdirat|mknod|mknodat|rename|renameat|renameat2|link|linkat|symlink|symlinkat|unlink|unlinkat|rmdir|truncate|chmod|fchmodat|chown|lchown|fchownat|utimensat)\(' || true
  grep -v -E ' = -1 ' "$TRACE" | grep -E 'bind\(.*sun_path="[^@]' || true
}

programs_started() { grep -E 'execve(at)?\(' "$TRACE" | grep -v -F "execve(\"$TINTORA\"" || true; }

connected_to() { grep -E "connect\(.*sun_path=\"$1\".* = 0$" "$TRACE" >/dev/null; }

# No bus anywhere: nothing is launched and nothing is written.
traced_run
check_eq "programs started without a bus" "" "$(programs_started)"
check_eq "files written without a bus" "" "$(writes)"
check_eq "files in the home folder" "" "$(find "$EMPTY_HOME" -mindepth 1)"

# A bus at the standard place is used.
dbus-daemon --session --nofork --address="unix:path=$RUNTIME/bus" >/dev/null 2>&1 &
BUS_PID=$!
wait_until test -S "$RUNTIME/bus" || fail "no session bus at $RUNTIME/bus"
traced_run
connected_to "$RUNTIME/bus" || fail "the bus at \$XDG_RUNTIME_DIR/bus was not used: $(grep connect "$TRACE")"
check_eq "programs started with the standard bus" "" "$(programs_started)"
check_eq "files written with the standard bus" "" "$(writes)"
kill "$BUS_PID"
wait "$BUS_PID" 2>/dev/null || true
BUS_PID=""

# A bus the environment names is used, even with another at the standard place.
dbus-daemon --session --nofork --address="unix:path=$E2E_TMP/named-bus" >/dev/null 2>&1 &
BUS_PID=$!
wait_until test -S "$E2E_TMP/named-bus" || fail "no session bus at $E2E_TMP/named-bus"
traced_run DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_TMP/named-bus"
connected_to "$E2E_TMP/named-bus" || fail "the named bus was not used: $(grep connect "$TRACE")"
check_eq "programs started with a named bus" "" "$(programs_started)"
kill "$BUS_PID"
wait "$BUS_PID" 2>/dev/null || true
BUS_PID=""
