#!/usr/bin/env python3
"""Prints calculated workbooks through LibreOffice to PDF, sheet by sheet,
and checks every page (used by bench/check_print_pages.sh).

    print_checks.py SOFFICE WORK [--jobs N] [--titles] [--before DIR] NAME...

Each NAME is WORK/NAME.xlsx. A sheet is checked on its own PDF (a copy of the
workbook that holds only it) and the whole workbook once as it is:
  - the sheet prints exactly the pages its own row breaks define;
  - LibreOffice's scale (measured on the PDF: its horizontal cell borders
    against the sheet's bordered row boundaries) is within 1 % of the scale
    the workbook keeps, the one the program placed the breaks with;
  - no heading ("■") ends a page, no merged area (a numbered entry of two
    lines, a caption) is cut by a page, no row of sums (合計) begins a page,
    no conclusion (what follows a table's sums) begins one, and a table that
    goes on over a page goes on under a heading ("■ …（続き）");
  - no page but the last is under a quarter full, and no last page under an
    eighth, unless its first rows that go together would not fit on the page
    before (by the room the program places breaks in: the page at the larger
    of LibreOffice's and Excel's scale, less one percent);
  - the type as printed (each page's median at least 6.5 pt, nine words in
    ten at least 4.5 pt), no "###", no word in the right margin, five printed
    lines or more on a page but the last, no picture over a value and no
    numbered row without values;
  - every page carries the project's title at its head as typed (the header
    holds) and "n / N" at its foot; the whole workbook prints exactly its
    report sheets' pages.
With --titles, the title of each workbook is also checked against its
manifest line (every page shows it as typed). With --before DIR, the pages of
each sheet are compared with those of the same workbook in DIR (a build
before), and a sheet that prints more pages is listed.
Prints a line per sheet and a summary; exit status 1 when a check fails.
"""
import concurrent.futures
import html
import math
import os
import re
import statistics
import subprocess
import sys
import tempfile
import zipfile
import xml.etree.ElementTree as ET

NS = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
REL = '{http://schemas.openxmlformats.org/officeDocument/2006/relationships}id'
# The sheets of an earth-pressure project's report; the anchored-wall sheets
# beside it are the template's, hidden.
EARTH_PRESSURE = {'計算条件と計算式', '土圧計算(常時)', '土圧計算(地震時)'}
BOX = 1.3  # pdftotext's word boxes are about 1.3 times the type size
PAPER = {9: (595.2756, 841.8898), 8: (841.8898, 1190.5512), 1: (612.0, 792.0)}
SPARE = 0.01  # the page model's spare room
EXCEL_DIGIT_PX = 8


def column_number(ref):
    n = 0
    for ch in re.match(r'[A-Z]+', ref).group(0):
        n = n * 26 + ord(ch) - 64
    return n


def cell_ref(ref):
    m = re.match(r'\$?([A-Z]+)\$?(\d+)', ref)
    return int(m.group(2)), column_number(m.group(1))


class Book:
    """What the checks read of a workbook: its sheets, shared strings, styles."""

    def __init__(self, path):
        self.path = path
        self.z = zipfile.ZipFile(path)
        self.wb = ET.fromstring(self.z.read('xl/workbook.xml'))
        self.rels = {r.get('Id'): r.get('Target') for r in ET.fromstring(self.z.read('xl/_rels/workbook.xml.rels'))}
        self.strings = []
        if 'xl/sharedStrings.xml' in self.z.namelist():
            for si in ET.fromstring(self.z.read('xl/sharedStrings.xml')).iter(NS + 'si'):
                self.strings.append(''.join(t.text or '' for t in si.iter(NS + 't')))
        st = ET.fromstring(self.z.read('xl/styles.xml'))
        borders = []
        for b in st.find(NS + 'borders'):
            sides = {side.tag[len(NS):]: bool(side.get('style')) for side in b}
            borders.append(sides)
        fills = []
        for f in st.find(NS + 'fills'):
            p = f.find(NS + 'patternFill')
            fills.append(p is not None and p.get('patternType') not in (None, 'none', 'gray125'))
        self.xf = []  # (sides with a line, filled)
        for x in st.find(NS + 'cellXfs'):
            self.xf.append((borders[int(x.get('borderId', 0))], fills[int(x.get('fillId', 0))]))
        self.print_areas = {}
        for d in self.wb.iter(NS + 'definedName'):
            if d.get('name') == '_xlnm.Print_Area' and d.get('localSheetId') is not None:
                self.print_areas[int(d.get('localSheetId'))] = d.text

    def sheet_entries(self):
        return list(self.wb.iter(NS + 'sheet'))

    def target(self, index):
        t = self.rels[self.sheet_entries()[index].get(REL)].lstrip('/')
        return t if t.startswith('xl/') else 'xl/' + t


class Sheet:
    """One sheet: rows, heights, values, borders, merges, breaks, page set-up."""

    def __init__(self, book, index):
        self.book, self.index = book, index
        entry = book.sheet_entries()[index]
        self.name = entry.get('name')
        self.visible = entry.get('state', 'visible') == 'visible'
        self.target = book.target(index)
        x = ET.fromstring(book.z.read(self.target))
        self.x = x
        fmt = x.find(NS + 'sheetFormatPr')
        self.default_height = float(fmt.get('defaultRowHeight', 13.5)) if fmt is not None else 13.5
        self.default_width = float(fmt.get('defaultColWidth', 8.38)) if fmt is not None else 8.38
        self.widths, self.hidden_cols = {}, set()
        for col in x.iter(NS + 'col'):
            for c in range(int(col.get('min')), min(int(col.get('max')), 400) + 1):
                hidden = col.get('hidden') in ('1', 'true')
                self.widths[c] = 0.0 if hidden else float(col.get('width', self.default_width))
        self.heights, self.hidden = {}, set()
        self.values = {}   # (row, col) -> text
        self.lines = {}    # row -> set of 'top'/'bottom'
        self.bordered = {}  # row -> number of cells with a line
        self.visible_cells = []
        for row in x.iter(NS + 'row'):
            r = int(row.get('r'))
            if row.get('ht'):
                self.heights[r] = float(row.get('ht'))
            if row.get('hidden') in ('1', 'true'):
                self.hidden.add(r)
            for c in row.iter(NS + 'c'):
                rr, cc = cell_ref(c.get('r'))
                v = c.find(NS + 'v')
                text = None
                if c.get('t') == 's' and v is not None:
                    text = book.strings[int(v.text)]
                elif c.get('t') == 'inlineStr':
                    text = ''.join(t.text or '' for t in c.iter(NS + 't'))
                elif v is not None:
                    text = v.text
                if text is not None and text != '':
                    self.values[(rr, cc)] = text
                sides, filled = book.xf[int(c.get('s', 0))]
                if any(sides.values()):
                    self.bordered[rr] = self.bordered.get(rr, 0) + 1
                    for side in ('top', 'bottom'):
                        if sides.get(side):
                            self.lines.setdefault(rr, set()).add(side)
                if text or filled or any(sides.values()):
                    self.visible_cells.append((rr, cc))
        mc = x.find(NS + 'mergeCells')
        self.merges = []
        if mc is not None:
            for m in mc:
                a, b = m.get('ref').split(':')
                (r0, c0), (r1, c1) = cell_ref(a), cell_ref(b)
                self.merges.append((r0, c0, r1, c1))
        rb = x.find(NS + 'rowBreaks')
        self.breaks = sorted(int(b.get('id')) for b in rb) if rb is not None else []
        ps = x.find(NS + 'pageSetup')
        self.scale = int(ps.get('scale', 100)) if ps is not None else 100
        self.paper = int(ps.get('paperSize', 9)) if ps is not None else 9
        self.landscape = ps is not None and ps.get('orientation') == 'landscape'
        pm = x.find(NS + 'pageMargins')
        self.margins = {k: float(pm.get(k)) * 72 for k in ('left', 'right', 'top', 'bottom')} if pm is not None else \
            {'left': 50.4, 'right': 50.4, 'top': 54.0, 'bottom': 54.0}
        header = x.find(NS + 'headerFooter/' + NS + 'oddHeader')
        self.header = header.text if header is not None and header.text else ''
        self.pictures = self._pictures()
        self.last_row, self.last_col = self._printed_extent()

    def height(self, r):
        return 0.0 if r in self.hidden else self.heights.get(r, self.default_height)

    def width_chars(self, c):
        return self.widths.get(c, self.default_width)

    def excel_width(self, c):
        return math.floor(self.width_chars(c) * EXCEL_DIGIT_PX + 0.5) * 0.75

    def _pictures(self):
        """(from row, from col, dx, dy, width, height) in points of each picture."""
        out = []
        rels = os.path.dirname(self.target) + '/_rels/' + os.path.basename(self.target) + '.rels'
        if rels not in self.book.z.namelist():
            return out
        for rel in ET.fromstring(self.book.z.read(rels)):
            if not rel.get('Type', '').endswith('/drawing'):
                continue
            drawing = os.path.normpath(os.path.join(os.path.dirname(self.target), rel.get('Target')))
            text = self.book.z.read(drawing).decode('utf-8')
            for anchor in re.findall(r'<xdr:(?:one|two)CellAnchor.*?</xdr:(?:one|two)CellAnchor>', text, flags=re.S):
                frm = re.search(r'<xdr:from><xdr:col>(\d+)</xdr:col><xdr:colOff>(-?\d+)</xdr:colOff>'
                                r'<xdr:row>(\d+)</xdr:row><xdr:rowOff>(-?\d+)</xdr:rowOff></xdr:from>', anchor)
                ext = re.search(r'<xdr:ext cx="(\d+)" cy="(\d+)"', anchor) or re.search(r'<a:ext cx="(\d+)" cy="(\d+)"', anchor)
                if frm and ext:
                    out.append((int(frm.group(3)) + 1, int(frm.group(1)) + 1, int(frm.group(2)) / 12700,
                                int(frm.group(4)) / 12700, int(ext.group(1)) / 12700, int(ext.group(2)) / 12700))
        return out

    def _printed_extent(self):
        """The last row and column a spreadsheet program prints: values,
        lines, fills and pictures, merged areas that begin there whole (or
        the print area as named)."""
        if self.index in self.book.print_areas:
            a, b = self.book.print_areas[self.index].split('!')[1].split(':')
            return cell_ref(b)
        bottom = max([r for r, _ in self.visible_cells] + [1])
        right = max([c for _, c in self.visible_cells] + [1])
        for row, col, dx, dy, w, h in self.pictures:
            x, c = 0.0, col
            while x < dx + w:
                x += max(1.0, self.excel_width(c))
                c += 1
            y, r = 0.0, row
            while y < dy + h:
                y += max(1.0, self.heights.get(r, self.default_height))
                r += 1
            right, bottom = max(right, c - 1), max(bottom, r - 1)
        grown = True
        while grown:
            grown = False
            for r0, c0, r1, c1 in self.merges:
                if r0 <= bottom and c0 <= right and (r1 > bottom or c1 > right):
                    bottom, right = max(bottom, r1), max(right, c1)
                    grown = True
        return bottom, right

    def printable(self):
        w, h = PAPER.get(self.paper, PAPER[9])
        if self.landscape:
            w, h = h, w
        return w - self.margins['left'] - self.margins['right'], h - self.margins['top'] - self.margins['bottom']

    def excel_scale(self):
        width = sum(self.excel_width(c) for c in range(1, self.last_col + 1))
        return min(1.0, self.printable()[0] / width) if width > 0 else 1.0

    def room(self):
        """What a page's rows may fill: the program's page model."""
        return self.printable()[1] * (1 - SPARE) / max(self.scale / 100.0, self.excel_scale())

    def row_text(self, r):
        return ''.join(self.values[k] for k in sorted(k for k in self.values if k[0] == r))

    def holds_value(self, r):
        return any(k[0] == r for k in self.values)

    def prints(self, r):
        return r not in self.hidden and (self.holds_value(r) or r in self.bordered)

    def heading(self, r):
        return self.row_text(r).lstrip().startswith('■')

    def sum_row(self, r):
        return any(v.strip() == '合計' for k, v in self.values.items() if k[0] == r)

    def pages(self):
        starts = [1] + [b + 1 for b in self.breaks if b < self.last_row]
        ends = [b for b in self.breaks if b < self.last_row] + [self.last_row]
        return list(zip(starts, ends))


# ---------------------------------------------------------------- the PDF

def pdf_pages(pdf):
    """Per page: its width, height and its words as (top, bottom, right edge, text)."""
    out = subprocess.run(['pdftotext', '-bbox', pdf, '-'], capture_output=True, text=True).stdout
    return [(float(width), float(height),
             [(float(a), float(b), float(right), html.unescape(text)) for a, right, b, text in
              re.findall(r'<word xMin="[^"]*" yMin="([^"]*)" xMax="([^"]*)" yMax="([^"]*)">([^<]*)</word>', page)])
            for width, height, page in re.findall(r'<page width="([^"]*)" height="([^"]*)"[^>]*>(.*?)</page>', out, flags=re.S)]


def pdf_raw_lines(pdf):
    """Per page: its first and last header line as pdftotext -layout shows them."""
    out = subprocess.run(['pdftotext', '-layout', pdf, '-'], capture_output=True, text=True).stdout
    return [[l for l in page.split('\n') if l.strip()] for page in out.split('\f')]


def lines_of(words):
    lines = []
    for top, bottom, right, text in sorted(words):
        if lines and top < lines[-1][0] + 0.5 * (lines[-1][1] - lines[-1][0]):
            lines[-1][2].append(text)
        else:
            lines.append([top, bottom, [text]])
    return lines


def pdf_rules(pdf):
    """Per page: the y of each horizontal line drawn (cell borders), in
    LibreOffice's own units (a row of h points at zoom z spans z·h)."""
    out = []
    with tempfile.TemporaryDirectory() as d:
        svg = os.path.join(d, 'page.svg')
        n = 1
        while True:
            if subprocess.run(['pdftocairo', '-svg', '-f', str(n), '-l', str(n), pdf, svg],
                              capture_output=True).returncode:
                break
            text = open(svg, encoding='utf-8').read()
            ys = set()
            for d_ in re.findall(r'<path style="fill:none;[^"]*" d="M ([-\d. ]+L [-\d. ]+)"', text):
                nums = [float(v) for v in d_.replace('L', ' ').split()]
                if len(nums) == 4 and abs(nums[1] - nums[3]) < 0.01 and abs(nums[2] - nums[0]) > 3:
                    ys.add(round(-nums[1], 2))
            out.append(sorted(ys))
            n += 1
            if n > 200:
                break
    return out


def measured_scale(sheet, rules, page_rows):
    """LibreOffice's scale on the pages: the distance of the top and bottom
    rules of a page against the bordered row boundaries it matches best."""
    found = []
    for (first, last), ys in zip(page_rows, rules):
        if len(ys) < 3:
            continue
        bounds, y = [], 0.0
        for r in range(first, sheet.last_row + 1):
            if r in sheet.hidden:
                continue
            if 'top' in sheet.lines.get(r, ()):
                bounds.append(y)
            y += sheet.height(r)
            if 'bottom' in sheet.lines.get(r, ()):
                bounds.append(y)
        bounds = sorted(set(round(b, 3) for b in bounds))
        if len(bounds) < 2:
            continue
        y0, best = ys[0], None
        for b in bounds[1:]:
            s = (ys[-1] - y0) / (b - bounds[0])
            if not 0.1 < s < 1.05:
                continue
            hits = sum(1 for yy in ys if min(abs(bounds[0] + (yy - y0) / s - q) for q in bounds) < 0.8)
            # Each bordered boundary in the span draws one rule: as many
            # rules as boundaries (a scale half the true one maps the rules
            # onto every other boundary, and hits as well).
            spanned = sum(1 for q in bounds if q <= b + 1e-6)
            score = 2 * hits - abs(spanned - len(ys))
            if best is None or score > best[0]:
                best = (score, s, b, hits)
        if best and best[3] >= 0.9 * len(ys) and ys[-1] - y0 > 100:
            found.append(best[1])
    return statistics.median(found) if found else None


# ---------------------------------------------------------------- copies

def only_sheet(src, dst, index):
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


def convert(soffice, profile, outdir, files):
    if files:
        subprocess.run([soffice, '-env:UserInstallation=file://' + profile, '--headless', '--convert-to', 'pdf',
                        '--outdir', outdir] + files, capture_output=True, check=True)


def header_title(header):
    """The text the right section of the header prints, its codes read as
    the programs read them."""
    out, section, i = {'L': '', 'C': '', 'R': ''}, 'C', 0
    while i < len(header):
        ch = header[i]
        if ch != '&' or i + 1 == len(header):
            out[section] += ch
            i += 1
            continue
        code = header[i + 1]
        i += 2
        if code == '&':
            out[section] += '&'
        elif code in 'LCR':
            section = code
        elif code == '"':
            i = header.index('"', i) + 1 if '"' in header[i:] else len(header)
        elif code in 'Kk':
            i += 6
        elif code.isdigit() and code.isascii():
            while i < len(header) and header[i].isascii() and header[i].isdigit():
                i += 1
    return out['R']


# ---------------------------------------------------------------- checks

def check_sheet(sheet, pdf, typed=None):
    """(problems, pages printed, fills, medians, tenths, measured scale);
    `typed` the title as typed, where the manifest gives it."""
    pages = pdf_pages(pdf)
    page_rows = sheet.pages()
    problems, notes = [], []
    if len(pages) != len(page_rows):
        problems.append('prints %d pages, its breaks define %d' % (len(pages), len(page_rows)))
    title = header_title(sheet.header)
    if typed is not None and not (title == typed or (len(typed) > 60 and typed.startswith(title))):
        problems.append('the header holds "%s", the title typed is "%s"' % (title, typed))
    if typed is not None:
        title = typed if len(typed) <= 60 else title
    # Between the pages: what may not stand at a page's foot or head.
    printing = [[r for r in range(a, b + 1) if sheet.prints(r)] for a, b in page_rows]
    conclusion, after_sum = set(), False
    for r in range(1, sheet.last_row + 1):
        if r in sheet.hidden or not sheet.holds_value(r):
            continue
        if sheet.heading(r):
            after_sum = False
        elif sheet.sum_row(r):
            after_sum = True
        elif after_sum and r not in sheet.bordered:
            conclusion.add(r)
    for k in range(len(page_rows) - 1):
        if not printing[k] or not printing[k + 1]:
            continue
        last, first = printing[k][-1], printing[k + 1][0]
        where = 'page %d' % (k + 1)
        if sheet.heading(last):
            problems.append('%s ends with a heading (row %d)' % (where, last))
        for r0, c0, r1, c1 in sheet.merges:
            if r0 <= page_rows[k][1] < r1 and any(sheet.values.get((r0, c)) for c in range(c0, c1 + 1)) \
                    and r0 not in sheet.hidden:
                problems.append('%s cuts the entry of rows %d-%d' % (where, r0, r1))
                break
        if sheet.sum_row(first):
            problems.append('page %d begins with a row of sums (row %d)' % (k + 2, first))
        if first in conclusion:
            problems.append('page %d begins with a conclusion (row %d)' % (k + 2, first))
        if last in sheet.bordered and first in sheet.bordered and not sheet.heading(first) \
                and sheet.holds_value(first) and not sheet.heading(last):
            # A table going on: it must go on under its heading.
            problems.append('page %d goes on with a table without "（続き）" (row %d)' % (k + 2, first))
    # How full the pages are, by the room the breaks were placed in.
    room = sheet.room()
    used = []
    for rows, (a, b) in zip(printing, page_rows):
        if not rows:
            used.append(0.0)
            continue
        used.append(sum(sheet.height(r) for r in range(a, rows[-1] + 1)))
        # A picture that runs on below the last row that prints.
    for row, col, dx, dy, w, h in sheet.pictures:
        for k, (a, b) in enumerate(page_rows):
            if a <= row <= b and row not in sheet.hidden:
                bottom = sum(sheet.height(r) for r in range(a, row)) + dy + h
                used[k] = max(used[k], min(bottom, sum(sheet.height(r) for r in range(a, b + 1))))
    fills = [u / room for u in used]
    sheet.used = used
    for k in range(1, len(page_rows)):
        last_page = k == len(page_rows) - 1
        if fills[k] >= (0.125 if last_page else 0.25) or not printing[k]:
            continue
        # Its first rows that go together: a heading with what it heads, an
        # entry of two lines, a table with its sums and conclusion.
        rows = printing[k]
        i = 0
        while i + 1 < len(rows):
            r, n = rows[i], rows[i + 1]
            merged = any(r0 <= r < r1 and r1 >= n for r0, c0, r1, c1 in sheet.merges if r0 not in sheet.hidden)
            if sheet.heading(r) or merged or sheet.sum_row(n) or n in conclusion or \
                    (r in sheet.bordered and n in sheet.bordered):
                i += 1
                continue
            break
        piece = sum(sheet.height(r) for r in range(page_rows[k][0], rows[i] + 1))
        if used[k - 1] + piece <= room:
            problems.append('page %d is %.0f %% full, and its first rows would fit on the page before (%.0f %% full)'
                            % (k + 1, 100 * fills[k], 100 * fills[k - 1]))
    medians, tenths = [], []
    for number, (width, height, words) in enumerate(pages, 1):
        if any('###' in text for _, _, _, text in words):
            problems.append('page %d: a number too wide for its cell ("###")' % number)
        past = [text for _, _, right, text in words if right > width - sheet.margins['right'] / 2]
        if past:
            problems.append('page %d: text runs into the margin: %s' % (number, ' '.join(past[:5])))
        if not words:
            continue
        heights = sorted(b - a for a, b, _, _ in words)
        medians.append(statistics.median(heights) / BOX)
        tenths.append(heights[len(heights) // 10] / BOX)
        if medians[-1] < 6.5:
            problems.append('page %d: median type %.1f pt' % (number, medians[-1]))
        if tenths[-1] < 4.5:
            problems.append('page %d: one word in ten under %.1f pt' % (number, tenths[-1]))
        lines = lines_of(words)
        if title and title.replace(' ', '') not in ''.join(lines[0][2]).replace(' ', ''):
            problems.append('page %d: no title at its head' % number)
        if ' '.join(lines[-1][2]) != '%d / %d' % (number, len(pages)):
            problems.append('page %d: foot reads "%s"' % (number, ' '.join(lines[-1][2])))
        body = [l for l in lines if l is not lines[-1] and not (title and l is lines[0])]
        if number < len(pages) and len(body) < 5:
            problems.append('page %d holds %d printed lines' % (number, len(body)))
    scale = measured_scale(sheet, pdf_rules(pdf), page_rows) if len(pages) == len(page_rows) else None
    if scale is not None and abs(sheet.scale / 100.0 - scale) > 0.01 * scale:
        # A title set is checked for its titles: a long one may run on past
        # the columns in the cell that shows it, and LibreOffice prints the
        # columns it runs over (smaller, with the more room).
        note = 'LibreOffice prints at %.1f %%, the breaks were placed at %d %%' % (100 * scale, sheet.scale)
        if typed is not None and scale < sheet.scale / 100.0:
            notes.append(note)
        else:
            problems.append(note)
    return problems, len(pages), fills, medians, tenths, scale, notes


def bare_numbered_rows(sheet):
    out = []
    for r in range(1, sheet.last_row + 1):
        if r in sheet.hidden:
            continue
        cells = [c for (rr, c) in sheet.values if rr == r]
        if len(cells) == 1 and cells[0] == 1 and re.fullmatch(r'\d+', sheet.values[(r, 1)]):
            out.append(r)
    return out


def run_book(args):
    soffice, work, name, worker, typed = args
    src = os.path.join(work, name + '.xlsx')
    folder = os.path.join(work, name)
    os.makedirs(folder, exist_ok=True)
    book = Book(src)
    sheets = []
    for index in range(len(book.sheet_entries())):
        s = Sheet(book, index)
        if not s.visible:
            continue
        part = os.path.join(folder, '%02d.xlsx' % index)
        only_sheet(src, part, index)
        sheets.append((s, part))
    profile = os.path.join(work, 'profile-%d' % worker)
    convert(soffice, profile, folder, [p for _, p in sheets])
    whole = os.path.join(folder, 'whole')
    os.makedirs(whole, exist_ok=True)
    convert(soffice, profile, whole, [src])
    results = []
    for s, part in sheets:
        problems, printed, fills, medians, tenths, scale, notes = check_sheet(s, part[:-5] + '.pdf', typed)
        bare = bare_numbered_rows(s)
        if bare:
            problems.append('numbered rows without values: %s' % ' '.join(map(str, bare[:5])))
        results.append({'sheet': s.name, 'pages': printed, 'breaks': len(s.pages()), 'fills': fills,
                        'median': min(medians) if medians else None, 'tenth': min(tenths) if tenths else None,
                        'scale': s.scale, 'excel': s.excel_scale(), 'measured': scale, 'problems': problems,
                        'notes': notes,
                        # The fullest page at Excel's and at LibreOffice's scale, of the printable height.
                        'excel_fill': max(s.used) * s.excel_scale() / s.printable()[1],
                        'lo_fill': max(s.used) * (scale or s.scale / 100.0) / s.printable()[1]})
    whole_pages = len(pdf_pages(os.path.join(whole, name + '.pdf')))
    return name, results, whole_pages


def read_manifest(work):
    out = {}
    path = os.path.join(work, 'manifest.tsv')
    if os.path.exists(path):
        for line in open(path, encoding='utf-8'):
            f = line.rstrip('\n').split('\t')
            out[f[0]] = f
    return out


def main():
    argv = sys.argv[1:]
    soffice, work = argv[0], argv[1]
    jobs, titles, before, names = 4, False, None, []
    i = 2
    while i < len(argv):
        if argv[i] == '--jobs':
            jobs = int(argv[i + 1]); i += 2
        elif argv[i] == '--titles':
            titles = True; i += 1
        elif argv[i] == '--before':
            before = argv[i + 1]; i += 2
        else:
            names.append(argv[i]); i += 1
    manifest = read_manifest(work)
    failed = False
    totals = {'books': 0, 'sheets': 0, 'pages': 0, 'breaches': 0, 'differ': 0}
    scales = []
    typed = lambda n: manifest[n][5] if titles and n in manifest else None
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = [pool.submit(run_book, (soffice, work, n, k % jobs, typed(n))) for k, n in enumerate(names)]
        after = {}
        for f in futures:
            name, results, whole_pages = f.result()
            totals['books'] += 1
            print(name)
            report_pages = 0
            for r in results:
                after[(name, r['sheet'])] = r['pages']
                totals['sheets'] += 1
                totals['pages'] += r['pages']
                report_pages += r['pages']
                problems = r['problems']
                totals['breaches'] += len(problems)
                totals['differ'] += r['pages'] != r['breaks']
                if r['measured'] is not None:
                    scales.append((r['scale'] / 100.0 / r['measured'] - 1, name, r['sheet'], r['scale'],
                                   r['measured'], r['excel']))
                inner = r['fills'][:-1]
                print('  %-24s %2d pages (breaks %2d)  scale %3d %% (LibreOffice %s, Excel %5.1f %%)  fill %s  '
                      'last %s  type %s  %s' % (
                          r['sheet'], r['pages'], r['breaks'], r['scale'],
                          '%5.1f %%' % (100 * r['measured']) if r['measured'] else '   -   ', 100 * r['excel'],
                          '%3.0f %%' % (100 * min(inner[1:] or inner)) if inner else '   -',
                          '%3.0f %%' % (100 * r['fills'][-1]) if len(r['fills']) > 1 else '   -',
                          '%.1f/%.1f pt' % (r['median'], r['tenth']) if r['median'] else '-',
                          ('OK' if not problems else 'FAIL: ' + '; '.join(problems)) +
                          ''.join(' (note: %s)' % n for n in r['notes'])))
                failed = failed or bool(problems)
            if whole_pages != report_pages:
                print('  FAIL: the workbook prints %d pages, its report sheets %d' % (whole_pages, report_pages))
                totals['breaches'] += 1
                failed = True
        if before:
            # The same workbooks of the build before, printed the same way.
            olds = [n for n in names if os.path.exists(os.path.join(before, n + '.xlsx'))]
            futures = [pool.submit(run_book, (soffice, before, n, k % jobs, None)) for k, n in enumerate(olds)]
            more = fewer = same = overflowed = 0
            for f in futures:
                name, results, _ = f.result()
                for r in results:
                    overflowed += r['pages'] != r['breaks']
                    now = after.get((name, r['sheet']))
                    if now is None:
                        continue
                    if now > r['pages']:
                        more += 1
                        print('more pages than before: %s %s: %d, before %d (its breaks %d: %s; its fullest page '
                              'filled %.1f %% of LibreOffice\'s page, %.1f %% of Excel\'s)' % (
                                  name, r['sheet'], now, r['pages'], r['breaks'],
                                  'it overflowed' if r['pages'] != r['breaks'] else 'it printed its breaks',
                                  100 * r['lo_fill'], 100 * r['excel_fill']))
                    elif now < r['pages']:
                        fewer += 1
                    else:
                        same += 1
            print('against the build before: %d sheets print the same pages, %d fewer, %d more; before, %d sheets '
                  'printed other pages than their breaks' % (same, fewer, more, overflowed))
    print('%d workbooks, %d sheets, %d pages; %d sheets print other pages than their breaks; %d breaches'
          % (totals['books'], totals['sheets'], totals['pages'], totals['differ'], totals['breaches']))
    if scales:
        scales.sort()
        worst = max(scales, key=lambda s: abs(s[0]))
        print('LibreOffice\'s scale against the kept one: %+.2f %% to %+.2f %% over %d sheets (worst %s %s: kept %d %%, '
              'printed %.1f %%)' % (100 * scales[0][0], 100 * scales[-1][0], len(scales), worst[1], worst[2], worst[3],
                                     100 * worst[4]))
    sys.exit(1 if failed else 0)


if __name__ == '__main__':
    main()
