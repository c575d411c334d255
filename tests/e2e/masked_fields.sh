# Typing into the real program's web and hex fields changes the swatch.
source "$(dirname "$0")/lib.sh"

start_x
start_tintora

# The web field has the focus with its whole text selected right after start.
keys 9
check_eq "swatch after 9 in the web field" "#900000" "$(client_pixel $SWATCH)"
check_eq "web field" "#900000" "$(copy_focused_text)"

# Tab twice to the hex field, which selects all on entry; F lands on its first digit.
keys Tab Tab F
check_eq "hex field" "0xF00090" "$(copy_focused_text)"
check_eq "swatch after F in the hex field" "#9000F0" "$(client_pixel $SWATCH)"
keys shift+Tab
check_eq "decimal field" "15728784" "$(copy_focused_text)"

close_window
check_eq "exit code" 0 "$EXIT_CODE"
