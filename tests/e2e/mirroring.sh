# A right-to-left start mirrors nothing: with Qt's -reverse, and in Hebrew, whose Qt catalogue asks
# for right to left, the closed list, the open list and a field's context menu look exactly as in
# an English start, pixel for pixel where their texts are the same, and the menu opens to the
# right of the pointer.
source "$(dirname "$0")/lib.sh"

# The closed list's middle, in client coordinates.
LIST="109 163"

# popup: the program's shown window other than the main one (the open list, a menu): X Y W H.
popup() {
  local window
  window=$(other_window) || return 1
  "$X11_CLIENT" client "$window"
}
popup_shown() { other_window >/dev/null; }
popup_gone() { ! popup_shown; }

# shoot NAME X Y W H: the screen's pixels in that rectangle of client coordinates, as NAME.png.
shoot() {
  local x y _w _h
  read -r x y _w _h < <(client_area)
  import -window root -crop "${4}x${5}+$((x + $2))+$((y + $3))" +repage "$E2E_TMP/$1.png"
}

# look NAME [ENV=VALUE...] [-- ARGUMENT...]: starts the program so and saves what it shows as
# NAME-*.png; sets MENU_OFFSET to where the decimal field's menu opens, right of the pointer.
look() {
  local name=$1 x y _w _h menu_x _rest
  shift
  start_tintora "$@"
  shoot "$name-closed" 25 152 169 22
  click_client $LIST
  wait_until popup_shown || fail "$name: the list did not open"
  pause 0.2
  shoot "$name-open" 0 140 363 200
  keys Escape
  wait_until popup_gone || fail "$name: the list did not close"
  click_client $DECIMAL_FIELD 3
  wait_until popup_shown || fail "$name: no context menu"
  pause 0.2
  shoot "$name-menu" 100 50 363 200
  read -r x y _w _h < <(client_area)
  read -r menu_x _rest < <(popup)
  MENU_OFFSET=$((menu_x - x - ${DECIMAL_FIELD% *}))
  keys Escape
  close_window
}

# same WHAT A B: the two pictures are alike in every pixel.
same() {
  local differ
  differ=$(compare -metric AE "$E2E_TMP/$2.png" "$E2E_TMP/$3.png" null: 2>&1) || true
  check_eq "pixels that differ between the $1" 0 "$differ"
}

start_x
look english
echo "ok: the English start's menu opens $MENU_OFFSET px right of the pointer"
((MENU_OFFSET >= 0)) || fail "the English start's menu opens left of the pointer"

look reverse -- -reverse
same "closed lists of an English and a -reverse start" english-closed reverse-closed
same "open lists of an English and a -reverse start" english-open reverse-open
same "context menus of an English and a -reverse start" english-menu reverse-menu

look hebrew LANG=he_IL.UTF-8 LANGUAGE=he
same "closed lists of an English and a Hebrew start" english-closed hebrew-closed
same "open lists of an English and a Hebrew start" english-open hebrew-open
((MENU_OFFSET >= 0)) || fail "the Hebrew start's menu opens $((-MENU_OFFSET)) px left of the pointer"
echo "ok: the Hebrew start's menu opens $MENU_OFFSET px right of the pointer"
