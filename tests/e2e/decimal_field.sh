# Typing and pasting into the real program's decimal field changes the swatch.
source "$(dirname "$0")/lib.sh"

start_x
start_tintora

click_client $DECIMAL_FIELD
keys ctrl+a
xdotool type --delay 40 1193046  # 0x123456: red 0x56, green 0x34, blue 0x12
pause 0.2
check_eq "swatch after typing 1193046" "#563412" "$(client_pixel $SWATCH)"
check_eq "decimal field" "1193046" "$(copy_focused_text)"

set_clipboard '$FF8000'
keys ctrl+a ctrl+v
check_eq "swatch after pasting \$FF8000" "#0080FF" "$(client_pixel $SWATCH)"
check_eq "decimal field after the paste" "16744448" "$(copy_focused_text)"

close_window
check_eq "exit code" 0 "$EXIT_CODE"
