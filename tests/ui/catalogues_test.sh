# The committed catalogues are complete and up to date with the sources: lupdate, run on copies,
# finds no text that they lack and none that they hold in vain, and every text has a finished
# translation.
#   catalogues_test.sh LUPDATE TS_FILE... -- LUPDATE_ARGUMENT...
set -euo pipefail
LUPDATE=$1
shift
CATALOGUES=()
while [[ $1 != -- ]]; do
  CATALOGUES+=("$1")
  shift
done
shift

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
fresh=()
for catalogue in "${CATALOGUES[@]}"; do
  cp "$catalogue" "$copies/"
  fresh+=("$copies/$(basename "$catalogue")")
done
"$LUPDATE" -no-obsolete "$@" -ts "${fresh[@]}"

for catalogue in "${CATALOGUES[@]}"; do
  name=$(basename "$catalogue")
  if ! diff -u "$catalogue" "$copies/$name"; then
    fail "$name differs from what lupdate makes of the sources (above): run the tintora_lupdate" \
      "target and translate what it adds"
  fi
  if grep -n -B4 -E 'type="(unfinished|vanished|obsolete)"|<translation></translation>' "$catalogue"; then
    fail "$name has texts without a finished translation (above)"
  fi
  echo "ok: $name is up to date and complete: $(grep -c '<message>' "$catalogue") texts"
done
