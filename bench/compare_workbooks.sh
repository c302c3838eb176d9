#!/usr/bin/env bash
# Compares the workbooks two builds write, part by part inside each .xlsx,
# apart from the time stamps: for a change that must not change what the
# program writes (a refactoring), run it with the build before the change as
# A and the build after it as B.
#
# The workbooks are those the test suite saves (every test of the test
# programs, one process per test as ctest runs them) and those of the
# Calculate benchmarks: sample set A, and anchored walls by each method, with
# each kind of anchorage and front wall, under the fishing-port standard and
# in deep water (the projects of bench/check_print_pages.sh). A test's
# workbooks are caught as the program's safe save renames them into place
# (a preloaded rename that links each saved .xlsx into a folder of the run,
# named after the test and the save's number), so workbooks the tests delete
# again are compared too.
#
# Two workbooks are the same when they hold the same parts and every part is
# byte for byte the same, but for the created and modified dates in
# docProps/core.xml and the random salt of a sheet's protection with the hash
# that goes with it (both hashes are checked to be those of the program's
# default sheet password). A workbook that only one build wrote is listed (a test
# that one build has and the other has not).
#
# With -v only what the workbooks say is compared, not how they print: the
# sheets (names, order, shown or hidden), every cell's value (shared strings
# read), the pictures and drawings' files, and the sheet "Condition" whole;
# number formats, row breaks, hidden rows, page set-up, headers and print
# areas may differ.
#
#   bench/compare_workbooks.sh -A BUILD_A [-B BUILD_B] [-k KEEP_DIR] [-j JOBS] [-t REGEX] [-v]
#
#   -A DIR   the build before (read and run only; nothing is written there)
#   -B DIR   the build after (default build)
#   -k DIR   keep the workbooks there (default: a temporary folder)
#   -j N     tests run at once (default: the number of cores)
#   -t RE    only the tests whose full name matches the regular expression
#            (e.g. 'Calculate|Anchored'); the benchmarks always run
#   -v       values only (see above)
#
# Exit status 0 when every workbook written by both builds is the same, 1
# when one differs or a build wrote no workbook at all.
set -euo pipefail
cd "$(dirname "$0")/.."

a=""
b=build
keep=""
jobs=$(nproc)
only=""
values=0
while getopts "A:B:k:j:t:vh" opt; do
  case "$opt" in
    A) a="$OPTARG" ;;
    B) b="$OPTARG" ;;
    k) keep="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    t) only="$OPTARG" ;;
    v) values=1 ;;
    *) sed -n '2,40p' "$0" | sed 's/^# \{0,1\}//'; exit 2 ;;
  esac
done
[ -n "$a" ] || { sed -n '2,40p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
a="$(cd "$a" && pwd)"
b="$(cd "$b" && pwd)"
for build in "$a" "$b"; do
  for program in bench/bench_calculate bench/bench_calculate_anchored; do
    [ -x "$build/$program" ] || { echo "$build/$program is missing: build first" >&2; exit 1; }
  done
done

if [ -n "$keep" ]; then
  mkdir -p "$keep"
  work="$(cd "$keep" && pwd)"
else
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
fi

# The preloaded rename: after a successful rename onto a name ending in
# ".xlsx", a hard link (or a copy) of the file goes into
# $WORKBOOK_CAPTURE_DIR as "<program>.<test>#<n>.xlsx" (a test's child
# processes: "<program>.<test>~<program>.<child test>#<n>.xlsx").
cat >"$work/capture.c" <<'CEOF'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int saves;
static char name[2048];

/* "<program>.<gtest filter>", and for a test program that a test started
   (a child process) its parent's name, "~" and its own. */
__attribute__((constructor)) static void capture_name(void)
{
    char cmd[8192], own[1024];
    int fd = open("/proc/self/cmdline", O_RDONLY);
    ssize_t n = fd >= 0 ? read(fd, cmd, sizeof cmd - 1) : -1;
    if (fd >= 0)
        close(fd);
    if (n <= 0)
        n = 0;
    cmd[n] = 0;
    const char* program = strrchr(cmd, '/') ? strrchr(cmd, '/') + 1 : cmd;
    const char* filter = "";
    for (const char* p = cmd; p < cmd + n; p += strlen(p) + 1)
        if (strncmp(p, "--gtest_filter=", 15) == 0)
            filter = p + 15;
    snprintf(own, sizeof own, "%s.%s", program, filter);
    for (char* c = own; *c; ++c)
        if (*c == '/' || *c == '*' || *c == ':' || *c == '~')
            *c = '_';
    const char* parent = getenv("WORKBOOK_CAPTURE_PARENT");
    if (parent && *parent)
        snprintf(name, sizeof name, "%s~%s", parent, own);
    else
        snprintf(name, sizeof name, "%s", own);
    setenv("WORKBOOK_CAPTURE_PARENT", name, 1);
}

static void capture(const char* target)
{
    const char* dir = getenv("WORKBOOK_CAPTURE_DIR");
    size_t n = strlen(target);
    if (!dir || n < 5 || strcmp(target + n - 5, ".xlsx") != 0)
        return;
    /* The next free number: the children of one test share their name. */
    for (;;) {
        char path[4096];
        snprintf(path, sizeof path, "%s/%s#%03d.xlsx", dir, name, ++saves);
        if (link(target, path) == 0)
            return;
        if (errno == EEXIST)
            continue;
        int in = open(target, O_RDONLY);
        int out = in >= 0 ? open(path, O_WRONLY | O_CREAT | O_EXCL, 0644) : -1;
        if (out < 0 && errno == EEXIST) {
            close(in);
            continue;
        }
        char buf[65536];
        ssize_t got;
        while (out >= 0 && (got = read(in, buf, sizeof buf)) > 0)
            if (write(out, buf, (size_t)got) != got)
                break;
        if (out >= 0)
            close(out);
        if (in >= 0)
            close(in);
        return;
    }
}

int rename(const char* from, const char* to)
{
    static int (*real)(const char*, const char*);
    if (!real)
        real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    int r = real(from, to);
    if (r == 0)
        capture(to);
    return r;
}
CEOF
cc -shared -fPIC -O1 -o "$work/capture.so" "$work/capture.c" -ldl

# Every test of every test program, one process each, with its own home and
# temp folder per build so that the two runs meet nothing of each other.
run_tests() {  # BUILD LOG
  local build="$1" log="$2"
  for program in "$build"/tests/test_*; do
    [ -x "$program" ] && [ -f "$program" ] || continue
    "$program" --gtest_list_tests 2>/dev/null | awk '
      /^[^ ]/ { suite = $1; next }
      /^  / { print suite $1 }' | grep -v -e 'Child\.' -e 'DISABLED_' |
      { if [ -n "$only" ]; then grep -E "$only" || true; else cat; fi } |
      sed "s|^|$program |"
  done | xargs -P "$jobs" -L 1 sh -c '
    program="$0"; test="$1"
    cd "$WORK_DIR" && timeout 300 env HOME="$WORK_DIR/home" XDG_CONFIG_HOME="$WORK_DIR/home/.config" TMPDIR="$WORK_DIR/tmp" \
      QT_QPA_PLATFORM=offscreen LD_PRELOAD="$CAPTURE_SO" WORKBOOK_CAPTURE_DIR="$WORK_DIR/books" \
      "$program" --gtest_filter="$test" >/dev/null 2>&1 || echo "  (failed in this build: $(basename "$program") $test)"
  ' 2>&1 | tee -a "$log" || true
}

# One Calculate each of the benchmarks' projects, kept as the benchmark's
# DORVANE_BENCH_WORKBOOK says.
run_benchmarks() {  # BUILD OUT
  local build="$1" out="$2" anchored=BM_CalculateAnchoredSampleSetB
  calculate() {  # NAME PROGRAM FILTER [VARIABLE=VALUE ...]
    local name="$1" program="$2" filter="$3"
    shift 3
    env HOME="$WORK_DIR/home" XDG_CONFIG_HOME="$WORK_DIR/home/.config" TMPDIR="$WORK_DIR/tmp" QT_QPA_PLATFORM=offscreen \
      DORVANE_BENCH_WORKBOOK="$out/bench.$name.xlsx" "${@/#/DORVANE_BENCH_}" \
      "$build/bench/bench_$program" --benchmark_filter="$filter" --benchmark_min_time=0.01 >"$WORK_DIR/bench.$name.log" 2>&1 ||
      echo "  (benchmark $name failed in $build)"
  }
  calculate sample-set-A calculate '^BM_CalculateSampleSetA/'
  calculate anchored-sample-set-B calculate_anchored $anchored
  calculate anchored-PHRI-C calculate_anchored $anchored ANCHOR_METHOD=港研C
  calculate anchored-PHRI-S calculate_anchored $anchored ANCHOR_METHOD=港研S
  calculate anchored-Chang calculate_anchored $anchored ANCHOR_METHOD=チャン
  calculate anchored-sheet-pile-anchorage calculate_anchored $anchored ANCHOR_METHOD=港研C ANCHOR_TYPE=鋼矢板
  calculate anchored-pipe-pile-anchorage calculate_anchored $anchored ANCHOR_METHOD=チャン ANCHOR_TYPE=鋼管杭
  calculate anchored-pipe-wall calculate_anchored $anchored ANCHOR_METHOD=港研S ANCHOR_TYPE=鋼矢板 FRONT_WALL=鋼管矢板
  calculate anchored-fishing-port calculate_anchored $anchored STANDARD=漁港
  calculate anchored-fishing-port-H calculate_anchored $anchored STANDARD=漁港 ANCHOR_METHOD=港研C ANCHOR_TYPE=H型鋼その他
  calculate anchored-fishing-port-Chang calculate_anchored $anchored STANDARD=漁港 ANCHOR_METHOD=チャン ANCHOR_TYPE=鋼管杭
  calculate anchored-deep-water calculate_anchored $anchored SEABED=-17.50 ANCHOR_METHOD=港研S
  calculate anchored-deep-water-fishing calculate_anchored $anchored SEABED=-17.50 STANDARD=漁港
}

export CAPTURE_SO="$work/capture.so" only
for side in A B; do
  build=$a
  [ "$side" = B ] && build=$b
  echo "Build $side ($build): running the tests and the benchmarks ..."
  rm -rf "$work/$side"
  mkdir -p "$work/$side/books" "$work/$side/home" "$work/$side/tmp"
  export WORK_DIR="$work/$side"
  run_tests "$build" "$work/$side/tests.log"
  run_benchmarks "$build" "$work/$side/books"
done

# The password the program protects its sheets with unless the settings say
# otherwise, from the source of build B.
source_b=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$b/CMakeCache.txt")
password=$(sed -n 's/.*kDefaultSheetPassword = "\(.*\)";.*/\1/p' "$source_b/office/Settings.h")

python3 - "$work/A/books" "$work/B/books" "$password" "$values" <<'PYEOF'
import base64, hashlib, os, re, sys, zipfile
import xml.etree.ElementTree as ET

a_dir, b_dir, password, values_only = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4] == '1'
NS = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
REL = '{http://schemas.openxmlformats.org/officeDocument/2006/relationships}id'

def cell_looks(parts):
    """Each cell style of the pool as the text of everything it names."""
    st = ET.fromstring(parts['xl/styles.xml'])
    formats = {f.get('numFmtId'): f.get('formatCode') for f in st.iter(NS + 'numFmt')}
    lists = {k: [ET.tostring(e) for e in st.find(NS + k)] for k in ('fonts', 'fills', 'borders')}
    looks = []
    for xf in st.find(NS + 'cellXfs'):
        a = dict(xf.attrib)
        look = [formats.get(a.pop('numFmtId', '0'), a.get('numFmtId', '0')).encode()]
        for key, kind in (('fontId', 'fonts'), ('fillId', 'fills'), ('borderId', 'borders')):
            look.append(lists[kind][int(a.pop(key, '0'))])
        look.append(repr(sorted(a.items())).encode())
        look.extend(ET.tostring(child) for child in xf)
        looks.append(hashlib.sha1(b'|'.join(look)).hexdigest().encode())
    return looks

def values(parts):
    """What the workbook says: its sheets in order (name, state), each
    sheet's cell values (shared strings read), its pictures' and drawings'
    files, and the sheet Condition's part whole."""
    if '(the whole file, not a zip)' in parts:
        return parts
    strings = []
    if 'xl/sharedStrings.xml' in parts:
        for si in ET.fromstring(parts['xl/sharedStrings.xml']).iter(NS + 'si'):
            strings.append(''.join(t.text or '' for t in si.iter(NS + 't')))
    wb = ET.fromstring(parts['xl/workbook.xml'])
    rels = {r.get('Id'): r.get('Target') for r in ET.fromstring(parts['xl/_rels/workbook.xml.rels'])}
    out = {}
    for i, sheet in enumerate(wb.iter(NS + 'sheet')):
        target = rels[sheet.get(REL)].lstrip('/')
        target = target if target.startswith('xl/') else 'xl/' + target
        name = sheet.get('name')
        out['sheet %d' % i] = (name, sheet.get('state', 'visible'))
        if name == 'Condition':
            # Whole, each cell's style read from the style pool (whose
            # numbering may change with the other sheets' formats).
            looks = cell_looks(parts)
            out['Condition part'] = re.sub(rb' s="(\d+)"', lambda m: b' look="' + looks[int(m.group(1))] + b'"',
                                           unsalted(parts[target])[0])
        cells = {}
        for c in ET.fromstring(parts[target]).iter(NS + 'c'):
            v = c.find(NS + 'v')
            if c.get('t') == 's' and v is not None:
                cells[c.get('r')] = strings[int(v.text)]
            elif c.get('t') == 'inlineStr':
                cells[c.get('r')] = ''.join(t.text or '' for t in c.iter(NS + 't'))
            elif v is not None:
                cells[c.get('r')] = (c.get('t'), v.text)
        out['cells of ' + name] = cells
    for p, data in parts.items():
        if p.startswith('xl/media/') or p.startswith('xl/embeddings/'):
            out[p] = data
    return out
STAMPS = re.compile(rb'<dcterms:(created|modified)\b[^>]*>[^<]*</dcterms:\1>')
# A sheet's protection carries a random salt and the password's hash with it.
PROTECTION = re.compile(rb'<sheetProtection\b[^>]*>')
SALT = re.compile(rb' saltValue="([^"]*)"')
HASH = re.compile(rb' hashValue="([^"]*)"')
SPIN = re.compile(rb' spinCount="([^"]*)"')

def password_hash(salt, spin):
    h = hashlib.sha512(salt + password.encode('utf-16-le')).digest()
    for i in range(spin):
        h = hashlib.sha512(h + i.to_bytes(4, 'little')).digest()
    return h

def unsalted(data):
    """The part with each protection's salt and hash taken out, and whether
    every hash taken out is the hash of the program's password."""
    ok = True
    for element in PROTECTION.findall(data):
        salt, digest, spin = SALT.search(element), HASH.search(element), SPIN.search(element)
        if salt and digest:
            ok = ok and password_hash(base64.b64decode(salt.group(1)), int(spin.group(1)) if spin else 0) \
                == base64.b64decode(digest.group(1))
    return PROTECTION.sub(lambda m: HASH.sub(b'', SALT.sub(b'', m.group(0))), data), ok

def parts(path):
    if not zipfile.is_zipfile(path):
        # A damaged file a test writes on purpose: compared as it is.
        with open(path, 'rb') as f:
            return {'(the whole file, not a zip)': f.read()}
    with zipfile.ZipFile(path) as z:
        out = {}
        for name in z.namelist():
            data = z.read(name)
            if name == 'docProps/core.xml':
                data = STAMPS.sub(b'', data)
            out[name] = data
        return out

def books(folder):
    return {f for f in os.listdir(folder) if f.endswith('.xlsx')}

a, b = books(a_dir), books(b_dir)
both = sorted(a & b)
same = differ = 0
unverified = []
for name in both:
    pa, pb = parts(os.path.join(a_dir, name)), parts(os.path.join(b_dir, name))
    if values_only:
        pa, pb = values(pa), values(pb)
    problems = []
    if set(pa) != set(pb):
        problems.append('parts only in A: %s; only in B: %s' % (sorted(set(pa) - set(pb)), sorted(set(pb) - set(pa))))
    for p in sorted(set(pa) & set(pb)):
        if pa[p] == pb[p]:
            continue
        if values_only:
            if p.startswith('cells of '):
                diff = sorted(k for k in set(pa[p]) | set(pb[p]) if pa[p].get(k) != pb[p].get(k))
                problems.append('%s differ: %s' % (p, ' '.join(diff[:8])))
            else:
                problems.append('%s differs' % p)
            continue
        (ua, oka), (ub, okb) = unsalted(pa[p]), unsalted(pb[p])
        if ua != ub:
            problems.append('%s differs' % p)
        elif not (oka and okb):
            unverified.append('%s %s' % (name, p))
    if problems:
        differ += 1
        print('DIFFERENT %s: %s' % (name, '; '.join(problems[:6])))
    else:
        same += 1
for item in unverified:
    print('the same but for the salt and hash of a password other than the program\'s: %s' % item)
for name in sorted(a - b):
    print('only in A: %s' % name)
for name in sorted(b - a):
    print('only in B: %s' % name)
print('%d workbooks compared: %d the same, %d different; %d only in A, %d only in B'
      % (len(both), same, differ, len(a - b), len(b - a)))
sys.exit(1 if differ or not both else 0)
PYEOF
