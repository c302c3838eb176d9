#include "office/SystemTranslations.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests' settings and the file dialogs' remembered folders go to a
    // test location, never into the user's own configuration.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // The same words in Qt's own windows as the program shows its users.
    office::InstallJapaneseTranslations(app);
    QApplication::setApplicationName(QStringLiteral("Dorvane"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
