#include "shell/Startup.h"

#include "office/WorkingCopies.h"
#include "shell/MDIFrmMain.h"
#include "shell/core/Project.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

std::string FolderWithoutTrailingSeparator(const std::string& path)
{
    if (!path.empty() && (path.back() == '\\' || path.back() == '/'))
        return path.substr(0, path.size() - 1);
    return path;
}

void Main()
{
    // Copies of projects that a killed program of this user left behind.
    office::RemoveAbandonedWorkingFolders();
    // The main window's project starts with no window open and no preview.
    MDIFrmMain& main = MainWindow();
    Project& project = main.CurrentProject();
    project.InputWindowOpen = false;
    project.PreviewOpenCount = 0;
    project.AppFolder = FolderWithoutTrailingSeparator(QCoreApplication::applicationDirPath().toStdString());
    // The whole screen for the input windows: maximised, and restored (or
    // on a desktop that maximises nothing) as large as the screen's free
    // area takes it with its frame.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        main.resize(room.size() - QSize(16, 40));
        main.move(room.topLeft());
    }
    main.showMaximized();
}
