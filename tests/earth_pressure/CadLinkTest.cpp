// CAD passes on the embedded drawings of a workbook: open, draw, zoom, save
// and quit; the two refusals and their messages; the drawing kept in the
// saved file.

#include "shell/WorkbookSession.h"

#include <optional>

#include "office/ExcelApplication.h"
#include "office/SheetPainter.h"
#include "office/Workbook.h"
#include "office/Xlsx.h"
#include "office/cad/CadCommands.h"
#include "office/cad/CadDrawing.h"
#include "office/cad/CadProgram.h"
#include "office/cad/CadRenderer.h"
#include "office/cad/ShapeDrawingHost.h"
#include "shell/DialogService.h"
#include "shell/MDIFrmMain.h"
#include "tests/support/ProjectReset.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using office::cad::AcadTextLink;
using office::cad::CadOpenOutcome;

namespace {

// Name of the embedded drawing shape that the fixture adds and most tests open.
const std::string kShape = "オブジェクト 1";

int InkedPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++n;
    return n;
}

// Each test starts from a clean link, with no mode and an empty topic, and a fresh session holding
// one workbook. Its active sheet carries a 360 × 288 pt embedded drawing that already holds one
// line, which opening the drawing must erase. TearDown closes any drawing still open, makes the
// program available again for the next test and releases the session.
class CadLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A previous test may have turned the program off, so availability is set before anything
        // else.
        office::cad::SetCadProgramAvailable(true);
        AcadTextLink().SetLinkMode(office::cad::kLinkNone);
        AcadTextLink().SetLinkTopic("");
        // The session lives in an optional so that it is built here, after the link is reset, once
        // for each test.
        session.emplace();
        office::Workbook& book = WorkbookSession::Application().Add();
        sheet = &book.activeSheet();
        sheet->setValue("A1", "土圧計算(常時)");
        sheet->setValue("H24", 1);
        office::Shape s;
        s.name = kShape;
        s.kind = office::ShapeKind::EmbeddedDrawing;
        // At 72 points per inch this is 5 by 4 inches, which fixes the picture at five and four
        // times kPictureDpi.
        s.anchor.widthPt = 360;
        s.anchor.heightPt = 288;
        office::cad::CadDrawing old = office::cad::CadDrawing::WithStandardStyles();
        old.entities.emplace_back(office::cad::CadLine{{0, 0}, {99999, 99999}, "BLIN"});
        s.embeddedData = old.Serialize();
        sheet->addShape(s);
    }
    void TearDown() override
    {
        office::cad::CloseCadDrawing();
        office::cad::SetCadProgramAvailable(true);
        WorkbookSession::Release();
    }

    // The figure of one case, as the earth-pressure figures send it.
    static void SendFigure()
    {
        SendCadCentredText("常時", 2500, 13000, 2);
        SendCadLine(0, 12000, 0, -12000);
        SendCadLine(0, 12000, 9000, 0);
        SendCadLine(0, 12000, 4500, -12000);
        SendCadValueText("", 45.25, 4600, 0, 1);
        SendCadLevelText("", -9, 6750, 0);
        SendCadVerticalDimension(12, 8960, 12000, 0, -12000, 0, 0);
        SendCadCommand("clayer BLIN_MARK_H");
        SendCadLine(0, 12000, 2000, -12000);
        SendCadCommand("clayer BLIN");
        SendCadGroundHatch(3600, 12000, 60, 9, 0);
    }

    std::optional<WorkbookSession> session;
    office::Sheet* sheet = nullptr;
};

}  // namespace

TEST_F(CadLinkTest, APassRedrawsTheShapeAndTheSavedWorkbookKeepsIt)
{
    ScriptedDialogs dialogs;
    // A successful open shows no dialog, points the link at the CAD program's system topic in
    // manual mode and leaves the drawing empty. Save and quit then write the drawing and a picture
    // back into the shape, and both survive saving the workbook to xlsx and loading it again.
    ASSERT_EQ(session->OpenCadShape(kShape), CadOpenOutcome::Opened);
    EXPECT_TRUE(dialogs.calls().empty());
    EXPECT_EQ(AcadTextLink().LinkTopic(), "AutoCAD LT.DDE|System");
    EXPECT_EQ(AcadTextLink().LinkMode(), office::cad::kLinkManual);
    ASSERT_NE(office::cad::OpenCadDrawing(), nullptr);
    EXPECT_TRUE(office::cad::OpenCadDrawing()->entities.empty());  // erased

    SendFigure();
    SendCadCommand("zoom e");
    SendCadSaveAndQuit();
    EXPECT_FALSE(office::cad::CadDrawingOpen());

    const office::Shape& shape = *sheet->findShape(kShape);
    const auto drawing = office::cad::CadDrawing::Deserialize(shape.embeddedData);
    EXPECT_EQ(drawing.entities.size(), 8u + 9u * 6u);
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(shape.picture, "PNG"));
    EXPECT_EQ(picture.size(), QSize(5 * office::cad::kPictureDpi, 4 * office::cad::kPictureDpi));  // 5 by 4 inches
    EXPECT_GT(InkedPixels(picture), 3000);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("result.xlsx").toStdString();
    office::SaveWorkbook(WorkbookSession::Application().ActiveWorkbook(), path);
    const auto back = office::LoadWorkbook(path);
    const office::Shape* read = back->sheet(0).findShape(kShape);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->kind, office::ShapeKind::EmbeddedDrawing);
    EXPECT_EQ(read->embeddedData, shape.embeddedData);
    QImage readPicture;
    ASSERT_TRUE(readPicture.loadFromData(read->picture, "PNG"));
    EXPECT_GT(InkedPixels(readPicture), 3000);

    // The printed page shows the figure: compare it with the page where the
    // drawing is blank.
    office::Sheet& readSheet = back->sheet(0);
    // The page is rendered at 96 dpi twice: once with the figure and once after the picture is
    // swapped for a blank render. A difference of more than 1000 inked pixels shows that the
    // printed page draws the shape's picture.
    const int withFigure = InkedPixels(office::SheetPainter(readSheet).renderPage(0, 96));
    readSheet.findShape(kShape)->picture = office::cad::RenderDrawingPng(
        office::cad::CadDrawing::WithStandardStyles(), QSize(1500, 1200));
    const int withoutFigure = InkedPixels(office::SheetPainter(readSheet).renderPage(0, 96));
    EXPECT_GT(withFigure - withoutFigure, 1000);
}

TEST_F(CadLinkTest, AMissingShapeIsReportedAndNoLinkIsOpened)
{
    ScriptedDialogs dialogs;
    // A missing name gives NoShape with one message, flags 0 and no title. The link keeps its
    // empty topic and no mode.
    EXPECT_EQ(session->OpenCadShape("オブジェクト 33"), CadOpenOutcome::NoShape);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("CADオブジェクトは開けません。"));
    EXPECT_EQ(dialogs.last().flags, 0);
    EXPECT_TRUE(dialogs.last().title.isEmpty());
    EXPECT_EQ(AcadTextLink().LinkMode(), office::cad::kLinkNone);
    EXPECT_EQ(AcadTextLink().LinkTopic(), "");

    // No workbook at all is the same refusal.
    WorkbookSession::Release();
    EXPECT_EQ(session->OpenCadShape(kShape), CadOpenOutcome::NoShape);
    EXPECT_EQ(dialogs.messages().size(), 2u);
}

TEST_F(CadLinkTest, ACadProgramThatDoesNotAnswerIsReportedAndTheNextFigureTriesAgain)
{
    ScriptedDialogs dialogs;
    const std::string before = sheet->findShape(kShape)->embeddedData;
    // With the program unavailable, the open reports NoCadProgram with its message. No
    // conversation exists, so a command throws DdeLinkError, and the shape's data stays as it was.
    office::cad::SetCadProgramAvailable(false);
    EXPECT_EQ(session->OpenCadShape(kShape), CadOpenOutcome::NoCadProgram);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("AutoCADは開けません。"));
    EXPECT_EQ(dialogs.last().flags, 0);
    EXPECT_THROW(SendCadCommand("zoom e"), office::cad::DdeLinkError);
    EXPECT_EQ(sheet->findShape(kShape)->embeddedData, before);

    // A picture is no drawing: its verb does not open the CAD program.
    office::cad::SetCadProgramAvailable(true);
    office::Shape picture;
    picture.name = "図 2";
    picture.kind = office::ShapeKind::Picture;
    sheet->addShape(picture);
    // A shape of picture kind gives the same outcome and message even with the program available.
    // A later open of the real drawing then succeeds without another message.
    EXPECT_EQ(session->OpenCadShape("図 2"), CadOpenOutcome::NoCadProgram);
    EXPECT_EQ(dialogs.messages().size(), 2u);

    EXPECT_EQ(session->OpenCadShape(kShape), CadOpenOutcome::Opened);
    EXPECT_EQ(dialogs.messages().size(), 2u);
}

TEST_F(CadLinkTest, AFailureAfterTheOpenReachesTheCaller)
{
    // After a successful open, a refused command still throws DdeLinkError to the sender. Once the
    // workbook is closed, save and quit cannot store the drawing and throw as well.
    ASSERT_EQ(session->OpenCadShape(kShape), CadOpenOutcome::Opened);
    EXPECT_THROW(SendCadCommand("circle 0,0 5"), office::cad::DdeLinkError);
    // The workbook closed under the drawing: the save cannot store it.
    WorkbookSession::Application().CloseActiveWorkbook();
    EXPECT_THROW(SendCadSaveAndQuit(), office::cad::DdeLinkError);
}

TEST_F(CadLinkTest, ANewDrawingShapeCanBeDrawnInto)
{
    office::ShapeAnchor anchor;
    anchor.widthPt = 72;
    anchor.heightPt = 36;
    // MakeEmbeddedDrawingShape gives a new, empty drawing shape that opens like the stored one,
    // and its picture size follows its 72 × 36 pt anchor.
    sheet->addShape(office::cad::MakeEmbeddedDrawingShape("オブジェクト 33", anchor));
    ASSERT_EQ(session->OpenCadShape("オブジェクト 33"), CadOpenOutcome::Opened);
    SendCadCommand("clayer BLIN_MARK_H");
    SendCadLine(0, 0, 100, 50);
    SendCadSaveAndQuit();
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(sheet->findShape("オブジェクト 33")->picture, "PNG"));
    EXPECT_EQ(picture.size(), QSize(office::cad::kPictureDpi, office::cad::kPictureDpi / 2));  // 1 by 0.5 inch
    EXPECT_GT(InkedPixels(picture), 200);
}

TEST_F(CadLinkTest, PinningKeepsTheStateAndNeverMovesTheMainWindow)
{
    MDIFrmMain& main = MainWindow();
    const QRect before = main.geometry();
    // Pinning and unpinning change only the pinned state; the main window's geometry is the same
    // afterwards.
    PinMainWindowOnTop();
    EXPECT_TRUE(MainWindowPinned());
    UnpinMainWindow();
    EXPECT_FALSE(MainWindowPinned());
    EXPECT_EQ(main.geometry(), before);
}
