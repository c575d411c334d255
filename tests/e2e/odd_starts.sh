# Starts that Qt would abort or leave without a window: an X server that refuses Qt's connection
# after the display check passed, or that resets between the two; a Qt platform that cannot show
# a desktop window; a scale factor, a screen's scale factor or a font DPI that is not a sane number.
# Each ends with one line of our own on stderr and exit code 1, never Qt's abort (134), a crash,
# or a process that idles without a window or with one too large for any screen.
source "$(dirname "$0")/lib.sh"

# Only what a case sets: run_once clears QT_SCALE_FACTOR, not these.
unset QT_SCREEN_SCALE_FACTORS QT_FONT_DPI

# run_tintora [ENV=VALUE...] [-- ARGUMENT...]: the program on the test's X server unless ENV names
# another display, for 20 s times the factor at most.
run_tintora() { run_once -t 20 DISPLAY="$DISPLAY" "$@"; }

check_refused() {  # check_refused WHAT EXPECTED-STDERR
  check_eq "exit code $1" 1 "$CODE"
  check_eq "stderr $1" "$2" "$ERR"
}

start_x
SERVER=${DISPLAY#:}

# start_fake MODE: the fake server in front of the real one; sets FAKE to its display.
start_fake() { start_fake_x "$1" $((SERVER + 1)) "$SERVER"; }

# A server that takes one client only: the check's passes, Qt's is refused.
start_fake once
run_tintora DISPLAY="$FAKE"
check_refused "where Qt's connection is refused after the check" \
  "tintora: cannot open the X display '$FAKE'"
stop_fake_x

# A server that refuses clients for a while once its last one has left, as an Xvfb without
# -noreset does while it resets: the check's connection stays open until Qt has its own. The
# test's own clients go to the real server, so that only the program's pass the fake one.
start_fake resetting
start_tintora DISPLAY="$FAKE"
close_window
check_eq "exit code after a start on a server that resets" 0 "$EXIT_CODE"
stop_fake_x

# Platforms that Qt has installed and that show no desktop window, also with options, in any case,
# first in a list of fallbacks, or after one that is not installed.
RUNS_ON="Tintora runs on xcb (X11), wayland and offscreen"
PLUGINS=$(qtpaths6 --query QT_INSTALL_PLUGINS)/platforms
# QT_QPA_PLATFORM|the platform Qt comes to
for row in eglfs\|eglfs linuxfb\|linuxfb minimal\|minimal vnc\|vnc "eglfs:fb=/dev/fb0|eglfs" \
  EGLFS\|eglfs "minimal;xcb|minimal" "foo;linuxfb|linuxfb"; do
  IFS='|' read -r entry name <<<"$row"
  [[ -e $PLUGINS/libq$name.so ]] || fail "Qt's $name plugin is not installed in $PLUGINS"
  run_tintora QT_QPA_PLATFORM="$entry"
  check_refused "on QT_QPA_PLATFORM=$entry" \
    "tintora: the Qt platform '$name' cannot show Tintora's window; $RUNS_ON"
done
run_tintora -- -platform vnc:size=800x600
check_refused "with -platform vnc:size=800x600" \
  "tintora: the Qt platform 'vnc' cannot show Tintora's window; $RUNS_ON"
# A platform that shows windows comes first: Qt stays there.
start_tintora QT_QPA_PLATFORM="xcb;eglfs"
close_window
check_eq "exit code on xcb;eglfs" 0 "$EXIT_CODE"

# Scale factors that give no usable window; an empty one counts as none, as Qt takes it.
for factor in 0 1e-9 1e308 inf -inf nan -1 0.09 10.5 garbage 2x; do
  run_tintora QT_SCALE_FACTOR="$factor"
  check_refused "with QT_SCALE_FACTOR=$factor" \
    "tintora: QT_SCALE_FACTOR is '$factor'; it must be a number from 0.1 to 10"
done
for factor in "" 0.5 1.25; do
  start_tintora QT_SCALE_FACTOR="$factor"
  close_window
  check_eq "exit code with QT_SCALE_FACTOR='$factor'" 0 "$EXIT_CODE"
done

# Screens' scale factors, in order or by name (Xvfb's one screen is "screen"), entries split at
# ';' only, as Qt 6.4 splits them: "2,3" is one entry, and no number. Without the check, inf,
# 1e308, screen=1e308 and the tiny factors left a process without a window that never ended, 100
# a window 32767 pixels wide; each ends at the deadline of run_tintora here.
# QT_SCREEN_SCALE_FACTORS|the entry named
for row in "inf|inf" "1e308|1e308" "1e-308|1e-308" "1e-5|1e-5" "screen=1e308|screen=1e308" \
  "100|100" "1.5;screen=nan|screen=nan" "2,3|2,3" "screen=|screen="; do
  IFS='|' read -r factors entry <<<"$row"
  run_tintora QT_SCREEN_SCALE_FACTORS="$factors"
  check_refused "with QT_SCREEN_SCALE_FACTORS=$factors" \
    "tintora: QT_SCREEN_SCALE_FACTORS has the entry '$entry'; each factor must be a number from 0.1 to 10"
done
# Empty entries are none, as Qt skips them; an empty value is as unset.
for factors in "" "screen=1.5;" ";2"; do
  start_tintora QT_SCREEN_SCALE_FACTORS="$factors"
  close_window
  check_eq "exit code with QT_SCREEN_SCALE_FACTORS='$factors'" 0 "$EXIT_CODE"
done

# Font DPIs: 1 slowed the start down, 6 ended it with SIGFPE in the style's drawing.
for dpi in 1 6 0 47 961 96.5 abc; do
  run_tintora QT_FONT_DPI="$dpi"
  check_refused "with QT_FONT_DPI=$dpi" \
    "tintora: QT_FONT_DPI is '$dpi'; it must be a whole number from 48 to 960"
done
for dpi in "" 48 144; do
  start_tintora QT_FONT_DPI="$dpi"
  close_window
  check_eq "exit code with QT_FONT_DPI='$dpi'" 0 "$EXIT_CODE"
done

# Sane each, but too much together: Qt multiplies the global factor by the screen's, which a font
# DPI above 96 gives where no screen factor does; 100 in all gave the window of 32767 pixels too.
TOGETHER="together they must scale it by 0.1 to 10"
run_tintora QT_SCALE_FACTOR=10 QT_SCREEN_SCALE_FACTORS="1;screen=10"
check_refused "with QT_SCALE_FACTOR=10 QT_SCREEN_SCALE_FACTORS='1;screen=10'" \
  "tintora: QT_SCALE_FACTOR '10' with the entry 'screen=10' of QT_SCREEN_SCALE_FACTORS scales the window by 100; $TOGETHER"
run_tintora QT_SCALE_FACTOR=0.1 QT_SCREEN_SCALE_FACTORS=0.5
check_refused "with QT_SCALE_FACTOR=0.1 QT_SCREEN_SCALE_FACTORS=0.5" \
  "tintora: QT_SCALE_FACTOR '0.1' with the entry '0.5' of QT_SCREEN_SCALE_FACTORS scales the window by 0.05; $TOGETHER"
run_tintora QT_SCALE_FACTOR=2 QT_FONT_DPI=960
check_refused "with QT_SCALE_FACTOR=2 QT_FONT_DPI=960" \
  "tintora: QT_SCALE_FACTOR '2' with QT_FONT_DPI '960' scales the window by 20; $TOGETHER"
start_tintora QT_SCALE_FACTOR=2 QT_SCREEN_SCALE_FACTORS=screen=1.5 QT_FONT_DPI=192
close_window
check_eq "exit code with QT_SCALE_FACTOR=2, a screen's 1.5 and QT_FONT_DPI=192" 0 "$EXIT_CODE"
