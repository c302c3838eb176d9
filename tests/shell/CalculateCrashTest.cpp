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
#include "shell/Startup.h"
#include "shell/TerminationSignals.h"
#include "shell/controls/FocusChecks.h"
#include "tests/support/ProjectReset.h"
#include "support/ProjectWindows.h"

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
#include <sys/stat.h>
#include <unistd.h>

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

// The working folders under the child programs' temp location.
QStringList WorkingFolders(const QString& tmp)
{
    return QDir(tmp).entryList({QStringLiteral("dorvane-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
}

bool WaitForOutput(QProcess* child, const QByteArray& line, QByteArray& seen)
{
    QElapsedTimer waited;
    waited.start();
    while (!seen.contains(line) && waited.elapsed() < 120000) {
        child->waitForReadyRead(100);
        seen += child->readAll();
    }
    return seen.contains(line);
}

TEST_F(CalculateCrash, ASignalEndsTheProgramAsItsMenuDoesAndItsWorkingFolderGoes)
{
    for (const char* signal : {"TERM", "HUP", "INT"}) {
        SCOPED_TRACE(signal);
        const QString project = Project(signal);
        WriteBytes(project, OldContent("d"));
        QProcess* child = Start(project, {{QStringLiteral("DORVANE_THEN_WAIT"), QStringLiteral("1")}});
        QByteArray output;
        ASSERT_TRUE(WaitForOutput(child, "waiting", output)) << output.toStdString();
        // The backup copy made before the run lies in the program's folder.
        ASSERT_EQ(WorkingFolders(tmp()).size(), 1);
        const int number = QByteArray(signal) == "TERM" ? SIGTERM : QByteArray(signal) == "HUP" ? SIGHUP : SIGINT;
        ::kill(static_cast<pid_t>(child->processId()), number);
        ASSERT_TRUE(child->waitForFinished(60000));
        output += child->readAll();
        EXPECT_EQ(child->exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_TRUE(output.contains("ended")) << output.toStdString();
        EXPECT_TRUE(IsNewWorkbook(project));
        EXPECT_EQ(WorkingFolders(tmp()), QStringList()) << output.toStdString();
    }
}

TEST_F(CalculateCrash, ASignalDuringASaveLetsTheSaveFinishThenEnds)
{
    const QString project = Project("mid");
    WriteBytes(project, OldContent("e"));
    const QString paused = root.filePath(QStringLiteral("paused")), go = root.filePath(QStringLiteral("go"));
    QProcess* child = Start(project, {{QStringLiteral("DORVANE_THEN_WAIT"), QStringLiteral("1")},
                                      {QStringLiteral("DORVANE_SIGNALS_FROM_START"), QStringLiteral("1")},
                                      {QStringLiteral("DORVANE_PAUSE_AT"), QStringLiteral("validated")},
                                      {QStringLiteral("DORVANE_PAUSE_SIGNAL"), paused},
                                      {QStringLiteral("DORVANE_PAUSE_UNTIL"), go}});
    ASSERT_TRUE(WaitForFile(paused)) << QString::fromUtf8(child->readAll()).toStdString();
    ::kill(static_cast<pid_t>(child->processId()), SIGTERM);
    WriteBytes(go, "go");
    ASSERT_TRUE(child->waitForFinished(120000));
    const QByteArray output = child->readAll();
    EXPECT_EQ(child->exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_TRUE(output.contains("message: 計算と保存が終わりました。")) << output.toStdString();
    EXPECT_TRUE(IsNewWorkbook(project));
    EXPECT_EQ(WorkingFolders(tmp()), QStringList());
}

TEST_F(CalculateCrash, AProgramStartingRemovesTheFoldersOfKilledProgramsOnly)
{
    // A program killed after its run leaves its folder behind.
    const QString killedProject = Project("killed");
    WriteBytes(killedProject, OldContent("f"));
    QProcess* killed = Start(killedProject, {{QStringLiteral("DORVANE_KILL_AT"), QStringLiteral("finished")}});
    ASSERT_TRUE(killed->waitForFinished(120000));
    ASSERT_EQ(killed->exitStatus(), QProcess::CrashExit);
    const QStringList leftByTheKilled = WorkingFolders(tmp());
    ASSERT_EQ(leftByTheKilled.size(), 1);

    // A program still running holds its folder.
    const QString liveProject = Project("live");
    WriteBytes(liveProject, OldContent("g"));
    const QString ready = root.filePath(QStringLiteral("live-ready")), done = root.filePath(QStringLiteral("live-done"));
    QProcess* live = Start(liveProject, {{QStringLiteral("DORVANE_PAUSE_AT"), QStringLiteral("backup-made")},
                                         {QStringLiteral("DORVANE_PAUSE_SIGNAL"), ready},
                                         {QStringLiteral("DORVANE_PAUSE_UNTIL"), done}});
    ASSERT_TRUE(WaitForFile(ready)) << QString::fromUtf8(live->readAll()).toStdString();
    QStringList liveFolders = WorkingFolders(tmp());
    for (const QString& f : leftByTheKilled)
        liveFolders.removeAll(f);
    ASSERT_EQ(liveFolders.size(), 1);

    // A folder whose record names a process that has another start time (its
    // id taken again), one without a record (kept for the user), one of
    // another user and a link to a folder.
    const QString reused = QDir(tmp()).filePath(QStringLiteral("dorvane-reused"));
    const QString kept = QDir(tmp()).filePath(QStringLiteral("dorvane-kept00"));
    const QString foreign = QDir(tmp()).filePath(QStringLiteral("dorvane-other0"));
    for (const QString& f : {reused, kept, foreign}) {
        ASSERT_TRUE(QDir().mkpath(f + QStringLiteral("/inner")));
        ::chmod(f.toLocal8Bit().constData(), 0700);
    }
    char space[256] = {};
    ASSERT_GT(::readlink("/proc/self/ns/pid", space, sizeof space - 1), 0);
    const QByteArray pidSpace(space);
    const QByteArray boot = ReadBytes(QStringLiteral("/proc/sys/kernel/random/boot_id")).trimmed();
    WriteBytes(reused + QStringLiteral("/.owner"), QByteArray::number(live->processId()) + " 1 " + boot + " " + pidSpace);
    WriteBytes(foreign + QStringLiteral("/.owner"), "999999999 1 gone " + pidSpace + "\n");
    const bool otherUser = ::getuid() == 0 && ::chown(foreign.toLocal8Bit().constData(), 65534, 65534) == 0;
    const QString target = QDir(tmp()).filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(target));
    WriteBytes(target + QStringLiteral("/.owner"), "999999999 1 gone " + pidSpace + "\n");
    // A program of another process-id space (a container sharing the temp
    // folder) cannot be looked up here: its folder stays.
    const QString otherSpace = QDir(tmp()).filePath(QStringLiteral("dorvane-space"));
    ASSERT_TRUE(QDir().mkpath(otherSpace));
    ::chmod(otherSpace.toLocal8Bit().constData(), 0700);
    WriteBytes(otherSpace + QStringLiteral("/.owner"), "999999999 1 " + boot + " pid:[1]\n");
    ASSERT_TRUE(QFile::link(target, QDir(tmp()).filePath(QStringLiteral("dorvane-linked"))));

    QProcess* starting = Start(Project("next"), {{QStringLiteral("DORVANE_CHILD_MODE"), QStringLiteral("startup")}});
    ASSERT_TRUE(starting->waitForFinished(120000));
    const QByteArray output = starting->readAll();
    ASSERT_TRUE(output.contains("started")) << output.toStdString();

    const QStringList after = WorkingFolders(tmp());
    EXPECT_FALSE(after.contains(leftByTheKilled[0])) << after.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(after.contains(QStringLiteral("dorvane-reused")));
    EXPECT_TRUE(after.contains(liveFolders[0]));
    EXPECT_TRUE(after.contains(QStringLiteral("dorvane-kept00")));
    EXPECT_TRUE(after.contains(QStringLiteral("dorvane-space")));
    if (otherUser) {
        EXPECT_TRUE(after.contains(QStringLiteral("dorvane-other0")));
    }
    EXPECT_TRUE(QFileInfo(QDir(tmp()).filePath(QStringLiteral("dorvane-linked"))).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/.owner")));

    WriteBytes(done, "done");
    ASSERT_TRUE(live->waitForFinished(120000));
    if (otherUser)
        ::chown(foreign.toLocal8Bit().constData(), ::getuid(), ::getgid());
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

    MainProject().AppFolder = DORVANE_BINARY_DIR;
    controls::FocusChecks::Reset();
    ScriptedDialogs dialogs;
    if (qEnvironmentVariable("DORVANE_CHILD_MODE") == QStringLiteral("startup")) {
        // The program's own start-up, nothing more.
        Main();
        QApplication::processEvents();
        std::printf("started\n");
        std::fflush(stdout);
        controls::Unload<MDIFrmMain>();
        return;
    }
    const bool thenWait = qEnvironmentVariableIsSet("DORVANE_THEN_WAIT");
    if (qEnvironmentVariableIsSet("DORVANE_SIGNALS_FROM_START"))
        EndCleanlyOnTerminationSignals();
    MDIFrmMain& main = MainWindow();
    main.show();
    MainProject().CalcKind = 0;
    MainProject().NewProjectFlag = true;
    MainProject().CurrentFilePath = projectPath;
    MainProject().CurrentFileTitle = QFileInfo(project).fileName().toStdString();
    main.ApplyUiState(UiEvent::NewProject);
    OpenNewProjectInputWindow(MainProject(), 0);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // Saved under this name earlier: a backup, no question.
    MainProject().NewProjectFlag = false;
    MainProject().FileOnDisk = false;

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
    RunCalculateCommand(MainProject(), &stages);
    for (const auto& call : dialogs.messages())
        std::printf("message: %s\n", call.text.toUtf8().constData());
    std::printf("calculated\n");
    std::fflush(stdout);
    office::testing_hooks::beforeReplace = nullptr;
    if (thenWait) {
        // Running on as the program does, until a signal ends it.
        EndCleanlyOnTerminationSignals();
        std::printf("waiting\n");
        std::fflush(stdout);
        QApplication::exec();
        std::printf("ended\n");
        std::fflush(stdout);
    }
    UnloadEarthPressureWindow();
}

}  // namespace
