#pragma once
// The words of Qt's own windows (file dialog, message box buttons, print
// preview and print dialogs, the text boxes' edit menu) in Japanese, as the
// program's own captions are. Qt's Japanese catalogue gives most of them; a
// small catalogue of ours gives the few it leaves in English.

class QCoreApplication;
class QTranslator;

namespace office {

// Installs both catalogues into app and makes Japanese the default locale
// of Qt's windows; the C library keeps "." as the decimal point. Returns false when Qt's catalogue
// was not found; ours is installed all the same. Call once, right after the
// application object is made; the translators live as long as app.
bool InstallJapaneseTranslations(QCoreApplication& app);

// Our catalogue alone: only the texts Qt's Japanese catalogue lacks.
QTranslator& SupplementaryTranslator();

}  // namespace office
