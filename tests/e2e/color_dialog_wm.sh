# The colour dialog under a window manager, whose frame is part of the dialog: the whole frame
# stands centred across the monitor and one third of the free height down, at 1x, at twice the
# density and on the second of two monitors; grown to its expanded form, the dialog moves in just
# far enough to stay on its monitor.
source "$(dirname "$0")/lib.sh"

dialog_frame() { "$X11_CLIENT" frame "$DIALOG"; }
# framed: whether the manager has put its frame around the dialog.
framed() {
  local _x _y fw fh cw ch
  read -r _x _y fw fh < <(dialog_frame)
  read -r _x _y cw ch < <("$X11_CLIENT" client "$DIALOG")
  ((fw > cw && fh > ch))
}

# The program's pixels are SCALE screen pixels each; at a scale factor the frame's size comes to
# the program rounded to its own pixels, so the place may be off by a screen pixel or two.
SCALE=1
SLACK=0
# centred_on W H LEFT TOP: whether the dialog's frame stands where the rule puts it on that
# monitor; CENTRED_MISS says by how much it does not.
centred_on() {
  local fx fy fw fh s=$SCALE want_x want_y
  read -r fx fy fw fh < <(dialog_frame)
  want_x=$(($3 + s * (($1 / s - fw / s) / 2)))
  want_y=$(($4 + s * (($2 / s - fh / s) / 3)))
  CENTRED_MISS="frame $fx $fy ${fw}x$fh, the rule gives $want_x $want_y"
  ((fx - want_x <= SLACK && want_x - fx <= SLACK && fy - want_y <= SLACK && want_y - fy <= SLACK))
}
# check_centred_on W H LEFT TOP
check_centred_on() {
  wait_until centred_on "$@" || fail "dialog frame not centred one third down: $CENTRED_MISS"
  echo "ok: dialog frame centred one third down: $CENTRED_MISS"
}

# open_framed_dialog: the strip's dialog, once the manager has framed it.
open_framed_dialog() {
  open_dialog
  wait_until framed || fail "the window manager did not frame the dialog"
}

# open_custom_dialog: the colour list's custom entry's dialog, in its basic form: Tab from the
# decimal field to the list, c selects "Custom..." and Enter opens its dialog.
open_custom_dialog() {
  click_client $DECIMAL_FIELD
  keys Tab Tab c Return
  wait_until dialog_shown || fail "no custom entry's dialog after Enter on Custom..."
  DIALOG=$(dialog_window)
  wait_until framed || fail "the window manager did not frame the dialog"
}

# grown_inside W H LEFT TOP: whether the dialog is wider than WIDTH_BEFORE and lies on that
# monitor, frame and all.
grown_inside() {
  local fx fy fw fh
  read -r fx fy fw fh < <(dialog_frame)
  GROWN="frame $fx $fy ${fw}x$fh"
  ((fw > WIDTH_BEFORE && fx >= $3 && fy >= $4 && fx + fw <= $3 + $1 && fy + fh <= $4 + $2))
}
# check_grows_on_screen W H LEFT TOP: Define Custom Colors grows the dialog, which then lies on
# that monitor.
check_grows_on_screen() {
  local _x _y
  read -r _x _y WIDTH_BEFORE _h < <(dialog_frame)
  keys alt+d
  wait_until grown_inside "$@" || fail "the grown dialog is not on its monitor: $GROWN"
  echo "ok: grown dialog on its monitor: $GROWN"
}

close_dialog() {
  keys Escape
  wait_until dialog_gone || fail "Escape did not close the dialog"
}

# The hooks of a set-up: arrange_screen runs once the X server is up, place_window once the
# program's window is there.
arrange_screen() { :; }
place_window() { :; }

# check_dialogs SCREEN "W H LEFT TOP" DIALOG...: on an X server whose screen is SCREEN (WxHxDEPTH),
# under openbox, with the program started at QT_SCALE_FACTOR=$SCALE (unset at 1), each DIALOG (strip: the
# strip's, custom: the custom entry's) opens centred one third down on the monitor W H LEFT TOP,
# and a custom one also grows there; each closes with Escape, and last the program ends well.
check_dialogs() {
  local screen=$1 monitor dialog environment=()
  read -ra monitor <<<"$2"
  shift 2
  ((SCALE == 1)) || environment=(QT_SCALE_FACTOR="$SCALE")
  start_x -screen 0 "$screen"
  arrange_screen
  start_openbox
  start_tintora "${environment[@]}"
  place_window
  for dialog in "$@"; do
    case $dialog in
      strip) open_framed_dialog ;;
      custom) open_custom_dialog ;;
      *) fail "no dialog $dialog" ;;
    esac
    check_centred_on "${monitor[@]}"
    [[ $dialog != custom ]] || check_grows_on_screen "${monitor[@]}"
    close_dialog
  done
  close_window
  check_eq "exit code" 0 "$EXIT_CODE"
  stop_x
}

# At 1x, and on a screen too narrow for the expanded form where the basic one opened.
check_dialogs 1280x1024x24 "1280 1024 0 0" strip
check_dialogs 640x480x24 "640 480 0 0" custom

# At twice the density, where the expanded form no longer fits beside the basic one's place.
SCALE=2
SLACK=2
DECIMAL_FIELD="290 130"
STRIP="430 330"
check_dialogs 1280x1024x24 "1280 1024 0 0" strip custom

# On the second of two monitors, where the main window stands.
SCALE=1
SLACK=0
DECIMAL_FIELD="145 65"
STRIP="215 165"
arrange_screen() {
  xrandr --setmonitor left 1280/338x1024/270+0+0 screen >/dev/null
  xrandr --setmonitor right 1280/338x768/203+1280+0 none >/dev/null
}
place_window() {
  xdotool windowmove --sync "$WINDOW" 1500 200
  pause 0.3
}
check_dialogs 2560x1024x24 "1280 768 1280 0" strip
