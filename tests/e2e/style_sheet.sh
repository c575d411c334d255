# The real program under a dark style sheet given with Qt's -stylesheet: the colour list's field
# and its open rows show their text light on the sheet's dark background, as readable (WCAG
# contrast 4.5 or more) as the rest of the window.
source "$(dirname "$0")/lib.sh"

SHEET="$E2E_TMP/dark.qss"
echo 'QWidget { background-color: #202124; color: #e8eaed; }' >"$SHEET"

# text_contrast X Y W H: in that client rectangle, the contrast of the pixel that stands out most
# against the rectangle's most common colour, its background; then that background as r,g,b.
text_contrast() {
  local left top _w _h
  read -r left top _w _h < <(client_area)
  import -window root -crop "$3x$4+$((left + $1))+$((top + $2))" -depth 8 txt:- 2>/dev/null |
    awk '
      function linear(c) {
        c /= 255
        return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ^ 2.4
      }
      function luminance(rgb, parts) {
        split(rgb, parts, ",")
        return 0.2126 * linear(parts[1]) + 0.7152 * linear(parts[2]) + 0.0722 * linear(parts[3])
      }
      match($0, /: \([0-9]+,[0-9]+,[0-9]+/) { count[substr($0, RSTART + 3, RLENGTH - 3)]++ }
      END {
        for (c in count) if (count[c] > most) { most = count[c]; background = c }
        lb = luminance(background)
        best = 1
        for (c in count) {
          l = luminance(c)
          r = l > lb ? (l + 0.05) / (lb + 0.05) : (lb + 0.05) / (l + 0.05)
          if (r > best) best = r
        }
        printf "%.2f %s\n", best, background
      }'
}

# check_readable WHAT X Y W H: the text in that client rectangle reaches a contrast of 4.5 on a
# dark background.
check_readable() {
  local contrast background
  read -r contrast background < <(text_contrast "$2" "$3" "$4" "$5")
  awk -v c="$contrast" 'BEGIN { exit !(c >= 4.5) }' ||
    fail "$1: contrast $contrast against the background ($background)"
  [[ "$background" == "32,33,36" ]] || fail "$1: background ($background), not the sheet's"
  echo "ok: $1 has a contrast of $contrast on the sheet's background"
}

start_x
start_tintora -- -stylesheet "$SHEET"

# The field's text column, right of the swatch and short of the arrow (the web field has the
# focus, so the list is drawn unselected).
check_readable "the closed list's Black" 50 155 90 15
check_readable "the label RGB Value:" 25 22 70 16

# Opened with the mouse, the list drops below the field with Black highlighted second: the rows
# from the fourth on are unselected.
click_client 109 163
pause 0.3
check_readable "the open rows Olive to Teal" 50 242 80 54
keys Escape
close_window
check_eq "exit code" 0 "$EXIT_CODE"
