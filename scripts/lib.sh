# Shared by the scripts beside it; sourced, not run.

# install_missing [APT-OPTION...] PACKAGE...: installs with apt-get the Debian packages that are
# not installed yet, through sudo when not run as root.
install_missing() {
  local options=() package missing=()
  while [[ $# -gt 0 && $1 == -* ]]; do
    options+=("$1")
    shift
  done
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0
  local sudo=()
  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
      echo "Missing Debian packages: ${missing[*]}" >&2
      echo "Run this again as root, or install them as root: apt-get install ${missing[*]}" >&2
      return 1
    fi
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  # Through env: sudo drops the caller's environment.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${options[@]}" "${missing[@]}"
}

# timed WHAT COMMAND...: runs COMMAND, then tells on stderr how long it took.
timed() {
  local what=$1 started=$SECONDS
  shift
  "$@"
  echo "time: $what: $((SECONDS - started)) s" >&2
}

# build DIR CMAKE-ARGS...: configures the tree in the current folder into DIR and builds it.
build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" "$@"
  cmake --build "$dir" -j"$(nproc)"
}

# package DIR CMAKE-ARGS...: builds quietly into DIR, then makes the Debian package there.
package() {
  build "$@" >/dev/null
  (cd "$1" && cpack -G DEB >/dev/null)
}
