// Calculate run by a child program that is killed, paused or made to fail at
// a chosen stage: whatever happens, the project file on disk is the old one
// byte for byte or the complete new workbook, never missing; and two programs
// calculating projects of the same file name never mix their copies.

#include "earth_pressure/Frm土圧計算.h"
#include "office/FileSafety.h"
#include "office/Xlsx.h"
#include "shell/CalculateCommand.h"
#include "shell/CalculateStages.h"
#include "shell/DialogService.h"
#include "shell/MDIFrmMain.h"
#include "shell/MainCommands.h"
#include "shell/controls/FocusChecks.h"
#include "shell/core/ProjectState.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace {

const char* const kChildTest = "--gtest_filter=CalculateChild.RunsAsItsParentSays";

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

bool WaitForFile(const QString& path, int ms = 60000)
{
    QElapsedTimer t;
    t.start();
    while (!QFileInfo::exists(path)) {
        if (t.elapsed() > ms)
            return false;
        QThread::msleep(10);
    }
    return true;
}

QByteArray OldContent(const char* who)
{
    return QByteArray("the old workbook of ") + who + QByteArray(8192, who[0]);
}

// A freshly calculated earth-pressure workbook: it reads and holds kind 0.
bool IsNewWorkbook(const QString& path)
{
    try {
        const auto book = office::LoadWorkbook(path.toStdString());
        return book->sheet("Condition").value(2, 2).number() == 0.0 && book->findSheet("土圧計算(常時)");
    } catch (const std::exception&) {
        return false;
    }
}

// A folder for one child program: the project under a sub-folder of its own
// and a temp location inside, so that what a killed child leaves goes too.
class CalculateCrash : public ::testing::Test {
protected:
    QProcess* Start(const QString& project, const QList<QPair<QString, QString>>& settings)
    {
        auto* child = new QProcess;
        children.emplace_back(child);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), tmp());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("DORVANE_CHILD_PROJECT"), project);
        for (const auto& [key, value] : settings)
            env.insert(key, value);
        child->setProcessEnvironment(env);
        child->setProcessChannelMode(QProcess::MergedChannels);
        child->start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildTest)});
        EXPECT_TRUE(child->waitForStarted(30000));
        return child;
    }

    QString tmp() const
    {
        const QString t = root.filePath(QStringLiteral("tmp"));
        QDir().mkpath(t);
        return t;
    }

    QString Project(const char* folder)
    {
        const QString dir = root.filePath(QString::fromLatin1(folder));
        QDir().mkpath(dir);
        return dir + QStringLiteral("/proj.xlsx");
    }

    // Nothing but the project file beside it: no temporary file is left in
    // the user's folder by a run that ended on its own.
    QStringList Beside(const QString& project) const
    {
        return QFileInfo(project).dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir root;
    std::vector<std::unique_ptr<QProcess>> children;
};

TEST_F(CalculateCrash, AKilledRunLeavesTheOldFileOrTheNewOneNeverNone)
{
    const struct {
        const char* stage;
        bool replaced;  // the new workbook is in place when the kill comes
    } stages[] = {
        {"backup-made", false}, {"folder-probed", false}, {"validated", false},
        {"before-replace", false}, {"saved", true},       {"finished", true},
    };
    for (const auto& s : stages) {
        SCOPED_TRACE(s.stage);
        const QString project = Project(s.stage);
        const QByteArray old = OldContent("a");
        WriteBytes(project, old);
        QProcess* child = Start(project, {{QStringLiteral("DORVANE_KILL_AT"), QString::fromLatin1(s.stage)}});
        ASSERT_TRUE(child->waitForFinished(120000));
        const QString output = QString::fromUtf8(child->readAll());
        // Killed where it was told, not earlier nor later.
        EXPECT_EQ(child->exitStatus(), QProcess::CrashExit) << output.toStdString();
        EXPECT_FALSE(output.contains(QStringLiteral("calculated"))) << output.toStdString();
        ASSERT_TRUE(QFileInfo(project).isFile());
        if (s.replaced)
            EXPECT_TRUE(IsNewWorkbook(project));
        else
            EXPECT_EQ(ReadBytes(project), old);
    }
}

TEST_F(CalculateCrash, KilledAtAnyMomentTheProjectFileIsNeverMissing)
{
    int replaced = 0, kept = 0;
    for (const int delay : {0, 15, 40, 70, 100, 140, 200, 280, 400}) {
        SCOPED_TRACE(delay);
        const QString project = Project(qPrintable(QStringLiteral("at%1").arg(delay)));
        const QByteArray old = OldContent("b");
        WriteBytes(project, old);
        QProcess* child = Start(project, {});
        // The clock starts when the command does, not with the program.
        QElapsedTimer waited;
        waited.start();
        while (!child->readAll().contains("calculating") && waited.elapsed() < 60000)
            child->waitForReadyRead(100);
        QThread::msleep(static_cast<unsigned long>(delay));
        ::kill(static_cast<pid_t>(child->processId()), SIGKILL);
        ASSERT_TRUE(child->waitForFinished(60000));
        ASSERT_TRUE(QFileInfo(project).isFile());
        if (ReadBytes(project) == old)
            ++kept;
        else if (IsNewWorkbook(project))
            ++replaced;
        else
            ADD_FAILURE() << "a damaged project file";
    }
    EXPECT_EQ(kept + replaced, 9);
}

TEST_F(CalculateCrash, ARunThatEndsOnItsOwnLeavesNothingBehind)
{
    const QString project = Project("whole");
    WriteBytes(project, OldContent("c"));
    QProcess* child = Start(project, {});
    ASSERT_TRUE(child->waitForFinished(120000));
    const QString output = QString::fromUtf8(child->readAll());
    EXPECT_EQ(child->exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(output.contains(QStringLiteral("message: 計算と保存が終わりました。"))) << output.toStdString();
    EXPECT_TRUE(IsNewWorkbook(project));
    EXPECT_EQ(Beside(project), QStringList{QStringLiteral("proj.xlsx")});
    // The working folder went with the program.
    const QStringList left = QDir(tmp()).entryList({QStringLiteral("dorvane-*")}, QDir::AllEntries | QDir::Hidden);
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
}

TEST_F(CalculateCrash, TwoProgramsWithProjectsOfOneNameKeepTheirOwnCopies)
{
    const QString a = Project("a"), b = Project("b");
    const QByteArray oldA = OldContent("a"), oldB = OldContent("b");
    WriteBytes(a, oldA);
    WriteBytes(b, oldB);
    const QString aReady = root.filePath(QStringLiteral("a-ready")), bDone = root.filePath(QStringLiteral("b-done"));

    // A makes its backup copy and waits; meanwhile B calculates its own
    // proj.xlsx from start to end; then A's run damages its file and fails,
    // so that A puts its backup copy back.
    QProcess* first = Start(a, {{QStringLiteral("DORVANE_PAUSE_AT"), QStringLiteral("backup-made")},
                                {QStringLiteral("DORVANE_PAUSE_SIGNAL"), aReady},
                                {QStringLiteral("DORVANE_PAUSE_UNTIL"), bDone},
                                {QStringLiteral("DORVANE_DAMAGE_AT"), QStringLiteral("validated")}});
    ASSERT_TRUE(WaitForFile(aReady)) << QString::fromUtf8(first->readAll()).toStdString();
    QProcess* second = Start(b, {});
    ASSERT_TRUE(second->waitForFinished(120000));
    const QString outB = QString::fromUtf8(second->readAll());
    WriteBytes(bDone, "done");
    ASSERT_TRUE(first->waitForFinished(120000));
    const QString outA = QString::fromUtf8(first->readAll());

    EXPECT_TRUE(outB.contains(QStringLiteral("message: 計算と保存が終わりました。"))) << outB.toStdString();
    EXPECT_TRUE(outA.contains(QStringLiteral("message: 計算の途中でエラーが発生しました。"))) << outA.toStdString();
    EXPECT_EQ(ReadBytes(a), oldA);
    EXPECT_TRUE(IsNewWorkbook(b));
}

// The child: a program with the sample project open as a project read from
// disk at DORVANE_CHILD_PROJECT, calculating it once. At the stage named by
// DORVANE_KILL_AT it kills itself; at DORVANE_PAUSE_AT it creates the file
// DORVANE_PAUSE_SIGNAL and waits for DORVANE_PAUSE_UNTIL; at
// DORVANE_DAMAGE_AT it overwrites its project file and fails.
TEST(CalculateChild, RunsAsItsParentSays)
{
    const QString project = qEnvironmentVariable("DORVANE_CHILD_PROJECT");
    if (project.isEmpty())
        GTEST_SKIP() << "run by the CalculateCrash tests";
    static std::string killAt, pauseAt, damageAt, projectPath;
    static QString pauseSignal, pauseUntil;
    killAt = qEnvironmentVariable("DORVANE_KILL_AT").toStdString();
    pauseAt = qEnvironmentVariable("DORVANE_PAUSE_AT").toStdString();
    damageAt = qEnvironmentVariable("DORVANE_DAMAGE_AT").toStdString();
    pauseSignal = qEnvironmentVariable("DORVANE_PAUSE_SIGNAL");
    pauseUntil = qEnvironmentVariable("DORVANE_PAUSE_UNTIL");
    projectPath = project.toStdString();

    AppFolder = DORVANE_BINARY_DIR;
    controls::FocusChecks::Reset();
    ScriptedDialogs dialogs;
    MDIFrmMain& main = MainWindow();
    main.show();
    CalcKind = 0;
    NewProjectFlag = true;
    CurrentFilePath = projectPath;
    CurrentFileTitle = QFileInfo(project).fileName().toStdString();
    main.ApplyUiState(UiEvent::NewProject);
    OpenNewProjectInputWindow(0);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // Saved under this name earlier: a backup, no question.
    NewProjectFlag = false;
    FileOnDisk = false;

    // The stages this child stops, waits or fails at.
    struct Stages final : CalculateStageObserver {
        void Reached(std::string_view stage) override
        {
            if (stage == killAt)
                ::raise(SIGKILL);
            if (stage == pauseAt) {
                QFile(pauseSignal).open(QIODevice::WriteOnly);
                WaitForFile(pauseUntil);
            }
            if (stage == damageAt) {
                QFile f(QString::fromStdString(projectPath));
                if (f.open(QIODevice::WriteOnly))
                    f.write("damaged half-way");
                throw std::runtime_error("a run that damaged its file");
            }
        }
    } stages;
    office::testing_hooks::beforeReplace = [](const std::string& target) {
        if (killAt == "before-replace" && target == projectPath)
            ::raise(SIGKILL);
    };
    std::printf("calculating\n");
    std::fflush(stdout);
    RunCalculateCommand(&stages);
    for (const auto& call : dialogs.messages())
        std::printf("message: %s\n", call.text.toUtf8().constData());
    std::printf("calculated\n");
    std::fflush(stdout);
    office::testing_hooks::beforeReplace = nullptr;
    controls::Unload<Frm土圧計算>();
}

}  // namespace
