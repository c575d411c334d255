# The system headers that the include paths cannot keep out, since they lie in /usr/include: only
# platform/x11/ includes X's, only platform/portal/ Qt's D-Bus module, and only model/ Little CMS.
#   system_headers_test.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"
status=0
forbid() {
  local pattern=$1 home=$2 found
  found=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*<($pattern)" \
    app model platform translations ui --include='*.cpp' --include='*.h' |
    grep -v "^$home/" || true)
  if [[ -n "$found" ]]; then
    echo "FAIL: outside $home/:" >&2
    echo "$found" >&2
    status=1
  fi
}
forbid 'xcb/|X11/' platform/x11
forbid 'QDBus|QtDBus/' platform/portal
forbid 'lcms2' model
exit $status
