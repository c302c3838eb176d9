# Sourced by the scripts that install and build: one line of progress for a
# long-running tool whose whole output goes into a log, so that a first
# start that installs and builds for minutes is seen to be working.

# say TEXT: a line of what is being done, at once.
say() { printf '%s\n' "$*"; }

# progress LOG LABEL PATTERN [TOTAL [SKIP [FIRST]]]: reads a tool's output
# on stdin into LOG and counts its lines that match PATTERN and not SKIP
# (bash regular expressions). With two groups in PATTERN the line itself
# carries "done" and "total" (ninja's "[12/133]"), else TOTAL is the total.
# FIRST is said before the first line counted, "{total}" in it replaced. On
# a terminal one line is rewritten in place; elsewhere a line goes out at
# every tenth of the way.
progress() {
  local log=$1 label=$2 pattern=$3 total=${4:-0} skip=${5:-} first=${6:-} done=0 tenth=-1 line
  : >"$log"
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    [[ $line =~ $pattern ]] || continue
    if [ -n "${BASH_REMATCH[2]:-}" ]; then
      done=${BASH_REMATCH[1]}
      total=${BASH_REMATCH[2]}
    else
      done=$((done + 1))
    fi
    if [ -n "$skip" ] && [[ $line =~ $skip ]]; then continue; fi
    if [ -n "$first" ]; then
      say "${first//\{total\}/$total}"
      first=
    fi
    if [ "$total" -gt 0 ] && [ "$done" -gt "$total" ]; then total=$done; fi
    if [ -t 1 ]; then
      if [ "$total" -gt 0 ]; then
        printf '\r  %s: %d/%d (%d%%) ' "$label" "$done" "$total" $((100 * done / total))
      else
        printf '\r  %s: %d ' "$label" "$done"
      fi
    elif [ "$total" -gt 0 ] && [ $((10 * done / total)) -gt "$tenth" ]; then
      tenth=$((10 * done / total))
      printf '  %s: %d/%d (%d%%)\n' "$label" "$done" "$total" $((100 * done / total))
    fi
  done
  if [ -t 1 ] && [ "$done" -gt 0 ] && [ -z "$first" ]; then printf '\n'; fi
}
