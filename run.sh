#!/usr/bin/env bash
# Starts Dorvane, building first what changed: the program and its template
# only (the tests are built by test.sh). The build speaks only if it fails;
# its output is kept in build/build.log.
set -euo pipefail
cd "$(dirname "$0")"
# Built before: the packages are there and the build is configured, so an
# up-to-date program starts at once.
if [ -x build/Dorvane ] && cmake --build build --target Dorvane >build/build.log 2>&1; then
  exec build/Dorvane "$@"
fi
scripts/setup.sh
scripts/build.sh --quiet Dorvane
exec build/Dorvane "$@"
