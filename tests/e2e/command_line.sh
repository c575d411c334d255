# The command line: --help and --version answer on stdout with exit code 0 and need no display;
# an unknown option or an argument gets the error and the usage on stderr and exit code 2; Qt's
# own -display and -platform still reach Qt.
source "$(dirname "$0")/lib.sh"

# run_without_display ARGUMENT...: the program with no display at all.
run_without_display() { run_once -- "$@"; }

for option in --help -h; do
  run_without_display "$option"
  check_eq "exit code of $option" 0 "$CODE"
  check_eq "first line of $option" "Usage: $TINTORA [options]" "$(head -n1 <<<"$OUT")"
  grep -q -- "--version" <<<"$OUT" || fail "$option does not name --version: $OUT"
  grep -q "Ctrl+D  *Open the colour dialog" <<<"$OUT" || fail "$option does not name Ctrl+D: $OUT"
  grep -q "Ctrl+Shift+C  *Open the swatch's menu" <<<"$OUT" ||
    fail "$option does not name Ctrl+Shift+C: $OUT"
  grep -q -- "--no-loupe" <<<"$OUT" || fail "$option does not name --no-loupe: $OUT"
  grep -q -- "--pick-as <mode>" <<<"$OUT" || fail "$option does not name --pick-as: $OUT"
  check_eq "stderr of $option" "" "$ERR"
done
HELP=$OUT

for option in --version -v; do
  run_without_display "$option"
  check_eq "exit code of $option" 0 "$CODE"
  check_eq "output of $option" "tintora $TINTORA_VERSION" "$OUT"
  check_eq "stderr of $option" "" "$ERR"
done

for row in "--colour|tintora: Unknown option 'colour'." "-x|tintora: Unknown option 'x'." \
  "red|tintora: Unexpected argument 'red'." "-platform|tintora: Missing value after '-platform'." \
  "--pick-as=rgb|tintora: Unknown value 'rgb' for --pick-as: screen or srgb." \
  "--pick-as|tintora: Missing value after '--pick-as'."; do
  IFS='|' read -r argument error <<<"$row"
  run_without_display "$argument"
  check_eq "exit code of $argument" 2 "$CODE"
  check_eq "stdout of $argument" "" "$OUT"
  check_eq "stderr of $argument" "$error"$'\n'"$HELP" "$ERR"
done

# Qt's own options: the window opens on the display named by -display, with DISPLAY unset, and
# -platform wins over QT_QPA_PLATFORM.
start_x
start_tintora -u DISPLAY -- -display "$DISPLAY"
close_window
check_eq "exit code after -display" 0 "$EXIT_CODE"
start_tintora QT_QPA_PLATFORM=offscreen -- -platform xcb
close_window
check_eq "exit code after -platform xcb" 0 "$EXIT_CODE"
