/*
 * Drives the workbook access layer through the fixture's access object and then inspects the
 * fixture's app, book and sheet directly. The tests cover writing and reading cells, clearing and
 * drawing borders, deleting, inserting and moving ranges, protecting sheets, and showing, hiding
 * and deleting sheets and shapes. Checks look at the stored values, formats, merges, shape
 * anchors, row heights, page breaks and print area, so they see what a saved workbook would hold.
 * Refused operations throw WorkbookError; where a test checks it, the sheet is left as it was.
 */
#include "TestSupport.h"

#include <algorithm>

using office::Border;
using office::CellValue;
using office::HAlign;
using office::LineStyle;
using office::ShiftDirection;
using office::WorkbookError;

namespace {
// Thin and medium lines in the automatic colour, used to draw the starting layouts.
const Border kThin{LineStyle::Thin, office::kAutomatic};
const Border kMedium{LineStyle::Medium, office::kAutomatic};

// The visible line between two vertically adjacent cells, as the painter
// and a spreadsheet program see it.
LineStyle EdgeBetweenRows(const office::Sheet& s, int upperRow, int col)
{
    // A line between two rows may be stored as the upper cell's bottom or the lower cell's top;
    // when both are set, the upper cell's bottom is the one reported.
    const auto a = s.format(upperRow, col).bottom.style, b = s.format(upperRow + 1, col).top.style;
    return a != LineStyle::None ? a : b;
}
}  // namespace

using AccessLayer = WorkbookFixture;

TEST_F(AccessLayer, SetCellValueKeepsTextVerbatimAndCentresOnlyTheDash)
{
    // V25 is row 25, column 22. A lone dash is the only text written here that also changes the
    // cell's alignment.
    access.SetCellValue("V25", "-");
    EXPECT_EQ(access.GetCellValue("V25"), CellValue("-"));
    EXPECT_EQ(sheet->format(25, 22).horizontal, HAlign::Center);

    // Near-misses of the dash stay General, and no text is parsed as a number, fraction, formula
    // or exponent.
    for (const char* text : {"--", " -", "+3.00", "1/2", "=x", "-2/3", "0", "2026/1/1", "1E5"}) {
        access.SetCellValue("B2", text);
        const CellValue v = access.GetCellValue("B2");
        EXPECT_TRUE(v.isText()) << text;
        EXPECT_EQ(v.text(), text);
        EXPECT_EQ(sheet->format(2, 2).horizontal, HAlign::General) << text;
    }

    access.SetCellValue("B3", "'-2/3");  // the apostrophe only says "text"
    EXPECT_EQ(access.GetCellValue("B3"), CellValue("-2/3"));
    // Writing an empty text leaves the cell empty rather than holding an empty string.
    access.SetCellValue("B3", "");
    EXPECT_TRUE(access.GetCellValue("B3").isEmpty());

    // Writing a number applies no pattern: the cell keeps General alignment and number format.
    access.SetCellValue("C3", 0);
    EXPECT_TRUE(access.GetCellValue("C3").isNumber());
    EXPECT_EQ(access.GetCellValue("C3").number(), 0.0);
    EXPECT_EQ(sheet->format(3, 3).horizontal, HAlign::General);
    EXPECT_EQ(sheet->format(3, 3).numberFormat, "General");

    // A value keeps the alignment the template gave the cell.
    sheet->updateFormat("D4", [](office::CellFormat& f) { f.horizontal = HAlign::Right; });
    access.SetCellValue("D4", 1.5);
    EXPECT_EQ(sheet->format(4, 4).horizontal, HAlign::Right);
    // Reading a cell never written gives an empty value rather than throwing.
    EXPECT_TRUE(access.GetCellValue("Z99").isEmpty());

    // Non-finite numbers cannot be stored.
    EXPECT_THROW(access.SetCellValue("E5", std::numeric_limits<double>::quiet_NaN()), WorkbookError);
    EXPECT_THROW(access.SetCellValue("E5", std::numeric_limits<double>::infinity()), WorkbookError);
}

TEST_F(AccessLayer, OperationsFailWithoutApplicationWorkbookOrSheet)
{
    // Pointing currentSheet at a sheet that does not exist makes both reads and writes throw.
    currentSheet = "nope";
    EXPECT_THROW(access.SetCellValue("A1", 1), WorkbookError);
    EXPECT_THROW(access.GetCellValue("A1"), WorkbookError);
    currentSheet = "Sheet1";
    // Row 0 is no address; an absent shape, the direction value 2, a closed workbook and finally a
    // missing application each throw too.
    EXPECT_THROW(access.SetCellValue("A0", 1), WorkbookError);
    EXPECT_THROW(access.DeleteShape("Object 1"), WorkbookError);
    EXPECT_THROW(access.DeleteRange("A1:B2", static_cast<ShiftDirection>(2)), WorkbookError);
    app->CloseActiveWorkbook();
    EXPECT_THROW(access.GetCellValue("A1"), WorkbookError);
    app.reset();
    EXPECT_THROW(access.ShowAndActivateSheet("Sheet1"), WorkbookError);
}

// Every cell loses its left, right and diagonal lines and the outer top and bottom edges go, but
// the lines between rows inside the range stay. EdgeBetweenRows is used because each edge may be
// stored on either neighbouring cell.
TEST_F(AccessLayer, ClearRangeBordersKeepsInsideHorizontalLines)
{
    sheet->setOutline(office::ParseRange("B2:D5"), kThin);
    sheet->setBorder("B2:D5", office::BorderIndex::InsideHorizontal, kThin);
    sheet->setBorder("B2:D5", office::BorderIndex::InsideVertical, kThin);
    sheet->setBorder("B2:D5", office::BorderIndex::DiagonalDown, kThin);

    access.ClearRangeBorders("B2:D5");
    for (int r = 2; r <= 5; ++r)
        for (int c = 2; c <= 4; ++c) {
            const auto& f = sheet->format(r, c);
            EXPECT_FALSE(f.left.present());
            EXPECT_FALSE(f.right.present());
            EXPECT_FALSE(f.diagonalDown.present());
        }
    // The edges between rows 1 and 2 and between rows 5 and 6 are the outer ones; those from 2|3
    // to 4|5 are inside lines and survive.
    for (int c = 2; c <= 4; ++c) {
        EXPECT_EQ(EdgeBetweenRows(*sheet, 1, c), LineStyle::None);   // top edge gone
        EXPECT_EQ(EdgeBetweenRows(*sheet, 5, c), LineStyle::None);   // bottom edge gone
        for (int r = 2; r < 5; ++r)
            EXPECT_EQ(EdgeBetweenRows(*sheet, r, c), LineStyle::Thin) << r << "," << c;
    }
}

TEST_F(AccessLayer, SetTopBorderMediumLeavesOnlyTheTopEdgeAndInsideHorizontals)
{
    sheet->setOutline(office::ParseRange("A10:C12"), kThin);
    sheet->setBorder("A10:C12", office::BorderIndex::InsideVertical, kThin);
    sheet->setBorder("A10:C12", office::BorderIndex::InsideHorizontal, kThin);
    sheet->setBorder("A10:C12", office::BorderIndex::DiagonalUp, kThin);
    // A bottom line on the row above shares the edge and gives way.
    sheet->setBorder("A9:C9", office::BorderIndex::EdgeBottom, kThin);

    // The range ends up like a cleared one, keeping only its inside horizontals, plus a medium
    // top. The row above loses its bottom line so that the medium line alone marks that edge, and
    // the range is left selected.
    access.SetTopBorderMedium("A10:C12");
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(sheet->format(10, c).top.style, LineStyle::Medium);
        EXPECT_FALSE(sheet->format(9, c).bottom.present());
        EXPECT_EQ(EdgeBetweenRows(*sheet, 10, c), LineStyle::Thin);
        EXPECT_EQ(EdgeBetweenRows(*sheet, 11, c), LineStyle::Thin);
        // Between rows 12 and 13 lies the bottom edge, which is cleared.
        EXPECT_EQ(EdgeBetweenRows(*sheet, 12, c), LineStyle::None);
        for (int r = 10; r <= 12; ++r) {
            EXPECT_FALSE(sheet->format(r, c).left.present());
            EXPECT_FALSE(sheet->format(r, c).right.present());
            EXPECT_FALSE(sheet->format(r, c).diagonalUp.present());
        }
    }
    EXPECT_EQ(sheet->selection, office::ParseRange("A10:C12"));

    // A double top on the first row replaces the medium one.
    access.SetTopBorderDouble("A10:C10");
    EXPECT_EQ(sheet->format(10, 2).top.style, LineStyle::Double);
    EXPECT_EQ(EdgeBetweenRows(*sheet, 10, 2), LineStyle::Thin);  // other borders untouched
}

// Deleting B4:D6 upward removes three rows within columns B to D only. Column widths, the active
// sheet and anything in other columns stay as they were.
TEST_F(AccessLayer, DeleteRangeUpMovesValuesFormatsBordersMergesAndShapes)
{
    sheet->setColumnWidth(2, 20);
    access.SetCellValue("B10", "below");
    sheet->updateFormat("B10", [](office::CellFormat& f) { f.numberFormat = "0.00"; f.font.bold = true; });
    sheet->setBorder("B10", office::BorderIndex::EdgeLeft, kMedium);
    sheet->merge("C10:D11");
    access.SetCellValue("E10", "outside");  // column E is not in the deleted range
    office::Shape shape;
    shape.name = "Object 9";
    shape.anchor.from = At("C12");
    sheet->addShape(shape);
    shape.name = "Object 10";
    shape.anchor.from = At("F12");
    sheet->addShape(shape);

    // Below the range everything moves up three rows with its value, number format, font and
    // borders: B10 goes to B7, the merge C10:D11 to C7:D8 and the shape at C12 to C9. The shape at
    // F12 and the value in E10 are outside the columns and stay, and the selection ends on the
    // deleted range.
    access.DeleteRange("B4:D6", ShiftDirection::Up);
    EXPECT_EQ(access.GetCellValue("B7").text(), "below");
    EXPECT_TRUE(access.GetCellValue("B10").isEmpty());
    EXPECT_EQ(sheet->format(7, 2).numberFormat, "0.00");
    EXPECT_TRUE(sheet->format(7, 2).font.bold);
    EXPECT_EQ(sheet->format(7, 2).left.style, LineStyle::Medium);
    EXPECT_FALSE(sheet->format(10, 2).left.present());
    EXPECT_EQ(access.GetCellValue("E10").text(), "outside");
    ASSERT_EQ(sheet->merges().size(), 1u);
    EXPECT_EQ(sheet->merges()[0], office::ParseRange("C7:D8"));
    EXPECT_EQ(sheet->shape("Object 9").anchor.from, At("C9"));
    EXPECT_EQ(sheet->shape("Object 10").anchor.from, At("F12"));
    EXPECT_EQ(sheet->columnWidth(2), 20);
    EXPECT_EQ(book->activeSheetIndex(), 0);
    EXPECT_EQ(sheet->selection, office::ParseRange("B4:D6"));

    // The print area follows a deletion that spans its width, and only then.
    sheet->pageSetup.printArea = office::ParseRange("A1:AY374");
    // Rows 139 to 184 are 46 rows spanning A:AY, the print area's full width, so its last row
    // drops from 374 to 328. A1:B5 spans only two columns and leaves the print area alone.
    access.DeleteRange("A139:AY184", ShiftDirection::Up);
    EXPECT_EQ(*sheet->pageSetup.printArea, office::ParseRange("A1:AY328"));
    access.DeleteRange("A1:B5", ShiftDirection::Up);
    EXPECT_EQ(*sheet->pageSetup.printArea, office::ParseRange("A1:AY328"));
}

TEST_F(AccessLayer, DeleteRangeLeftMovesCellsButNeverColumnWidths)
{
    sheet->setColumnWidth(1, 3);
    sheet->setColumnWidth(5, 30);
    access.SetCellValue("E2", 5.0);
    access.SetCellValue("E9", "other row");
    sheet->merge("F2:G3");
    office::Shape shape;
    shape.name = "pic";
    shape.anchor.from = At("H2");
    sheet->addShape(shape);

    // Only rows 2 and 3 shift, by the two columns B:C: E2 goes to C2, the merge F2:G3 to D2:E3 and
    // the picture at H2 to F2. E9 is in another row and stays, and widths belong to columns, so
    // they do not move.
    access.DeleteRange("B2:C3", ShiftDirection::Left);
    EXPECT_EQ(access.GetCellValue("C2").number(), 5.0);
    EXPECT_TRUE(access.GetCellValue("E2").isEmpty());
    EXPECT_EQ(access.GetCellValue("E9").text(), "other row");
    EXPECT_EQ(sheet->merges()[0], office::ParseRange("D2:E3"));
    EXPECT_EQ(sheet->shape("pic").anchor.from, At("F2"));
    EXPECT_EQ(sheet->columnWidth(1), 3);
    EXPECT_EQ(sheet->columnWidth(5), 30);

    // Whole rows: heights and page breaks go with them.
    sheet->setRowHeight(20, 30);
    sheet->pageSetup.rowBreaks = {15, 25};
    // Removing rows 10 to 12 lifts everything below by three: row 20's height lands on row 17, and
    // breaks 15 and 25 become 12 and 22.
    access.DeleteRange("10:12", ShiftDirection::Up);
    EXPECT_EQ(sheet->rowHeight(17), 30);
    EXPECT_EQ(sheet->pageSetup.rowBreaks, (std::vector<int>{12, 22}));
}

TEST_F(AccessLayer, PicturesAnchoredInDeletedCellsGoWithThem)
{
    // Each deletion, by rows, by cells moved up and by cells moved left,
    // takes the picture anchored inside it and moves the one beside it.
    struct Case {
        const char* range;
        ShiftDirection direction;
        // besideFrom is where the neighbouring picture starts and besideTo where it must end up.
        const char* besideFrom;
        const char* besideTo;
    };
    // Rows 5 to 8 removed move C10 up four rows to C6; B5:C8 shifted left moves D6 two columns to
    // B6.
    for (const Case& c : {Case{"5:8", ShiftDirection::Up, "C10", "C6"}, Case{"A5:D8", ShiftDirection::Up, "C10", "C6"},
                          Case{"B5:C8", ShiftDirection::Left, "D6", "B6"}}) {
        SCOPED_TRACE(c.range);
        sheet->shapes().clear();
        office::Shape shape;
        shape.name = "inside";
        shape.anchor.from = At("C6");
        // The inside picture's anchor, 4 points below the top of C6, is still within the deleted
        // cells, so the picture is removed rather than moved.
        shape.anchor.dyPt = 4;
        sheet->addShape(shape);
        shape.name = "beside";
        shape.anchor.from = At(c.besideFrom);
        sheet->addShape(shape);
        access.DeleteRange(c.range, c.direction);
        EXPECT_EQ(sheet->findShape("inside"), nullptr);
        ASSERT_NE(sheet->findShape("beside"), nullptr);
        EXPECT_EQ(sheet->shape("beside").anchor.from, At(c.besideTo));
    }
}

TEST_F(AccessLayer, ADeleteThatWouldSplitAMergeIsRefusedAndChangesNothing)
{
    // The first two merges are cut by the range's edge. The last two lie where cells would shift
    // but reach past the shifting rows or columns, so moving them would split them just as cutting
    // would.
    struct Case {
        const char* merge;
        const char* range;
        ShiftDirection direction;
    } cases[] = {
        {"B2:C3", "C2:D3", ShiftDirection::Left},  // straddles the left edge of the range
        {"B2:C3", "A3:D3", ShiftDirection::Up},  // straddles the top edge
        {"F2:G4", "B2:C3", ShiftDirection::Left},  // right of the range, in its rows and the row below
        {"B5:D5", "C2:C3", ShiftDirection::Up},  // below the range, wider than its columns
    };
    for (const Case& c : cases) {
        // Each case starts from a new workbook so that no earlier case's merges or values carry
        // over.
        app->CloseActiveWorkbook();
        book = &app->Add();
        sheet = &book->sheet(0);
        sheet->merge(c.merge);
        access.SetCellValue("F9", "stays");
        access.SetCellValue("C9", "stays too");
        EXPECT_THROW(access.DeleteRange(c.range, c.direction), WorkbookError) << c.merge << " " << c.range;
        ASSERT_EQ(sheet->merges().size(), 1u);
        EXPECT_EQ(sheet->merges()[0], office::ParseRange(c.merge));
        EXPECT_EQ(access.GetCellValue("F9").text(), "stays");
        EXPECT_EQ(access.GetCellValue("C9").text(), "stays too");
    }
    // A merge wholly inside the deleted range simply goes.
    sheet->merge("H2:I3");
    // H2:I3 lies within H1:J4 and is deleted with it, leaving only the last case's merge.
    access.DeleteRange("H1:J4", ShiftDirection::Up);
    EXPECT_EQ(sheet->merges().size(), 1u);
}

// InsertRowsAt puts whole rows above the given row; each new row copies the format and height of
// the row above, here 135, but not its values.
TEST_F(AccessLayer, InsertRowsAtMovesRowsShapesAndBreaksAndCopiesTheRowAbove)
{
    sheet->updateFormat("A135:C135", [](office::CellFormat& f) { f.numberFormat = "0.0"; f.fill = 0xFFFFFF00; });
    sheet->setRowHeight(135, 22);
    access.SetCellValue("A135", 1.0);
    access.SetCellValue("B136", "moves");
    sheet->merge("A140:C141");
    sheet->pageSetup.rowBreaks = {100, 150};
    sheet->pageSetup.printArea = office::ParseRange("A1:AY374");
    office::Shape shape;
    shape.name = "Object 15";
    shape.anchor.from = At("D137");
    sheet->addShape(shape);

    // Six single-row inserts push everything from row 136 down by six: B136 goes to B142, the
    // merge A140:C141 to A146:C147 and the shape at D137 to D143. The break at 150 becomes 156
    // while 100 stays, and the print area's end goes from 374 to 380.
    for (int i = 0; i < 6; ++i)
        access.InsertRowsAt("136:136");
    EXPECT_EQ(access.GetCellValue("B142").text(), "moves");
    EXPECT_TRUE(access.GetCellValue("B136").isEmpty());
    for (int r = 136; r <= 141; ++r) {
        EXPECT_EQ(sheet->format(r, 2).numberFormat, "0.0") << r;
        EXPECT_EQ(sheet->format(r, 3).fill, 0xFFFFFF00u) << r;
        EXPECT_EQ(sheet->rowHeight(r), 22) << r;
        EXPECT_TRUE(sheet->value(r, 1).isEmpty()) << r;
    }
    EXPECT_EQ(sheet->merges()[0], office::ParseRange("A146:C147"));
    EXPECT_EQ(sheet->shape("Object 15").anchor.from, At("D143"));
    EXPECT_EQ(sheet->pageSetup.rowBreaks, (std::vector<int>{100, 156}));
    EXPECT_EQ(*sheet->pageSetup.printArea, office::ParseRange("A1:AY380"));
    // A single cell does not name whole rows and is refused.
    EXPECT_THROW(access.InsertRowsAt("A136"), WorkbookError);
}

TEST_F(AccessLayer, CutPasteAndInsertCellsShiftDown)
{
    access.SetCellValue("AK15", "header");
    sheet->updateFormat("AK15", [](office::CellFormat& f) { f.font.bold = true; });
    sheet->merge("AL15:AM15");
    access.SetCellValue("AL15", "merged");
    office::Shape shape;
    shape.name = "Object 2";
    shape.anchor.from = At("AN15");
    sheet->addShape(shape);
    access.SetCellValue("C15", "overwritten");

    // AK15:AX15 and C15:P15 are both 14 columns, 34 columns apart. Values, formats, merges and
    // shapes all move by that offset: AL to D, AN to F. The source is left empty and unformatted,
    // and C15's old value is overwritten.
    access.CutAndPasteRange("AK15:AX15", "C15:P15");
    EXPECT_EQ(access.GetCellValue("C15").text(), "header");
    EXPECT_TRUE(sheet->format(15, 3).font.bold);
    EXPECT_FALSE(sheet->format(15, 37).font.bold);
    EXPECT_TRUE(access.GetCellValue("AK15").isEmpty());
    EXPECT_EQ(access.GetCellValue("D15").text(), "merged");
    EXPECT_EQ(sheet->merges()[0], office::ParseRange("D15:E15"));
    EXPECT_EQ(sheet->shape("Object 2").anchor.from, At("F15"));
    // A target of a different size, two columns against three, is refused.
    EXPECT_THROW(access.CutAndPasteRange("C15:D15", "A1:C1"), WorkbookError);

    // Source and target may overlap: a block moved up over its own rows.
    access.SetCellValue("A31", "first");
    access.SetCellValue("A33", "third");
    sheet->merge("B32:C33");
    // A one-cell target takes the source's size, so A31:C33 moves up one row to A30:C32 although
    // the two overlap; the merge B32:C33 becomes B31:C32.
    access.CutAndPasteRange("A31:C33", "A30");
    EXPECT_EQ(access.GetCellValue("A30").text(), "first");
    EXPECT_EQ(access.GetCellValue("A32").text(), "third");
    EXPECT_TRUE(access.GetCellValue("A33").isEmpty());
    EXPECT_NE(std::find(sheet->merges().begin(), sheet->merges().end(), office::ParseRange("B31:C32")),
              sheet->merges().end());

    access.SetCellValue("AU121", "a");
    access.SetCellValue("CU122", "b");
    access.SetCellValue("CV121", "outside");
    sheet->merge("AV125:AW126");
    // Each call shifts columns AU to CU down by one from row 121, so three calls take AU121 to
    // AU124 and CU122 to CU125, while CV stays.
    for (int j = 0; j < 3; ++j)
        access.InsertCellsShiftDown("AU121:CU121");
    EXPECT_NE(std::find(sheet->merges().begin(), sheet->merges().end(), office::ParseRange("AV128:AW129")),
              sheet->merges().end());
    // AT140:AV140 would be split at the AT/AU boundary, so the fourth insert throws and leaves the
    // three earlier shifts in place.
    sheet->merge("AT140:AV140");  // reaches out of the moving columns
    EXPECT_THROW(access.InsertCellsShiftDown("AU121:CU121"), WorkbookError);
    EXPECT_EQ(access.GetCellValue("AU124").text(), "a");
    EXPECT_EQ(access.GetCellValue("CU125").text(), "b");
    EXPECT_EQ(access.GetCellValue("CV121").text(), "outside");
    EXPECT_TRUE(access.GetCellValue("AU121").isEmpty());

    // SelectRange makes the range the selection and its top-left cell the active cell.
    access.SelectRange("Sheet1", "B2:C3");
    EXPECT_EQ(sheet->activeCell, At("B2"));
    EXPECT_EQ(sheet->selection, office::ParseRange("B2:C3"));
}

TEST_F(AccessLayer, ProtectionBlocksWritesAndNeedsTheRightPassword)
{
    // The settings are pointed at a temporary file so that the test controls the sheet password.
    QTemporaryDir d;
    const QString ini = d.filePath(QStringLiteral("Dorvane.ini"));
    office::settings::SetFilePath(ini);
    // The lock is stored as a salted SHA-512 hash of 100000 rounds, and the password text must not
    // appear in the stored hash.
    access.ProtectSheet("Sheet1");
    EXPECT_TRUE(sheet->isProtected());
    EXPECT_EQ(sheet->protection.algorithm, "SHA-512");
    EXPECT_EQ(sheet->protection.spinCount, 100000);
    EXPECT_EQ(sheet->protection.hashBase64.find("BrackenFieldwork27"), std::string::npos);
    // Every write operation is refused while the sheet is locked.
    for (auto write : std::initializer_list<std::function<void()>>{
             [this] { access.SetCellValue("A1", 1); }, [this] { access.DeleteRange("A1", ShiftDirection::Up); }, [this] { access.InsertRowsAt("3:3"); },
             [this] { access.ClearRangeBorders("A1:B2"); }, [this] { access.SetTopBorderMedium("A1:B2"); }, [this] { access.InsertCellsShiftDown("A1"); },
             [this] { access.CutAndPasteRange("A1", "B1"); }})
        EXPECT_THROW(write(), WorkbookError);
    EXPECT_TRUE(access.GetCellValue("A1").isEmpty());  // reading is allowed

    // A sheet locked with the default password (as the template's are)
    // still opens after the password in the settings was changed ...
    auto setPassword = [&](const QString& password) {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("Protection/SheetPassword"), password);
    };
    setPassword(QStringLiteral("other"));
    EXPECT_EQ(office::settings::SheetPassword(), "other");
    // The setting now says "other", yet the lock made under the default password still opens.
    access.UnprotectSheet("Sheet1");
    EXPECT_FALSE(sheet->isProtected());

    // ... but a sheet locked with another password needs that one.
    access.ProtectSheet("Sheet1");
    setPassword(QStringLiteral("third"));
    // The lock made under "other" refuses "third" and stays in place, then opens once the setting
    // is back to "other".
    EXPECT_THROW(access.UnprotectSheet("Sheet1"), WorkbookError);
    EXPECT_TRUE(sheet->isProtected());
    setPassword(QStringLiteral("other"));
    access.UnprotectSheet("Sheet1");
    EXPECT_FALSE(sheet->isProtected());
    // The write after the settings file is removed succeeds because the sheet was already
    // unprotected above.
    QFile::remove(ini);
    access.SetCellValue("A1", 1);
    access.UnprotectSheet("Sheet1");  // unprotecting an open sheet is harmless
}

TEST_F(AccessLayer, SheetsShowHideDeleteAndShapes)
{
    book->addSheet("Condition");
    book->addSheet("総括");
    // A hidden sheet cannot be activated directly; ShowAndActivateSheet makes it visible,
    // activates it and turns its grid lines off.
    access.HideSheet("Condition");
    EXPECT_EQ(book->sheet("Condition").visibility, office::Visibility::Hidden);
    EXPECT_THROW(book->activate("Condition"), WorkbookError);
    access.ShowAndActivateSheet("Condition");
    EXPECT_EQ(book->sheet("Condition").visibility, office::Visibility::Visible);
    EXPECT_EQ(&book->activeSheet(), &book->sheet("Condition"));
    EXPECT_FALSE(book->sheet("Condition").showGridLines);
    access.HideSheet("Condition");
    EXPECT_NE(&book->activeSheet(), &book->sheet("Condition"));  // another sheet takes over

    access.ShowAndActivateSheet("総括");
    office::Shape shape;
    shape.name = "Object 46";
    book->sheet("総括").addShape(shape);
    // A shape is deleted by name, and deleting it again throws because it is no longer there.
    access.DeleteShape("Object 46");
    EXPECT_TRUE(book->sheet("総括").shapes().empty());
    EXPECT_THROW(access.DeleteShape("Object 46"), WorkbookError);

    app->DisplayAlerts = false;
    access.DeleteWorksheet("Sheet1");
    EXPECT_EQ(book->findSheet("Sheet1"), nullptr);
    // Deleting a sheet that no longer exists throws.
    EXPECT_THROW(access.DeleteWorksheet("Sheet1"), WorkbookError);
    EXPECT_THROW(access.HideSheet("総括"), WorkbookError);  // the last visible sheet
}

TEST(SheetProtection, TheHashIsTheSpreadsheetProgramsIteratedSha512)
{
    // Salt 00 01 .. 0f, 100000 rounds; worked out independently of our code.
    office::SheetProtection p;
    p.enabled = true;
    p.algorithm = "SHA-512";
    p.saltBase64 = "AAECAwQFBgcICQoLDA0ODw==";
    p.spinCount = 100000;
    p.hashBase64 = "q/MxALRXpQvIA9m9kvfvjgtuuMgGPVkJ+yWLQCdsX1RPzrXBjtiW6GwPpxcVIZ6XJ74d5adQjuQY6IB/nVBRwQ==";
    // The stored hash must match only the exact password, and a failed check must leave nothing
    // behind that would change the next answer.
    EXPECT_TRUE(office::PasswordMatches(p, "BrackenFieldwork27"));
    EXPECT_FALSE(office::PasswordMatches(p, "BrackenFieldwork28"));
    EXPECT_TRUE(office::PasswordMatches(p, "BrackenFieldwork27"));  // asked again: same answer
}

TEST_F(AccessLayer, RelockingWithTheSamePasswordKeepsTheLockAndAnotherMakesANewOne)
{
    // Relocking with the same password reproduces the whole protection record, salt included,
    // while a different password gets a fresh salt and matches only itself.
    sheet->protect("BrackenFieldwork27");
    const office::SheetProtection first = sheet->protection;
    sheet->unprotect("BrackenFieldwork27");
    sheet->protect("BrackenFieldwork27");
    EXPECT_EQ(sheet->protection, first);
    sheet->unprotect("BrackenFieldwork27");
    sheet->protect("another");
    EXPECT_NE(sheet->protection.saltBase64, first.saltBase64);
    EXPECT_TRUE(office::PasswordMatches(sheet->protection, "another"));
    EXPECT_FALSE(office::PasswordMatches(sheet->protection, "BrackenFieldwork27"));
}
