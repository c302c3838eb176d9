#!/usr/bin/python3
"""Compares the calculated workbooks of two builds cell by cell (openpyxl).

    bench/compare_calculated.py OLD_DIR NEW_DIR [TEMPLATE_OLD TEMPLATE_NEW]

Every workbook NAME.xlsx in both folders is read with openpyxl; every cell of
every sheet that holds a value in either is compared. A number that differs
is a changed result. A text that differs is reported with the template's
text at that cell when both templates are given: where the templates differ
there too, the change is a caption of the template, not a result.
Exit status 1 when any number differs.
"""
import io
import os
import sys

import openpyxl


def cells(path):
    # The template is a workbook whatever its name ends in.
    with open(path, 'rb') as f:
        book = openpyxl.load_workbook(io.BytesIO(f.read()), data_only=True)
    out = {}
    for ws in book.worksheets:
        for row in ws.iter_rows():
            for c in row:
                if c.value is not None:
                    out[(ws.title, c.coordinate)] = c.value
    return out


def main():
    old_dir, new_dir = sys.argv[1], sys.argv[2]
    templates = [cells(p) for p in sys.argv[3:5]] if len(sys.argv) >= 5 else None
    numbers_changed = 0
    for name in sorted(os.listdir(new_dir)):
        if not name.endswith('.xlsx') or not os.path.exists(os.path.join(old_dir, name)):
            continue
        old, new = cells(os.path.join(old_dir, name)), cells(os.path.join(new_dir, name))
        numbers, captions, texts = [], [], []
        for key in sorted(set(old) | set(new)):
            a, b = old.get(key), new.get(key)
            if a == b:
                continue
            if isinstance(a, (int, float)) or isinstance(b, (int, float)):
                numbers.append((key, a, b))
            elif templates and templates[0].get(key) == a and templates[1].get(key) == b:
                captions.append((key, a, b))
            else:
                texts.append((key, a, b))
        numbers_changed += len(numbers)
        print('%s: %d cells, %d numbers differ, %d template captions changed, %d other texts differ' % (
            name, len(new), len(numbers), len(captions), len(texts)))
        for key, a, b in numbers + texts:
            print('   %s!%s: %r -> %r' % (key[0], key[1], a, b))
        for key, a, b in captions:
            print('   caption %s!%s: %r -> %r' % (key[0], key[1], a, b))
    sys.exit(1 if numbers_changed else 0)


if __name__ == '__main__':
    main()
