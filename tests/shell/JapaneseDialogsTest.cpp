// Qt's own windows speak Japanese, as the program's captions do: the test
// program installs the same catalogues at start as the program itself.

#include "shell/DialogService.h"
#include "shell/controls/Controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs show() and, once a modal dialog of type D is up, look(dialog); the
// look must close the dialog.
template <class D>
void WhileModal(const std::function<void()>& show, const std::function<void(D&)>& look)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget()); dialog && !seen) {
            seen = true;
            look(*dialog);
        }
    });
    poll.start();
    show();
    EXPECT_TRUE(seen);
}

QStringList ButtonTexts(const QList<QAbstractButton*>& buttons)
{
    QStringList texts;
    for (QAbstractButton* b : buttons)
        texts << b->text();
    texts.sort();  // the order is the platform's
    return texts;
}

TEST(JapaneseDialogs, MessageBoxButtonsAndTheAnswerOfEach)
{
    struct Case {
        int style;
        QStringList buttons;
        const char* click;
        int answer;
    };
    const Case cases[] = {
        {message_style::YesNo | message_style::Question, {"いいえ(&N)", "はい(&Y)"}, "いいえ(&N)", message_answer::No},
        {message_style::YesNo, {"いいえ(&N)", "はい(&Y)"}, "はい(&Y)", message_answer::Yes},
        {message_style::OkCancel, {"OK", "キャンセル"}, "キャンセル", message_answer::Cancel},
        {3, {"いいえ(&N)", "キャンセル", "はい(&Y)"}, "キャンセル", message_answer::Cancel},
    };
    QtDialogService service;
    for (const Case& c : cases) {
        int answer = 0;
        WhileModal<QMessageBox>([&] { answer = service.MessageBox(QStringLiteral("上書きしますか?"), c.style); },
                                [&](QMessageBox& box) {
                                    QStringList expected = c.buttons;
                                    expected.sort();
                                    EXPECT_EQ(ButtonTexts(box.buttons()), expected) << c.style;
                                    for (QAbstractButton* b : box.buttons())
                                        if (b->text() == QString::fromUtf8(c.click))
                                            b->click();
                                });
        EXPECT_EQ(answer, c.answer) << c.style;
    }
}

TEST(JapaneseDialogs, FileDialogIsQtsOwnWithJapaneseLabelsAndButtons)
{
    struct Case {
        bool save;
        const char* accept;
    };
    QtDialogService service;
    for (const Case c : {Case{true, "保存(&S)"}, Case{false, "開く(&O)"}}) {
        const FileDialogRequest request{QStringLiteral("保存先を指定する"), QStringLiteral("Excel ファイル (*.xlsx)|*.xlsx|"),
                                        {}, 0, {}};
        WhileModal<QFileDialog>(
            [&] { c.save ? service.SaveFile(request) : service.OpenFile(request); },
            [&](QFileDialog& dialog) {
                EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
                EXPECT_EQ(dialog.windowTitle(), QStringLiteral("保存先を指定する"));
                const std::pair<const char*, const char*> labels[] = {
                    {"lookInLabel", "アドレス:"}, {"fileNameLabel", "ファイル名(&N):"}, {"fileTypeLabel", "ファイルの種類:"}};
                for (const auto& [name, text] : labels) {
                    auto* label = dialog.findChild<QLabel*>(QString::fromUtf8(name));
                    ASSERT_NE(label, nullptr) << name;
                    EXPECT_EQ(label->text(), QString::fromUtf8(text));
                }
                auto* box = dialog.findChild<QDialogButtonBox*>();
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->button(c.save ? QDialogButtonBox::Save : QDialogButtonBox::Open)->text(),
                          QString::fromUtf8(c.accept));
                EXPECT_EQ(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("キャンセル"));
                dialog.reject();
            });
    }
}

TEST(JapaneseDialogs, TextBoxEditMenuAndTheTextsQtLeavesOut)
{
    controls::TextBox box;
    box.SetText(QStringLiteral("12.5"));
    box.selectAll();
    QMenu* menu = box.createStandardContextMenu();
    QStringList items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            items << a->text().section(u'\t', 0, 0);
    delete menu;
    EXPECT_EQ(items, (QStringList{"元に戻す(&U)", "やり直す(&R)", "切り取り(&T)", "コピー(&C)", "貼り付け(&P)", "削除",
                                  "すべてを選択"}));

    // Qt's catalogue has no word for these; ours gives one.
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Drive"), QStringLiteral("ドライブ"));
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Double Sided Printing"), QStringLiteral("両面印刷"));
}

}  // namespace
