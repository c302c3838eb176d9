// The confirmation-drawing window: its life beside the main window, its
// picture and its printing.

#include "earth_pressure/Frm土質データ確認図.h"

#include "shell/DialogService.h"
#include "shell/MDIFrmMain.h"
#include "tests/support/ProjectReset.h"
#include "support/ModalWindows.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTimer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The main window counts as blocked when BlockedByModal reports a modal window over it.
bool MainWindowBlocked()
{
    return BlockedByModal(MainWindow());
}

class ConfirmationWindowTest : public ::testing::Test {
protected:
    // Unloading any confirmation window left over and enabling the main window give each test a
    // start with no modal state. TearDown does the same on the way out.
    void SetUp() override
    {
        controls::Unload<Frm土質データ確認図>();
        MainWindow().setEnabled(true);
    }
    void TearDown() override
    {
        controls::Unload<Frm土質データ確認図>();
        MainWindow().setEnabled(true);
    }
};

}  // namespace

// Each Show makes the window a parentless top-level window that stays on top and stays enabled,
// while it blocks the main window. Its picture is 533 by 533.
TEST_F(ConfirmationWindowTest, EveryShowingBlocksTheMainWindowButNotItself)
{
    Frm土質データ確認図& w = ConfirmationWindow();
    w.Show();
    w.SetCaption(QStringLiteral("土質データ確認図"));
    EXPECT_TRUE(MainWindowBlocked());
    EXPECT_EQ(w.parentWidget(), nullptr);
    EXPECT_TRUE(w.isWindow());
    EXPECT_TRUE(w.isEnabled());
    EXPECT_TRUE(w.Cmd印刷->isEnabled());
    EXPECT_TRUE(w.TopMost());
    EXPECT_TRUE(w.Cmd印刷->Visible());
    EXPECT_EQ(w.Cmd印刷->Caption(), QStringLiteral("印刷"));
    EXPECT_EQ(w.Cmd閉じる->Caption(), QStringLiteral("閉じる"));
    EXPECT_EQ(w.Pic確認図->size(), QSize(533, 533));
}

TEST_F(ConfirmationWindowTest, CloseHidesAndKeepsTheDrawingTheCloseBoxUnloads)
{
    Frm土質データ確認図& w = ConfirmationWindow();
    w.Show();
    w.SetCaption(QStringLiteral("矢板標準断面図"));
    w.Pic確認図->Clear();
    // The water-level mark puts six lines into the cleared picture, the count that is checked
    // after reopening.
    office::DrawWaterLevelMark(*w.Pic確認図, 850, 2000, -1);

    // The close button only hides the window: the main window is freed, and the window stays
    // loaded with its drawing.
    w.Cmd閉じる->Click();
    EXPECT_FALSE(MainWindowBlocked());
    EXPECT_FALSE(w.Shown());
    EXPECT_TRUE(controls::IsLoaded<Frm土質データ確認図>());

    // Shown again while still loaded: modal again.
    Frm土質データ確認図& again = ConfirmationWindow();
    // While the window is loaded, ConfirmationWindow returns the same instance, which keeps its
    // caption and its lines.
    EXPECT_EQ(&again, &w);
    again.Show();
    EXPECT_TRUE(MainWindowBlocked());
    EXPECT_EQ(again.Caption(), QStringLiteral("矢板標準断面図"));
    EXPECT_EQ(again.Pic確認図->Lines().size(), 6u);
    EXPECT_TRUE(again.TopMost());

    // The close box gives the main window back; the next showing loads anew.
    again.close();
    EXPECT_FALSE(MainWindowBlocked());
    EXPECT_FALSE(controls::IsLoaded<Frm土質データ確認図>());
    ConfirmationWindow().Show();
    EXPECT_TRUE(MainWindowBlocked());
    EXPECT_TRUE(ConfirmationWindow().Pic確認図->Lines().empty());
}

// The test runs only without a default printer. Printing then opens QPrintDialog set to PDF,
// proposing a file named after the project beside it.
TEST_F(ConfirmationWindowTest, PrintWithoutAPrinterOffersThePrintDialogAndItsPdfFile)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MainProject().CurrentFilePath = dir.filePath(QStringLiteral("岸壁A.xlsx")).toStdString();
    const QString proposed = dir.filePath(QStringLiteral("岸壁A_土質データ確認図.pdf"));
    ScriptedDialogs dialogs;
    Frm土質データ確認図& w = ConfirmationWindow();
    w.SetProject(MainProject());
    w.Show();
    w.SetCaption(QStringLiteral("土質データ確認図"));
    w.Pic確認図->Line(0, 0, 7995, 8000);

    // Cancelled: nothing written, nothing said. Then printed to the file
    // the dialog proposes beside the project.
    for (bool print : {false, true}) {
        QString shownFile;
        bool pdfChosen = false;
        // The timer fires inside the modal loop of the print dialog that Click opens, reads the
        // dialog's state, and accepts or rejects it. Click returns only once the dialog is closed.
        QTimer::singleShot(50, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            pdfChosen = dialog->printer()->outputFormat() == QPrinter::PdfFormat;
            if (const auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
                shownFile = box->text();
            if (print)
                static_cast<QDialog*>(dialog)->accept();
            else
                dialog->reject();
        });
        w.Cmd印刷->Click();
        EXPECT_TRUE(pdfChosen);
        EXPECT_EQ(shownFile, proposed);
        // The PDF exists only after the round that accepts the dialog.
        EXPECT_EQ(QFileInfo::exists(proposed), print);
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_TRUE(w.Shown());
        EXPECT_TRUE(MainWindowBlocked());
    }
    QFile pdf(proposed);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    // Printing leaves the picture's one line in place.
    EXPECT_EQ(w.Pic確認図->Lines().size(), 1u);
    MainProject().CurrentFilePath.clear();
}

TEST_F(ConfirmationWindowTest, ThePictureIsCentredOnThePage)
{
    // The origin is half of the page minus an 8000-unit picture: (11906 − 8000) / 2 = 1953 and
    // (16838 − 8000) / 2 = 4419.
    const QPointF a4 = ConfirmationPrintOrigin(QSizeF(11906, 16838));
    EXPECT_EQ(a4, QPointF(1953, 4419));
    // Odd differences keep their half.
    EXPECT_EQ(ConfirmationPrintOrigin(QSizeF(12241, 15841)), QPointF(2120.5, 3920.5));

    // A page to a file goes the same road as the default printer.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("confirmation.pdf"));
    // Printing to a PDF file goes through PrintPicture just as the default printer would.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    Frm土質データ確認図& w = ConfirmationWindow();
    // The hatch and the caption give the picture content, so the output file exceeds 1000 bytes.
    office::DrawGroundSurfaceHatch(*w.Pic確認図, 2150, 5000, 0);
    w.Pic確認図->SetCurrentX(3000);
    w.Pic確認図->SetCurrentY(300);
    w.Pic確認図->Print(QStringLiteral("土質データ確認図"));
    EXPECT_TRUE(w.PrintPicture(printer));
    EXPECT_GT(QFileInfo(path).size(), 1000);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
}
