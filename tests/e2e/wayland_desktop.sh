# Helpers of the tests that run the program natively on a Wayland desktop: a headless sway of the
# test's own with PipeWire and the real desktop portal (the xdg-desktop-portal frontend and its
# wlroots backend), a pointer and a keyboard (virtual_input.py), the screen's device pixels, and
# the program's windows as sway has them. Sourced after lib.sh.

WAYLAND_HELPERS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
BUS_PID=""
DESKTOP_PIDS=()
INPUT_PID=""
stop_own_processes() {
  for pid in $INPUT_PID "${DESKTOP_PIDS[@]}" $BUS_PID; do kill "$pid" 2>/dev/null || true; done
}

# become_nobody FILE...: sway will not run as root, so as root the test runs itself again as
# nobody, on copies (of itself, lib.sh, this file, the FILEs and the program) that nobody can
# reach wherever the build lives, and ends with that run's exit code. The wlroots backend writes
# each screenshot to one fixed file in /tmp: where it can, that run gets a /tmp of its own (a
# mount namespace of its own), so that another user's file of that name, which the backend may
# not overwrite, cannot make the portal fail, and no other desktop's screenshot can pass for one
# the program left behind. Returns at once when not root.
become_nobody() {
  [[ $(id -u) -eq 0 ]] || return 0
  local private=$E2E_TMP/tmp
  mkdir -m 1777 "$private"
  mkdir "$private/e2e"
  cp "$0" "$WAYLAND_HELPERS/lib.sh" "$WAYLAND_HELPERS/wayland_desktop.sh" \
    "$WAYLAND_HELPERS/virtual_input.py" "$@" "$TINTORA" "$private/e2e/"
  chown -R nobody "$private/e2e"
  local script program
  script=$(basename "$0")
  program=$(basename "$TINTORA")
  # lib.sh wants the x11_client argument; nothing here uses it.
  if unshare --mount --propagation private true 2>/dev/null; then
    unshare --mount --propagation private -- sh -c 'mount --bind "$1" /tmp && shift && exec "$@"' \
      sh "$private" runuser -u nobody -- bash "/tmp/e2e/$script" "/tmp/e2e/$program" none
  else
    runuser -u nobody -- bash "$private/e2e/$script" "$private/e2e/$program" none
  fi
  exit
}

# start_desktop COLOUR: sway on one headless output of 800x600 at (0, 0), a background of that
# colour, no Xwayland; the bus, PipeWire, the portal, and the pointer and keyboard. Every call of
# the portal's Screenshot interface and every Response goes to $E2E_TMP/monitor.log.
start_desktop() {
  export XDG_RUNTIME_DIR="$E2E_TMP/run" HOME="$E2E_TMP" XDG_CURRENT_DESKTOP=sway
  unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM SWAYSOCK XDG_SESSION_TYPE QT_SCALE_FACTOR
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  mkdir "$E2E_TMP/bin"
  # The backend's PickColor asks slurp for the point; here it answers as a user who gives up, so
  # that a pick through PickColor cannot wait for a person, nor pass for another kind of pick.
  printf '#!/bin/sh\nexit 1\n' >"$E2E_TMP/bin/slurp"
  chmod +x "$E2E_TMP/bin/slurp"
  # sway hands its children the socket names; the file appears whole, once it is running.
  local names=$E2E_TMP/sway.env
  cat >"$E2E_TMP/sway.conf" <<EOF
output HEADLESS-1 resolution 800x600 position 0 0
output * bg $1 solid_color
default_border none
default_floating_border none
xwayland disable
exec echo "\$WAYLAND_DISPLAY \$SWAYSOCK" >$names.new && mv $names.new $names
EOF
  {
    read -r DBUS_SESSION_BUS_ADDRESS
    read -r BUS_PID
  } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  export DBUS_SESSION_BUS_ADDRESS
  dbus-monitor --session "type='method_call',interface='org.freedesktop.portal.Screenshot'" \
    "type='signal',interface='org.freedesktop.portal.Request',member='Response'" \
    >"$E2E_TMP/monitor.log" 2>&1 &
  DESKTOP_PIDS+=($!)
  # The wlroots backend will not start without PipeWire, for its screen casts.
  pipewire >"$E2E_TMP/pipewire.log" 2>&1 &
  DESKTOP_PIDS+=($!)
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$E2E_TMP/sway.conf" >"$E2E_TMP/sway.log" 2>&1 &
  DESKTOP_PIDS+=($!)
  wait_until test -s "$E2E_TMP/sway.env" ||
    fail "sway did not start: $(tail -n 20 "$E2E_TMP/sway.log")"
  read -r WAYLAND_DISPLAY SWAYSOCK <"$E2E_TMP/sway.env"
  export WAYLAND_DISPLAY SWAYSOCK
  PATH="$E2E_TMP/bin:$PATH" /usr/libexec/xdg-desktop-portal-wlr >"$E2E_TMP/xdpw.log" 2>&1 &
  DESKTOP_PIDS+=($!)
  /usr/libexec/xdg-desktop-portal >"$E2E_TMP/xdp.log" 2>&1 &
  DESKTOP_PIDS+=($!)
  wait_until portal_offers_screenshots ||
    fail "the portal offers no Screenshot: $(missing_backends) $(tail -n 20 "$E2E_TMP/xdp.log")"
  # INPUT_PID, which cleanup ends, is the coprocess's.
  coproc INPUT { exec /usr/bin/python3 "$WAYLAND_HELPERS/virtual_input.py" 2>"$E2E_TMP/input.log"; }
  local reply=""
  read -r -t "$(scaled_time 10)" reply <&"${INPUT[0]}" || true
  [[ "$reply" == ready ]] || fail "no pointer and keyboard: $(cat "$E2E_TMP/input.log")"
}

portal_offers_screenshots() {
  dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop \
    /org/freedesktop/portal/desktop org.freedesktop.DBus.Properties.Get \
    string:org.freedesktop.portal.Screenshot string:version >/dev/null 2>&1
}
# missing_backends: what the portal's Screenshot needs of its backends and no installed one offers.
# The frontend (1.16) exports Screenshot only while some backend also offers Access, the
# permission dialog, which the wlroots backend lacks.
missing_backends() {
  local interface package portals=/usr/share/xdg-desktop-portal/portals
  for interface in "Screenshot xdg-desktop-portal-wlr" "Access xdg-desktop-portal-gtk"; do
    read -r interface package <<<"$interface"
    grep -qs "^Interfaces=.*org\.freedesktop\.impl\.portal\.$interface;" "$portals"/*.portal ||
      echo "no backend in $portals offers org.freedesktop.impl.portal.$interface" \
        "(Debian's $package does);"
  done
}

# sway_do COMMAND...: a sway command, which must succeed.
sway_do() {
  local answer
  answer=$(swaymsg -- "$@" 2>&1) || fail "swaymsg $*: $answer"
}

# outputs: each active output as "NAME X Y WIDTH HEIGHT SCALE", its place and size logical.
outputs() {
  swaymsg -r -t get_outputs |
    jq -r '.[] | select(.active) |
      "\(.name) \(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height) \(.scale)"'
}

# input LINE: one command to virtual_input.py, once the compositor has handled it.
input() {
  local reply=""
  echo "$*" >&"${INPUT[1]}"
  read -r -t "$(scaled_time 10)" reply <&"${INPUT[0]}" || true
  [[ "$reply" == ok ]] || fail "input '$*' got no answer: $(cat "$E2E_TMP/input.log")"
}

# pointer_to X Y: the pointer to (X, Y) in the layout's logical coordinates, fractions and all.
pointer_to() {
  local width height
  read -r width height < <(outputs |
    awk '{ if ($2 + $4 > w) w = $2 + $4; if ($3 + $5 > h) h = $3 + $5 } END { print w, h }')
  input move "$1" "$2" "$width" "$height"
}

# pointer_at OUTPUT X Y: the pointer to the middle of device pixel (X, Y) of OUTPUT: at scale 2 a
# quarter of a logical pixel off its grid, where a pick that rounds to logical pixels, or to the
# nearest device pixel, misses.
pointer_at() {
  local name x y _w _h scale
  read -r name x y _w _h scale < <(outputs | awk -v n="$1" '$1 == n')
  [[ -n "$name" ]] || fail "no output $1"
  pointer_to "$(middle "$x" "$2" "$scale")" "$(middle "$y" "$3" "$scale")"
}
# middle ORIGIN PIXEL SCALE: the logical coordinate of the device pixel's middle.
middle() {
  awk -v o="$1" -v p="$2" -v s="$3" 'BEGIN { printf "%.6f", o + (p + 0.5) / s }'
}

# click: the left button pressed and released where the pointer is.
click() {
  input press 272
  input release 272
}

# press_keys KEY...: key presses, each an xkb name with any of shift+ and ctrl+ before it, to the
# window with the keyboard focus.
press_keys() {
  local key
  for key in "$@"; do input key "$key"; done
  pause 0.15
}

# type_text DIGITS: typed key by key.
type_text() {
  local i
  for ((i = 0; i < ${#1}; i++)); do input key "${1:i:1}"; done
  pause 0.15
}

# output_image OUTPUT FILE: what OUTPUT shows, one image pixel a device pixel, as a PNG.
output_image() { grim -o "$1" -s "$(outputs | awk -v n="$1" '$1 == n { print $6 }')" "$2"; }

# screen_pixel X Y: the colour that the screen shows at logical (X, Y) (whole numbers), as
# #RRGGBB; the last of its device pixels at a scale above 1.
screen_pixel() {
  grim -g "$1,$2 1x1" -t ppm - | tail -c 3 | od -A n -t x1 | tr -d ' \n' | tr 'a-f' 'A-F' |
    sed 's/^/#/'
}

# program_windows: the program's mapped windows as sway has them, one a line:
# "FULLSCREEN OUTPUT X Y WIDTH HEIGHT", the client area, logical; FULLSCREEN 0 for a window that
# is not.
program_windows() {
  swaymsg -r -t get_tree | jq -r --argjson pid "$APP_PID" '
    .nodes[] | .name as $output | .. | objects | select(.pid? == $pid) |
    "\(.fullscreen_mode) \($output) \(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y)" +
    " \(.window_rect.width) \(.window_rect.height)"'
}

# start_wayland_tintora [ENV=VALUE...] [-- ARGUMENT...]: the program natively on the desktop
# (Qt's wayland platform); sets MAIN to its window's "X Y WIDTH HEIGHT", logical. In the
# sanitizer build without the leak check at exit: Qt's Wayland platform leaves its protocol
# objects, and the clipboard's offers they hold, to the connection that it closes (Qt 6.4), which
# the check lists as leaks every time. The other tests check the program's own code for leaks.
start_wayland_tintora() {
  split_arguments "$@"
  env QT_QPA_PLATFORM=wayland ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    "${ENVIRONMENT[@]}" "$TINTORA" "${ARGUMENTS[@]}" \
    >"$E2E_TMP/tintora.log" 2>&1 &
  APP_PID=$!
  MAIN=""
  wait_until -t 30 main_window_or_end ||
    fail "no tintora window appeared: $(tail -n 20 "$E2E_TMP/tintora.log")"
  [[ -n "$MAIN" ]] || fail "tintora exited early: $(cat "$E2E_TMP/tintora.log")"
  # Let the first paint land before anything reads pixels.
  pause 0.3
}

main_window_or_end() {
  MAIN=$(program_windows 2>/dev/null | awk '$1 == 0 { print $3, $4, $5, $6; exit }')
  [[ -n "$MAIN" ]] || ! kill -0 "$APP_PID" 2>/dev/null
}

# main_at X Y: the logical layout point at client (X, Y) of the main window.
main_at() {
  local x y _w _h
  read -r x y _w _h <<<"$MAIN"
  echo "$((x + $1)) $((y + $2))"
}

# click_main X Y: a click at client (X, Y) of the main window.
click_main() {
  pointer_to $(main_at "$1" "$2")
  click
  pause 0.1
}

# wayland_swatch_is #RRGGBB: whether the main window's swatch shows that now.
wayland_swatch_is() { [[ "$(screen_pixel $(main_at $SWATCH))" == "$1" ]]; }

# wayland_decimal_text: the decimal field's text, through a click into it, Ctrl+C and the
# clipboard.
wayland_decimal_text() {
  click_main $DECIMAL_FIELD
  press_keys Home shift+End ctrl+c
  wl-paste --no-newline
}

# end_program: closes the main window as its close box would (sway's kill), then waits for the
# program; sets EXIT_CODE.
end_program() {
  sway_do "[pid=$APP_PID] kill"
  EXIT_CODE=0
  wait_until app_ended || fail "tintora did not end when its window was closed"
  wait "$APP_PID" || EXIT_CODE=$?
  APP_PID=""
}
