#pragma once
// Reads a workbook file with openpyxl, another reader of the file format:
// runs a Python script on it and hands back what the script printed. A
// missing Python or openpyxl is a failure of the test, not a reason to skip
// it: ./test.sh installs both, so a missing one means the check did not run.
//
//   const OpenpyxlRun py = RunOpenpyxl(script, path);
//   ASSERT_TRUE(py.ran);
//   EXPECT_EQ(py.out, "...");

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

struct OpenpyxlRun {
    bool ran = false;  // Python and openpyxl were there and the script ended
    int exitCode = -1;
    QString out;       // standard output, trimmed
    QString err;       // standard error
};

// `script` receives the path as sys.argv[1].
[[nodiscard]] inline OpenpyxlRun RunOpenpyxl(const QString& script, const QString& path)
{
    OpenpyxlRun run;
    const QString python = QStringLiteral("/usr/bin/python3");
    if (!QFile::exists(python)) {
        ADD_FAILURE() << "no /usr/bin/python3: install python3 and python3-openpyxl (./test.sh does)";
        return run;
    }
    QProcess process;
    process.start(python, {QStringLiteral("-c"), script, path});
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << "python3 did not finish reading " << path.toStdString();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    run.err = QString::fromUtf8(process.readAllStandardError());
    if (run.err.contains(QStringLiteral("No module named 'openpyxl'"))) {
        ADD_FAILURE() << "openpyxl is not installed: install python3-openpyxl (./test.sh does)";
        return run;
    }
    run.ran = true;
    return run;
}
