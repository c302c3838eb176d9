#!/usr/bin/env bash
# Configures and builds into build/ (Ninja): the targets named, else all.
# With --quiet the build speaks only when it fails; its output is kept in
# build/build.log either way.
set -euo pipefail
cd "$(dirname "$0")/.."

quiet=false
if [ "${1:-}" = "--quiet" ]; then
  quiet=true
  shift
fi
targets=()
for t in "$@"; do targets+=(--target "$t"); done

build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
  cmake --build build --parallel "$(nproc)" "${targets[@]}"
}

if ! $quiet; then
  build
  exit
fi
mkdir -p build
if ! build >build/build.log 2>&1; then
  cat build/build.log >&2
  echo "Build failed; the output above is also in build/build.log." >&2
  exit 1
fi
