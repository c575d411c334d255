# One pick through the real desktop portal on a headless Wayland desktop: sway with Xwayland, the
# xdg-desktop-portal frontend and its wlroots backend, which reads the pixel with grim. The
# program runs on xcb through Xwayland, as it would on such a desktop, so that xdotool can click
# its Picker. The one step of the portal that wants a person, the click in slurp that chooses the
# point, answers at once with a fixed point instead.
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
stop_desktop() {
  for pid in "${DESKTOP_PIDS[@]}" $BUS_PID; do kill "$pid" 2>/dev/null || true; done
  cleanup
}
trap stop_desktop EXIT

# The desktop's background, and the point that the scripted slurp chooses on it.
BACKGROUND="#3366CC"
POINT="40,40"

export XDG_RUNTIME_DIR="$E2E_TMP/run" HOME="$E2E_TMP" XDG_CURRENT_DESKTOP=sway
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
mkdir -m 700 "$XDG_RUNTIME_DIR" "$E2E_TMP/bin"
printf '#!/bin/sh\necho "%s 1x1"\n' "$POINT" >"$E2E_TMP/bin/slurp"
chmod +x "$E2E_TMP/bin/slurp"
cat >"$E2E_TMP/sway.conf" <<EOF
output HEADLESS-1 resolution 800x600 position 0 0
output * bg $BACKGROUND solid_color
default_border none
xwayland force
exec echo \$DISPLAY >$E2E_TMP/xdisplay
EOF

{
  read -r DBUS_SESSION_BUS_ADDRESS
  read -r BUS_PID
} < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS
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
wait_until portal_offers_screenshots ||
  fail "the portal offers no Screenshot: $(tail -n 20 "$E2E_TMP/xdp.log")"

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

start_tintora QT_QPA_PLATFORM=xcb
check_eq "the point the portal will pick" "$BACKGROUND" "$(screen_pixel ${POINT/,/ })"
swatch_shows "#000000" || fail "the swatch does not start black"

click_client $PICKER
wait_until swatch_shows "$BACKGROUND" || true
swatch_shows "$BACKGROUND" || fail "no pick came back: $(tail -n 20 "$E2E_TMP/xdpw.log")"
# #3366CC: red 0x33 in the decimal word's low byte.
check_eq "decimal after the portal's pick" "13395507" "$(decimal_text)"

close_window
check_eq "exit code" 0 "$EXIT_CODE"
