#!/usr/bin/env bash
# A few rough measures of how the code is held together, for comparing a
# revision before a clean-up with one after it:
#   1. mutable variables at namespace scope in product headers (a definition
#      or declaration that is neither const nor constexpr: "inline T x = ...;",
#      "extern T x;"), as Universal Ctags finds them, one line each, and the
#      same count for product source files (file-scope and anonymous-namespace
#      variables; a function's own static variables are not counted);
#   2. files that include shell/ProjectWorkbook.h, product and tests apart;
#   3. the ten longest functions of the product: Universal Ctags' function
#      definitions with their first and last line, length = last - first + 1
#      (signature, body and blank lines; lambdas count with the function that
#      holds them, functions defined inside a class body are not measured);
#   4. the pairs of places that `duplicates` finds in the product code (every
#      tracked file but tests/ and bench/), with its default of six shared
#      lines.
# Product code is every file git tracks at the revision but those under
# tests/ and bench/; the revision's files are read from git, not from the
# working tree.
#
#   bench/house_counts.sh [REV]      (default HEAD)
set -euo pipefail
cd "$(dirname "$0")/.."
rev="${1:-HEAD}"

command -v ctags >/dev/null || { echo "Universal Ctags is needed (apt-get install universal-ctags)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
tree="$work/tree"
mkdir "$tree"
git archive "$rev" | tar -x -C "$tree"
rm -rf "$tree/tests" "$tree/bench"
echo "Revision $(git rev-parse --short "$rev") ($(git log -1 --format=%s "$rev"))"

(cd "$tree" && find . -name '*.h' -o -name '*.cpp' | sed 's|^\./||' | sort |
  ctags -L - --language-force=C++ --c++-kinds=fvx --fields=+neKZ -o - 2>/dev/null) >"$work/tags"

python3 - "$work/tags" <<'PYEOF'
import re, sys

def template_free(text):
    out, depth = [], 0
    for ch in text:
        if ch == '<':
            depth += 1
        elif ch == '>' and depth:
            depth -= 1
        elif not depth:
            out.append(ch)
    return ''.join(out)

mutable = {'.h': [], '.cpp': []}
functions = []
for line in open(sys.argv[1], encoding='utf-8', errors='replace'):
    if line.startswith('!_'):
        continue
    cols = line.rstrip('\n').split('\t')
    name, path = cols[0], cols[1]
    m = re.search(r'/\^(.*?)\$?/;"', line)
    pattern = m.group(1) if m else ''
    fields = dict(c.split(':', 1) for c in cols[3:] if ':' in c)
    kind = cols[3] if len(cols) > 3 else ''
    if kind in ('variable', 'externvar'):
        # Namespace scope only: no class, struct or function around it.
        # (declared at the start of its line: the program's namespaces do not
        # indent, and Ctags takes some locals of functions for variables).
        scope = fields.get('scope', '')
        if (scope and not scope.startswith('namespace:')) or pattern[:1] in (' ', '\t'):
            continue
        before = template_free(pattern.split(name)[0]) if name in pattern else pattern
        if re.search(r'\b(const|constexpr)\b', before):
            continue
        ext = '.h' if path.endswith('.h') else '.cpp'
        mutable[ext].append('%s (%s)' % (name, path))
    elif kind == 'function' and 'end' in fields:
        first, last = int(fields['line']), int(fields['end'])
        scope = fields.get('scope', '').split(':')[-1]
        functions.append((last - first + 1, '%s:%d-%d' % (path, first, last),
                          '(anonymous)' if scope.startswith('__anon') else scope, name))

print('1. Mutable namespace-scope variables in product headers: %d' % len(mutable['.h']))
for v in sorted(mutable['.h']):
    print('     ' + v)
print('   ... and in product source files: %d' % len(mutable['.cpp']))
for v in sorted(mutable['.cpp']):
    print('     ' + v)
print('3. The ten longest functions (lines, first to last):')
for length, where, scope, name in sorted(functions, reverse=True)[:10]:
    print('   %4d  %s  %s' % (length, (scope + '::' if scope else '') + name, where))
PYEOF

# git grep fails when nothing matches: none is a count too.
product=$({ git grep -l '#include "shell/ProjectWorkbook.h"' "$rev" -- '*.h' '*.cpp' ':!tests' ':!bench' || true; } | wc -l)
tests=$({ git grep -l '#include "shell/ProjectWorkbook.h"' "$rev" -- 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' || true; } | wc -l)
echo "2. Files including shell/ProjectWorkbook.h: $product in the product, $tests in tests and benchmarks"

if command -v duplicates >/dev/null; then
  echo "4. duplicates in the product code: $(duplicates --repo "$tree" --most 1 --seconds 120 | head -n 1)"
else
  echo "4. duplicates is not installed"
fi
