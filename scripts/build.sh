#!/usr/bin/env bash
# Configures and builds into build/ (Ninja): the targets named, else all.
# With --quiet the build speaks only when it fails; with --progress it says
# how many steps it has to take and shows how far it is on one line. Either
# way its output is kept in build/build.log and shown in full on a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/progress.sh

mode=verbose
case "${1:-}" in
  --quiet) mode=quiet; shift ;;
  --progress) mode=progress; shift ;;
esac
targets=()
for t in "$@"; do targets+=(--target "$t"); done

configure() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
}
build() {
  cmake --build build --parallel "$(nproc)" "${targets[@]}"
}
failed() {
  cat build/build.log >&2
  echo "Build failed; the output above is also in build/build.log." >&2
  exit 1
}

case $mode in
  verbose)
    configure
    build
    ;;
  quiet)
    mkdir -p build
    { configure && build; } >build/build.log 2>&1 || failed
    ;;
  progress)
    mkdir -p build
    # Once configured, ninja itself configures again when a CMake file changed.
    if [ ! -f build/build.ninja ]; then
      say "Configuring the build..."
      configure >build/build.log 2>&1 || failed
    fi
    # ninja checks its globbed folders on every run; only real steps count.
    started=$SECONDS
    build 2>&1 | progress build/build.log "built" '^\[([0-9]+)/([0-9]+)\]' 0 \
      'Re-checking globbed directories|Re-running CMake' \
      "Building ${*:-everything}: {total} steps on $(nproc) cores..." || failed
    if grep -vE 'Re-checking globbed directories|Re-running CMake' build/build.log | grep -qE '^\[[0-9]+/[0-9]+\]'; then
      say "Built in $((SECONDS - started)) s."
    fi
    ;;
esac
