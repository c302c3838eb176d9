// No state survives a Calculate: a project calculated after a project of
// another kind in the same program gives the very workbook it gives in a
// program that calculates nothing else. Each sequence runs in a child
// program of its own, so that "alone" really starts from nothing.

#include "shell/CalculateCommand.h"
#include "shell/DialogService.h"
#include "shell/MDIFrmMain.h"
#include "shell/ProjectKind.h"
#include "shell/controls/FocusChecks.h"
#include "tests/support/ProjectReset.h"
#include "support/NewProject.h"
#include "support/Openpyxl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

const char* const kChildTest = "--gtest_filter=RunSequenceChild.CalculatesTheKindsItIsGiven";

QString WorkbookOfKind(const QString& folder, int kind)
{
    return folder + QStringLiteral("/kind%1.xlsx").arg(kind);
}

// Runs a child program that calculates a new project of each kind in
// `kinds` ("0,1"), in that order, into `folder`; its output on failure.
QString CalculateInChild(const QString& kinds, const QString& folder)
{
    QDir().mkpath(folder);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("TMPDIR"), folder);
    env.insert(QStringLiteral("DORVANE_RUN_KINDS"), kinds);
    env.insert(QStringLiteral("DORVANE_RUN_FOLDER"), folder);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildTest)});
    if (!child.waitForFinished(240000) || child.exitCode() != 0)
        return QStringLiteral("the child failed: ") + QString::fromUtf8(child.readAll());
    return {};
}

// The parts of two workbooks that differ, apart from the document
// properties (times) and the random salt and hash of sheet protection.
QString DifferingParts(const QString& a, const QString& b)
{
    const OpenpyxlRun py = RunOpenpyxl(QStringLiteral(R"(
import re, sys, zipfile
a, b = (zipfile.ZipFile(p) for p in sys.argv[1].split('|'))
salt = re.compile(rb'\s(saltValue|hashValue)="[^"]*"')
if a.namelist() != b.namelist():
    print('the part lists differ')
    sys.exit()
print(' '.join(n for n in a.namelist()
               if not n.startswith('docProps/') and salt.sub(b'', a.read(n)) != salt.sub(b'', b.read(n))))
)"),
                                       a + QLatin1Char('|') + b);
    if (!py.ran || py.exitCode != 0)
        return QStringLiteral("not compared: ") + py.err;
    return py.out;
}

TEST(RunIsolation, AProjectCalculatedAfterAnotherKindGivesTheWorkbookItGivesAlone)
{
    QTemporaryDir root;
    const struct {
        int first, second;
    } orders[] = {{0, 1}, {1, 0}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order.first * 10 + order.second);
        const QString after = root.filePath(QStringLiteral("after-%1").arg(order.first));
        const QString alone = root.filePath(QStringLiteral("alone-%1").arg(order.second));
        ASSERT_EQ(CalculateInChild(QStringLiteral("%1,%2").arg(order.first).arg(order.second), after), QString());
        ASSERT_EQ(CalculateInChild(QString::number(order.second), alone), QString());
        EXPECT_EQ(DifferingParts(WorkbookOfKind(after, order.second), WorkbookOfKind(alone, order.second)),
                  QString());
    }
}

// The child: new projects of the kinds DORVANE_RUN_KINDS names, each
// calculated with its sample input into DORVANE_RUN_FOLDER.
TEST(RunSequenceChild, CalculatesTheKindsItIsGiven)
{
    const QString folder = qEnvironmentVariable("DORVANE_RUN_FOLDER");
    if (folder.isEmpty())
        GTEST_SKIP() << "run by the RunIsolation test";
    MainProject().AppFolder = DORVANE_BINARY_DIR;
    controls::FocusChecks::Reset();
    ScriptedDialogs dialogs;
    MDIFrmMain& main = MainWindow();
    main.show();
    for (const QString& kindText : qEnvironmentVariable("DORVANE_RUN_KINDS").split(QLatin1Char(','))) {
        const int kind = kindText.toInt();
        StartNewProject(main, kind, folder, QFileInfo(WorkbookOfKind(folder, kind)).fileName().toStdString());
        QApplication::processEvents();
        RunCalculateCommand(MainProject());
        QApplication::processEvents();
        ASSERT_TRUE(QFileInfo::exists(WorkbookOfKind(folder, kind))) << kind;
        CloseRunEndWindows();
        CloseProject(MainProject());
        QApplication::processEvents();
    }
    for (const auto& call : dialogs.messages())
        std::printf("message: %s\n", call.text.toUtf8().constData());
    controls::Unload<MDIFrmMain>();
}

}  // namespace
