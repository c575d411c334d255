# The real program's colour list: a mouse pick, type-ahead, and a colour that no entry holds,
# read back from the swatches on the screen and from the decimal field.
source "$(dirname "$0")/lib.sh"

# The closed list's middle, and the middle of its swatch (a 16-pixel entry in the field, the
# swatch one pixel in).
LIST="109 163"
LIST_SWATCH="37 163"
LIST_SWATCH_EDGE="30 156"
# The field's background right of the entry's text, and the window's left of the list.
LIST_FIELD="150 163"
LIST_FIELD_UNFOCUSED="15 163"
# The open list's rows start below the field's bottom edge and its frame; this column runs
# through their swatches.
ROWS_TOP=175
ROWS_SWATCH_X=34

# client_column X Y0 Y1: the screen's pixels of one client column from Y0 to below Y1, one
# #RRGGBB a line.
client_column() {
  local left top _w _h
  read -r left top _w _h < <(client_area)
  import -window root -crop "1x$(($3 - $2))+$((left + $1))+$((top + $2))" -depth 8 txt:- 2>/dev/null |
    grep -o '#[0-9A-Fa-f]\{6\}' | tr 'a-f' 'A-F'
}

# row_of #RRGGBB: a client y inside the first open row whose swatch shows that colour: a few
# pixels below the swatch's first line of that colour.
row_of() {
  local offset
  offset=$(client_column $ROWS_SWATCH_X $ROWS_TOP $((ROWS_TOP + 8 * 16)) | grep -n -m1 -x "$1" |
    cut -d: -f1)
  [[ -n "$offset" ]] || fail "no open row with a $1 swatch"
  echo $((ROWS_TOP + offset - 1 + 4))
}

start_x -screen 0 2560x1600x24  # room for the window at twice the density
start_tintora

# Open the list with the mouse, roll it down to Red and click it.
click_client $LIST
xdotool mousemove_relative 0 60 click 5 click 5
pause 0.2
click_client 100 "$(row_of '#FF0000')"
check_eq "swatch after picking Red" "#FF0000" "$(client_pixel $SWATCH)"
check_eq "list swatch after picking Red" "#FF0000" "$(client_pixel $LIST_SWATCH)"
check_eq "decimal field after picking Red" "255" "$(decimal_text)"

# From the decimal field two tabs reach the list; c and r typed quickly select Cream.
keys Tab Tab c r
check_eq "swatch after typing cr" "#FFFBF0" "$(client_pixel $SWATCH)"
check_eq "list swatch after typing cr" "#FFFBF0" "$(client_pixel $LIST_SWATCH)"
check_eq "list swatch border of Cream" "#000000" "$(client_pixel $LIST_SWATCH_EDGE)"
check_eq "decimal field after typing cr" "15793151" "$(decimal_text)"

# A colour no entry holds, typed into the web field, lands in the custom entry.
click_client $WEB_FIELD
keys Home shift+End 1 2 3 4 5 6
check_eq "web field" "#123456" "$(copy_focused_text)"
check_eq "swatch after #123456" "#123456" "$(client_pixel $SWATCH)"
check_eq "list swatch after #123456" "#123456" "$(client_pixel $LIST_SWATCH)"
# Opened, the list shows its first row, "Custom...", in that colour and drawn selected: a dark
# swatch gets a white border only then.
click_client $LIST
check_eq "custom row swatch" "#123456" "$(client_pixel $ROWS_SWATCH_X $((ROWS_TOP + 8)))"
check_eq "custom row swatch border" "#FFFFFF" "$(client_pixel $((ROWS_SWATCH_X - 7)) $((ROWS_TOP + 1)))"

# A mouse pick of "Custom..." opens its dialog in the basic form; Alt+B, Space takes the first
# basic colour, and OK makes it the custom colour and the current colour.
click_client 100 $((ROWS_TOP + 8))
wait_until dialog_shown || fail "no colour dialog after picking Custom..."
DIALOG=$(dialog_window)
xdotool windowfocus --sync "$DIALOG"
pause 0.3
[[ -n "${TINTORA_SHOTS:-}" ]] && import -window root "$TINTORA_SHOTS/custom-dialog-1x.png"
keys alt+b space Return
wait_until dialog_gone || fail "OK did not close the custom entry's dialog"
check_eq "swatch after the custom dialog" "#FF8080" "$(client_pixel $SWATCH)"
check_eq "list swatch after the custom dialog" "#FF8080" "$(client_pixel $LIST_SWATCH)"
check_eq "decimal field after the custom dialog" "8421631" "$(decimal_text)"

# Back to Black, the custom entry keeping #FF8080. The open list closed with Escape leaves the
# list focused; opened again, its field keeps that look.
set_clipboard 255
keys ctrl+a ctrl+v ctrl+a 0
check_eq "list swatch after 0" "#000000" "$(client_pixel $LIST_SWATCH)"
click_client $LIST
keys Escape
FOCUSED_FIELD=$(client_pixel $LIST_FIELD)
[[ "$FOCUSED_FIELD" != "$(client_pixel $LIST_FIELD_UNFOCUSED)" ]] ||
  fail "the focused list's field looks as the window does"
click_client $LIST
check_eq "list field while open" "$FOCUSED_FIELD" "$(client_pixel $LIST_FIELD)"

# Closed without a choice, the list takes a wheel step onto "Custom..." as a pick: its dialog
# opens, and Escape there leaves the colour as it was.
keys Escape
click_client $LIST 4
wait_until dialog_shown || fail "no colour dialog after a wheel step onto Custom..."
xdotool windowfocus --sync "$(dialog_window)"
keys Escape
wait_until dialog_gone || fail "Escape did not close the custom entry's dialog"
xdotool windowfocus --sync "$WINDOW"
check_eq "decimal field after the cancelled dialog" "0" "$(decimal_text)"
# A key-down in the list in between makes the same step a browse: no dialog, the custom colour.
set_clipboard 255
keys ctrl+a ctrl+v ctrl+a 0
check_eq "list swatch after 0 again" "#000000" "$(client_pixel $LIST_SWATCH)"
click_client $LIST
keys Escape shift
click_client $LIST 4
no_dialog_after "a key-down and a wheel step onto Custom..."
check_eq "swatch after a key-down and a wheel step" "#FF8080" "$(client_pixel $SWATCH)"
close_window
check_eq "exit code" 0 "$EXIT_CODE"

# At twice the density the list's swatch doubles, its border two device pixels on the edge.
start_tintora QT_SCALE_FACTOR=2
keys Tab Tab Tab c r  # from the web field to the list
check_eq "scaled list swatch after typing cr" "#FFFBF0" "$(client_pixel 74 326)"
for point in "60 312" "61 313" "87 339"; do
  check_eq "scaled list swatch border at $point" "#000000" "$(client_pixel $point)"
done
check_eq "scaled list swatch inside its border" "#FFFBF0" "$(client_pixel 62 314)"
close_window
check_eq "exit code" 0 "$EXIT_CODE"
