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

# The libFuzzer targets of tests/fuzz/.
FUZZ_TARGETS=(parse_fuzz mask_engine_fuzz profile_fuzz)

# build_fuzz DIR: configures the tree in the current folder into DIR with clang-14 and the fuzz
# targets, and builds only those.
build_fuzz() {
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$1" -DTINTORA_FUZZ=ON -DTINTORA_BUILD_BENCH=OFF \
    -DTINTORA_WERROR=ON
  cmake --build "$1" -j"$(nproc)" --target "${FUZZ_TARGETS[@]}"
}

# fuzz_briefly DIR SECONDS: runs each fuzz target of DIR for SECONDS, from the inputs it found
# before and its seeds: tests/fuzz/seeds/TARGET if there is one, real monitor profiles for
# profile_fuzz. Each runs in DIR/fuzz-runs/TARGET, which keeps its corpus, its log and the input
# that failed it; fails with the report of a target that crashed, hung or leaked.
fuzz_briefly() {
  local seconds=$2 target work fuzzer seeds
  for target in "${FUZZ_TARGETS[@]}"; do
    work=$1/fuzz-runs/$target
    fuzzer=$(realpath "$1/tests/fuzz/$target")
    seeds=()
    [[ ! -d tests/fuzz/seeds/$target ]] || seeds+=("$PWD/tests/fuzz/seeds/$target")
    [[ $target != profile_fuzz ]] || seeds+=(/usr/share/color/icc/colord)
    mkdir -p "$work/corpus"
    # The first folder gets the new inputs; one input that runs for seconds is a hang.
    if ! (cd "$work" && "$fuzzer" -max_total_time="$seconds" -timeout=10 corpus "${seeds[@]}" \
      >log 2>&1); then
      tail -n 40 "$work/log" >&2
      echo "FAIL: $target (the end of its log above; the log, and the input that failed it, in" \
        "$work)" >&2
      return 1
    fi
    echo "ok: $target: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$work/log"), corpus of" \
      "$(find "$work/corpus" -type f | wc -l) inputs"
  done
}
