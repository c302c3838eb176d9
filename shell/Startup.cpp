#include "shell/Startup.h"

#include "office/WorkingCopies.h"
#include "shell/MDIFrmMain.h"
#include "shell/core/ProjectState.h"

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
    InputWindowOpen = false;
    PreviewOpenCount = 0;
    AppFolder = FolderWithoutTrailingSeparator(QCoreApplication::applicationDirPath().toStdString());
    // Copies of projects that a killed program of this user left behind.
    office::RemoveAbandonedWorkingFolders();
    // The whole screen for the input windows; restored, the window keeps
    // within the screen's free area.
    MDIFrmMain& main = MainWindow();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        main.resize(main.size().boundedTo(room.size() - QSize(16, 40)));
        main.move(room.topLeft());
    }
    main.showMaximized();
}
