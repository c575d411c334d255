#!/bin/bash
# How long a program stays busy while RandR monitors are added one by one, run by hand:
#   bench/monitor_burst.sh [--monitors N] [--pick] [--profiles] BUILD [-- PROGRAM ARGUMENT...]
# Starts an Xvfb of its own (1280x1024, -noreset), the program (BUILD/app/tintora unless told),
# and adds N monitors (200 unless told), 64x64 tiles, with `xrandr --setmonitor M-i ... none`,
# one after the other as fast as xrandr runs. --profiles first publishes a profile for every
# monitor on the root (_ICC_PROFILE, _ICC_PROFILE_1, ...; colord-data's Adobe RGB) with
# BUILD/tests/e2e/icc_property. --pick holds a pick on Tintora's Picker during the burst, the
# pointer moving to and fro, so that picks read the changed monitors (with BUILD's x11_client).
# Prints the burst's own time, the time from its start until the program's main thread has used
# no CPU for a second (minus that second), and the CPU the main thread and the whole process used
# meanwhile. Qt's share shows beside bench/empty_window (a bare Qt window) and
# `empty_window --no-compression` (Qt's event compression off, as Tintora has it);
# docs/many_monitors.md has the figures.
set -euo pipefail

monitors=200
pick=false
profiles=false
while [[ $# -gt 0 ]]; do
  case "$1" in
    --monitors) monitors=$2; shift 2 ;;
    --pick) pick=true; shift ;;
    --profiles) profiles=true; shift ;;
    *) break ;;
  esac
done
[[ $# -ge 1 ]] || { echo "usage: $0 [--monitors N] [--pick] [--profiles] BUILD [-- PROGRAM ARGUMENT...]" >&2; exit 2; }
build=$1
shift
[[ "${1:-}" == "--" ]] && shift
program=("$@")
[[ ${#program[@]} -gt 0 ]] || program=("$build/app/tintora")

work=$(mktemp -d)
xvfb=""
app=""
mover=""
cleanup() {
  [[ -n "$mover" ]] && kill "$mover" 2>/dev/null || true
  [[ -n "$app" ]] && kill "$app" 2>/dev/null || true
  [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
until grep -qx '[0-9][0-9]*' "$work/display" 2>/dev/null; do
  kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.02
done
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE
export LANG=C.UTF-8

if $profiles; then
  profile=/usr/share/color/icc/colord/AdobeRGB1998.icc
  "$build/tests/e2e/icc_property" root _ICC_PROFILE "$profile"
  for ((i = 1; i <= monitors; ++i)); do
    "$build/tests/e2e/icc_property" root "_ICC_PROFILE_$i" "$profile"
  done
fi

"${program[@]}" >"$work/program.log" 2>&1 &
app=$!
window=""
for ((tries = 0; tries < 300; ++tries)); do
  kill -0 "$app" 2>/dev/null || { cat "$work/program.log" >&2; exit 1; }
  window=$(xdotool search --all --onlyvisible --pid "$app" --class '' 2>/dev/null | head -n1 || true)
  [[ -z "$window" ]] || break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "no window appeared" >&2; exit 1; }
xdotool windowfocus --sync "$window"
sleep 1

# The main thread's CPU time in clock ticks, and the whole process's.
main_ticks() { awk '{ print $14 + $15 }' "/proc/$app/task/$app/stat"; }
process_ticks() { awk '{ print $14 + $15 }' "/proc/$app/stat"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

if $pick; then
  read -r left top _ _ < <("$build/tests/e2e/x11_client" client "$window")
  # The Picker's place in the window, as tests/e2e/lib.sh has it.
  xdotool mousemove $((left + 281)) $((top + 162)) mousedown 1 mousemove 640 600
  (while :; do xdotool mousemove 640 600 mousemove 700 620; done) &
  mover=$!
fi

main_before=$(main_ticks)
process_before=$(process_ticks)
start=$(now_ms)
for ((i = 0; i < monitors; ++i)); do
  xrandr --setmonitor "M-$i" "64/17x64/17+$((i % 20 * 64))+$((i / 20 * 64))" none
done
burst_end=$(now_ms)
if $pick; then
  kill "$mover"
  wait "$mover" 2>/dev/null || true
  mover=""
  xdotool mouseup 1
fi

# Busy until the main thread's CPU time has stood still for a second.
last=$(main_ticks)
last_change=$(now_ms)
while (($(now_ms) - last_change < 1000)); do
  sleep 0.05
  ticks=$(main_ticks)
  if [[ "$ticks" != "$last" ]]; then
    last=$ticks
    last_change=$(now_ms)
  fi
done
ticks_per_second=$(getconf CLK_TCK)
awk -v n="$monitors" -v burst=$((burst_end - start)) -v busy=$((last_change - start)) \
  -v main=$(($(main_ticks) - main_before)) -v process=$(($(process_ticks) - process_before)) \
  -v hz="$ticks_per_second" -v program="$(basename "${program[0]}") ${program[*]:1}" \
  -v pick="$pick" -v profiles="$profiles" \
  'BEGIN { printf "%s monitors=%d pick=%s profiles=%s: burst %.1f s, busy %.1f s, main thread CPU %.1f s, process CPU %.1f s\n",
           program, n, pick, profiles, burst / 1000, busy / 1000, main / hz, process / hz }'
