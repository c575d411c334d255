# The keyboard user's picker and colour dialog, at the density TINTORA_E2E_SCALE gives (1 unless
# set): during a pick started with Space or Enter on Picker the arrow keys move the pointer by one
# device pixel and Shift+arrow by ten, read back from the X server, each step picking the stripe
# one device pixel wide under it; the pointer never leaves the root; Escape gives back the colour
# from before the pick and Enter keeps the pick; Ctrl+D opens the colour dialog, whose OK reaches
# every field with the focus back where it was; Space picks at once; the Menu key, Shift+F10 and
# Ctrl+Shift+C open the swatch's menu.
source "$(dirname "$0")/lib.sh"

SCALE=${TINTORA_E2E_SCALE:-1}
if ((SCALE == 1)); then
  ROOT_WIDTH=1280 ROOT_HEIGHT=1024
else
  # Room for the window at twice the density.
  ROOT_WIDTH=2560 ROOT_HEIGHT=1600
fi
start_x -screen 0 "${ROOT_WIDTH}x${ROOT_HEIGHT}x24"
# Twelve stripes, one device pixel each, at x = 100 to 111.
STRIPES=('#FF0000' '#00FF00' '#0000FF' '#123456' '#FEDCBA' '#808000' '#008080' '#800080' '#C0C0C0'
  '#102030' '#405060' '#A0B0C0')
start_target 100 100 1 20 "${STRIPES[@]}"
start_tintora QT_SCALE_FACTOR="$SCALE"

# Every control at SCALE times its place, in device pixels of the client area.
scaled() { echo $(($1 * SCALE)) $(($2 * SCALE)); }
SWATCH=$(scaled 281 63)
DECIMAL_FIELD=$(scaled 145 65)
HEX_FIELD=$(scaled 145 92)
WEB_FIELD=$(scaled 145 33)

# pointer: where the X server has the pointer, as "X,Y" in root pixels.
pointer() {
  xdotool getmouselocation --shell | awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { print x "," y }'
}
stripe() { echo "${STRIPES[$(($1 - 100))]}"; }

# step KEY X Y: the key moves the pointer to (X, Y), and the swatch shows the stripe there.
step() {
  keys "$1"
  check_eq "pointer after $1" "$2,$3" "$(pointer)"
  wait_until swatch_is "$(stripe "$2")" || true
  check_eq "swatch after $1 to $2,$3" "$(stripe "$2")" "$(client_pixel $SWATCH)"
}

# check_fields #RRGGBB DECIMAL HEX: what the swatch and each field show, read one field at a time.
check_fields() {
  check_eq "swatch $4" "$1" "$(client_pixel $SWATCH)"
  check_eq "decimal field $4" "$2" "$(decimal_text)"
  click_client $HEX_FIELD
  check_eq "hex field $4" "$3" "$(copy_focused_text)"
  click_client $WEB_FIELD
  check_eq "web field $4" "$1" "$(copy_focused_text)"
}

# The web field has the focus with its text selected: the colour from before any pick.
keys F F 8 0 0 0
check_eq "swatch before the picks" "#FF8000" "$(client_pixel $SWATCH)"

# From the web field four tabs reach the Picker button.
keys Tab Tab Tab Tab space
xdotool mousemove 100 110
wait_until swatch_is '#FF0000' || true
check_eq "swatch after a move onto the first stripe" "#FF0000" "$(client_pixel $SWATCH)"
step Right 101 110
step Down 101 111
step Up 101 110
step shift+Right 111 110
step Left 110 110
step shift+Left 100 110
step Right 101 110

# Escape: the colour from before the pick, everywhere; later moves pick nothing.
keys Escape
wait_until swatch_is '#FF8000' || true
xdotool mousemove 103 110
pause 0.3
check_fields '#FF8000' 33023 0x0080FF "after Escape"

# The web field has the focus again: four tabs to Picker, Enter, steps, and Enter keeps the pick.
keys Tab Tab Tab Tab Return
xdotool mousemove 105 110
wait_until swatch_is "$(stripe 105)" || true
step Left 104 110
step Left 103 110
keys Return
xdotool mousemove 107 110
pause 0.3
check_fields '#123456' 5649426 0x563412 "after Enter"

# The corners of the root: no step leaves it.
LAST_X=$((ROOT_WIDTH - 1)) LAST_Y=$((ROOT_HEIGHT - 1))
keys Tab Tab Tab Tab space
xdotool mousemove 0 0
pause 0.2
for key in Left Up shift+Left shift+Up; do
  keys "$key"
  check_eq "pointer after $key in the top left corner" "0,0" "$(pointer)"
done
xdotool mousemove "$LAST_X" "$LAST_Y"
pause 0.2
for key in Right Down shift+Right shift+Down; do
  keys "$key"
  check_eq "pointer after $key in the bottom right corner" "$LAST_X,$LAST_Y" "$(pointer)"
done
keys shift+Left
check_eq "pointer after shift+Left from the bottom right corner" "$((LAST_X - 10)),$LAST_Y" \
  "$(pointer)"
keys Escape
check_fields '#123456' 5649426 0x563412 "after Escape in the corners"
check_eq "clicks the target received" "" "$(target_clicks)"

# Ctrl+D from the web field: the dialog opens on #FF8000, a basic colour, and three cells right is
# #0000FF; its OK reaches every control, and the focus is back in the web field.
keys Home shift+End F F 8 0 0 0
keys ctrl+d
wait_until dialog_shown || fail "no colour dialog after Ctrl+D"
DIALOG=$(dialog_window)
xdotool windowfocus --sync "$DIALOG"
pause 0.3
keys Right Right Right Return
wait_until dialog_gone || fail "OK did not close the dialog"
check_eq "web field after the dialog's OK" "#0000FF" "$(copy_focused_text)"
check_fields '#0000FF' 16711680 0xFF0000 "after the dialog's OK"

# Space on Picker picks where the pointer is at once, before any move.
xdotool mousemove 108 110
keys Tab Tab Tab Tab space
wait_until swatch_is "$(stripe 108)" || true
check_eq "swatch right after Space on Picker" "$(stripe 108)" "$(client_pixel $SWATCH)"
keys Escape
wait_until swatch_is '#0000FF' || true
check_eq "swatch after Escape" '#0000FF' "$(client_pixel $SWATCH)"

# The swatch's menu from the keyboard: the Menu key on Picker (a key that Qt turns into a request
# for a menu), Shift+F10 on the closed list, Ctrl+Shift+C in the web field. Its entries under
# Copy as put their texts on the clipboard, and the focus stays where it was.
menu_shown() { other_window >/dev/null; }
clipboard_is() { [[ "$(xclip -o -selection clipboard 2>/dev/null)" == "$1" ]]; }
# copy_through_menu KEY DOWNS TEXT: KEY opens the menu, and the entry DOWNS below the first under
# Copy as copies TEXT.
copy_through_menu() {
  set_clipboard "nothing yet"
  keys "$1"
  wait_until menu_shown || fail "no menu after $1"
  local downs=()
  for ((i = 0; i < $2; i++)); do downs+=(Down); done
  keys Down Right "${downs[@]}" Return
  wait_until clipboard_is "$3" || true
  check_eq "clipboard after $1 and Copy as" "$3" "$(xclip -o -selection clipboard)"
}
copy_through_menu Menu 0 '#0000FF'
keys shift+Tab
copy_through_menu shift+F10 1 'rgb(0, 0, 255)'
keys shift+Tab shift+Tab shift+Tab
copy_through_menu ctrl+shift+c 2 'hsl(240, 100%, 50%)'
check_eq "web field after the menus" "#0000FF" "$(copy_focused_text)"

close_window
check_eq "exit code" 0 "$EXIT_CODE"
