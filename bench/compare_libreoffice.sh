#!/usr/bin/env bash
# Times one of our Calculate benchmarks against LibreOffice's headless load
# and save of the very workbook that benchmark wrote, side by side in one run,
# and prints both medians and their ratio.
#
#   bench/compare_libreoffice.sh [-n RUNS] [-p PROGRAM] [-f FILTER] [-B BUILD_DIR]
#
#   -n RUNS      timed runs of each side (default 5)
#   -p PROGRAM   benchmark program, build/bench/bench_PROGRAM (default calculate)
#   -f FILTER    the one benchmark to run in it, a --benchmark_filter
#                (default ^BM_CalculateSampleSetA/); it must save a workbook
#                and keep it where DORVANE_BENCH_WORKBOOK says
#                (bench/KeepWorkbook.h). The anchored wall:
#                -p calculate_anchored -f BM_CalculateAnchoredSampleSetB
#   -B DIR       build folder (default build)
#
# LibreOffice is no dependency of the program or its tests: where it is not
# installed the script says so and stops (exit status 77).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=5
program=calculate
filter=^BM_CalculateSampleSetA/
build=build
while getopts "n:p:f:B:h" opt; do
  case "$opt" in
    n) runs="$OPTARG" ;;
    p) program="$OPTARG" ;;
    f) filter="$OPTARG" ;;
    B) build="$OPTARG" ;;
    *) sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
  echo "RUNS must be a positive whole number" >&2
  exit 2
fi

. bench/find_libreoffice.sh
if [ -z "$soffice" ]; then
  echo "LibreOffice is not installed on this machine: nothing to compare against."
  echo "(apt-get install libreoffice-calc-nogui, for measuring only)"
  exit 77
fi

bench="$build/bench/bench_$program"
if [ ! -x "$bench" ]; then
  echo "$bench is missing: build first (scripts/build.sh)" >&2
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
workbook="$work/sample.xlsx"
profile="file://$work/profile"

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Ours: every repetition's mean wall time per Calculate, in milliseconds.
echo "Running $bench --benchmark_filter=$filter, $runs repetitions ..."
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
DORVANE_BENCH_WORKBOOK="$workbook" "$bench" --benchmark_filter="$filter" \
  --benchmark_repetitions="$runs" --benchmark_format=json >"$work/ours.json" 2>"$work/ours.log" || {
  cat "$work/ours.log" >&2
  exit 1
}
if [ ! -s "$workbook" ]; then
  echo "The benchmark kept no workbook (does it call KeepBenchWorkbook?)" >&2
  exit 1
fi
ours=$(python3 - "$work/ours.json" <<'EOF'
import json, sys
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"]
        if b.get("run_type") == "iteration" and not b.get("error_occurred")]
if not runs:
    sys.exit("the benchmark reported no run")
if len({b["run_name"] for b in runs}) != 1:
    sys.exit("the filter picks more than one benchmark: " + ", ".join(sorted({b["run_name"] for b in runs})))
scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
for b in runs:
    print(b["real_time"] * scale[b["time_unit"]])
EOF
)
ours_median=$(echo "$ours" | median)

# LibreOffice: load and save the same workbook headless, with a profile of
# its own that a first, untimed run sets up.
convert() {
  rm -rf "$work/out"
  "$soffice" -env:UserInstallation="$profile" --headless --convert-to xlsx --outdir "$work/out" "$workbook" \
    >"$work/lo.log" 2>&1
  [ -s "$work/out/sample.xlsx" ] || { cat "$work/lo.log" >&2; echo "LibreOffice did not save the workbook" >&2; exit 1; }
}
echo "Running LibreOffice ($soffice) on the same workbook, $runs runs after one to set up ..."
convert
lo=""
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  convert
  end=$(date +%s%N)
  lo+="$(( (end - start) / 1000 )) "
done
lo_median=$(for us in $lo; do awk -v us="$us" 'BEGIN { print us / 1000 }'; done | median)

bytes=$(stat -c %s "$workbook")
awk -v ours="$ours_median" -v lo="$lo_median" -v bytes="$bytes" -v name="$program/$filter" 'BEGIN {
  printf "workbook:                          %d bytes\n", bytes
  printf "ours (%s), median: %.1f ms\n", name, ours
  printf "LibreOffice load+save, median:     %.1f ms\n", lo
  printf "ratio:                             1/%.1f of LibreOffice\n", lo / ours
}'
