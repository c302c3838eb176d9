/*
 * Starts the Qt application: installs Japanese translations, sets the title, a
 * major.minor.revision version text and the window icon, calls Main, then runs the event loop.
 */
#include "office/SystemTranslations.h"
#include "shell/ProgramInfo.h"
#include "shell/Startup.h"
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
    Main();
    return app.exec();
}
