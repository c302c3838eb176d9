// The program's entry point: the one place that knows every room, so that
// the rooms need not know each other. Each project kind registers itself
// with the shell here before the main window opens.

#include "app/ProjectKinds.h"
#include "office/SystemTranslations.h"
#include "shell/ProgramInfo.h"
#include "shell/Startup.h"
#include "shell/TerminationSignals.h"
#include "shell/ToolbarPictures.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    office::InstallJapaneseTranslations(app);
    QApplication::setApplicationName(kProgramTitle);
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision));
    QApplication::setWindowIcon(ToolbarPicture(QStringLiteral("土圧")));
    RegisterProjectKinds();
    EndCleanlyOnTerminationSignals();
    Main();
    return app.exec();
}
