#include "shell/MessageCatalogue.h"

#include "shell/DialogService.h"

QString MessageText;
QString MessageStyleCode;

QString ProgramMessageText(int code, const QString& subject)
{
    const QString cr(QChar(13));
    switch (code) {
    case 0: return subject + QStringLiteral("の値は不正です。");
    case 1: return subject + QStringLiteral("の途中でエラーが発生しました。ファイルは保存されません。");
    case 2: return QStringLiteral("指定されたファイルは開けません。");
    case 3: return QStringLiteral("土質データは8層までしか入力できません｡");
    case 4: return QStringLiteral("土質データは少なくとも一層が必要です。");
    case 5: return QStringLiteral("現在のファイルに新しい計算結果を上書きしますか?");
    case 6: return QStringLiteral("計算と保存が終わりました。");
    case 7: return QStringLiteral("その前に、現在開いている画面を閉じて下さい。");
    case 8: return QStringLiteral("上書き保存するにはもう一回計算して下さい。");
    case 9:
        return QStringLiteral("Excelプレビューは使用できません。") + cr +
               QStringLiteral("指定されたファイルは既に開かれているまたは移動されたことは原因だと考えられます。");
    case 10:
        return QStringLiteral("現在の条件では根入れ長は求められませんので計算は終了されます。") + cr +
               QStringLiteral("土質条件を見直して下さい。");
    case 11: return QStringLiteral("上書きしようとするファイルはすでに開かれています。");
    case 12: return QStringLiteral("プリンタは見つかりません。");
    case 13: return QStringLiteral("指定されたURLは開けません。");
    default: return {};
    }
}

int ProgramMessageFlags(int style)
{
    static constexpr int flags[] = {48, 64, 48, 32, 36, 33, 52, 49};
    return style >= 0 && style <= 7 ? flags[style] : -1;
}

int ShowProgramMessage(int code, int style, const QString& subject)
{
    if (code >= 0 && code <= 13)
        MessageText = ProgramMessageText(code, subject);
    if (const int flags = ProgramMessageFlags(style); flags >= 0)
        MessageStyleCode = QString::number(flags);
    return Dialogs().MessageBox(MessageText, MessageStyleCode.toInt(), QStringLiteral("Dorvane"));
}
