# Colour-managed picks: monitors' ICC profiles published as colour management daemons publish
# them (icc_property, from colord-data's and icc-profiles-free's profiles), two RandR monitors.
# Screen values by default; in sRGB mode (--pick-as=srgb, or the swatch's menu) each pick agrees
# with Little CMS's transicc within one step per channel, through the profile of the monitor under
# the pointer; a profile switched while the program runs counts from the next pick; an output's
# own profile comes first; garbage, truncated and oversized bytes give the screen value and never
# stop a pick. With TINTORA_E2E_SHOT set, a screenshot of the loupe's two readouts goes there.
source "$(dirname "$0")/lib.sh"

ICC_PROPERTY=${ICC_PROPERTY:?the icc_property helper}
COLORD=/usr/share/color/icc/colord
SWAPPED=$COLORD/SwappedRedAndGreen.icc
WIDE=$COLORD/WideGamutRGB.icc
ADOBE=$COLORD/AdobeRGB1998.icc
SRGB=/usr/share/color/icc/sRGB.icc
for profile in "$SWAPPED" "$WIDE" "$ADOBE" "$SRGB"; do
  [[ -r "$profile" ]] || fail "no $profile: install colord-data and icc-profiles-free"
done
command -v transicc >/dev/null || fail "no transicc: install liblcms2-utils"

# srgb_of PROFILE #RRGGBB: the colour in sRGB as transicc converts it (relative colorimetric),
# each channel rounded and clipped to 0..255.
srgb_of() {
  local hex=${2#\#}
  printf '%d %d %d\n' "0x${hex:0:2}" "0x${hex:2:2}" "0x${hex:4:2}" |
    transicc -t1 -i "$1" -o '*sRGB' -n 2>/dev/null |
    awk '{ for (i = 1; i <= 3; i++) { v = $i < 0 ? 0 : int($i + 0.5); if (v > 255) v = 255;
           printf "%02X", v } print "" }'
}

# near #RRGGBB #RRGGBB: every channel within one step.
near() {
  local a=${1#\#} b=${2#\#} i d
  [[ ${#a} -eq 6 && ${#b} -eq 6 ]] || return 1
  for i in 0 2 4; do
    d=$((16#${a:i:2} - 16#${b:i:2}))
    ((d >= -1 && d <= 1)) || return 1
  done
}

swatch_near() { near "$(client_pixel $SWATCH)" "$1"; }

# pick_near X Y #RRGGBB: a drag from Picker to (X, Y), released once the swatch shows that colour
# within one step per channel.
pick_near() {
  press_picker "$1" "$2"
  wait_until swatch_near "$3" || true
  xdotool mouseup 1
  local shown
  shown=$(client_pixel $SWATCH)
  near "$shown" "$3" || fail "pick at $1,$2: expected $3 within one step, got $shown"
  echo "ok: pick at $1,$2 = $shown (expected $3 within one step)"
  kill -0 "$APP_PID" 2>/dev/null || fail "tintora ended: $(cat "$E2E_TMP/tintora.log")"
}

publish() { "$ICC_PROPERTY" "$@" || fail "could not publish: $*"; }

# Two monitors side by side; the first shows the output "screen", the second no output.
start_x -screen 0 2560x1024x24
xrandr --setmonitor left 1280/338x1024/270+0+0 screen >/dev/null
xrandr --setmonitor right 1280/338x1024/270+1280+0 none >/dev/null
COLOURS=('#FF0000' '#FFAC33' '#123456' '#00FF00')
start_target 100 800 40 100 "${COLOURS[@]}"
"$COLOUR_TARGET" 1800 800 40 100 "${COLOURS[@]}" >"$E2E_TMP/target2.log" 2>&1 &
wait_until grep -qx ready "$E2E_TMP/target2.log" || fail "no second colour target"
# stripe_x MONITOR INDEX: the middle of a stripe on the first (0) or second (1) monitor.
stripe_x() { echo $((($1 == 0 ? 100 : 1800) + 40 * $2 + 20)); }
Y=850

publish root _ICC_PROFILE "$SWAPPED"
publish root _ICC_PROFILE_1 "$WIDE"

# --- The default: screen values, whatever the profiles.
start_tintora
for i in 0 1 2; do pick_near "$(stripe_x 0 "$i")" $Y "${COLOURS[$i]}"; done
pick_near "$(stripe_x 1 1)" $Y "${COLOURS[1]}"
# The swatch's menu: Copy as, then the pick's pair; the second entry of the pair is sRGB.
click_client $SWATCH 3
keys Down Down Down Return
for i in 0 1 2 3; do
  pick_near "$(stripe_x 0 "$i")" $Y "#$(srgb_of "$SWAPPED" "${COLOURS[$i]}")"
done
close_window
check_eq "exit code after the menu's sRGB" 0 "$EXIT_CODE"

# --- sRGB from the start: each monitor through its own profile.
start_tintora -- --pick-as=srgb
for i in 0 1 2 3; do
  pick_near "$(stripe_x 0 "$i")" $Y "#$(srgb_of "$SWAPPED" "${COLOURS[$i]}")"
  pick_near "$(stripe_x 1 "$i")" $Y "#$(srgb_of "$WIDE" "${COLOURS[$i]}")"
done
# Red on a swapped monitor stands for green: the conversion cannot be mistaken for none.
[[ "$(srgb_of "$SWAPPED" '#FF0000')" == 00FF00 || "$(srgb_of "$SWAPPED" '#FF0000')" == 01FF00 ]] ||
  fail "transicc does not swap red and green: $(srgb_of "$SWAPPED" '#FF0000')"

if [[ -n "${TINTORA_E2E_SHOT:-}" ]]; then
  # Held on the wide-gamut monitor's orange, whose sRGB value differs from the screen's.
  press_picker "$(stripe_x 1 1)" $Y
  wait_until swatch_near "#$(srgb_of "$WIDE" "${COLOURS[1]}")" || true
  pause 0.3
  import -window root "$TINTORA_E2E_SHOT"
  xdotool mouseup 1
fi

# A profile switched while the program runs counts from the next pick.
publish root _ICC_PROFILE "$ADOBE"
pick_near "$(stripe_x 0 1)" $Y "#$(srgb_of "$ADOBE" "${COLOURS[1]}")"
# The output's own profile comes before the root's; taken away, the root's counts again.
publish output screen "$SWAPPED"
pick_near "$(stripe_x 0 0)" $Y "#$(srgb_of "$SWAPPED" '#FF0000')"
publish output screen --delete
pick_near "$(stripe_x 0 1)" $Y "#$(srgb_of "$ADOBE" "${COLOURS[1]}")"
# sRGB's own profile changes nothing.
publish root _ICC_PROFILE "$SRGB"
pick_near "$(stripe_x 0 1)" $Y "${COLOURS[1]}"

# Bytes that are no usable profile: the screen's value, and the picks go on.
head -c 4096 /dev/urandom >"$E2E_TMP/random.icc"
head -c 3000 "$SRGB" >"$E2E_TMP/truncated.icc"
{ head -c 132 "$SRGB"; head -c 6790 /dev/zero | tr '\0' '\377'; } >"$E2E_TMP/bad_tags.icc"
: >"$E2E_TMP/empty.icc"
{ cat "$ADOBE"; head -c $((17 * 1024 * 1024)) /dev/zero; } >"$E2E_TMP/huge.icc"
cp /usr/share/color/icc/Gray.icc "$E2E_TMP/grey.icc"
# Each after a good profile, whose conversion must not outlast it; the next good one counts again.
for bad in random truncated bad_tags empty huge grey; do
  publish root _ICC_PROFILE "$SWAPPED"
  pick_near "$(stripe_x 0 0)" $Y "#$(srgb_of "$SWAPPED" '#FF0000')"
  publish root _ICC_PROFILE "$E2E_TMP/$bad.icc"
  pick_near "$(stripe_x 0 0)" $Y '#FF0000'
  echo "ok: $bad bytes give the screen value"
done
# No profile at all gives the screen value too.
publish root _ICC_PROFILE --delete
pick_near "$(stripe_x 0 0)" $Y '#FF0000'
pick_near "$(stripe_x 1 0)" $Y "#$(srgb_of "$WIDE" '#FF0000')"

check_eq "clicks the targets received" "" "$(target_clicks; grep -E '^(press|release) ' "$E2E_TMP/target2.log" || true)"
close_window
check_eq "exit code" 0 "$EXIT_CODE"
