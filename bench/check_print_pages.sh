#!/usr/bin/env bash
# Prints the calculated workbooks of sample set A and of anchored walls
# through LibreOffice to PDF, sheet by sheet: one designed by each method of
# the anchorage (港研C, 港研S, チャン) on H-beams, one on a sheet-pile and one
# on a pipe-pile anchorage, and a front wall of pipe sheet piles. Checks
# every page:
#   - each sheet prints exactly the pages its own row breaks define;
#   - each page's median text height is at least 7.5 pt and nine words in
#     ten are at least 6 pt (word heights from pdftotext -bbox);
#   - no number cell shows "###" and no word runs into the right margin.
# Prints a line per sheet and a total per workbook; exit status 1 when a
# check fails.
#
#   bench/check_print_pages.sh [-B BUILD_DIR] [-k KEEP_DIR]
#
#   -B DIR   build folder (default build)
#   -k DIR   keep the workbooks and PDFs there (default: a temporary folder)
#
# LibreOffice and poppler-utils are no dependency of the program or its
# tests: where they are not installed the script says so and stops (exit
# status 77).
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
keep=""
while getopts "B:k:h" opt; do
  case "$opt" in
    B) build="$OPTARG" ;;
    k) keep="$OPTARG" ;;
    *) sed -n '2,21p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done

. bench/find_libreoffice.sh
if [ -z "$soffice" ] || ! command -v pdftotext >/dev/null 2>&1; then
  echo "LibreOffice or pdftotext is not installed on this machine: nothing to print with."
  echo "(apt-get install libreoffice-calc-nogui poppler-utils, for checking only)"
  exit 77
fi
for program in calculate calculate_anchored; do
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
calculate anchored-PHRI-C calculate_anchored $anchored ANCHOR_METHOD=港研C
calculate anchored-PHRI-S calculate_anchored $anchored ANCHOR_METHOD=港研S
calculate anchored-Chang calculate_anchored $anchored ANCHOR_METHOD=チャン
calculate anchored-sheet-pile-anchorage calculate_anchored $anchored ANCHOR_METHOD=港研C ANCHOR_TYPE=鋼矢板
calculate anchored-pipe-pile-anchorage calculate_anchored $anchored ANCHOR_METHOD=チャン ANCHOR_TYPE=鋼管杭
calculate anchored-pipe-wall calculate_anchored $anchored ANCHOR_METHOD=港研S ANCHOR_TYPE=鋼矢板 FRONT_WALL=鋼管矢板
calculate anchored-fishing-port calculate_anchored $anchored STANDARD=漁港 ANCHOR_METHOD=港研C ANCHOR_TYPE=H型鋼その他
calculate anchored-deep-water calculate_anchored $anchored SEABED=-16.50 ANCHOR_METHOD=港研S

python3 - "$soffice" "$work" sample-set-A anchored-PHRI-C anchored-PHRI-S anchored-Chang \
  anchored-sheet-pile-anchorage anchored-pipe-pile-anchorage anchored-pipe-wall anchored-fishing-port \
  anchored-deep-water <<'PYEOF'
import html, os, re, statistics, subprocess, sys, zipfile
import xml.etree.ElementTree as ET

soffice, work, names = sys.argv[1], sys.argv[2], sys.argv[3:]
NS = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
REL = '{http://schemas.openxmlformats.org/officeDocument/2006/relationships}id'

def sheets(path):
    """(index, name, visible, row breaks, right margin in pt) of each sheet, in order."""
    z = zipfile.ZipFile(path)
    wb = ET.fromstring(z.read('xl/workbook.xml'))
    rels = {r.get('Id'): r.get('Target') for r in ET.fromstring(z.read('xl/_rels/workbook.xml.rels'))}
    out = []
    for i, s in enumerate(wb.iter(NS + 'sheet')):
        target = rels[s.get(REL)].lstrip('/')
        x = ET.fromstring(z.read(target if target.startswith('xl/') else 'xl/' + target))
        rb = x.find(NS + 'rowBreaks')
        margins = x.find(NS + 'pageMargins')
        out.append((i, s.get('name'), s.get('state', 'visible') == 'visible',
                    [int(b.get('id')) for b in rb] if rb is not None else [],
                    72 * float(margins.get('right')) if margins is not None else 50.4))
    return out

def only_sheet(src, dst, index):
    """A copy of the workbook that holds the one sheet, for a PDF of its own."""
    zin = zipfile.ZipFile(src)
    with zipfile.ZipFile(dst, 'w', zipfile.ZIP_DEFLATED) as zout:
        for item in zin.infolist():
            data = zin.read(item.filename)
            if item.filename == 'xl/workbook.xml':
                text = data.decode('utf-8')
                kept = re.sub(r'\sstate="[^"]*"', '', re.findall(r'<sheet [^>]*/>', text)[index])
                text = re.sub(r'<sheets>.*</sheets>', '<sheets>' + kept + '</sheets>', text, flags=re.S)
                own = 'localSheetId="%d"' % index
                text = re.sub(r'<definedName [^>]*>.*?</definedName>',
                              lambda m: m.group(0).replace(own, 'localSheetId="0"') if own in m.group(0) else '',
                              text)
                text = re.sub(r'(activeTab|firstSheet)="\d+"', '', text)
                data = text.encode('utf-8')
            zout.writestr(item, data)

def printed_rows(path, index):
    """The last row that holds a value or a picture: breaks below it print nothing."""
    z = zipfile.ZipFile(path)
    rels = {r.get('Id'): r.get('Target') for r in ET.fromstring(z.read('xl/_rels/workbook.xml.rels'))}
    wb = ET.fromstring(z.read('xl/workbook.xml'))
    s = list(wb.iter(NS + 'sheet'))[index]
    target = rels[s.get(REL)].lstrip('/')
    target = target if target.startswith('xl/') else 'xl/' + target
    x = ET.fromstring(z.read(target))
    dim = x.find(NS + 'dimension')
    m = re.search(r'(\d+)$', dim.get('ref')) if dim is not None else None
    last = int(m.group(1)) if m else 1
    sheet_rels = os.path.dirname(target) + '/_rels/' + os.path.basename(target) + '.rels'
    if sheet_rels in z.namelist():
        for r in ET.fromstring(z.read(sheet_rels)):
            if r.get('Type', '').endswith('/drawing'):
                drawing = os.path.normpath(os.path.join(os.path.dirname(target), r.get('Target')))
                rows = re.findall(r'<xdr:row>(\d+)</xdr:row>', z.read(drawing).decode('utf-8'))
                last = max([last] + [int(row) + 1 for row in rows])
    return last

def pdf_pages(pdf):
    """Per page: its width and its words as (height, right edge, text)."""
    out = subprocess.run(['pdftotext', '-bbox', pdf, '-'], capture_output=True, text=True).stdout
    return [(float(width), [(float(b) - float(a), float(right), html.unescape(text)) for a, right, b, text in
                            re.findall(r'<word xMin="[^"]*" yMin="([^"]*)" xMax="([^"]*)" yMax="([^"]*)">([^<]*)</word>',
                                       page)])
            for width, page in re.findall(r'<page width="([^"]*)"[^>]*>(.*?)</page>', out, flags=re.S)]

failed = False
for name in names:
    src = os.path.join(work, name + '.xlsx')
    folder = os.path.join(work, name)
    os.makedirs(folder, exist_ok=True)
    todo = []
    for index, sheet, visible, breaks, right_margin in sheets(src):
        if not visible:
            continue
        part = os.path.join(folder, '%02d.xlsx' % index)
        only_sheet(src, part, index)
        last = printed_rows(src, index)
        todo.append((part, sheet, 1 + sum(1 for b in breaks if b < last), right_margin))
    subprocess.run([soffice, '-env:UserInstallation=file://' + os.path.join(work, 'profile'), '--headless',
                    '--convert-to', 'pdf', '--outdir', folder] + [p for p, _, _, _ in todo],
                   capture_output=True, check=True)
    total_breaks = total_pages = 0
    print(name)
    for part, sheet, expected, right_margin in todo:
        pages = pdf_pages(part[:-5] + '.pdf')
        total_breaks += expected
        total_pages += len(pages)
        problems = []
        if len(pages) != expected:
            problems.append('prints %d pages, its breaks define %d' % (len(pages), expected))
        smallest = None
        for number, (width, words) in enumerate(pages, 1):
            if any('###' in text for _, _, text in words):
                problems.append('page %d: a number too wide for its cell ("###")' % number)
            # Half the margin in hand: LibreOffice's text runs a little wider than ours.
            past = [text for _, right, text in words if right > width - right_margin / 2]
            if past:
                problems.append('page %d: text runs into the margin: %s' % (number, ' '.join(past[:5])))
            heights = [h for h, _, _ in words]
            if not heights:
                continue  # a page of pictures only
            median = statistics.median(heights)
            share = sum(h >= 6.0 for h in heights) / len(heights)
            smallest = median if smallest is None else min(smallest, median)
            if median < 7.5:
                problems.append('page %d: median text height %.1f pt' % (number, median))
            if share < 0.9:
                problems.append('page %d: %.0f %% of words at 6 pt or more' % (number, 100 * share))
        print('  %-28s %2d pages (breaks %2d)  smallest median %s  %s' % (
            sheet, len(pages), expected, '-' if smallest is None else '%.1f pt' % smallest,
            'OK' if not problems else 'FAIL: ' + '; '.join(problems)))
        failed = failed or bool(problems)
    print('  %-28s %2d pages (breaks %2d)' % ('total', total_pages, total_breaks))
sys.exit(1 if failed else 0)
PYEOF
