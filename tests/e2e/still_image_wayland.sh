# Picks from one still image of the desktop on a real Wayland desktop: a headless sway with
# PipeWire and the real desktop portal, the program native on Wayland. Picker asks the portal's
# Screenshot (interactive false) for one image, which the program shows in a borderless
# fullscreen window on each output; the pick is the image's device pixel under the pointer,
# arrow keys move the aim a device pixel (Shift ten), a click, Space or Enter keeps, Escape gives
# back the colour from before. Checked at output scale 1, at 2, and on two outputs side by side,
# each output with a pattern of its own where every device pixel has a colour of its own, so
# that a pick a pixel off, or from the other output, shows; and that the program leaves no
# screenshot file behind.
#
# What this desktop does (sway 1.7, xdg-desktop-portal 1.16, xdg-desktop-portal-wlr 0.7, grim
# 1.4, Debian 12), as measured when this test was written:
# - Screenshot with interactive false answers without a dialog, its Response 16-26 ms after the
#   call (88 ms with outputs at two scales), with a uri of file:///tmp/out.png, always that file,
#   written again at each call, mode 0644: readable by every user, so it is the program's to
#   remove. Where another user's /tmp/out.png is in the way, the answer is 2, no uri ("Failed
#   to open file '/tmp/out.png' for writing: Permission denied" in the backend's log).
# - The image holds the whole layout in device pixels: 800x600 for one 800x600 output at scale
#   1, and at scale 2 (its logical size 400x300); 1600x600 for two side by side. With outputs at
#   two scales it is drawn at the larger one, the other output blown up through a filter
#   (2400x1200 for 800x600 at scale 1 beside 800x600 at scale 2, a lone red pixel then blurred
#   over 4x4): exact picks there cannot come from it, so this test keeps to one scale at a time.
# - With no input device sway draws no cursor; with the pointer of virtual_input.py it draws a
#   software cursor, and that is in grim's images (with -c or without) and in the portal's.
# - Qt on Wayland (qt6-wayland) gets each output as a screen of its logical size (400x300 with
#   device pixel ratio 2 at scale 2) and a window's pointer positions with their fractions
#   (10.25, 20.75), though globalPosition comes rounded to whole logical pixels (846, 48 for a
#   local 45.5, 47.5 on the second output); a fullscreen window whose geometry is on its screen
#   before showFullScreen covers that output alone, one on each of two. A pointer that jumps into
#   another window (as an absolute pointer or a remote desktop moves) comes as an Enter with the
#   exact position and no move after it. Qt on Xwayland cannot serve: at scale 2 Xwayland's
#   screen is 400x300 with ratio 1 (no device pixel can be addressed), pointer positions lose
#   their fractions (10.25 comes as 10), and of two fullscreen windows, one for each screen, both
#   landed on the second output, one of them not fullscreen.
# - A window gets the pointer from virtual_input.py, and from `swaymsg seat - cursor set X Y`
#   (logical, fractions kept) and `cursor press button1` once that pointer exists, not before
#   (`cursor press left` is refused by this sway). wtype never delivered the first key of a run
#   (a one-key run: nothing; "abc": "bc"), so keys go through virtual_input.py too.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/wayland_desktop.sh"
become_nobody "$(dirname "$0")/portal_screenshot.py"

BACKGROUND="#3366CC"
# The pattern's corner and size on each output, in device pixels.
PATTERN_X=40
PATTERN_Y=40
PATTERN_SIZE=24
PATTERN_BLOCK=${PATTERN_SIZE}x$PATTERN_SIZE+$PATTERN_X+$PATTERN_Y

# pattern_colour OUTPUT_INDEX X Y: the pattern's colour at device pixel (X, Y) of the output
# with that index: red counts the columns, green the rows, blue tells the outputs apart.
pattern_colour() {
  printf '#%02X%02X%02X\n' $((0x20 + 8 * ($2 - PATTERN_X))) $((0x20 + 8 * ($3 - PATTERN_Y))) \
    $((0x40 * ($1 + 1)))
}

# pattern_image OUTPUT_INDEX WIDTH HEIGHT FILE: the background of that output, its device size.
pattern_image() {
  awk -v k="$1" -v w="$2" -v h="$3" -v px=$PATTERN_X -v py=$PATTERN_Y -v n=$PATTERN_SIZE '
    BEGIN {
      print "P3", w, h, 255
      for (y = 0; y < h; y++)
        for (x = 0; x < w; x++)
          if (x >= px && x < px + n && y >= py && y < py + n)
            print 32 + 8 * (x - px), 32 + 8 * (y - py), 64 * (k + 1)
          else
            print 51, 102, 204
    }' | convert ppm:- "PNG24:$4"
}

# shows_pattern OUTPUT OUTPUT_INDEX: whether the output shows its pattern, pixel for pixel.
shows_pattern() {
  output_image "$1" "$E2E_TMP/seen.png" 2>/dev/null &&
    compare -metric AE "$E2E_TMP/seen.png[$PATTERN_BLOCK]" \
      "$E2E_TMP/pattern-$2.png[$PATTERN_BLOCK]" null: 2>/dev/null
}

# pattern_difference OUTPUT_INDEX: where the last image that shows_pattern read differs from the
# pattern: how many pixels, within which part of the pattern, and the colour at its corner.
pattern_difference() {
  local count box
  count=$(compare -metric AE "$E2E_TMP/seen.png[$PATTERN_BLOCK]" \
    "$E2E_TMP/pattern-$1.png[$PATTERN_BLOCK]" null: 2>&1 || true)
  box=$(convert "$E2E_TMP/seen.png[$PATTERN_BLOCK]" "$E2E_TMP/pattern-$1.png[$PATTERN_BLOCK]" \
    -compose difference -composite -threshold 0 -format %@ info: 2>/dev/null || true)
  echo "$count pixels differ within ${box:-?} of the pattern; $PATTERN_X,$PATTERN_Y shows" \
    "$(convert "$E2E_TMP/seen.png[1x1+$PATTERN_X+$PATTERN_Y]" -depth 8 txt:- |
      grep -o '#[0-9A-F]\{6\}' | head -n1), not $(pattern_colour "$1" $PATTERN_X $PATTERN_Y)"
}

# configure LAYOUT: the outputs of that layout, each with its pattern, once the screen shows them.
OUTPUTS=()
configure() {
  case $1 in
    scale-1) sway_do output HEADLESS-1 scale 1 ;;
    scale-2) sway_do output HEADLESS-1 scale 2 ;;
    two-outputs)
      sway_do output HEADLESS-1 scale 1
      sway_do create_output
      sway_do output "$(outputs | awk '$1 != "HEADLESS-1" { print $1 }')" resolution 800x600 \
        position 800 0
      ;;
  esac
  mapfile -t OUTPUTS < <(outputs | awk '{ print $1 }')
  # sway draws the pointer into what grim reads: away from the patterns.
  pointer_to 200 150
  local i
  for i in "${!OUTPUTS[@]}"; do
    pattern_image "$i" 800 600 "$E2E_TMP/pattern-$i.png"
    sway_do output "${OUTPUTS[i]}" bg "$E2E_TMP/pattern-$i.png" center
  done
  for i in "${!OUTPUTS[@]}"; do
    wait_until shows_pattern "${OUTPUTS[i]}" "$i" ||
      fail "$1: ${OUTPUTS[i]} does not show its pattern: $(pattern_difference "$i")"
  done
  echo "ok: $1: $(outputs | tr '\n' ';')"
}

output_index() {
  local i
  for i in "${!OUTPUTS[@]}"; do [[ "${OUTPUTS[i]}" == "$1" ]] && echo "$i"; done
}

decimal_of() { echo $((0x${1:5:2} << 16 | 0x${1:3:2} << 8 | 0x${1:1:2})); }

# Since the mark: the calls of the portal's Screenshot and PickColor, and the screenshot files
# that its answers named.
MARK=0
since_mark() { tail -n +$((MARK + 1)) "$E2E_TMP/monitor.log"; }
screenshot_calls() { since_mark | grep -c 'member=Screenshot$' || true; }
pick_color_calls() { since_mark | grep -c 'member=PickColor$' || true; }
screenshot_files() { since_mark | sed -n 's|^ *variant *string "file://\(.*\)"$|\1|p'; }

# still_images_shown: one of the program's fullscreen windows covers each output.
still_images_shown() {
  local name x y w h _s
  while read -r name x y w h _s; do
    program_windows | grep -qx "1 $name $x $y $w $h" || return 1
  done < <(outputs)
}
no_still_image() { ! program_windows | grep -q '^1 '; }

# check_pick LAYOUT END OUTPUT "X,Y..." "KEY..." EXPECTED: presses Picker; once the still image
# covers each output, moves the pointer to each device pixel (X, Y) of OUTPUT in turn, presses
# the KEYs, and ends the pick with END (click, space, Return or Escape). The swatch and the
# decimal field must then show the pattern's colour at EXPECTED ("X,Y" on OUTPUT), or for
# "before" what they showed before the pick.
check_pick() {
  local layout=$1 end=$2 output=$3 points=$4 keys=$5 expected=$6 point what before wanted file
  what="$layout: $end after $points${keys:+ and $keys} on $output"
  before=$(screen_pixel $(main_at $SWATCH))
  if [[ "$expected" == before ]]; then
    wanted=$before
  else
    wanted=$(pattern_colour "$(output_index "$output")" "${expected%,*}" "${expected#*,}")
  fi
  MARK=$(wc -l <"$E2E_TMP/monitor.log")
  click_main $PICKER
  wait_until still_images_shown ||
    fail "$what: no still image covers each output: $(screenshot_calls) Screenshot and" \
      "$(pick_color_calls) PickColor calls; the program's windows:" \
      "$(program_windows | tr '\n' ';')" \
      "$(tail -n 5 "$E2E_TMP/tintora.log")"
  check_eq "$what: Screenshot calls" 1 "$(screenshot_calls)"
  check_eq "$what: PickColor calls" 0 "$(pick_color_calls)"
  # With the pointer, and so the aim and the loupe, in the far corner of each output, the still
  # image shows the patterns as they were, pixel for pixel.
  local i name x y w h _s
  for i in "${!OUTPUTS[@]}"; do
    read -r name x y w h _s < <(outputs | awk -v n="${OUTPUTS[i]}" '$1 == n')
    pointer_to $((x + w - 30)) $((y + h - 30))
    wait_until shows_pattern "$name" "$i" || fail "$what: the still image on $name is not the" \
      "desktop pixel for pixel: $(pattern_difference "$i")"
  done
  for point in $points; do pointer_at "$output" "${point%,*}" "${point#*,}"; done
  # shellcheck disable=SC2086 # one word a key
  [[ -z "$keys" ]] || press_keys $keys
  case $end in
    click) click ;;
    *) press_keys "$end" ;;
  esac
  wait_until no_still_image ||
    fail "$what: the still image stayed: $(program_windows | tr '\n' ';')"
  wait_until wayland_swatch_is "$wanted" || true
  check_eq "$what: the swatch" "$wanted" "$(screen_pixel $(main_at $SWATCH))"
  check_eq "$what: decimal" "$(decimal_of "$wanted")" "$(wayland_decimal_text)"
  file=$(screenshot_files | head -n1)
  [[ -n "$file" ]] || fail "$what: the portal's answer named no file: $(since_mark | tail -n 20)"
  wait_until test ! -e "$file" || fail "$what: the screenshot $file was left behind"
  echo "ok: $what: no screenshot file left"
}

start_desktop "$BACKGROUND"

# The portal itself, before the program: it answers without a dialog, with a file.
read -r code uri seconds < <(/usr/bin/python3 "$WAYLAND_HELPERS/portal_screenshot.py" \
  "$(scaled_time 10)")
[[ "$code" == 0 ]] ||
  fail "the portal's own screenshot answered $code: $(tail -n 5 "$E2E_TMP/xdpw.log")"
[[ "$uri" == file://* && -s "${uri#file://}" ]] || fail "the portal's screenshot is no file: $uri"
echo "ok: the portal answered in ${seconds}s with $uri"
rm -f "${uri#file://}"

for layout in scale-1 scale-2 two-outputs; do
  configure "$layout"
  start_wayland_tintora
  case $layout in
    scale-1)
      check_pick "$layout" click HEADLESS-1 "45,47" "" 45,47
      check_pick "$layout" Return HEADLESS-1 "50,44 47,52" "Right shift+Down Left Left Up" 46,61
      ;;
    scale-2)
      check_pick "$layout" click HEADLESS-1 "45,47" "" 45,47
      check_pick "$layout" space HEADLESS-1 "50,44 47,52" "Left shift+Right Down Down" 56,54
      ;;
    two-outputs)
      check_pick "$layout" click "${OUTPUTS[1]}" "45,47" "" 45,47
      check_pick "$layout" Return "${OUTPUTS[1]}" "41,41" "shift+Down shift+Right Left" 50,51
      # Straight from the other output: the window hears of the pointer through its enter
      # alone, with no move after it, and the keys move the aim from there.
      check_pick "$layout" space HEADLESS-1 "62,40" "Left Down" 61,41
      ;;
  esac
  # A colour typed in, then a pick given up: Escape gives that colour back.
  click_main $DECIMAL_FIELD
  press_keys ctrl+a
  type_text 1193046
  check_eq "$layout: the colour typed in" "#563412" "$(screen_pixel $(main_at $SWATCH))"
  check_pick "$layout" Escape "${OUTPUTS[-1]}" "55,55 44,58" "Right" before
  end_program
  check_eq "$layout: exit code" 0 "$EXIT_CODE"
done
