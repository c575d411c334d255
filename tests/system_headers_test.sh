# The system headers that the include paths cannot keep out, since they lie in /usr/include: only
# platform/x11/ includes X's, only platform/portal/ Qt's D-Bus module, and only
# model/color_management/ Little CMS, directly or through any header. Read from the compiler's
# dependency files of the build, which list every header that each source came to include.
#   system_headers_test.sh SOURCE_FOLDER BUILD_FOLDER
set -euo pipefail
source_folder=$(realpath "$1")
build_folder=$(realpath "$2")
cd "$build_folder"

# SOURCE HEADER, one line for each header of each program source still in the tree (a depfile
# left behind by a source since moved or deleted is not read).
mapfile -t depfiles < <(find app model platform translations ui -name '*.o.d' 2>/dev/null | sort)
((${#depfiles[@]} > 0)) || {
  echo "FAIL: no dependency files (*.o.d) under $build_folder: build it with the Makefile generator first" >&2
  exit 1
}
pairs=$(for depfile in "${depfiles[@]}"; do
  tr -d '\\' <"$depfile" | tr -s ' \n' '\n\n' | tail -n +2
  echo "--"
done | awk -v top="$source_folder/" -v build="$build_folder/" '
  function flush() { for (i = 1; i <= held; ++i) print source, kept[i]; held = 0 }
  $0 == "--" { source = ""; generated = 0; held = 0; started = 0; next }
  !started {
    started = 1
    # A source that the build made (by moc) belongs to the folder of the header it was made from,
    # the first of the tree that it includes.
    if (index($0, build) == 1) { generated = 1; next }
    source = "-"
    if (index($0, top) == 1) {
      source = substr($0, length(top) + 1)
      if (system("test -e \"" top source "\"") != 0) source = "-"
    }
    next
  }
  generated && source == "" {
    path = $0
    while (sub(/\/[^\/]+\/\.\.\//, "/", path)) {}
    if (index(path, top) == 1 && index(path, build) != 1) {
      source = substr(path, length(top) + 1)
      flush()
    } else {
      kept[++held] = $0
    }
    next
  }
  source != "-" && source != "" { print source, $0 }')

status=0
# forbid WHAT HEADER_PATTERN HOME: no source outside HOME reaches a header matching the pattern,
# and some source in HOME does, so that the check sees what it looks for.
forbid() {
  local what=$1 pattern=$2 home=$3 found
  found=$(awk -v home="$home/" -v pattern="$pattern" \
    'index($1, home) != 1 && $2 ~ pattern { print $1 " includes " $2 }' <<<"$pairs" | sort -u)
  if [[ -n "$found" ]]; then
    echo "FAIL: $what outside $home/:" >&2
    echo "$found" >&2
    status=1
  fi
  if ! awk -v home="$home/" -v pattern="$pattern" \
    'index($1, home) == 1 && $2 ~ pattern { found = 1 } END { exit !found }' <<<"$pairs"; then
    echo "FAIL: no source in $home/ includes $what: the dependency files do not show it" >&2
    status=1
  fi
}
forbid "X's headers" '^/usr/include/(xcb|X11)/' platform/x11
forbid "Qt's D-Bus module" '/QtDBus/' platform/portal
forbid "Little CMS" '/lcms2[^/]*\.h$' model/color_management
((status == 0)) && echo "ok: $(wc -l <<<"$pairs") included headers of ${#depfiles[@]} sources"
exit $status
