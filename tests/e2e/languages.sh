# The real program started in German and in French, as a user's locale starts it (LANG and
# LANGUAGE; no glibc locale of either language need be installed, Qt reads them itself): the
# command line, the window's texts read through AT-SPI, and the fields' context menus, which carry
# Qt's own words for the language; and which catalogues the order of the user's languages picks.
HERE=$(dirname "$0")
source "$HERE/lib.sh"
source "$HERE/atspi.sh"

# language|LANG|title|web, decimal, hex captions|Picker|strip|list's name, value and description|
#   usage's start|our help line|menu items of the decimal field|menu items of the web field
NB=$'\u00a0'
LANGUAGES=(
  "de|de_DE.UTF-8|Tintora  [von Quorrin]|RGB-Wert:,Dezimalwert:,Hex-Wert:|Pipette|Leiste für den Farbdialog|Farbliste,Schwarz,Benannte Farben; die gewählte wird zur aktuellen Farbe|Aufruf:|Diese Hilfe zeigen und beenden.|Rückgängig,Wiederherstellen,Ausschneiden,Kopieren,Einfügen,Löschen,Alles auswählen|Ausschneiden,Kopieren,Einfügen,Alles auswählen"
  "fr|fr_FR.UTF-8|Tintora  [par Quorrin]|Valeur RVB$NB:,Valeur déc.$NB:,Valeur hex$NB:|Pipette|Bande de la boîte de dialogue Couleur|Liste des couleurs,Noir,Couleurs nommées$NB; celle que vous choisissez devient la couleur actuelle|Utilisation :|Afficher cette aide et quitter.|Annuler,Rétablir,Couper,Copier,Coller,Supprimer,Tout sélectionner|Couper,Copier,Coller,Tout sélectionner"
)
# The program's texts and Qt's each come from the first of the user's languages that has a
# catalogue for them, and none from a language after English: LANGUAGE|usage's start|help line
ORDERS=(
  "en:de|Usage:|Show this help and exit."
  "de:en|Aufruf:|Diese Hilfe zeigen und beenden."
  "ca:de|Ús:|Diese Hilfe zeigen und beenden."
)
# The closed list's middle, in client coordinates.
LIST="109 163"

# check_menu WHAT X Y ITEMS: a right-click at that client point opens a menu of those items
# (comma-separated), read as a screen reader hears it when Down moves into it; Escape closes it.
check_menu() {
  local listener items
  "$PYTHON" "$ACCESSIBLE_AT" "$APP_PID" --menu >"$E2E_TMP/menu" 2>&1 &
  listener=$!
  wait_until grep -qx ready "$E2E_TMP/menu" || fail "no AT-SPI listener: $(cat "$E2E_TMP/menu")"
  click_client "$2" "$3" 3
  keys Down
  wait "$listener" || fail "no context menu read on the $1: $(cat "$E2E_TMP/menu")"
  # Each name ends in its shortcut after a tab, where it has one.
  items=$(sed '1d; s/\t.*//' "$E2E_TMP/menu" | paste -sd, -)
  check_eq "the $1's context menu" "$4" "$items"
  keys Escape
}

# check_help WHAT USAGE HELP_LINE ENV=VALUE...: --help so started, with no display, begins with
# that usage and holds that line.
check_help() {
  local what=$1 usage=$2 help_line=$3 help
  shift 3
  help=$(env -u DISPLAY "$@" "$TINTORA" --help)
  [[ "$(head -n1 <<<"$help")" == "$usage "* ]] || fail "$what: usage line: $(head -n1 <<<"$help")"
  grep -qF -- "--help" <<<"$help" && grep -qF "$help_line" <<<"$help" ||
    fail "$what: --help lacks '$help_line': $help"
  echo "ok: $what --help: $(head -n1 <<<"$help"); $help_line"
}

for row in "${ORDERS[@]}"; do
  IFS='|' read -r languages usage help_line <<<"$row"
  check_help "LANGUAGE=$languages" "$usage" "$help_line" LANG=de_DE.UTF-8 LANGUAGE="$languages"
done

for row in "${LANGUAGES[@]}"; do
  IFS='|' read -r language lang title captions picker strip list usage help_line \
    standard_menu masked_menu <<<"$row"
  locale=(LANG="$lang" LANGUAGE="$language")
  echo "--- $language"

  check_help "$language" "$usage" "$help_line" "${locale[@]}"

  [[ -n "$XVFB_PID" ]] || {
    start_x
    start_accessibility
  }
  start_tintora "${locale[@]}" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  check_eq "$language title" "$title" "$(xdotool getwindowname "$WINDOW")"
  IFS=, read -r web decimal hex <<<"$captions"
  check_field "$language web field" $WEB_FIELD "$web"
  check_field "$language decimal field" $DECIMAL_FIELD "$decimal"
  check_field "$language hex field" $HEX_FIELD "$hex"
  read_accessible "$language Picker button" $PICKER
  check_eq "$language Picker button's name" "$picker" "$NAME"
  read_accessible "$language strip" $STRIP
  check_eq "$language strip's name" "$strip" "$NAME"
  IFS=, read -r list_name list_value list_description <<<"$list"
  read_accessible "$language colour list" $LIST
  check_eq "$language colour list's name" "$list_name" "$NAME"
  check_eq "$language colour list's value" "$list_value" "$VALUE"
  check_eq "$language colour list's description" "$list_description" "$DESCRIPTION"

  check_menu "$language decimal field" $DECIMAL_FIELD "$standard_menu"
  check_menu "$language web field" $WEB_FIELD "$masked_menu"
  close_window
  check_eq "$language exit code" 0 "$EXIT_CODE"
done
