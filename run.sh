#!/usr/bin/env bash
# Starts Dorvane, building first what changed: the program and its template
# only (the tests are built by test.sh). Whatever takes time is said at once
# (checking and installing packages, configuring, building N steps) and the
# build shows how far it is; its output is kept in build/build.log and shown
# in full only if it fails.
set -euo pipefail
cd "$(dirname "$0")"
# Built before: the packages are there and the build is configured, so an
# up-to-date program starts at once (the build finds nothing to do and says
# nothing) and a changed one rebuilds what changed, showing how far it is.
if [ -x build/Dorvane ] && [ -f build/build.ninja ] && command -v ninja >/dev/null; then
  # A rebuild that fails may want a package the change added: it goes on
  # through the full set-up below, which shows the failure if it stays.
  if scripts/build.sh --progress Dorvane 2>/dev/null; then
    exec build/Dorvane "$@"
  fi
  echo "The rebuild failed; checking the packages and building again."
fi
echo "Preparing Dorvane on this machine: first the packages it needs, then the build."
scripts/setup.sh
scripts/build.sh --progress Dorvane
exec build/Dorvane "$@"
