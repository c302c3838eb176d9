#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# and only those that are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  libzip-dev zlib1g-dev libdeflate-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk fonts-ipafont-gothic fonts-urw-base35
  python3 python3-openpyxl
)

source "$(dirname "$0")/progress.sh"

say "Checking the ${#packages[@]} Debian packages that building and running need..."
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  say "Missing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
    say "Installing needs root: sudo may ask for your password."
  fi
  export DEBIAN_FRONTEND=noninteractive
  log=$(mktemp)
  trap 'rm -f "$log"' EXIT
  say "Updating the package lists..."
  if ! $SUDO apt-get update -qq >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
  fi
  apt_install=($SUDO apt-get install -y -q --no-install-recommends)
  total=$("${apt_install[@]}" -s "${missing[@]}" 2>/dev/null | grep -c '^Inst ' || true)
  say "Installing ${total} packages (the missing ones and what they need); the first time this takes a few minutes..."
  if ! "${apt_install[@]}" "${missing[@]}" 2>&1 | progress "$log" "packages set up" '^Setting up ' "$total"; then
    cat "$log" >&2
    say "Installing the packages failed; the output is above." >&2
    exit 1
  fi
  say "Packages installed."
fi
