#include "shell/Startup.h"

#include "office/WorkingCopies.h"
#include "shell/MDIFrmMain.h"
#include "shell/core/ProjectState.h"

#include <QCoreApplication>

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
    MainWindow().show();
}
