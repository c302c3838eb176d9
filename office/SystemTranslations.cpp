#include "office/SystemTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <clocale>
#include <cstring>

namespace office {

namespace {

struct Entry {
    const char* context;
    const char* source;
    const char* text;  // UTF-8
};

// Texts that Qt's windows show and its Japanese catalogue does not translate.
const Entry kSupplement[] = {
    {"QAbstractFileIconProvider", "Drive", "ドライブ"},
    {"QAbstractFileIconProvider", "Folder", "フォルダー"},
    {"QAbstractFileIconProvider", "File", "ファイル"},
    {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
    {"QPrintSettingsOutput", "Off", "なし"},
    {"QPrintSettingsOutput", "Long side binding", "長辺とじ"},
    {"QPrintSettingsOutput", "Short side binding", "短辺とじ"},
    {"QPrintSettingsOutput", "Pages", "ページ指定"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "ページまたはページ範囲をカンマで区切って指定します。範囲は二つの数字をハイフンでつなぎます。"
     "例: 3,5-7,9 は 3、5、6、7、9 ページを印刷します。"},
    {"QGuiApplication", "QT_LAYOUT_DIRECTION", "LTR"},
};

class Supplement final : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        (void)disambiguation;
        (void)n;
        if (!context || !sourceText)
            return {};
        for (const Entry& e : kSupplement)
            if (std::strcmp(e.context, context) == 0 && std::strcmp(e.source, sourceText) == 0)
                return QString::fromUtf8(e.text);
        return {};
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

QTranslator& SupplementaryTranslator()
{
    static Supplement supplement;
    return supplement;
}

bool InstallJapaneseTranslations(QCoreApplication& app)
{
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    // The application object took the C library's locale from the desktop;
    // our number texts are read with strtod and must keep "." as the decimal
    // point whatever language the desktop speaks.
    std::setlocale(LC_NUMERIC, "C");

    // Qt asks the translator installed last first: ours goes in before Qt's,
    // so that Qt's own words win wherever it has them and ours fill the gaps.
    app.installTranslator(&SupplementaryTranslator());

    auto* qtbase = new QTranslator(&app);
    const QString folders[] = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                               QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    for (const QString& folder : folders) {
        if (qtbase->load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            app.installTranslator(qtbase);
            return true;
        }
    }
    delete qtbase;
    return false;
}

}  // namespace office
