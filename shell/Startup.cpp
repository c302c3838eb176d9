#include "shell/Startup.h"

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
    MainWindow().show();
}
