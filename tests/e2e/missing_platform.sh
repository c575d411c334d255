# A Qt platform plugin that is not installed: one line of our own for each platform that Qt would
# try, naming it and what to install, and exit code 1, instead of Qt's text and an abort. Where Qt
# falls back to a later platform of the list that is installed, the program starts there.
source "$(dirname "$0")/lib.sh"

PLUGINS=$(qtpaths6 --query QT_INSTALL_PLUGINS)/platforms
[[ -e $PLUGINS/libqxcb.so && -e $PLUGINS/libqoffscreen.so ]] || fail "no xcb plugin in $PLUGINS"
# What Qt lists as installed, in our order.
INSTALLED="installed are: .*offscreen.*, xcb"

# check_missing WHAT EXPECTED-PATTERN: exit code 1 and stderr matching the extended regex.
check_missing() {
  check_eq "exit code $1" 1 "$CODE"
  [[ "$ERR" =~ ^$2$ ]] || fail "stderr $1: expected /$2/, got '$ERR'"
  echo "ok: stderr $1 = '$ERR'"
}

FOO="tintora: the Qt platform plugin 'foo' is not installed; $INSTALLED"
run_once -- -platform foo
check_missing "of -platform foo" "$FOO"
run_once QT_QPA_PLATFORM="foo:option=1;BAR"
BAR="tintora: the Qt platform plugin 'bar' is not installed; $INSTALLED"
check_missing "of QT_QPA_PLATFORM=foo:option=1;BAR" "$FOO"$'\n'"$BAR"
for empty in "-platform ''" "QT_QPA_PLATFORM=';'"; do
  if [[ $empty == -* ]]; then run_once -- -platform ''; else run_once QT_QPA_PLATFORM=';'; fi
  check_missing "of $empty" "tintora: no Qt platform plugin is named in '(|;)'; $INSTALLED"
done

if compgen -G "$PLUGINS/libqwayland*" >/dev/null; then
  echo "skipped: Qt's Wayland plugins are installed here"
else
  run_once QT_QPA_PLATFORM=wayland
  check_missing "of QT_QPA_PLATFORM=wayland" "tintora: the Qt platform plugin 'wayland' is not \
installed; it comes in the Debian package qt6-wayland"
fi

# Platform names are taken in any case, as Qt takes them: XCB is checked for its display.
start_x
run_once QT_QPA_PLATFORM=XCB DISPLAY="$DISPLAY.9"
check_missing "of XCB on a screen that is not there" \
  "tintora: cannot open the X display '$DISPLAY.9': its X server has screen 0 only"

# Qt goes on past a plugin that is not installed to the next of the list.
start_tintora QT_QPA_PLATFORM="foo;xcb"
close_window
check_eq "exit code after foo;xcb" 0 "$EXIT_CODE"
start_tintora XDG_SESSION_TYPE=wayland
close_window
check_eq "exit code in a Wayland session" 0 "$EXIT_CODE"
