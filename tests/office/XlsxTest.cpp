/*
 * Tests the xlsx reader and writer. They cover round trips of a workbook that exercises the whole
 * model, copying, loading and saving files on disk, reading by openpyxl, refusal of damaged or
 * malformed packages with WorkbookError, saves that fail without harm, and the zip package writer
 * and reader. RichWorkbook builds the reference model and ExpectSameWorkbook compares two models
 * field by field. ZipOf and WithPart assemble or alter packages using libzip and the project's
 * ZipWriter. Many tests start from a good package written by WriteXlsx and swap one part through
 * WithPart, so each variant differs from a readable file in only that part.
 */
#include "support/Openpyxl.h"
#include "TestSupport.h"

#include "office/Xlsx.h"
#include "office/detail/Zip.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QDir>
#include <QProcess>

#include <zip.h>

#include <limits>
#include <random>

using office::CellValue;
using office::LineStyle;
using office::WorkbookError;

namespace {

// One colour fills an 8x6 image saved as PNG bytes for shape pictures. Different colours give
// different bytes, so swapped pictures would show up in the shape comparison.
QByteArray Png(QColor color)
{
    QImage image(8, 6, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A workbook that uses every part of the model the file must keep.
std::unique_ptr<office::Workbook> RichWorkbook(bool farCorner = true)
{
    // When farCorner is set, the third sheet holds a value in XFD1048576, the last cell of a
    // sheet; the mutation test passes false. The sheets are, in order, a detailed one, a hidden
    // protected one and a visible one made active.
    auto book = std::make_unique<office::Workbook>();
    office::Sheet& a = book->addSheet("計算条件と計算式");
    a.setValue("A1", "計算条件");
    a.setValue("B2", 3.25);
    a.setValue("B3", -0.1);
    // Values are compared with exact equality after reading, so numbers like -0.1 and 1e-300 must
    // survive the text form unchanged.
    a.setValue("B4", 1e-300);
    // These strings look like a signed number, a fraction and a formula, but they must stay text;
    // the openpyxl script checks C4 is the literal string.
    a.setValue("C2", "+3.00");
    a.setValue("C3", "1/2");
    a.setValue("C4", "=SUM(A1)");
    a.setValue("C5", "  spaced  ");
    // Line breaks, a tab, XML special characters, quotes, a control character and a sequence in
    // the file format's own escape form must all survive writing and reading as typed.
    a.setValue("C6", "line\nbreak\r\ttab <&> \"q\" _x0041_ \x01");
    // Rich text: a unit's power and an index, an exponent cell set raised.
    a.setValue("D3", CellValue::Scripted("k = 1.5 kN/m^{2.5}, ω_{a} "));
    // D4 is plain text raised by its format's script, unlike D3, whose raising lives in the
    // value's runs.
    a.setValue("D4", "+07");
    a.updateFormat("D3:D4", [](office::CellFormat& f) { f.font.size = 9; });
    a.updateFormat("D4", [](office::CellFormat& f) { f.font.script = office::Script::Superscript; });
    // A full-width font name, fractional size, ARGB colours, fill and wrapping are stored on the
    // three cells and must read back in an equal CellFormat.
    a.updateFormat("B2:B4", [](office::CellFormat& f) {
        f.numberFormat = "0.00";
        f.horizontal = office::HAlign::Right;
        f.vertical = office::VAlign::Center;
        f.font.name = "ＭＳ 明朝";
        f.font.size = 9.5;
        f.font.bold = true;
        f.font.italic = true;
        f.font.color = 0xFFFF0000;
        f.fill = 0xFFCCFFCC;
        f.wrapText = true;
    });
    a.updateFormat("C2", [](office::CellFormat& f) { f.numberFormat = "+0.00;-0.00;±0.00"; });
    // Borders of several styles and positions, including a diagonal and the inside vertical, use
    // both the automatic colour and an explicit one.
    a.setBorder("B2:C4", office::BorderIndex::EdgeTop, {LineStyle::Medium, office::kAutomatic});
    a.setBorder("B2:C4", office::BorderIndex::EdgeBottom, {LineStyle::Double, 0xFF0000FF});
    a.setBorder("B2:C4", office::BorderIndex::DiagonalDown, {LineStyle::Hair, office::kAutomatic});
    a.setBorder("B2:C4", office::BorderIndex::InsideVertical, {LineStyle::Dashed, office::kAutomatic});
    a.merge("A10:C11");
    a.merge("D1:F1");
    a.setColumnWidth(1, 1.88);
    a.setColumnWidths(3, 5, 12.5);
    a.setColumnWidth(7, 0);  // hidden
    a.setRowHeight(2, 27.75);
    a.setRowHidden(7, true);
    a.showGridLines = false;
    // CellRef is {row, column}, as used by ToA1 below, so the active cell is B3, inside the
    // selection B3:C4.
    a.activeCell = {3, 2};
    a.selection = office::ParseRange("B3:C4");
    a.pageSetup.paperSize = 8;
    a.pageSetup.orientation = office::Orientation::Landscape;
    a.pageSetup.leftMargin = 0.5;
    a.pageSetup.topMargin = 1.25;
    a.pageSetup.fitToPage = true;
    a.pageSetup.fitToWidth = 1;
    a.pageSetup.fitToHeight = 0;
    a.pageSetup.centerHorizontally = true;
    // The print area reaches far beyond the used cells. Together with the fit, centring and
    // breaks, it must come back equal through the pageSetup comparison.
    a.pageSetup.printArea = office::ParseRange("A1:AY374");
    a.pageSetup.rowBreaks = {55, 110};
    a.pageSetup.columnBreaks = {26};
    // The doubled ampersand and the angle brackets must be escaped for XML and still read back as
    // typed; openpyxl sees the right section text unchanged.
    a.pageSetup.header = "&R&9岸壁 A&&B <改良>";
    a.pageSetup.footer = "&C&P / &N";
    office::Shape pic;
    pic.name = "Object 1";
    // Fractional offsets and sizes check that the anchor round-trips exactly.
    pic.anchor = {{5, 2}, 3.5, 4.25, 120, 80.5};
    pic.picture = Png(Qt::red);
    pic.description = "図";
    a.addShape(pic);
    office::Shape cad;
    cad.name = "オブジェクト 33";
    cad.kind = office::ShapeKind::EmbeddedDrawing;
    cad.anchor = {{20, 3}, 0, 0, 300, 200};
    cad.picture = Png(Qt::blue);
    // The embedded data mixes CRLF and LF, XML special characters, a control byte and the sequence
    // that ends a CDATA section, so the writer cannot store it raw in one.
    cad.embeddedData = "LINE 0,0 10,10\r\nTEXT 5,5 \"土圧\" <&>\n\x01 ]]> end";
    a.addShape(cad);
    // This embedded-drawing shape has neither picture nor data, and must still come back as an
    // equal empty shape.
    office::Shape empty;
    empty.name = "Object 2";
    empty.kind = office::ShapeKind::EmbeddedDrawing;
    empty.anchor = {{30, 1}, 0, 0, 10, 10};
    a.addShape(empty);

    office::Sheet& b = book->addSheet("Condition");
    b.setValue("B2", 1.0);
    b.setValue("B3", "港湾");
    b.visibility = office::Visibility::Hidden;
    // PasswordMatches checks this protection after the round trip.
    b.protect("secret");
    office::Sheet& c = book->addSheet("総括");
    if (farCorner)
        c.setValue("XFD1048576", "corner");
    c.visibility = office::Visibility::Visible;
    // Index 2 is the third sheet; the openpyxl script checks it is the active one.
    book->setActiveSheetIndex(2);
    return book;
}

void ExpectSameWorkbook(const office::Workbook& x, const office::Workbook& y)
{
    // A differing sheet count stops the comparison, because the per-sheet loop indexes both
    // workbooks.
    ASSERT_EQ(x.sheetCount(), y.sheetCount());
    EXPECT_EQ(x.activeSheetIndex(), y.activeSheetIndex());
    for (int i = 0; i < x.sheetCount(); ++i) {
        const office::Sheet& a = x.sheet(i);
        const office::Sheet& b = y.sheet(i);
        SCOPED_TRACE(a.name());
        EXPECT_EQ(a.name(), b.name());
        EXPECT_EQ(a.visibility, b.visibility);
        EXPECT_EQ(a.showGridLines, b.showGridLines);
        EXPECT_EQ(a.activeCell, b.activeCell);
        EXPECT_EQ(a.selection, b.selection);
        EXPECT_EQ(a.protection, b.protection);
        EXPECT_EQ(a.pageSetup, b.pageSetup);
        EXPECT_EQ(a.merges(), b.merges());
        // Cell checks stop at 200 rows and 60 columns so a far-corner value does not force a scan
        // of a million rows. lastRow and lastColumn are compared on their own so that corner still
        // counts.
        const int rows = std::max(a.lastRow(), b.lastRow());
        const int cols = std::max(a.lastColumn(), b.lastColumn());
        EXPECT_EQ(a.lastRow(), b.lastRow());
        EXPECT_EQ(a.lastColumn(), b.lastColumn());
        for (int r = 1; r <= std::min(rows, 200); ++r) {
            EXPECT_EQ(a.rowHeight(r), b.rowHeight(r)) << r;
            EXPECT_EQ(a.rowHidden(r), b.rowHidden(r)) << r;
            for (int c = 1; c <= std::min(cols, 60); ++c) {
                EXPECT_EQ(a.value(r, c), b.value(r, c)) << office::ToA1(office::CellRef{r, c});
                EXPECT_EQ(a.format(r, c), b.format(r, c)) << office::ToA1(office::CellRef{r, c});
            }
        }
        for (int c = 1; c <= 60; ++c)
            EXPECT_EQ(a.columnWidth(c), b.columnWidth(c)) << c;
        ASSERT_EQ(a.shapes().size(), b.shapes().size());
        for (std::size_t k = 0; k < a.shapes().size(); ++k) {
            const office::Shape& s = a.shapes()[k];
            const office::Shape& t = b.shapes()[k];
            EXPECT_EQ(s.name, t.name);
            EXPECT_EQ(s.kind, t.kind);
            EXPECT_EQ(s.anchor, t.anchor);
            EXPECT_EQ(s.picture, t.picture);
            EXPECT_EQ(s.embeddedData, t.embeddedData);
            EXPECT_EQ(s.description, t.description);
        }
    }
}

// The zip is built in memory from name and data pairs. zip_source_keep keeps src alive past
// zip_close, which writes the archive into it. It is then read back by seeking to the end for the
// size, rewinding and reading.
QByteArray ZipOf(std::initializer_list<std::pair<const char*, QByteArray>> entries)
{
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &err);
    zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, &err);
    zip_source_keep(src);
    std::vector<QByteArray> keep;
    for (const auto& [name, data] : entries) {
        // zip_source_buffer is given no free flag, so libzip reads the bytes only at zip_close;
        // keep holds each entry's data until then.
        keep.push_back(data);
        zip_file_add(za, name, zip_source_buffer(za, keep.back().constData(), keep.back().size(), 0), ZIP_FL_OVERWRITE);
    }
    zip_close(za);
    zip_source_open(src);
    zip_source_seek(src, 0, SEEK_END);
    QByteArray out(static_cast<qsizetype>(zip_source_tell(src)), '\0');
    zip_source_seek(src, 0, SEEK_SET);
    zip_source_read(src, out.data(), out.size());
    zip_source_close(src);
    zip_source_free(src);
    return out;
}

// Replaces one part of a package (to make hostile variants of a good file).
QByteArray WithPart(const QByteArray& package, const char* name, const QByteArray& data)
{
    // Every entry except the named one is copied through ZipWriter, and the new data is added
    // last. The result is the same package with only that part's content changed.
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(package.constData(), package.size(), 0, &err);
    zip_t* za = zip_open_from_source(src, ZIP_RDONLY, &err);
    office::detail::ZipWriter out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        const std::string entry = zip_get_name(za, i, 0);
        if (entry == name)
            continue;
        zip_stat_t st;
        zip_stat_index(za, i, 0, &st);
        // Each entry is read whole into a buffer sized from its stat.
        QByteArray bytes(static_cast<qsizetype>(st.size), '\0');
        zip_file_t* f = zip_fopen_index(za, i, 0);
        zip_fread(f, bytes.data(), st.size);
        zip_fclose(f);
        out.add(entry, bytes);
    }
    zip_close(za);
    out.add(name, data);
    return out.finish();
}

}  // namespace

// One round trip must keep the model, and a second trip from the read-back model must keep it too.
// The password check is case sensitive.
TEST(Xlsx, RoundTripKeepsTheWholeModel)
{
    auto book = RichWorkbook();
    auto back = office::ReadXlsx(office::WriteXlsx(*book));
    ExpectSameWorkbook(*book, *back);
    EXPECT_TRUE(office::PasswordMatches(back->sheet("Condition").protection, "secret"));
    EXPECT_FALSE(office::PasswordMatches(back->sheet("Condition").protection, "Secret"));
    // A second trip changes nothing either.
    ExpectSameWorkbook(*back, *office::ReadXlsx(office::WriteXlsx(*back)));
}

TEST(Xlsx, ScriptedTextKeepsItsRunsAndPlainTextStaysPlain)
{
    // In Scripted, ^{...} marks superscript and _{...} subscript. The expectation shows that a
    // caret without a brace stays literal and that an empty _{} adds nothing. text() is the runs'
    // characters joined.
    const CellValue v = CellValue::Scripted("2.00×10^{7} kN/m^{3.5} ω_{a}^x_{}");
    ASSERT_NE(v.runs(), nullptr);
    EXPECT_EQ(v.text(), "2.00×107 kN/m3.5 ωa^x");
    using office::Script;
    EXPECT_EQ(*v.runs(), (std::vector<office::TextRun>{{"2.00×10", Script::Baseline},
                                                       {"7", Script::Superscript},
                                                       {" kN/m", Script::Baseline},
                                                       {"3.5", Script::Superscript},
                                                       {" ω", Script::Baseline},
                                                       {"a", Script::Subscript},
                                                       {"^x", Script::Baseline}}));
    // Runs all on the baseline, braces never closed: a plain text, equal to one.
    EXPECT_EQ(CellValue::Scripted("a^b_c ^{open"), CellValue("a^b_c ^{open"));
    EXPECT_EQ(CellValue::Scripted("a^b_c ^{open").runs(), nullptr);
    // The rich value and a plain value of the same characters must be unequal, so neither may
    // replace the other in the shared strings.
    EXPECT_FALSE(v == CellValue(v.text()));

    // A rich text and the same characters plain are two entries of the
    // shared strings, and a file with both reads back as written.
    office::Workbook book;
    office::Sheet& s = book.addSheet("s");
    // A1 and A3 hold the same rich value and A2 the same characters plain, so the writer must
    // share the repeated entry without merging it with the plain one.
    s.setValue("A1", v);
    s.setValue("A2", v.text());
    s.setValue("A3", v);
    const auto back = office::ReadXlsx(office::WriteXlsx(book));
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(back->sheet(0).value(row, 1), s.value(row, 1)) << row;
}

// clone must copy every sheet and write the same bytes. Each copied sheet must point back to the
// copy as its workbook, and changes to the copy must not reach the original.
TEST(Xlsx, ACopiedWorkbookIsWholeAndIndependent)
{
    auto book = RichWorkbook();
    auto copy = book->clone();
    ExpectSameWorkbook(*book, *copy);
    EXPECT_EQ(office::WriteXlsx(*copy), office::WriteXlsx(*book));
    for (int i = 0; i < copy->sheetCount(); ++i)
        EXPECT_EQ(&copy->sheet(i).workbook(), copy.get());

    office::Sheet& first = copy->sheet(0);
    first.setValue("A1", "changed");
    first.setName("renamed");
    copy->addSheet("added");
    EXPECT_EQ(book->sheet(0).value(1, 1).text(), "計算条件");
    EXPECT_EQ(book->sheet(0).name(), "計算条件と計算式");
    EXPECT_EQ(book->findSheet("added"), nullptr);
}

// Each LoadWorkbook call builds a new model from the file, so edits made in memory to one load do
// not appear in the next. The model also records the path it came from.
TEST(Xlsx, AFileReadAgainGivesAFreshModelAndAChangedFileIsReadAnew)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("book.xlsx")).toStdString();
    const auto original = RichWorkbook();
    office::SaveWorkbook(*original, path);
    auto first = office::LoadWorkbook(path);
    first->sheet(0).setValue("A1", "edited in memory");
    auto second = office::LoadWorkbook(path);
    EXPECT_EQ(second->sheet(0).value(1, 1).text(), "計算条件");
    EXPECT_EQ(second->path, path);
    ExpectSameWorkbook(*original, *second);

    // Saving the edited model over the file must make the next load see the edit.
    office::SaveWorkbook(*first, path);
    EXPECT_EQ(office::LoadWorkbook(path)->sheet(0).value(1, 1).text(), "edited in memory");
}

TEST(Xlsx, TheTemplateReadsBackWithEverySheet)
{
    // DORVANE_BINARY_DIR locates the template in the build tree. The template must load with its
    // sheets in this order, the last one hidden and protected with the default password.
    auto book = office::LoadWorkbook(DORVANE_BINARY_DIR "/Template/Razav.dat");
    std::vector<std::string> names;
    for (int i = 0; i < book->sheetCount(); ++i)
        names.push_back(book->sheet(i).name());
    EXPECT_EQ(names, (std::vector<std::string>{"INTRO", "計算条件と計算式", "土圧計算(常時)", "土圧計算(地震時)", "モーメント",
                                               "根入長", "支点反力及び曲げモーメント", "タイ材", "腹起し", "控え工", "総括",
                                               "Condition"}));
    const office::Sheet& condition = book->sheet("Condition");
    EXPECT_EQ(condition.visibility, office::Visibility::Hidden);
    EXPECT_TRUE(office::PasswordMatches(condition.protection, office::settings::kDefaultSheetPassword));
}

TEST(Xlsx, OpenpyxlReadsOurFile)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("book.xlsx")).toStdString();
    office::SaveWorkbook(*RichWorkbook(), path);
    if (qEnvironmentVariableIsSet("DORVANE_SAVE_BOOK"))  // for a look in other programs
        office::SaveWorkbook(*RichWorkbook(), qEnvironmentVariable("DORVANE_SAVE_BOOK").toStdString());
    // The script fails with an assertion on any mismatch. It checks values, number formats, fonts,
    // borders, merges, sheet states, protection settings, sizes, page setup, breaks, header and
    // footer sections, the active sheet and the far corner. It also checks that the rich text's
    // runs and their font size sit in the shared strings part.
    const char* script = R"PY(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
a = wb['計算条件と計算式']
assert [ws.title for ws in wb.worksheets] == ['計算条件と計算式', 'Condition', '総括'], wb.sheetnames
assert a['A1'].value == '計算条件'
assert a['B2'].value == 3.25 and a['B3'].value == -0.1
assert a['C2'].value == '+3.00' and a['C3'].value == '1/2' and a['C4'].value == '=SUM(A1)', (a['C4'].value, a['C4'].data_type)
assert a['C5'].value == '  spaced  ', repr(a['C5'].value)
assert a['B2'].number_format == '0.00' and a['C2'].number_format == '+0.00;-0.00;±0.00'
assert a['B2'].font.b and a['B2'].alignment.horizontal == 'right'
assert a['B2'].border.top.style == 'medium' and a['B4'].border.bottom.style == 'double'
assert sorted(str(r) for r in a.merged_cells.ranges) == ['A10:C11', 'D1:F1']
assert a.sheet_state == 'visible' and wb['Condition'].sheet_state == 'hidden'
c = wb['Condition']
assert c.protection.sheet and c.protection.algorithmName == 'SHA-512' and int(c.protection.spinCount) == 100000
assert c['B2'].value == 1 and c['B3'].value == '港湾'
assert a.sheet_view.showGridLines is False
assert abs(a.column_dimensions['C'].width - 12.5) < 1e-9 and abs(a.row_dimensions[2].height - 27.75) < 1e-9
assert a.page_setup.orientation == 'landscape' and int(a.page_setup.paperSize) == 8
assert [b.id for b in a.row_breaks.brk] == [55, 110]
assert a.oddHeader.right.text == '岸壁 A&&B <改良>' and int(a.oddHeader.right.size) == 9, a.oddHeader.right.text
assert a.oddFooter.center.text == '&P / &N', a.oddFooter.center.text
assert wb.active.title == '総括'
assert wb['総括']['XFD1048576'].value == 'corner'
assert a['D3'].value == 'k = 1.5 kN/m2.5, ωa ', repr(a['D3'].value)
assert a['D4'].value == '+07' and a['D4'].font.vertAlign == 'superscript'
# openpyxl's own model of a string item keeps the runs its cells flatten.
import zipfile
from openpyxl.cell.text import Text
from openpyxl.xml.functions import fromstring
sst = fromstring(zipfile.ZipFile(sys.argv[1]).read('xl/sharedStrings.xml'))
items = [Text.from_tree(si) for si in sst]
rich = [t for t in items if t.content == 'k = 1.5 kN/m2.5, ωa '][0]
runs = [(r.t, r.rPr.vertAlign) for r in rich.r]
assert runs == [('k = 1.5 kN/m', None), ('2.5', 'superscript'), (', ω', None), ('a', 'subscript'), (' ', None)], runs
assert all(float(r.rPr.sz) == 9 for r in rich.r), [r.rPr.sz for r in rich.r]
print('ok')
)PY";
    // RunOpenpyxl reports whether the script could run. Its output is printed on failure so the
    // failing assertion shows.
    const OpenpyxlRun p = RunOpenpyxl(QString::fromUtf8(script), QString::fromStdString(path));
    ASSERT_TRUE(p.ran);
    EXPECT_EQ(p.exitCode, 0) << (p.out + p.err).toStdString();
    EXPECT_TRUE(p.out.contains(QStringLiteral("ok"))) << (p.out + p.err).toStdString();
}

TEST(Xlsx, DamagedForeignAndHostileFilesAreRefused)
{
    // The unaltered package must read, so each variant below is refused only for its own damage.
    const QByteArray good = office::WriteXlsx(*RichWorkbook());
    ASSERT_NO_THROW(office::ReadXlsx(good));

    std::vector<std::pair<std::string, QByteArray>> bad = {
        {"empty", QByteArray()},
        {"text", QByteArray("This is not a workbook at all, just some text that is long enough.")},
        {"truncated half", good.left(good.size() / 2)},
        {"truncated end", good.left(good.size() - 10)},
        {"zip without workbook", ZipOf({{"hello.txt", "hi"}})},
        {"sheet xml broken", WithPart(good, "xl/worksheets/sheet1.xml", "<worksheet><sheetData><row r=\"1\"><c")},
        {"entity expansion",
         WithPart(good, "xl/sharedStrings.xml",
                  "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol2 "
                  "\"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">]><sst><si><t>&lol2;</t></si></sst>")},
        {"external entity",
         WithPart(good, "xl/workbook.xml",
                  "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><workbook>&x;</workbook>")},
        {"shared string out of range",
         WithPart(good, "xl/worksheets/sheet2.xml",
                  "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData><row "
                  "r=\"1\"><c r=\"A1\" t=\"s\"><v>999999</v></c></row></sheetData></worksheet>")},
        {"row out of range",
         WithPart(good, "xl/worksheets/sheet2.xml",
                  "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData><row "
                  "r=\"99999999\"/></sheetData></worksheet>")},
        {"bad number",
         WithPart(good, "xl/worksheets/sheet2.xml",
                  "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData><row "
                  "r=\"1\"><c r=\"A1\"><v>1e999</v></c></row></sheetData></worksheet>")},
        {"zip bomb", WithPart(good, "xl/sharedStrings.xml", QByteArray(office::kMaxPartBytes + 1, ' '))},
    };
    // Cells spread so wide that they would need gigabytes of storage.
    std::string wide = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    // 600 rows, each holding one cell in the last column XFD.
    for (int r = 1; r <= 600; ++r)
        wide += "<row r=\"" + std::to_string(r) + "\"><c r=\"XFD" + std::to_string(r) + "\"><v>1</v></c></row>";
    wide += "</sheetData></worksheet>";
    bad.emplace_back("too many cells", WithPart(good, "xl/worksheets/sheet2.xml", QByteArray::fromStdString(wide)));
    const QByteArray lastRow = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                               "<sheetData><row r=\"1048576\" ht=\"20\"/></sheetData></worksheet>";
    // A part whose only row is 1048576 with a height replaces all three sheets at once; the test
    // expects that combination to be refused.
    bad.emplace_back("too many rows", WithPart(WithPart(WithPart(good, "xl/worksheets/sheet1.xml", lastRow),
                                                        "xl/worksheets/sheet2.xml", lastRow),
                                               "xl/worksheets/sheet3.xml", lastRow));

    // Only WorkbookError counts; any other exception, or a crash, fails the test.
    for (const auto& [what, bytes] : bad)
        EXPECT_THROW(office::ReadXlsx(bytes), WorkbookError) << what;

    QTemporaryDir dir;
    EXPECT_THROW(office::LoadWorkbook(dir.filePath(QStringLiteral("missing.xlsx")).toStdString()), WorkbookError);
}

TEST(Xlsx, AFailedSaveLeavesThePreviousFileInPlace)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("project.xlsx")).toStdString();
    office::Workbook old;
    old.addSheet("old").setValue("A1", "previous");
    office::SaveWorkbook(old, path);
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    // The hook throws just before the saved data would replace the file, so this save fails after
    // writing but before the swap.
    office::testing_hooks::beforeReplace = [](const std::string&) { throw WorkbookError("disk full"); };
    EXPECT_THROW(office::SaveWorkbook(*RichWorkbook(), path), WorkbookError);
    // The hook is cleared so later saves in this process run normally.
    office::testing_hooks::beforeReplace = nullptr;

    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    f.close();
    // Listing hidden files as well makes sure the failed save left no temporary file beside the
    // project.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("project.xlsx")});

    // A save into a folder that does not exist fails without a trace.
    EXPECT_THROW(office::SaveWorkbook(old, dir.filePath(QStringLiteral("no/such/dir/x.xlsx")).toStdString()),
                 WorkbookError);

    // So does a cell without a finite number, which no spreadsheet program
    // would open.
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        office::Workbook broken;
        // A NaN or infinite cell must make the save throw. The check after the loop shows the
        // earlier file was not touched.
        broken.addSheet("s").setValue(2, 3, office::CellValue(bad));
        EXPECT_THROW(office::SaveWorkbook(broken, path), WorkbookError);
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// The access layer was built over the fixture's app member, so a successful SaveWorkbookAs shows
// up as that member becoming null. An existing file at the target is replaced.
TEST_F(WorkbookFixture, SaveWorkbookAsSavesClosesAndReleasesTheApplication)
{
    const std::string target = path("result.xlsx");
    {
        QFile old(QString::fromStdString(target));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older project file");
    }
    access.SetCellValue("A1", "new");
    access.SaveWorkbookAs(target);
    EXPECT_EQ(app, nullptr);
    auto back = office::LoadWorkbook(target);
    EXPECT_EQ(back->sheet(0).value(1, 1), CellValue("new"));

    // A save that fails keeps the application and its workbook for the
    // command's error path.
    app = std::make_shared<office::ExcelApplication>();
    app->Add();
    EXPECT_THROW(access.SaveWorkbookAs(path("missing/dir/x.xlsx")), WorkbookError);
    ASSERT_NE(app, nullptr);
    EXPECT_TRUE(app->hasActiveWorkbook());
}

TEST(Xlsx, ReadsWorksheetsWrittenByOtherProgramsAndRefusesMalformedOnes)
{
    const QByteArray good = office::WriteXlsx(*RichWorkbook());
    // The part uses a namespace prefix, a comment, character references, inline strings, a formula
    // with a padded cached value, a str cell in CDATA, and an inline rich string with run
    // properties. It also has a row without r, cells without r, a boolean and a custom row height.
    const QByteArray foreign = R"X(<?xml version="1.0" encoding="UTF-8"?>
<!-- written elsewhere -->
<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
             xmlns:rel="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
  <x:sheetData>
    <x:row r="2" spans="1:3">
      <x:c r="A2" t="inlineStr"><x:is><x:t>a &lt;b&gt; &amp; &#x571F;&#22311;</x:t></x:is></x:c>
      <x:c r="B2"><x:f>1+1</x:f><x:v> 2 </x:v></x:c>
      <x:c r="C2" t="str"><x:v><![CDATA[<raw> & text]]></x:v></x:c>
      <x:c r="D2" t="inlineStr"><x:is><x:r><x:t>m</x:t></x:r><x:r><x:rPr><x:b/><x:vertAlign val="superscript"/>
        </x:rPr><x:t>3</x:t></x:r><x:r><x:rPr><x:vertAlign val="baseline"/></x:rPr><x:t>/m</x:t></x:r></x:is></x:c>
    </x:row>
    <x:row><x:c><x:v>7</x:v></x:c><x:c t="b"><x:v>1</x:v></x:c></x:row>
    <x:row r="5" ht="30" customHeight="1"/>
  </x:sheetData>
  <x:mergeCells count="1"><x:mergeCell ref="A7:B8"/></x:mergeCells>
</x:worksheet>)X";
    auto book = office::ReadXlsx(WithPart(good, "xl/worksheets/sheet3.xml", foreign));
    const office::Sheet& s = book->sheet("総括");
    EXPECT_EQ(s.value(2, 1), CellValue("a <b> & 土圧"));
    EXPECT_EQ(s.value(2, 2), CellValue(2.0));
    EXPECT_EQ(s.value(2, 3), CellValue("<raw> & text"));
    EXPECT_EQ(s.value(2, 4), CellValue::Scripted("m^{3}/m"));
    // The row without r follows row 2, so it is read as row 3, and its two cells without r fill
    // columns A and B.
    EXPECT_EQ(s.value(3, 1), CellValue(7.0));
    EXPECT_EQ(s.value(3, 2), CellValue(1.0));
    EXPECT_EQ(s.rowHeight(5), 30);
    EXPECT_EQ(s.merges().size(), 1u);
    // Read as a spreadsheet program would, but marked where the cell is in a
    // form this engine never writes: a formula, a padded number, a formula's
    // text, a boolean.
    const std::pair<office::CellRef, bool> marks[] = {
        {{2, 1}, false}, {{2, 2}, true}, {{2, 3}, true}, {{3, 1}, false}, {{3, 2}, true}};
    for (const auto& [ref, foreign] : marks)
        EXPECT_EQ(s.cell(ref).foreign, foreign) << office::ToA1(ref);
    // What this engine wrote reads back unmarked, and writing a value clears the mark.
    auto again = office::ReadXlsx(office::WriteXlsx(*book));
    for (int i = 0; i < again->sheetCount(); ++i)
        for (int r = 1; r <= 10; ++r)
            for (int c = 1; c <= 10; ++c)
                EXPECT_FALSE(again->sheet(i).cell(r, c).foreign) << again->sheet(i).name() << " " << r << "," << c;
    office::Sheet& marked = book->sheet("総括");
    marked.setValue(2, 2, 5.0);
    EXPECT_FALSE(marked.cell(2, 2).foreign);

    // Each body follows the same valid opening, so only the malformation at its end decides the
    // outcome. The &#0; reference names a character XML does not allow.
    const char* head = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    for (const char* body : {
             "<row r=\"1\"><c r=\"A1\"><v>1</v></row></sheetData></worksheet>",            // mismatched end tag
             "<row r=\"1\"><c r=\"A1\" t=\"str\"><v>&bomb;</v></c></row></sheetData></worksheet>",  // unknown entity
             "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData>",                    // unterminated
             "<row r=\"1\"><c r=\"A1\" s=\"1><v>1</v></c></row></sheetData></worksheet>",  // broken attribute
             "</sheetData></worksheet><worksheet/>",                                        // two roots
             "<row r=\"1\"><c r=\"A1\" t=\"str\"><v>&#0;</v></c></row></sheetData></worksheet>",
             "<row r=\"1\"><c r=\"B7\"><v>1</v></c></row></sheetData></worksheet>",        // cell outside its row
         })
        EXPECT_THROW(office::ReadXlsx(WithPart(good, "xl/worksheets/sheet3.xml", QByteArray(head) + body)),
                     WorkbookError)
            << body;
    // A DOCTYPE is refused even when its entity is harmless.
    EXPECT_THROW(office::ReadXlsx(WithPart(good, "xl/worksheets/sheet3.xml",
                                           "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"b\">]><worksheet/>")),
                 WorkbookError);
    // 10000 nested unclosed elements must be refused with WorkbookError rather than taken in as
    // deep nesting.
    std::string deep = head;
    for (int i = 0; i < 10000; ++i)
        deep += "<x>";
    EXPECT_THROW(office::ReadXlsx(WithPart(good, "xl/worksheets/sheet3.xml", QByteArray::fromStdString(deep))),
                 WorkbookError);
}

// Small deterministic mutations of every part of a good package: each
// result must either read (and write again) or be refused with
// WorkbookError; anything else (a crash, another exception) fails.
TEST(Xlsx, MutatedPackagesAreReadOrRefused)
{
    // The far corner is left out of this package.
    const QByteArray good = office::WriteXlsx(*RichWorkbook(false));
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(good.constData(), good.size(), 0, &err);
    zip_t* za = zip_open_from_source(src, ZIP_RDONLY, &err);
    ASSERT_NE(za, nullptr);
    std::vector<std::pair<std::string, std::string>> parts;
    // Every part is unpacked into a name and a string, so the mutations can edit the bytes
    // directly.
    for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(za, i, 0, &st);
        std::string data(st.size, '\0');
        zip_file_t* f = zip_fopen_index(za, i, 0);
        zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        parts.emplace_back(zip_get_name(za, i, 0), data);
    }
    zip_close(za);

    // A fixed seed makes the 300 rounds the same on every run.
    std::mt19937 rng(20261212);
    // Mostly characters that matter to XML, plus digits and letters common in the parts, so
    // substitutions tend to break markup rather than just text.
    const std::string alphabet = "<>/=\"'&;#x019AFrcvst :![]?\n";
    int read = 0, refused = 0;
    for (int round = 0; round < 300; ++round) {
        auto copy = parts;
        // Each round makes 1 to 3 mutations, each on a randomly chosen part.
        for (int m = 1 + static_cast<int>(rng() % 3); m > 0; --m) {
            std::string& d = copy[rng() % copy.size()].second;
            // Empty parts are skipped because rng() % d.size() would divide by zero.
            if (d.empty())
                continue;
            const std::size_t pos = rng() % d.size();
            switch (rng() % 3) {
            // The mutation is one of three: replace a byte, erase 1 to 20 bytes, or insert a copy
            // of 1 to 40 bytes from elsewhere in the part. erase and substr stop at the end of the
            // string; for example, erasing 15 from position 8 of a 10-byte part removes 2.
            case 0: d[pos] = alphabet[rng() % alphabet.size()]; break;
            case 1: d.erase(pos, 1 + rng() % 20); break;
            default: d.insert(pos, d.substr(rng() % d.size(), 1 + rng() % 40)); break;
            }
        }
        office::detail::ZipWriter w;
        for (auto& [name, data] : copy)
            w.add(name, std::move(data));
        try {
            auto book = office::ReadXlsx(w.finish());
            // A package that reads must also write again, so a model the reader accepts cannot
            // break the writer.
            office::WriteXlsx(*book);
            ++read;
        } catch (const WorkbookError&) {
            ++refused;
        }
    }
    EXPECT_EQ(read + refused, 300);
    // Both outcomes must occur in the 300 rounds.
    EXPECT_GT(refused, 0);
    EXPECT_GT(read, 0);
}

TEST(Xlsx, ThePackageWriterKeepsEveryPartByteForByte)
{
    std::mt19937 random(3);
    std::string noise(70000, '\0');
    // The noise is random bytes that compression can barely shrink, standing in for picture data.
    for (char& c : noise)
        c = static_cast<char>(random());
    std::string xml;
    for (int i = 0; i < 20000; ++i)
        xml += "<c r=\"A" + std::to_string(i) + "\"><v>" + std::to_string(i * 7) + "</v></c>";
    const std::vector<std::pair<std::string, std::string>> parts = {
        {"empty.xml", ""}, {"xl/media/noise.png", noise}, {"xl/worksheets/sheet1.xml", xml},
        {"xl/計算条件.xml", "<a>計算</a>"}, {"small.xml", "<x/>"}};
    // The third argument is false only for the .png part.
    office::detail::ZipWriter writer;
    for (const auto& [name, data] : parts)
        writer.add(name, data, !name.ends_with(".png"));
    const QByteArray package = writer.finish();
    // The whole package must stay under the noise size plus a quarter of the XML, which the
    // repetitive XML meets only when it is compressed.
    EXPECT_LT(package.size(), static_cast<qsizetype>(noise.size() + xml.size() / 4));
    office::detail::ZipReader reader(package);
    // Every part, including the empty one and the one with a non-ASCII name, must be found and
    // read back byte for byte.
    for (const auto& [name, data] : parts) {
        ASSERT_TRUE(reader.contains(name)) << name;
        EXPECT_EQ(reader.read(name).toStdString(), data) << name;
    }
}
