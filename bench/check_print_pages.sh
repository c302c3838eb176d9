#!/usr/bin/env bash
# Prints the calculated workbooks of sample set A and of anchored walls
# through LibreOffice to PDF, sheet by sheet: one designed by each method of
# the anchorage (港研C, 港研S, チャン) on H-beams, one on a sheet-pile and one
# on a pipe-pile anchorage, a front wall of pipe sheet piles, one under the
# fishing-port standard (漁港) on H-beams of a size of its own, and one in
# deep water with the seismic load table at its 21 rows. Checks every page:
#   - each sheet prints exactly the pages its own row breaks define;
#   - the type as printed: each page's median at least 6.5 pt and nine words
#     in ten at least 4.5 pt (pdftotext -bbox word boxes, 1.3 times the type);
#   - no number cell shows "###" and no word runs into the right margin;
#   - no page begins with a row of sums (合計), and every page but the last
#     holds five printed lines or more;
#   - on the sheets printed by sections, a page that a section goes on
#     from is a quarter full or more (a section that fits on a page begins
#     one unless the page before would be left less than a quarter full);
#   - no picture stands over a cell that holds a value (what a picture
#     left behind by its deleted rows does), and no shown row holds only
#     a line number;
#   - every page carries the project's title at its head and "n / N" at
#     its foot;
#   - the whole workbook, printed as it is, gives exactly the pages of its
#     report sheets (an earth-pressure project none of the hidden
#     anchored-wall sheets).
# The earth-pressure project is printed under both standards.
# Prints a line per sheet (pages, the emptiest page but the last, the
# smallest median type and the smallest size of the smallest tenth) and a
# total per workbook; exit status 1 when a check fails.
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
    *) sed -n '2,37p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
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
calculate sample-set-A-fishing-port calculate '^BM_CalculateSampleSetA/' STANDARD=漁港
calculate anchored-PHRI-C calculate_anchored $anchored ANCHOR_METHOD=港研C
calculate anchored-PHRI-S calculate_anchored $anchored ANCHOR_METHOD=港研S
calculate anchored-Chang calculate_anchored $anchored ANCHOR_METHOD=チャン
calculate anchored-sheet-pile-anchorage calculate_anchored $anchored ANCHOR_METHOD=港研C ANCHOR_TYPE=鋼矢板
calculate anchored-pipe-pile-anchorage calculate_anchored $anchored ANCHOR_METHOD=チャン ANCHOR_TYPE=鋼管杭
calculate anchored-pipe-wall calculate_anchored $anchored ANCHOR_METHOD=港研S ANCHOR_TYPE=鋼矢板 FRONT_WALL=鋼管矢板
calculate anchored-fishing-port calculate_anchored $anchored STANDARD=漁港 ANCHOR_METHOD=港研C ANCHOR_TYPE=H型鋼その他
calculate anchored-deep-water calculate_anchored $anchored SEABED=-17.50 ANCHOR_METHOD=港研S

python3 - "$soffice" "$work" sample-set-A sample-set-A-fishing-port anchored-PHRI-C anchored-PHRI-S anchored-Chang \
  anchored-sheet-pile-anchorage anchored-pipe-pile-anchorage anchored-pipe-wall anchored-fishing-port \
  anchored-deep-water <<'PYEOF'
import html, os, re, statistics, subprocess, sys, zipfile
import xml.etree.ElementTree as ET

soffice, work, names = sys.argv[1], sys.argv[2], sys.argv[3:]
NS = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
REL = '{http://schemas.openxmlformats.org/officeDocument/2006/relationships}id'

def sheets(path):
    """(index, name, visible, row breaks, (top, right, bottom margin in pt)) of each sheet, in order."""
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
                    tuple(72 * float(margins.get(side)) for side in ('top', 'right', 'bottom'))
                    if margins is not None else (54.0, 50.4, 54.0)))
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

def sheet_xml(z, index):
    rels = {r.get('Id'): r.get('Target') for r in ET.fromstring(z.read('xl/_rels/workbook.xml.rels'))}
    wb = ET.fromstring(z.read('xl/workbook.xml'))
    target = rels[list(wb.iter(NS + 'sheet'))[index].get(REL)].lstrip('/')
    return target if target.startswith('xl/') else 'xl/' + target

def column_number(ref):
    n = 0
    for ch in re.match(r'[A-Z]+', ref).group(0):
        n = n * 26 + ord(ch) - 64
    return n

def bare_numbered_rows(path, index):
    """Shown rows whose one value is a number in the first column: a table's
    line numbered but left empty."""
    z = zipfile.ZipFile(path)
    x = ET.fromstring(z.read(sheet_xml(z, index)))
    out = []
    for row in x.iter(NS + 'row'):
        if row.get('hidden') in ('1', 'true'):
            continue
        values = [(column_number(c.get('r')), c.get('t')) for c in row.iter(NS + 'c')
                  if c.find(NS + 'v') is not None or c.find(NS + 'is') is not None]
        if len(values) == 1 and values[0][0] == 1 and values[0][1] in (None, 'n'):
            out.append(int(row.get('r')))
    return out

def pictures_over_values(path, index):
    """Pictures whose box covers a whole cell that holds a value: a picture
    left behind where its rows were deleted floats over what moved up."""
    z = zipfile.ZipFile(path)
    target = sheet_xml(z, index)
    x = ET.fromstring(z.read(target))
    fmt = x.find(NS + 'sheetFormatPr')
    default_height = float(fmt.get('defaultRowHeight', 13.5)) if fmt is not None else 13.5
    heights, hidden, filled = {}, set(), []
    for row in x.iter(NS + 'row'):
        r = int(row.get('r'))
        if row.get('ht'):
            heights[r] = float(row.get('ht'))
        if row.get('hidden') in ('1', 'true'):
            hidden.add(r)
        for c in row.iter(NS + 'c'):
            if c.find(NS + 'v') is not None or c.find(NS + 'is') is not None:
                filled.append((r, column_number(c.get('r'))))
    widths = {}
    for col in x.iter(NS + 'col'):
        for c in range(int(col.get('min')), min(int(col.get('max')), 400) + 1):
            widths[c] = 0.0 if col.get('hidden') in ('1', 'true') else float(col.get('width', 8.38))
    def height(r):
        return 0.0 if r in hidden else heights.get(r, default_height)
    def width(c):
        return (int(widths.get(c, 8.38) * 8 + 0.5)) * 0.75
    def top(r):
        return sum(height(k) for k in range(1, r))
    def left(c):
        return sum(width(k) for k in range(1, c))
    sheet_rels = os.path.dirname(target) + '/_rels/' + os.path.basename(target) + '.rels'
    out = []
    if sheet_rels not in z.namelist():
        return out
    for rel in ET.fromstring(z.read(sheet_rels)):
        if not rel.get('Type', '').endswith('/drawing'):
            continue
        drawing = os.path.normpath(os.path.join(os.path.dirname(target), rel.get('Target')))
        text = z.read(drawing).decode('utf-8')
        for anchor in re.findall(r'<xdr:(?:one|two)CellAnchor.*?</xdr:(?:one|two)CellAnchor>', text, flags=re.S):
            frm = re.search(r'<xdr:from><xdr:col>(\d+)</xdr:col><xdr:colOff>(-?\d+)</xdr:colOff>'
                            r'<xdr:row>(\d+)</xdr:row><xdr:rowOff>(-?\d+)</xdr:rowOff></xdr:from>', anchor)
            ext = re.search(r'<xdr:ext cx="(\d+)" cy="(\d+)"', anchor) or re.search(r'<a:ext cx="(\d+)" cy="(\d+)"', anchor)
            if not frm or not ext:
                continue
            col, row = int(frm.group(1)) + 1, int(frm.group(3)) + 1
            x0 = left(col) + int(frm.group(2)) / 12700
            y0 = top(row) + int(frm.group(4)) / 12700
            x1, y1 = x0 + int(ext.group(1)) / 12700, y0 + int(ext.group(2)) / 12700
            for r, c in filled:
                cy0, cx0, h, w = top(r), left(c), height(r), width(c)
                covered = max(0, min(y1, cy0 + h) - max(y0, cy0)) * max(0, min(x1, cx0 + w) - max(x0, cx0))
                # The whole cell under the picture: the small marks set
                # beside a caption cover only part of theirs.
                if h > 0 and w > 0 and covered > 0.95 * h * w:
                    out.append('row %d' % row)
                    break
    return out

def page_heights(path, index, breaks, last):
    """The height of each page's rows as the file prints them (its scale
    applied), in pt, page by page."""
    z = zipfile.ZipFile(path)
    x = ET.fromstring(z.read(sheet_xml(z, index)))
    fmt = x.find(NS + 'sheetFormatPr')
    default_height = float(fmt.get('defaultRowHeight', 13.5)) if fmt is not None else 13.5
    heights = {}
    for row in x.iter(NS + 'row'):
        r = int(row.get('r'))
        heights[r] = 0.0 if row.get('hidden') in ('1', 'true') else float(row.get('ht', default_height))
    setup = x.find(NS + 'pageSetup')
    scale = float(setup.get('scale', 100)) / 100 if setup is not None else 1.0
    starts = [1] + [b + 1 for b in breaks if b < last]
    ends = [b for b in breaks if b < last] + [last]
    return [scale * sum(heights.get(r, default_height) for r in range(a, b + 1)) for a, b in zip(starts, ends)]

def page_title(path):
    """The title the workbook's pages carry at their head (their header's
    text without its codes), or "" for none."""
    z = zipfile.ZipFile(path)
    x = ET.fromstring(z.read(sheet_xml(z, 0)))
    header = x.find(NS + 'headerFooter/' + NS + 'oddHeader')
    if header is None or not header.text:
        return ''
    return re.sub(r'&[LCR]|&\d+', '', header.text).replace('&&', '&').replace(' ', '')

def pdf_pages(pdf):
    """Per page: its width, height and its words as (top, bottom, right edge, text)."""
    out = subprocess.run(['pdftotext', '-bbox', pdf, '-'], capture_output=True, text=True).stdout
    return [(float(width), float(height),
             [(float(a), float(b), float(right), html.unescape(text)) for a, right, b, text in
              re.findall(r'<word xMin="[^"]*" yMin="([^"]*)" xMax="([^"]*)" yMax="([^"]*)">([^<]*)</word>', page)])
            for width, height, page in re.findall(r'<page width="([^"]*)" height="([^"]*)"[^>]*>(.*?)</page>', out, flags=re.S)]

def lines_of(words):
    """The words grouped into printed lines, top to bottom."""
    lines = []
    for top, bottom, right, text in sorted(words):
        if lines and top < lines[-1][0] + 0.5 * (lines[-1][1] - lines[-1][0]):
            lines[-1][2].append(text)
        else:
            lines.append([top, bottom, [text]])
    return lines

# The sheets whose breaks fall between their "■" sections.
SECTIONED = {'根入長', '支点反力及び曲げモーメント', 'タイ材', '腹起し', '控え工', '総括'}
# An earth-pressure project's report: the anchored-wall sheets beside it are
# the template's, never calculated.
EARTH_PRESSURE = {'計算条件と計算式', '土圧計算(常時)', '土圧計算(地震時)'}
# pdftotext's word boxes are about 1.3 times the type size.
BOX = 1.3

failed = False
for name in names:
    src = os.path.join(work, name + '.xlsx')
    folder = os.path.join(work, name)
    os.makedirs(folder, exist_ok=True)
    todo = []
    for index, sheet, visible, breaks, margins in sheets(src):
        if not visible or (not name.startswith('anchored') and sheet not in EARTH_PRESSURE):
            continue
        part = os.path.join(folder, '%02d.xlsx' % index)
        only_sheet(src, part, index)
        last = printed_rows(src, index)
        todo.append((part, sheet, 1 + sum(1 for b in breaks if b < last), margins,
                     bare_numbered_rows(src, index), pictures_over_values(src, index),
                     page_heights(src, index, breaks, last)))
    subprocess.run([soffice, '-env:UserInstallation=file://' + os.path.join(work, 'profile'), '--headless',
                    '--convert-to', 'pdf', '--outdir', folder] + [t[0] for t in todo],
                   capture_output=True, check=True)
    total_breaks = total_pages = 0
    print(name)
    title = page_title(src)
    for part, sheet, expected, (top_margin, right_margin, bottom_margin), bare, floating, filled in todo:
        pages = pdf_pages(part[:-5] + '.pdf')
        total_breaks += expected
        total_pages += len(pages)
        problems = []
        if len(pages) != expected:
            problems.append('prints %d pages, its breaks define %d' % (len(pages), expected))
        if bare:
            problems.append('numbered rows without values: %s' % ' '.join(map(str, bare[:5])))
        if floating:
            problems.append('pictures over values: %s' % ', '.join(floating[:5]))
        medians, tenths, fills = [], [], []
        # The first line under the page's head.
        first_lines = [lines_of(words)[1 if title else 0][2] if len(words) > 1 else [] for _, _, words in pages]
        for number, (width, height, words) in enumerate(pages, 1):
            if any('###' in text for _, _, _, text in words):
                problems.append('page %d: a number too wide for its cell ("###")' % number)
            # Half the margin in hand: LibreOffice's text runs a little wider than ours.
            past = [text for _, _, right, text in words if right > width - right_margin / 2]
            if past:
                problems.append('page %d: text runs into the margin: %s' % (number, ' '.join(past[:5])))
            if not words:
                continue  # a page of pictures only
            heights = sorted(b - a for a, b, _, _ in words)
            median = statistics.median(heights) / BOX
            tenth = heights[len(heights) // 10] / BOX
            medians.append(median)
            tenths.append(tenth)
            if median < 6.5:
                problems.append('page %d: median type %.1f pt' % (number, median))
            if tenth < 4.5:
                problems.append('page %d: one word in ten under %.1f pt' % (number, tenth))
            lines = lines_of(words)
            # The head carries the project's title, the foot "n / N".
            if title and title not in ''.join(lines[0][2]):
                problems.append('page %d: no title at its head' % number)
            if ' '.join(lines[-1][2]) != '%d / %d' % (number, len(pages)):
                problems.append('page %d: foot reads "%s"' % (number, ' '.join(lines[-1][2])))
            lines = [l for l in lines if l is not lines[-1] and not (title and l is lines[0])]
            if not lines:
                continue
            if lines[0][2][0] == '合計':
                problems.append('page %d begins with a row of sums' % number)
            if number == len(pages):
                continue
            if len(lines) < 5:
                problems.append('page %d holds %d printed lines' % (number, len(lines)))
            # The page's rows at the file's scale: LibreOffice may print the
            # sheet smaller, but the breaks are the file's.
            fill = filled[number - 1] / (height - top_margin - bottom_margin) if number <= len(filled) else 1.0
            fills.append(fill)
            # A section may go on over a page only from a page a quarter full.
            next_first = first_lines[number]
            if sheet in SECTIONED and next_first and not next_first[0].startswith('■') and fill < 0.25:
                problems.append('page %d: a section cut at %.0f %% of the page' % (number, 100 * fill))
        print('  %-24s %2d pages (breaks %2d)  fill %s  type median %s, 1 in 10 under %s  %s' % (
            sheet, len(pages), expected, '%3.0f %%' % (100 * min(fills)) if fills else '    -',
            '%.1f pt' % min(medians) if medians else '-', '%.1f pt' % min(tenths) if tenths else '-',
            'OK' if not problems else 'FAIL: ' + '; '.join(problems)))
        failed = failed or bool(problems)
    print('  %-24s %2d pages (breaks %2d)' % ('total', total_pages, total_breaks))
    # The whole workbook, as a user prints it: an earth-pressure project
    # prints its report and nothing of the hidden anchored-wall sheets.
    whole = os.path.join(folder, 'whole')
    os.makedirs(whole, exist_ok=True)
    subprocess.run([soffice, '-env:UserInstallation=file://' + os.path.join(work, 'profile'), '--headless',
                    '--convert-to', 'pdf', '--outdir', whole, src], capture_output=True, check=True)
    printed = pdf_pages(os.path.join(whole, name + '.pdf'))
    if len(printed) != total_pages:
        print('  FAIL: the workbook prints %d pages, its report sheets %d' % (len(printed), total_pages))
        failed = True
    else:
        print('  the workbook prints %d pages: its report sheets only' % len(printed))
sys.exit(1 if failed else 0)
PYEOF
