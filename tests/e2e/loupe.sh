# The loupe of a pick that reads the screen, at 1x and at twice the density, over stripes one device
# pixel wide: picks with the loupe shown read exactly what they read without it (--no-loupe); the
# loupe's outlined centre cell shows the picked pixel's colour; it keeps clear of the pixels it
# magnifies and is gone after the release. At a corner of the screen it shows the pixels off the
# screen as the neutral pattern, and a pointer that jumps onto it picks the screen, not the loupe.
source "$(dirname "$0")/lib.sh"

start_x -screen 0 2560x1600x24  # room for the window at twice the density
STRIPES=('#FF0000' '#00FF00' '#0000FF' '#123456' '#FEDCBA' '#000000' '#FFFFFF')
start_target 300 300 1 40 "${STRIPES[@]}"

# loupe_window: the program's loupe while it is shown.
loupe_window() { xdotool search --all --onlyvisible --pid "$APP_PID" --name '^Loupe$' 2>/dev/null | head -n1; }
loupe_shown() { [[ -n "$(loupe_window)" ]]; }
loupe_gone() { [[ -z "$(loupe_window)" ]]; }

# find_loupe: sets LOUPE_X LOUPE_Y LOUPE_W LOUPE_H to where the loupe stands on the root; fails
# without a loupe.
find_loupe() {
  local window
  window=$(loupe_window)
  [[ -n "$window" ]] || return 1
  read -r LOUPE_X LOUPE_Y LOUPE_W LOUPE_H < <("$X11_CLIENT" client "$window")
}

# With the scale factor SCALE the loupe's frame is two lines of SCALE device pixels, each cell
# 8 * SCALE.
# cell_pixel COLUMN ROW [DX DY]: a device pixel of a magnified cell of the loupe that find_loupe
# found (by default the cell's middle), as #RRGGBB.
cell_pixel() {
  local cell=$((8 * SCALE))
  pixel $((LOUPE_X + 2 * SCALE + $1 * cell + ${3:-$((cell / 2))})) \
    $((LOUPE_Y + 2 * SCALE + $2 * cell + ${4:-$((cell / 2))}))
}

# centre_shows #RRGGBB: the loupe's outlined centre cell shows that now. It follows the pointer
# within a display frame of the pick.
centre_shows() { find_loupe && [[ "$(cell_pixel 7 7)" == "$1" ]]; }

# check_clear X Y: the loupe does not cover a pixel of the 15 by 15 around (X, Y).
check_clear() {
  ((LOUPE_X > $1 + 7 || LOUPE_X + LOUPE_W <= $1 - 7 || LOUPE_Y > $2 + 7 ||
    LOUPE_Y + LOUPE_H <= $2 - 7)) ||
    fail "the loupe at $LOUPE_X,$LOUPE_Y ${LOUPE_W}x$LOUPE_H covers the area around $1,$2"
}

# pick_stripes [loupe]: one drag over every stripe, left to right and back one, recording the
# swatch after each move in PICKED; with the loupe, also checks it at every move.
pick_stripes() {
  PICKED=()
  press_picker
  for x in 300 301 302 303 304 305 306 303; do
    local want=${STRIPES[$((x - 300))]}
    xdotool mousemove "$x" 320
    wait_until swatch_is "$want" || true
    PICKED+=("$(client_pixel $SWATCH)")
    if [[ "${1:-}" == loupe ]]; then
      wait_until centre_shows "$want" || true
      find_loupe || fail "no loupe during the pick at $x,320"
      check_eq "loupe's centre cell at $x,320 (scale $SCALE)" "$want" "$(cell_pixel 7 7)"
      check_clear "$x" 320
      # The neighbours: the stripe to the left and to the right.
      ((x > 300)) && check_eq "loupe's cell left of $x (scale $SCALE)" \
        "${STRIPES[$((x - 301))]}" "$(cell_pixel 6 7)"
      ((x < 306)) && check_eq "loupe's cell right of $x (scale $SCALE)" \
        "${STRIPES[$((x - 299))]}" "$(cell_pixel 8 7)"
    fi
  done
  xdotool mouseup 1
}

for SCALE in 1 2; do
  # Every control at its place, or twice it.
  if ((SCALE == 1)); then
    PICKER="281 162" SWATCH="281 63" DECIMAL_FIELD="145 65"
  else
    PICKER="562 325" SWATCH="562 126" DECIMAL_FIELD="290 130"
  fi

  start_tintora QT_SCALE_FACTOR=$SCALE -- --no-loupe
  pick_stripes
  WITHOUT=("${PICKED[@]}")
  loupe_shown && fail "a loupe with --no-loupe"
  WITHOUT_DECIMAL=$(decimal_text)
  close_window

  start_tintora QT_SCALE_FACTOR=$SCALE
  pick_stripes loupe
  wait_until loupe_gone ||
    fail "the loupe is still there after the release"
  echo "ok: the loupe is gone after the release (scale $SCALE)"
  check_eq "picks with the loupe against without (scale $SCALE)" "${WITHOUT[*]}" "${PICKED[*]}"
  check_eq "every stripe picked (scale $SCALE)" "${STRIPES[*]} #123456" "${PICKED[*]}"
  check_eq "decimal with the loupe against without (scale $SCALE)" "$WITHOUT_DECIMAL" \
    "$(decimal_text)"
  check_eq "decimal of the last pick (scale $SCALE)" "5649426" "$WITHOUT_DECIMAL"
  check_eq "clicks the target received (scale $SCALE)" "" "$(target_clicks)"
  close_window
done

# At the top-left corner of the screen: the cells off the screen are a checkerboard of two greys,
# the pixel at the corner itself is the root's.
SCALE=1
PICKER="281 162"
SWATCH="281 63"
DECIMAL_FIELD="145 65"
corner=$(pixel 0 0)
start_tintora
press_picker
xdotool mousemove 0 0
wait_until swatch_is "$corner" || true
check_eq "swatch at the corner" "$corner" "$(client_pixel $SWATCH)"
wait_until centre_shows "$corner" || true
find_loupe || fail "no loupe at the corner"
check_eq "loupe's centre cell at the corner" "$corner" "$(cell_pixel 7 7)"
check_eq "cell off the screen, its dark quarter" "#808080" "$(cell_pixel 0 0 1 1)"
check_eq "cell off the screen, its light quarter" "#B0B0B0" "$(cell_pixel 6 0 6 1)"
check_eq "cell off the screen to the left, on the pointer's row" "#808080" \
  "$(cell_pixel 0 7 1 1)"
check_clear 0 0
xdotool mouseup 1

# A jump of the pointer onto the loupe, over a window of one colour: the pick that follows takes
# that colour, never the loupe's frame or text that the screen showed there at the jump.
start_target 900 100 300 300 '#123456'
press_picker
xdotool mousemove 1000 200
wait_until swatch_is '#123456' || fail "no pick over the one-colour window"
wait_until centre_shows '#123456' || true
find_loupe || fail "no loupe over the one-colour window"
jump_x=$((LOUPE_X + 2 * SCALE + 2))
jump_y=$((LOUPE_Y + LOUPE_H - 2 * SCALE - 2))
check_eq "the screen where the pointer jumps, before the jump" "#2B2B2B" "$(pixel $jump_x $jump_y)"
xdotool mousemove "$jump_x" "$jump_y"
for _ in $(seq 20); do
  shown=$(client_pixel $SWATCH)
  [[ "$shown" == '#123456' ]] || fail "the pick after the jump took $shown"
  sleep 0.02
done
echo "ok: the swatch stayed #123456 for 0.4 s after the jump onto the loupe"
find_loupe || fail "no loupe after the jump"
check_clear "$jump_x" "$jump_y"
check_eq "loupe's centre cell after the jump" "#123456" "$(cell_pixel 7 7)"
xdotool mouseup 1
check_eq "decimal after the jump" "5649426" "$(decimal_text)"
close_window
check_eq "exit code" 0 "$EXIT_CODE"
