/*
 * Checks ShowProgramMessage, which picks a catalogue text by code and box flags by style, hands
 * both to the installed dialog service, and keeps the answer in MainProject().LastAnswer.
 * ScriptedDialogs replaces the service while it lives: Dialogs() returns it, and it records each
 * call and answers from a queue. Helpers of the service are also checked on their own: DisplayText
 * for line breaks and QtFilterFromPairs for file filters. The last test installs QtDialogService
 * and clicks the real message box from a timer.
 */
#include "shell/DialogService.h"
#include "shell/MessageCatalogue.h"
#include "tests/support/ProjectReset.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Lines in a catalogue text are joined by a lone carriage return. DisplayText turns it into a line
// feed for display.
const QString CR(QChar(13));

struct Case {
    int code;
    QString text;
};

TEST(MessageCatalogue, EveryCodeShowsItsTextWithTheProgramTitle)
{
    const Case cases[] = {
        {0, QStringLiteral("地下水位の値は不正です。")},
        {1, QStringLiteral("計算の途中でエラーが発生しました。ファイルは保存されません。")},
        {2, QStringLiteral("指定されたファイルは開けません。")},
        {3, QStringLiteral("土質データは8層までしか入力できません｡")},
        {4, QStringLiteral("土質データは少なくとも一層が必要です。")},
        {5, QStringLiteral("現在のファイルに新しい計算結果を上書きしますか?")},
        {6, QStringLiteral("計算と保存が終わりました。")},
        {7, QStringLiteral("その前に、現在開いている画面を閉じて下さい。")},
        {8, QStringLiteral("上書き保存するにはもう一回計算して下さい。")},
        {9, QStringLiteral("Excelプレビューは使用できません。") + CR +
                QStringLiteral("指定されたファイルは既に開かれているまたは移動されたことは原因だと考えられます。")},
        {10, QStringLiteral("現在の条件では根入れ長は求められませんので計算は終了されます。") + CR +
                 QStringLiteral("土質条件を見直して下さい。")},
        {11, QStringLiteral("上書きしようとするファイルはすでに開かれています。")},
        {12, QStringLiteral("プリンタは見つかりません。")},
        {13, QStringLiteral("指定されたURLは開けません。")},
    };
    ScriptedDialogs dialogs;
    for (const Case& c : cases) {
        // Only codes 0 and 1 take a subject, and their text starts with it: "地下水位" gives
        // "地下水位の値は不正です。". The other codes get an empty subject.
        const QString subject = c.code == 0 ? QStringLiteral("地下水位") : c.code == 1 ? QStringLiteral("計算") : QString();
        ShowProgramMessage(c.code, 0, subject);
        // There is one call per case, in order from code 0, so after code c there are c+1 recorded
        // calls.
        ASSERT_EQ(dialogs.calls().size(), static_cast<std::size_t>(c.code + 1));
        EXPECT_EQ(dialogs.last().text, c.text) << "code " << c.code;
        EXPECT_EQ(dialogs.last().title, QStringLiteral("Dorvane"));
        // Style 0 gives flags 48 for every code.
        EXPECT_EQ(dialogs.last().flags, 48);
    }
}

TEST(MessageCatalogue, StylesGiveTheirFlags)
{
    // Flags for styles 0 to 7 in order. The case table in the QtMessageBox test shows the buttons
    // and icon that several of these values bring.
    const int flags[] = {48, 64, 48, 32, 36, 33, 52, 49};
    ScriptedDialogs dialogs;
    for (int style = 0; style < 8; ++style) {
        ShowProgramMessage(6, style);
        EXPECT_EQ(dialogs.last().flags, flags[style]) << "style " << style;
        // The style is also kept as the decimal text of its flags, for example "52" for style 6.
        EXPECT_EQ(dialogs.lastProgramMessage.styleCode, QString::number(flags[style]));
    }
}

TEST(MessageCatalogue, UnknownCodeAndStyleRepeatThePreviousOnes)
{
    ScriptedDialogs dialogs;
    // A valid code and style come first, so there is something to repeat.
    ShowProgramMessage(0, 6, QStringLiteral("土層層数"));
    // Code 14 and style 8 lie past the tables, and -1 lies below them. Each repeats the last valid
    // text and flags, and the subject passed with -1 is not used.
    ShowProgramMessage(14, 8);
    ShowProgramMessage(-1, -1, QStringLiteral("ignored"));
    ASSERT_EQ(dialogs.calls().size(), 3u);
    for (const auto& call : dialogs.calls()) {
        EXPECT_EQ(call.text, QStringLiteral("土層層数の値は不正です。"));
        EXPECT_EQ(call.flags, 52);
    }
    EXPECT_EQ(dialogs.lastProgramMessage.text, QStringLiteral("土層層数の値は不正です。"));
}

TEST(MessageCatalogue, ReturnsTheAnswerAndKeepsItInLastAnswer)
{
    ScriptedDialogs dialogs;
    // Answers are taken in queue order: No for the first question and Yes for the second.
    dialogs.QueueAnswer(message_answer::No);
    dialogs.QueueAnswer(message_answer::Yes);
    MainProject().LastAnswer = "0";
    // The answer is returned as a number and kept as its text: No is 7, Yes is 6, and OK is 1 when
    // the queue is empty.
    EXPECT_EQ(ShowProgramMessage(msg::ConfirmOverwrite, msg::YesNoQuestion), 7);
    EXPECT_EQ(MainProject().LastAnswer, "7");
    EXPECT_EQ(ShowProgramMessage(5, 4), 6);
    EXPECT_EQ(MainProject().LastAnswer, "6");
    EXPECT_EQ(ShowProgramMessage(msg::CalculatedAndSaved, msg::Information), 1);  // nothing queued: OK
    EXPECT_EQ(MainProject().LastAnswer, "1");
    EXPECT_EQ(dialogs.last().flags, 64);
}

TEST(DialogService, LoneCarriageReturnShowsAsLineBreak)
{
    // Only a carriage return not followed by a line feed changes, including one at the very end.
    EXPECT_EQ(DisplayText(QStringLiteral("a\rb")), QStringLiteral("a\nb"));
    EXPECT_EQ(DisplayText(QStringLiteral("a\r\nb")), QStringLiteral("a\r\nb"));
    EXPECT_EQ(DisplayText(QStringLiteral("end\r")), QStringLiteral("end\n"));
}

TEST(DialogService, ScriptedDialogsRestoreThePreviousService)
{
    DialogService* outer = &Dialogs();
    {
        // Each ScriptedDialogs installs itself and, when destroyed, puts back the service it
        // replaced, so nested scopes unwind like a stack.
        ScriptedDialogs first;
        EXPECT_EQ(&Dialogs(), &first);
        {
            ScriptedDialogs second;
            EXPECT_EQ(&Dialogs(), &second);
        }
        EXPECT_EQ(&Dialogs(), &first);
    }
    EXPECT_EQ(&Dialogs(), outer);
}

TEST(DialogService, FileDialogsAreRecordedAndAnsweredFromTheQueue)
{
    ScriptedDialogs dialogs;
    dialogs.QueueFile(QStringLiteral("/tmp/project.xlsx"));
    // The request carries a title, filter pairs, a start path, flags and a placement. The script
    // records all of them.
    FileDialogRequest request{QStringLiteral("既存ファイルを開く"), QStringLiteral("Excel ファイル (*.xlsx)|*.xlsx|"),
                              {}, 0x2802, QPoint(212, 234)};
    const FileDialogResult chosen = Dialogs().OpenFile(request);
    EXPECT_TRUE(chosen.accepted);
    EXPECT_EQ(chosen.path, QStringLiteral("/tmp/project.xlsx"));
    // The title is the file-name part of the chosen path.
    EXPECT_EQ(chosen.title, QStringLiteral("project.xlsx"));
    EXPECT_FALSE(Dialogs().SaveFile(request).accepted);  // nothing queued: cancelled
    ASSERT_EQ(dialogs.calls().size(), 2u);
    EXPECT_EQ(dialogs.calls()[0].kind, ScriptedDialogs::Kind::OpenFile);
    EXPECT_EQ(dialogs.calls()[0].request.flags, 0x2802);
    EXPECT_EQ(dialogs.calls()[0].request.placement, QPoint(212, 234));
    EXPECT_EQ(dialogs.calls()[1].kind, ScriptedDialogs::Kind::SaveFile);
}

TEST(DialogService, FilterPairsBecomeQtFilters)
{
    // A description that already shows its pattern in parentheses is kept as it is, and a trailing
    // "|" adds no empty filter. Otherwise each description and pattern pair becomes "Text
    // (*.txt)", and the pairs are joined with ";;".
    EXPECT_EQ(QtFilterFromPairs(QStringLiteral("Excel ファイル (*.xlsx)|*.xlsx|")), QStringLiteral("Excel ファイル (*.xlsx)"));
    EXPECT_EQ(QtFilterFromPairs(QStringLiteral("Text|*.txt|All|*.*")), QStringLiteral("Text (*.txt);;All (*.*)"));
}

}  // namespace


namespace {

// What the timer saw of the open message box.
struct Seen {
    QString title;
    QString text;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

TEST(QtMessageBox, FlagsChooseButtonsAndIconAndTheAnswerComesBack)
{
    QtDialogService qt;
    SetDialogs(&qt);
    struct Case {
        int flags;
        QMessageBox::StandardButton press;
        int answer;
        QMessageBox::Icon icon;
        int buttons;
    };
    // Flags 36, 52, 33 and 49 give two buttons, while 48 and 64 give one. The answers are 1 for
    // OK, 6 for Yes, 7 for No and 2 for Cancel.
    const Case cases[] = {
        {48, QMessageBox::Ok, 1, QMessageBox::Warning, 1},
        {64, QMessageBox::Ok, 1, QMessageBox::Information, 1},
        {36, QMessageBox::No, 7, QMessageBox::Question, 2},
        {52, QMessageBox::Yes, 6, QMessageBox::Warning, 2},
        {33, QMessageBox::Cancel, 2, QMessageBox::Question, 2},
        {49, QMessageBox::Ok, 1, QMessageBox::Warning, 2},
    };
    for (const Case& c : cases) {
        // A shared_ptr, so the lambda's copy and the test read the same record after the timer has
        // run.
        auto seen = std::make_shared<Seen>();
        // MessageBox blocks in the box's own event loop, so the zero-delay timer fires while the
        // box is open. It finds the box as the active modal widget, records it and clicks the
        // chosen button to close it.
        QTimer::singleShot(0, [seen, c] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
            seen->buttons.clear();
            for (QAbstractButton* b : box->buttons())
                seen->buttons << b->text();
            box->button(c.press)->click();
        });
        EXPECT_EQ(Dialogs().MessageBox(QStringLiteral("一行目\r二行目"), c.flags), c.answer) << c.flags;
        EXPECT_EQ(seen->title, QStringLiteral("Dorvane"));
        // The real box also shows the lone carriage return as a line feed.
        EXPECT_EQ(seen->text, QStringLiteral("一行目\n二行目"));
        EXPECT_EQ(seen->icon, c.icon) << c.flags;
        EXPECT_EQ(seen->buttons.size(), c.buttons) << c.flags;
    }
    // qt is a local object, so the service is reset before qt is destroyed.
    SetDialogs(nullptr);
}

}  // namespace
