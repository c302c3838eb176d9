#!/usr/bin/env bash
# Prints calculated workbooks through LibreOffice to PDF, sheet by sheet, and
# checks every page (bench/print_checks.py says what is checked: the pages
# each sheet's breaks define, the scale LibreOffice prints at against the one
# the breaks were placed with, no heading or numbered entry at a page's foot,
# 合計 and a conclusion with their table, a table going on under "（続き）",
# no page inside a sheet under a quarter full and no last one under an
# eighth where its first rows would fit on the page before, the type, "###",
# the margins, the title at every page's head and "n / N" at its foot, and
# the whole workbook printing its report sheets' pages only).
#
# The workbooks: sample set A under both standards and anchored walls by
# each method of the anchorage (港研C, 港研S, チャン), on H-beams, a
# sheet-pile and a pipe-pile anchorage, a front wall of pipe sheet piles,
# the fishing-port standard on H-beams of a size of its own, and deep water
# with the seismic load table at its 21 rows; then the print set of
# bench_print_set: 40 projects drawn at random with a fixed seed (both kinds
# and standards, with and without the hydrodynamic columns, the seabed at
# −16.00 among them) and, for each kind, a project for each length of each
# table (1 to 21 rows); and the title set (titles that begin with digits,
# hold an ampersand, begin with an apostrophe, the longest the box takes),
# each of which every page must show as typed.
#
# Prints a line per sheet (pages, the scale kept and LibreOffice's as
# measured, Excel's, the emptiest page but the last, the last page, the
# type) and the totals; exit status 1 when a check fails.
#
#   bench/check_print_pages.sh [-B BUILD_DIR] [-k KEEP_DIR] [-A BUILD_BEFORE] [-s SEED] [-n] [-j JOBS]
#
#   -B DIR   build folder (default build)
#   -k DIR   keep the workbooks and PDFs there (default: a temporary folder)
#   -A DIR   a build before: its workbooks of the same projects are printed
#            too, and a sheet that prints more pages now is listed (needs
#            bench_print_set in that build)
#   -s SEED  the seed of the random projects (default 48)
#   -n       the ten fixed projects and the title set only, not the print set
#   -j N     LibreOffice processes at once (default 4)
#
# LibreOffice and poppler-utils are no dependency of the program or its
# tests: where they are not installed the script says so and stops (exit
# status 77).
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
keep=""
before=""
seed=48
set_too=1
jobs=4
while getopts "B:k:A:s:nj:h" opt; do
  case "$opt" in
    B) build="$OPTARG" ;;
    k) keep="$OPTARG" ;;
    A) before="$OPTARG" ;;
    s) seed="$OPTARG" ;;
    n) set_too=0 ;;
    j) jobs="$OPTARG" ;;
    *) sed -n '2,44p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done

. bench/find_libreoffice.sh
if [ -z "$soffice" ] || ! command -v pdftotext >/dev/null 2>&1; then
  echo "LibreOffice or pdftotext is not installed on this machine: nothing to print with."
  echo "(apt-get install libreoffice-calc-nogui poppler-utils, for checking only)"
  exit 77
fi
for program in calculate calculate_anchored print_set; do
  if [ ! -x "$build/bench/bench_$program" ]; then
    echo "$build/bench/bench_$program is missing: build first (scripts/build.sh)" >&2
    exit 1
  fi
done

if [ -n "$keep" ]; then
  mkdir -p "$keep"
  work="$(cd "$keep" && pwd)"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# One Calculate each, kept where the benchmark's DORVANE_BENCH_WORKBOOK says;
# the settings after the filter choose the project (bench/calculate_anchored.cpp).
calculate() {  # NAME PROGRAM FILTER [VARIABLE=VALUE ...]
  local name="$1" program="$2" filter="$3"
  shift 3
  env DORVANE_BENCH_WORKBOOK="$work/$name.xlsx" "${@/#/DORVANE_BENCH_}" \
    "$build/bench/bench_$program" --benchmark_filter="$filter" --benchmark_min_time=0.01 >"$work/$name.log" 2>&1 || {
    cat "$work/$name.log" >&2
    exit 1
  }
  [ -s "$work/$name.xlsx" ] || { echo "no workbook for $name" >&2; exit 1; }
}
anchored=BM_CalculateAnchoredSampleSetB
echo "Calculating the workbooks ..."
calculate sample-set-A calculate '^BM_CalculateSampleSetA/'
calculate sample-set-A-fishing-port calculate '^BM_CalculateSampleSetA/' STANDARD=漁港
calculate anchored-PHRI-C calculate_anchored $anchored ANCHOR_METHOD=港研C
calculate anchored-PHRI-S calculate_anchored $anchored ANCHOR_METHOD=港研S
calculate anchored-Chang calculate_anchored $anchored ANCHOR_METHOD=チャン
calculate anchored-sheet-pile-anchorage calculate_anchored $anchored ANCHOR_METHOD=港研C ANCHOR_TYPE=鋼矢板
calculate anchored-pipe-pile-anchorage calculate_anchored $anchored ANCHOR_METHOD=チャン ANCHOR_TYPE=鋼管杭
calculate anchored-pipe-wall calculate_anchored $anchored ANCHOR_METHOD=港研S ANCHOR_TYPE=鋼矢板 FRONT_WALL=鋼管矢板
calculate anchored-fishing-port calculate_anchored $anchored STANDARD=漁港 ANCHOR_METHOD=港研C ANCHOR_TYPE=H型鋼その他
calculate anchored-deep-water calculate_anchored $anchored SEABED=-17.50 ANCHOR_METHOD=港研S

names=(sample-set-A sample-set-A-fishing-port anchored-PHRI-C anchored-PHRI-S anchored-Chang
  anchored-sheet-pile-anchorage anchored-pipe-pile-anchorage anchored-pipe-wall anchored-fishing-port
  anchored-deep-water)

# The print set and the title set, and the same projects of the build before.
print_set() {  # BUILD FOLDER
  local set=(--titles)
  [ "$set_too" = 1 ] && set=(--random 40 --seed "$seed" --constructed --titles)
  rm -rf "$2"
  "$1/bench/bench_print_set" "$2" "${set[@]}" >"$2.log" 2>&1 || { cat "$2.log" >&2; exit 1; }
  grep -E "table lengths" "$2.log" || true
}
echo "Calculating the print set ..."
print_set "$build" "$work/set"
before_args=()
if [ -n "$before" ]; then
  [ -x "$before/bench/bench_print_set" ] || { echo "$before/bench/bench_print_set is missing" >&2; exit 1; }
  echo "Calculating the print set with the build before ..."
  print_set "$before" "$work/set-before"
  before_args=(--before "$work/set-before")
fi
for name in "${names[@]}"; do
  cp "$work/$name.xlsx" "$work/set/$name.xlsx"
done
mapfile -t set_names < <(cut -f1 "$work/set/manifest.tsv")

echo "Printing ..."
python3 bench/print_checks.py "$soffice" "$work/set" --jobs "$jobs" --titles "${before_args[@]}" \
  "${names[@]}" "${set_names[@]}"
