# Sourced by the scripts that run LibreOffice beside our benchmarks: sets
# `soffice` to its program, or to nothing where it is not installed.
soffice=""
for candidate in soffice libreoffice; do
  if command -v "$candidate" >/dev/null 2>&1; then
    soffice="$(command -v "$candidate")"
    break
  fi
done
