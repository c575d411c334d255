# Picks through the real desktop portal on a headless Wayland desktop: sway with Xwayland, the
# xdg-desktop-portal frontend and its wlroots backend, which reads the pixel with grim. The
# program runs on xcb through Xwayland, as it would on such a desktop, so that xdotool can click
# its Picker. The one step of the portal that wants a person, the click in slurp that chooses the
# point, answers with a fixed point instead: at once, or once the test lets it, as a user who takes
# their time would.
source "$(dirname "$0")/lib.sh"

# sway will not run as root: the test then runs itself again as nobody, on copies that nobody can
# reach wherever the build lives.
if [[ $(id -u) -eq 0 ]]; then
  cp "$0" "$(dirname "$0")/lib.sh" "$TINTORA" "$X11_CLIENT" "$E2E_TMP/"
  chown -R nobody "$E2E_TMP"
  chmod 755 "$E2E_TMP"
  runuser -u nobody -- bash "$E2E_TMP/$(basename "$0")" "$E2E_TMP/$(basename "$TINTORA")" \
    "$E2E_TMP/$(basename "$X11_CLIENT")"
  exit
fi

BUS_PID=""
DESKTOP_PIDS=()
stop_own_processes() {
  for pid in "${DESKTOP_PIDS[@]}" $BUS_PID; do kill "$pid" 2>/dev/null || true; done
}

# The desktop's background: one colour, but nine of their own around the point that the scripted
# slurp chooses, one a pixel, so that a pick one pixel off in any direction shows. Rows from the
# point's row above to the one below, each from its column left to the one right.
BACKGROUND="#3366CC"
POINT_X=40
POINT_Y=40
AROUND=("#102030" "#405060" "#708090"
  "#A0B0C0" "#D23C5A" "#E0F000"
  "#00FF80" "#8000FF" "#FF8000")
PICKED=${AROUND[4]}

export XDG_RUNTIME_DIR="$E2E_TMP/run" HOME="$E2E_TMP" XDG_CURRENT_DESKTOP=sway
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
mkdir -m 700 "$XDG_RUNTIME_DIR" "$E2E_TMP/bin"
# While the file slurp-holds exists, the user is still choosing; slurp-answered tells that the
# point went to the backend.
cat >"$E2E_TMP/bin/slurp" <<EOF
#!/bin/sh
while [ -e "$E2E_TMP/slurp-holds" ]; do sleep 0.05; done
echo "$POINT_X,$POINT_Y 1x1"
touch "$E2E_TMP/slurp-answered"
EOF
chmod +x "$E2E_TMP/bin/slurp"
# neighbour DX DY: the point's neighbour there, as "X Y".
neighbour() { echo "$((POINT_X + $1)) $((POINT_Y + $2))"; }
draw=()
for i in "${!AROUND[@]}"; do
  draw+=(-fill "${AROUND[i]}" -draw "point $(neighbour $((i % 3 - 1)) $((i / 3 - 1)) | tr ' ' ,)")
done
convert -size 800x600 "xc:$BACKGROUND" "${draw[@]}" "PNG24:$E2E_TMP/background.png"
cat >"$E2E_TMP/sway.conf" <<EOF
output HEADLESS-1 resolution 800x600 position 0 0
output * bg $E2E_TMP/background.png center
default_border none
xwayland force
exec echo \$DISPLAY >$E2E_TMP/xdisplay
EOF

{
  read -r DBUS_SESSION_BUS_ADDRESS
  read -r BUS_PID
} < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS
# What the program asks of the portal, read back below.
dbus-monitor --session "type='method_call',interface='org.freedesktop.portal.Screenshot'" \
  "type='method_call',interface='org.freedesktop.portal.Request'" "type='method_return'" \
  >"$E2E_TMP/monitor.log" 2>&1 &
DESKTOP_PIDS+=($!)
# The wlroots backend will not start without PipeWire, for its screen casts.
pipewire >"$E2E_TMP/pipewire.log" 2>&1 &
DESKTOP_PIDS+=($!)
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$E2E_TMP/sway.conf" >"$E2E_TMP/sway.log" 2>&1 &
DESKTOP_PIDS+=($!)
wait_until test -s "$E2E_TMP/xdisplay" || fail "sway did not start: $(tail -n 20 "$E2E_TMP/sway.log")"
export WAYLAND_DISPLAY=wayland-1 DISPLAY=$(cat "$E2E_TMP/xdisplay")
PATH="$E2E_TMP/bin:$PATH" /usr/libexec/xdg-desktop-portal-wlr >"$E2E_TMP/xdpw.log" 2>&1 &
DESKTOP_PIDS+=($!)
/usr/libexec/xdg-desktop-portal >"$E2E_TMP/xdp.log" 2>&1 &
DESKTOP_PIDS+=($!)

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
wait_until portal_offers_screenshots ||
  fail "the portal offers no Screenshot: $(missing_backends) $(tail -n 20 "$E2E_TMP/xdp.log")"

# screen_pixel X Y: what the compositor shows there, as #RRGGBB. Xwayland's root window does not
# show the desktop, so the X tools of lib.sh cannot read it.
screen_pixel() {
  grim -g "$1,$2 1x1" -t ppm - | tail -c 3 | od -A n -t x1 | tr -d ' \n' | tr 'a-f' 'A-F' |
    sed 's/^/#/'
}
swatch_shows() {
  local x y _w _h swatch_x swatch_y
  read -r x y _w _h < <(client_area)
  read -r swatch_x swatch_y <<<"$SWATCH"
  [[ "$(screen_pixel $((x + swatch_x)) $((y + swatch_y)))" == "$1" ]]
}

# parent_window_asked: the parent window of the first PickColor call.
parent_window_asked() {
  grep -A1 'member=PickColor' "$E2E_TMP/monitor.log" | sed -n 's/^ *string "\(.*\)"$/\1/p' |
    head -n1
}
pick_calls() { grep -c 'member=PickColor' "$E2E_TMP/monitor.log"; }
# request_paths: the path of each request, from the replies to the PickColor calls. A reply names
# its call by the caller's name and the call's serial.
request_paths() {
  awk '
    function field(name) {
      if (!match($0, " " name "=[^ ]+")) return ""
      return substr($0, RSTART + length(name) + 2, RLENGTH - length(name) - 2)
    }
    /member=PickColor/ { asked[field("sender") " " field("serial")] = 1 }
    /^method return/ { reply = (field("destination") " " field("reply_serial")) in asked; next }
    reply && /object path/ { gsub(/.*object path "|"$/, ""); print }
    { reply = 0 }' "$E2E_TMP/monitor.log"
}
# closed_paths: each path that Request.Close went to.
closed_paths() {
  grep 'interface=org.freedesktop.portal.Request; member=Close' "$E2E_TMP/monitor.log" |
    sed 's/.* path=\([^;]*\);.*/\1/'
}

# The desktop's own picker, which this test is about, rather than the pick over a still image.
start_tintora QT_QPA_PLATFORM=xcb -- --desktop-picker
for i in "${!AROUND[@]}"; do
  check_eq "the pixel at $(neighbour $((i % 3 - 1)) $((i / 3 - 1)))" "${AROUND[i]}" \
    "$(screen_pixel $(neighbour $((i % 3 - 1)) $((i / 3 - 1))))"
done
swatch_shows "#000000" || fail "the swatch does not start black"

click_client $PICKER
wait_until swatch_shows "$PICKED" || true
swatch_shows "$PICKED" || fail "no pick of $PICKED came back: $(tail -n 20 "$E2E_TMP/xdpw.log")"
# Red in the decimal word's low byte.
check_eq "decimal after the portal's pick" \
  "$((0x${PICKED:5:2} << 16 | 0x${PICKED:3:2} << 8 | 0x${PICKED:1:2}))" "$(decimal_text)"
# Qt runs on xcb here: the picker belongs to the window by its X id.
check_eq "the parent window of the pick" "$(printf 'x11:%x' "$WINDOW")" "$(parent_window_asked)"

# Giving up while the user is still choosing: Escape closes the request on the portal's own path,
# and what the portal then finds comes to nothing.
click_client $DECIMAL_FIELD
keys ctrl+a 0
swatch_shows "#000000" || fail "the colour was not reset before the cancelled pick"
touch "$E2E_TMP/slurp-holds"
click_client $PICKER
wait_until test "$(pick_calls)" -eq 2 || fail "no second PickColor: $(tail -n 20 "$E2E_TMP/xdp.log")"
wait_until test "$(request_paths | wc -l)" -eq 2 || fail "no path for the second request"
keys Escape
wait_until test -n "$(closed_paths)" || fail "Escape sent no Request.Close"
check_eq "the path closed" "$(request_paths | tail -n1)" "$(closed_paths)"
rm -f "$E2E_TMP/slurp-answered"
rm "$E2E_TMP/slurp-holds"
wait_until test -e "$E2E_TMP/slurp-answered" || fail "slurp did not answer the cancelled pick"
# Time for the backend's reading to reach the portal, which drops it.
pause 1
swatch_shows "#000000" || fail "the cancelled pick changed the colour"
check_eq "decimal after the cancelled pick" "0" "$(decimal_text)"

close_window
check_eq "exit code" 0 "$EXIT_CODE"
