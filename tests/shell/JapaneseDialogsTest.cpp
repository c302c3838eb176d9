// Qt's own windows speak Japanese, as the program's captions do: the test
// program installs the same catalogues at start as the program itself.

#include "office/Settings.h"
#include "shell/DialogService.h"
#include "shell/FileDialogColumns.h"
#include "shell/controls/Controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs show() and, once a modal dialog of type D is up, look(dialog); the
// look must close the dialog.
template <class D>
void WhileModal(const std::function<void()>& show, const std::function<void(D&)>& look)
{
    // The flag lets look run once, though the timer keeps firing until the dialog closes; the
    // check after show() fails when no dialog of type D ever became the active modal widget.
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    // qobject_cast yields null while no modal widget is up or while it is of another type, so the
    // poll simply waits for the next tick.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget()); dialog && !seen) {
            seen = true;
            look(*dialog);
        }
    });
    // The timer must be running before show(), because show() blocks in the dialog's own event
    // loop, and that loop is what delivers the timeouts every 10 ms.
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
    // Each case gives the style flags, the button labels the box must show, the label to click and
    // the answer that click must return.
    struct Case {
        int style;
        QStringList buttons;
        const char* click;
        int answer;
    };
    // The style given as the bare number 3 is expected to show three buttons, and clicking キャンセル
    // must return Cancel.
    const Case cases[] = {
        {message_style::YesNo | message_style::Question, {"いいえ(&N)", "はい(&Y)"}, "いいえ(&N)", message_answer::No},
        {message_style::YesNo, {"いいえ(&N)", "はい(&Y)"}, "はい(&Y)", message_answer::Yes},
        {message_style::OkCancel, {"OK", "キャンセル"}, "キャンセル", message_answer::Cancel},
        {3, {"いいえ(&N)", "キャンセル", "はい(&Y)"}, "キャンセル", message_answer::Cancel},
    };
    QtDialogService service;
    for (const Case& c : cases) {
        int answer = 0;
        // The click matches the label exactly, including the (&N) or (&Y) accelerator marker.
        WhileModal<QMessageBox>([&] { answer = service.MessageBox(QStringLiteral("上書きしますか?"), c.style); },
                                [&](QMessageBox& box) {
                                    // Both lists are sorted so that the comparison does not depend
                                    // on the order in which the platform lays out the buttons.
                                    QStringList expected = c.buttons;
                                    expected.sort();
                                    EXPECT_EQ(ButtonTexts(box.buttons()), expected) << c.style;
                                    for (QAbstractButton* b : box.buttons())
                                        if (b->text() == QString::fromUtf8(c.click))
                                            b->click();
                                });
        // The answer is assigned only once MessageBox returns, after the clicked button has closed
        // the box.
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
    // The save dialog must show the Save button as 保存(&S) and the open dialog must show the Open
    // button as 開く(&O); both share one request.
    for (const Case c : {Case{true, "保存(&S)"}, Case{false, "開く(&O)"}}) {
        const FileDialogRequest request{QStringLiteral("保存先を指定する"), QStringLiteral("Excel ファイル (*.xlsx)|*.xlsx|"),
                                        {}, 0, {}};
        WhileModal<QFileDialog>(
            [&] { c.save ? service.SaveFile(request) : service.OpenFile(request); },
            [&](QFileDialog& dialog) {
                // Only Qt's widget dialog has the child labels and button box looked up below; a
                // native dialog would have no such child widgets.
                EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
                EXPECT_EQ(dialog.windowTitle(), QStringLiteral("保存先を指定する"));
                // These object names are the ones Qt gives the labels inside its own QFileDialog.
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
                // Rejecting closes the dialog, which lets SaveFile or OpenFile return and
                // WhileModal finish.
                dialog.reject();
            });
    }
}

// The dialog starts in the folder last chosen and lists it as a Japanese
// desktop would, whatever locale the environment gives (the tests run in C).
TEST(JapaneseDialogs, FileDialogStartsInTheLastFolderWithJapaneseDatesAndSizesInKb)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("港湾設計"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile project(folder + QStringLiteral("/岸壁.xlsx"));
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    // 1500 bytes is between 1 KB and 2 KB, so the size column rounds it up and must show 2 KB.
    project.write(QByteArray(1500, 'x'));
    ASSERT_TRUE(project.flush());
    // A fixed modification time lets the date column be compared with a fixed text: zero-padded
    // month and day, but an hour without a leading zero.
    ASSERT_TRUE(project.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(9, 7)), QFileDevice::FileModificationTime));
    project.close();
    // Settings go to a file in the temporary folder so that the test leaves the program's own
    // settings alone; the path is cleared again at the end.
    office::settings::SetFilePath(dir.filePath(QStringLiteral("Dorvane.ini")));
    // OpenFile must start in this folder, which is checked first inside the dialog.
    office::settings::SetLastFileDialogFolder(folder);

    QtDialogService service;
    const FileDialogRequest request{QStringLiteral("既存ファイルを開く"), QStringLiteral("Excel ファイル (*.xlsx)|*.xlsx|"),
                                    {}, 0, {}};
    WhileModal<QFileDialog>([&] { service.OpenFile(request); },
                            [&](QFileDialog& dialog) {
                                EXPECT_EQ(dialog.directory().absolutePath(), folder);
                                auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
                                ASSERT_NE(view, nullptr);
                                QModelIndex row;
                                // The file system model fills its rows after the dialog shows, so
                                // the test waits until a row named 岸壁.xlsx appears under the
                                // view's root.
                                EXPECT_TRUE(QTest::qWaitFor([&] {
                                    const QAbstractItemModel* model = view->model();
                                    for (int r = 0; r < model->rowCount(view->rootIndex()); ++r)
                                        if (model->index(r, 0, view->rootIndex()).data() == QStringLiteral("岸壁.xlsx"))
                                            row = model->index(r, 0, view->rootIndex());
                                    return row.isValid();
                                }));
                                if (row.isValid()) {
                                    EXPECT_EQ(row.siblingAtColumn(1).data().toString(), QStringLiteral("2 KB"));
                                    EXPECT_EQ(row.siblingAtColumn(3).data().toString(), QStringLiteral("2024/03/05 9:07"));
                                }
                                // Each column shows its whole Japanese header and value.
                                QHeaderView* header = view->header();
                                // Columns 1 to 3 of Qt's file system model are size, type and
                                // modification date; the name column is not checked.
                                for (int column = 1; column <= 3; ++column) {
                                    const QString title = view->model()->headerData(column, Qt::Horizontal).toString();
                                    // The section must be strictly wider than the text, or the
                                    // header title would not be shown whole.
                                    EXPECT_GT(header->sectionSize(column), header->fontMetrics().horizontalAdvance(title))
                                        << title.toStdString();
                                    const QString value = row.siblingAtColumn(column).data().toString();
                                    EXPECT_GT(header->sectionSize(column), view->fontMetrics().horizontalAdvance(value))
                                        << value.toStdString();
                                }
                                dialog.reject();
                            });
    office::settings::SetFilePath(QString());
}

TEST(FileDialogSizes, WholeKilobytesRoundedUpWithThousandsSeparators)
{
    // Sizes are rounded up to whole kilobytes: 1025 bytes gives 2 KB, and 1,234,567,890 / 1024 is
    // 1,205,632.7, which becomes 1,205,633 KB.
    const std::pair<qint64, const char*> cases[] = {
        {0, "0 KB"}, {1, "1 KB"}, {1024, "1 KB"}, {1025, "2 KB"}, {1536 * 1024, "1,536 KB"},
        {1'234'567'890, "1,205,633 KB"}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(FileSizeText(bytes), QString::fromUtf8(text)) << bytes;
}

TEST(JapaneseDialogs, TextBoxEditMenuAndTheTextsQtLeavesOut)
{
    controls::TextBox box;
    box.SetText(QStringLiteral("12.5"));
    box.selectAll();
    // The caller owns the menu createStandardContextMenu returns, so it is deleted once its texts
    // are read.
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

// A message box never breaks a line inside a word: lines longer than it
// takes are broken between phrases first, and nothing is left to wrap.
TEST(JapaneseDialogs, LongLinesBreakBetweenPhrasesOnly)
{
    // Every character counts as 10, so the room of 200 holds 20 characters.
    const auto chars = [](const QString& line) { return static_cast<int>(line.size()) * 10; };
    struct Case {
        QString text, broken;
    };
    // The first text has 34 characters, which measure 340, more than 200, so it is broken after
    // the comma. The path is broken after a slash, and 短い。 at 30 stays as it is.
    const Case cases[] = {
        {QStringLiteral("ファイルを開いているプログラムで閉じてから、もう一度実行して下さい。"),
         QStringLiteral("ファイルを開いているプログラムで閉じてから、\nもう一度実行して下さい。")},
        {QStringLiteral("短い。"), QStringLiteral("短い。")},
        {QStringLiteral("/home/user/港湾/設計/岸壁A/.~lock.岸壁A.xlsx#"),
         QStringLiteral("/home/user/港湾/設計/\n岸壁A/.~lock.岸壁A.xlsx#")},
        // A phrase longer than the room stays whole.
        {QStringLiteral("上書きしようとするファイルはすでに開かれています"),
         QStringLiteral("上書きしようとするファイルはすでに開かれています")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BreakBetweenPhrases(c.text, chars, 200), c.broken) << c.text.toStdString();

    // The box itself, with message 11 and what holds the file: each line
    // fits the label as it is, so the box wraps none of them.
    const QString text = QStringLiteral("上書きしようとするファイルはすでに開かれています。") + QChar(13) +
                         QStringLiteral("ファイルが開かれていることを示す次のロックファイルがあります。") + QChar(13) +
                         QStringLiteral("/tmp/港湾/.~lock.岸壁A.xlsx#") + QChar(13) +
                         QStringLiteral("ファイルを開いているプログラムで閉じてから、もう一度実行して下さい。") + QChar(13) +
                         QStringLiteral("どのプログラムも開いていない場合は、このロックファイルを削除して下さい。");
    QtDialogService qt;
    // Dialogs() now returns the Qt service, so the box is really shown; it is set back to nullptr
    // afterwards.
    SetDialogs(&qt);
    WhileModal<QMessageBox>(
        [&] { Dialogs().MessageBox(text, message_style::Exclamation); },
        [](QMessageBox& box) {
            // qt_msgbox_label is the object name Qt gives the label that holds a message box's
            // text.
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            const QFontMetrics metrics(label->font());
            const QScreen* screen = box.screen();
            // For a screen 1920 wide, min(1920 - 480, 1000) - 110 gives 890 as the widest room.
            const int widestRoom = std::min(screen->availableGeometry().width() - 480, 1000) - 110;
            for (const QString& line : label->text().split(u'\n')) {
                // What the screen has room for is shown on one line.
                if (metrics.horizontalAdvance(line) <= widestRoom)
                    EXPECT_LE(metrics.horizontalAdvance(line), label->contentsRect().width()) << line.toStdString();
                // A line ending in 下さ would mean 下さい had been split across two lines.
                EXPECT_FALSE(line.endsWith(QStringLiteral("下さ"))) << line.toStdString();
            }
            box.accept();
        });
    SetDialogs(nullptr);
}
