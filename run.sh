#!/usr/bin/env bash
# Starts Dorvane. When the sources changed since the last build, first
# installs what is missing and builds the program and its template only
# (the tests are built by test.sh), speaking only if the build fails.
set -euo pipefail
cd "$(dirname "$0")"
if [ -x build/Dorvane ] && command -v ninja >/dev/null &&
   ninja -C build -n Dorvane 2>/dev/null | grep -q "^ninja: no work to do"; then
  exec build/Dorvane "$@"
fi
scripts/setup.sh
scripts/build.sh --quiet Dorvane
exec build/Dorvane "$@"
