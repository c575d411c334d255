# What the end-to-end tests need to read the real program as a screen reader does: an
# accessibility bus and registry of the test's own, on a private session bus. Sourced after
# lib.sh, by tests that call start_accessibility after start_x.

# Debian's interpreter, the one python3-pyatspi installs for.
PYTHON=/usr/bin/python3
ACCESSIBLE_AT="$(dirname "${BASH_SOURCE[0]}")/accessible_at.py"

BUS_PID=""
LAUNCHER_PID=""
REGISTRY_PID=""
stop_own_processes() {
  for pid in $APP_PID $REGISTRY_PID $LAUNCHER_PID $BUS_PID; do kill "$pid" 2>/dev/null || true; done
}

start_accessibility() {
  # The at-spi bus's socket goes under the runtime folder: one of the test's own. The memory
  # backend keeps the settings the launcher and the registry read away from the user's.
  export XDG_RUNTIME_DIR="$E2E_TMP/run" GSETTINGS_BACKEND=memory
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  {
    read -r DBUS_SESSION_BUS_ADDRESS
    read -r BUS_PID
  } < <(dbus-daemon --config-file="$(dirname "${BASH_SOURCE[0]}")/../support/private_bus.conf" \
    --fork --print-address=1 --print-pid=1)
  export DBUS_SESSION_BUS_ADDRESS

  # The launcher runs the accessibility bus, stops it when it ends, and tells its address on the
  # session bus, where the program and pyatspi ask for it.
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/launcher.log" 2>&1 &
  LAUNCHER_PID=$!
  wait_until accessibility_bus || fail "no accessibility bus: $(cat "$E2E_TMP/launcher.log")"

  # Started here rather than by the bus, so that it is ours to stop.
  /usr/libexec/at-spi2-registryd >"$E2E_TMP/registry.log" 2>&1 &
  REGISTRY_PID=$!
  wait_until registry_up || fail "no AT-SPI registry: $(cat "$E2E_TMP/registry.log")"
}

accessibility_bus() {
  A11Y_BUS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')
  [[ -n "$A11Y_BUS" ]]
}

registry_up() {
  dbus-send --bus="$A11Y_BUS" --print-reply=literal --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.atspi.Registry 2>/dev/null | grep -q true
}

# read_accessible WHAT X Y: sets ROLE, NAME, DESCRIPTION and VALUE to what AT-SPI gives for the
# control at that client point, and prints them.
read_accessible() {
  local what=$1 x y _w _h answer lines
  read -r x y _w _h < <(client_area)
  answer=$("$PYTHON" "$ACCESSIBLE_AT" "$APP_PID" $((x + $2)) $((y + $3))) ||
    fail "nothing from AT-SPI for the $what"
  mapfile -t lines <<<"$answer"
  ROLE=${lines[0]:-} NAME=${lines[1]:-} DESCRIPTION=${lines[2]:-} VALUE=${lines[3]:-}
  echo "read: $what: role '$ROLE', name '$NAME', description '$DESCRIPTION', value '$VALUE'"
}

# check_field WHAT X Y CAPTION: the field at that point is a text named by its caption.
check_field() {
  read_accessible "$1" "$2" "$3"
  check_eq "$1's role" "text" "$ROLE"
  check_eq "$1's name" "$4" "$NAME"
}
