/*
 * Maps message codes to fixed Japanese texts and style numbers to message-box flags, then shows
 * the message through the dialog service. ShowProgramMessage updates the service's
 * lastProgramMessage only for a known code or style, so an unknown one reuses whatever the
 * previous call left there. The answer is kept in the main window's project only while that window
 * is loaded.
 */
#include "shell/MessageCatalogue.h"

#include "shell/DialogService.h"
#include "shell/MainWindowPort.h"
#include "shell/core/Project.h"

#include <string>

QString ProgramMessageText(int code, const QString& subject)
{
    // Codes 9 and 10 join their two sentences with this single CR character, with no LF after it.
    const QString cr(QChar(13));
    switch (code) {
    case msg::InvalidValue: return subject + QStringLiteral("の値は不正です。");
    case msg::ErrorDuring: return subject + QStringLiteral("の途中でエラーが発生しました。ファイルは保存されません。");
    case msg::CannotOpenFile: return QStringLiteral("指定されたファイルは開けません。");
    case msg::TooManyLayers: return QStringLiteral("土質データは8層までしか入力できません｡");
    case msg::LayerRequired: return QStringLiteral("土質データは少なくとも一層が必要です。");
    case msg::ConfirmOverwrite: return QStringLiteral("現在のファイルに新しい計算結果を上書きしますか?");
    case msg::CalculatedAndSaved: return QStringLiteral("計算と保存が終わりました。");
    case msg::CloseWindowFirst: return QStringLiteral("その前に、現在開いている画面を閉じて下さい。");
    case msg::CalculateToSave: return QStringLiteral("上書き保存するにはもう一回計算して下さい。");
    case msg::PreviewUnavailable:
        return QStringLiteral("Excelプレビューは使用できません。") + cr +
               QStringLiteral("指定されたファイルは既に開かれているまたは移動されたことは原因だと考えられます。");
    case msg::NoEmbedmentLength:
        return QStringLiteral("現在の条件では根入れ長は求められませんので計算は終了されます。") + cr +
               QStringLiteral("土質条件を見直して下さい。");
    case msg::FileAlreadyOpen: return QStringLiteral("上書きしようとするファイルはすでに開かれています。");
    case msg::NoPrinter: return QStringLiteral("プリンタは見つかりません。");
    case msg::CannotOpenUrl: return QStringLiteral("指定されたURLは開けません。");
    default: return {};
    }
}

int ProgramMessageFlags(int style)
{
    // Indexed by style number 0 to 7; the range check keeps other values out of the table. Style 4
    // gives 36, and style 8 gives -1.
    static constexpr int flags[] = {48, 64, 48, 32, 36, 33, 52, 49};
    return style >= msg::Warning && style <= msg::OkCancelExclamation ? flags[style] : -1;
}

int ShowProgramMessage(int code, int style, const QString& subject, const QString& detail)
{
    DialogService& dialogs = Dialogs();
    DialogService::ProgramMessage& last = dialogs.lastProgramMessage;
    // A code outside 0 to 13 leaves last.text unchanged, so the previous message's text is shown
    // again.
    if (code >= msg::InvalidValue && code <= msg::CannotOpenUrl)
        last.text = ProgramMessageText(code, subject);
    if (const int flags = ProgramMessageFlags(style); flags >= 0)
        last.styleCode = QString::number(flags);
    const QString shown = detail.isEmpty() ? last.text : last.text + QChar(13) + detail;
    // The style is held as text and turned back into flags here. An unknown style on the first
    // call leaves whatever styleCode the service started with.
    const int answer = dialogs.MessageBox(shown, last.styleCode.toInt(), QStringLiteral("Dorvane"));
    // The answer stays with the main window's project, while there is one.
    if (MainPortLoaded())
        MainPort().CurrentProject().LastAnswer = std::to_string(answer);
    return answer;
}
