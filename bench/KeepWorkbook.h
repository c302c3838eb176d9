#pragma once
// For bench/compare_libreoffice.sh: with DORVANE_BENCH_WORKBOOK set, a
// benchmark copies the workbook it saved there, so that a spreadsheet program
// can be timed on the very same file. Every benchmark that ends in a saved
// workbook calls this once, after its timed loop.

#include <QFile>
#include <QString>

#include <cstdio>

inline void KeepBenchWorkbook(const QString& saved)
{
    const QString target = qEnvironmentVariable("DORVANE_BENCH_WORKBOOK");
    if (target.isEmpty())
        return;
    QFile::remove(target);
    if (!QFile::copy(saved, target))
        std::fprintf(stderr, "cannot copy the saved workbook to %s\n", qPrintable(target));
}
