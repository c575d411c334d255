# A program that holds the clipboard and never hands it over, or stalls an incremental transfer
# before its first piece: Ctrl+V in any field, Paste from a field's menu, merely opening the menu
# and a middle click's paste of the primary selection leave the window answering (a paste gives
# up after a short deadline and changes nothing), where Qt's own clipboard would hold the whole
# window for about fifteen seconds. A program that does hand its text over is still pasted from,
# and so is the program's own copy.
source "$(dirname "$0")/lib.sh"

OWNER_PID=""
stop_owner() {
  [[ -z "$OWNER_PID" ]] && return
  kill "$OWNER_PID" 2>/dev/null || true
  wait "$OWNER_PID" 2>/dev/null || true
  OWNER_PID=""
}
stop_own_processes() { stop_owner; }

# How long the window may take to show a key typed after the paste: the paste's own deadline
# (one second) and room for a busy machine, yet well below the five seconds that Qt's clipboard
# waits for each of its requests.
LOAD=$(cut -d' ' -f1 /proc/loadavg)
ANSWER_MS=$(awk -v load="$LOAD" -v cores="$(nproc)" \
  'BEGIN { ms = 3000 * (1 + load / cores); printf "%d", (ms > 4500 ? 4500 : ms) }')
echo "the window must answer within $ANSWER_MS ms (load $LOAD on $(nproc) cores)"

# answers_within WHAT COMMAND...: COMMAND succeeds within ANSWER_MS, or the test fails.
answers_within() {
  local what=$1 started deadline
  shift
  started=$(date +%s%N)
  deadline=$((started + ANSWER_MS * 1000000))
  until "$@"; do
    (($(date +%s%N) < deadline)) || fail "$what: the window did not answer within $ANSWER_MS ms"
    sleep 0.05
  done
  echo "ok: $what, in $((($(date +%s%N) - started) / 1000000)) ms"
}

# popup_shown: the program shows a window other than the main one (a menu).
popup_shown() { other_window >/dev/null; }
popup_gone() { ! popup_shown; }

# select_field X Y: the field there focused with its whole text selected.
select_field() {
  click_client "$1" "$2"
  keys Home shift+End
}

start_x
start_tintora

# A holder that hands its text over: pasted through the deadline's read, in both kinds of field.
set_clipboard 255
select_field $DECIMAL_FIELD
keys ctrl+v
answers_within "a paste from xclip into the decimal field" swatch_is "#FF0000"
set_clipboard "#00FF00"
select_field $WEB_FIELD
keys ctrl+v
answers_within "a paste from xclip into the web field" swatch_is "#00FF00"
# The program's own copy, which Qt answers itself.
select_field $DECIMAL_FIELD
keys ctrl+c
xdotool type --delay 30 255
answers_within "typing 255" swatch_is "#FF0000"
select_field $DECIMAL_FIELD
keys shift+Insert
answers_within "a paste of the program's own copy" swatch_is "#00FF00"
# A middle click pastes the primary selection of a holder that hands it over, at the caret that
# the press put after the text.
select_field $DECIMAL_FIELD
xdotool type --delay 30 1
answers_within "typing 1" swatch_is "#010000"
printf 6 | xclip -selection primary
click_client $DECIMAL_FIELD 2
answers_within "a middle click's paste from xclip into the decimal field" swatch_is "#100000"

for mode in silent incr; do
  echo "--- a holder that is $mode"
  "$X11_CLIENT" own-clipboard "$mode" >"$E2E_TMP/owner.log" 2>&1 &
  OWNER_PID=$!
  wait_until grep -qx ready "$E2E_TMP/owner.log" || fail "no clipboard owner: $(cat "$E2E_TMP/owner.log")"

  # Ctrl+V, then a colour typed over the selection that the paste left as it was.
  select_field $DECIMAL_FIELD
  xdotool key ctrl+v type --delay 30 16711680
  answers_within "$mode: Ctrl+V in the decimal field, then typing" swatch_is "#0000FF"
  select_field $WEB_FIELD
  xdotool key ctrl+v type --delay 30 FF00FF
  answers_within "$mode: Ctrl+V in the web field, then typing" swatch_is "#FF00FF"
  select_field $HEX_FIELD
  xdotool key shift+Insert type --delay 30 00FF00
  answers_within "$mode: Shift+Insert in the hex field, then typing" swatch_is "#00FF00"

  # Each field's menu opens at once; its Paste (P) changes nothing, and typing goes on after it.
  for field in DECIMAL_FIELD WEB_FIELD HEX_FIELD; do
    select_field ${!field}
    click_client ${!field} 3
    answers_within "$mode: the ${field}'s menu opens" popup_shown
    xdotool key p
    answers_within "$mode: Paste from the ${field}'s menu" popup_gone
  done
  select_field $DECIMAL_FIELD
  xdotool type --delay 30 65535
  answers_within "$mode: typing after the menus' Paste" swatch_is "#FFFF00"
  # Copying takes the clipboard from the holder, which then ends.
  check_eq "$mode: the decimal field typed over after the pastes" 65535 "$(copy_focused_text)"
  stop_owner

  # A middle click pastes the primary selection: its holder is waited for no longer than the
  # clipboard's. The caret goes into the field first, without a selection, which would take the
  # primary selection from the holder.
  click_client $DECIMAL_FIELD
  "$X11_CLIENT" own-primary "$mode" >"$E2E_TMP/owner.log" 2>&1 &
  OWNER_PID=$!
  wait_until grep -qx ready "$E2E_TMP/owner.log" || fail "no primary owner: $(cat "$E2E_TMP/owner.log")"
  click_client $DECIMAL_FIELD 2
  keys ctrl+a
  xdotool type --delay 30 255
  answers_within "$mode: a middle click in the decimal field, then typing" swatch_is "#FF0000"
  stop_owner
done

close_window
check_eq "exit code" 0 "$EXIT_CODE"
