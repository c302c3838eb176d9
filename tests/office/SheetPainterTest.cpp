#include "office/SheetPainter.h"

#include "office/Settings.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>

#include <string>
#include <utility>

#include <gtest/gtest.h>

using namespace office;

namespace {

// Share of pixels that are not white within a rectangle of the image.
double Ink(const QImage& image, QRect r = {}, int threshold = 200)
{
    if (r.isNull())
        r = image.rect();
    long dark = 0, all = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x, ++all)
            if (qGray(image.pixel(x, y)) < threshold)
                ++dark;
    return all ? static_cast<double>(dark) / all : 0.0;
}

// A sheet printed without grid lines at half-inch margins, its first
// `columns` columns `width` characters wide.
Sheet& PlainSheet(Workbook& book, const std::string& name, int columns, double width)
{
    Sheet& s = book.addSheet(name);
    s.showGridLines = false;
    s.pageSetup.leftMargin = s.pageSetup.topMargin = 0.5;
    for (int c = 1; c <= columns; ++c)
        s.setColumnWidth(c, width);
    return s;
}

}  // namespace

TEST(SheetPainter, LaysOutPagesFromPageSetupAndBreaks)
{
    Workbook book;
    Sheet& s = book.addSheet("総括");
    for (int r = 1; r <= 120; ++r)
        s.setValue(r, 1, r * 1.0);
    s.setValue(10, 30, "wide");
    s.pageSetup.rowBreaks = {40};
    SheetPainter painter(s);
    ASSERT_GE(painter.pageCount(), 4);
    EXPECT_EQ(painter.pageRange(0).top, 1);
    EXPECT_EQ(painter.pageRange(0).bottom, 40);
    EXPECT_EQ(painter.pageRange(1).top, 41);  // down, then over
    EXPECT_EQ(painter.pageRange(1).left, 1);

    // Fitted to one page wide: columns never split.
    s.pageSetup.fitToPage = true;
    s.pageSetup.fitToWidth = 1;
    s.pageSetup.fitToHeight = 0;
    SheetPainter fitted(s);
    for (int i = 0; i < fitted.pageCount(); ++i)
        EXPECT_EQ(fitted.pageRange(i).right, 30);
    EXPECT_LT(fitted.scale(), 1.0);

    s.pageSetup.printArea = ParseRange("A1:C20");
    s.pageSetup.fitToPage = false;
    SheetPainter area(s);
    EXPECT_EQ(area.pageCount(), 1);
    EXPECT_EQ(area.pageRange(0), ParseRange("A1:C20"));

    // A print area beyond the last cell ends with it; a sheet that would
    // need absurdly many pages is refused rather than laid out.
    s.pageSetup.printArea = ParseRange("A:C");
    EXPECT_EQ(SheetPainter(s).pageRange(SheetPainter(s).pageCount() - 1).bottom, 120);
    s.pageSetup.printArea.reset();
    s.setValue("XFD1048576", 1.0);
    EXPECT_THROW(SheetPainter{s}, WorkbookError);
}

TEST(SheetPainter, RendersCellsBordersAndPicturesOntoThePage)
{
    Workbook book;
    Sheet& s = PlainSheet(book, "計算条件と計算式", 8, 9);
    s.merge("A1:H2");
    s.setValue("A1", "計算条件と計算式");
    s.updateFormat("A1:H2", [](CellFormat& f) {
        f.font.size = 20;
        f.font.bold = true;
        f.horizontal = HAlign::Center;
        f.vertical = VAlign::Center;
    });
    s.setValue("B5", 3.14159);
    s.updateFormat("B5", [](CellFormat& f) { f.numberFormat = "0.00"; });
    s.setOutline(ParseRange("A4:H10"), Border{LineStyle::Medium, kAutomatic});
    Shape pic;
    pic.name = "Object 1";
    pic.anchor = {{12, 2}, 0, 0, 100, 60};
    QImage red(20, 12, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QBuffer buf(&pic.picture);
    buf.open(QIODevice::WriteOnly);
    red.save(&buf, "PNG");
    s.addShape(pic);

    SheetPainter painter(s);
    ASSERT_EQ(painter.pageCount(), 1);
    EXPECT_EQ(SheetPainter::DisplayText(s, 5, 2), QStringLiteral("3.14"));
    const QImage page = painter.renderPage(0, 72.0);
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(Ink(page), 0.002);
    // The title sits in the top band, the picture below the bordered block.
    EXPECT_GT(Ink(page, QRect(36, 36, 432, 27)), 0.01);
    bool redFound = false;
    for (int y = 0; y < page.height() && !redFound; ++y)
        for (int x = 0; x < page.width() && !redFound; ++x)
            redFound = page.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_TRUE(redFound);
    // No grid lines: the empty middle of the bordered block stays white.
    EXPECT_EQ(Ink(page, QRect(250, 140, 100, 30)), 0.0);
    s.showGridLines = true;
    EXPECT_GT(Ink(SheetPainter(s).renderPage(0, 72.0), QRect(250, 140, 100, 30), 250), 0.0);
    if (qEnvironmentVariableIsSet("DORVANE_SAVE_PAGE"))
        painter.renderPage(0, 96.0).save(qEnvironmentVariable("DORVANE_SAVE_PAGE"));
}

TEST(Settings, MissingFileGivesDefaultsAndAFileOverridesThem)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Dorvane.ini"));
    settings::SetFilePath(ini);
    EXPECT_EQ(settings::SheetPassword(), "BrackenFieldwork27");
    EXPECT_TRUE(settings::WebPageUrl().startsWith(QStringLiteral("https://")));
    EXPECT_TRUE(settings::SupportMailAddress().contains(u'@'));
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("Protection/SheetPassword"), QStringLiteral("パスワード"));
        s.setValue(QStringLiteral("Support/WebPage"), QStringLiteral("https://example.org/"));
        s.setValue(QStringLiteral("Support/MailAddress"), QStringLiteral("help@example.org"));
    }
    EXPECT_EQ(settings::SheetPassword(), "パスワード");
    EXPECT_EQ(settings::WebPageUrl(), QStringLiteral("https://example.org/"));
    EXPECT_EQ(settings::SupportMailAddress(), QStringLiteral("help@example.org"));
    settings::SetFilePath(QString());
    EXPECT_TRUE(settings::FilePath().endsWith(QStringLiteral("/Dorvane.ini")));
}

namespace {

// The box of the dark pixels within a rectangle of the image.
QRect InkBox(const QImage& image, QRect r)
{
    QRect box;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

TEST(SheetPainter, RaisedAndLoweredTextIsSmallerAndOffTheBaseline)
{
    Workbook book;
    Sheet& s = PlainSheet(book, "s", 4, 10);
    s.setRowHeight(1, 40);
    s.setValue("A1", "88");
    s.setValue("B1", "88");
    s.setValue("C1", "88");
    s.setValue("D1", CellValue::Scripted("8^{8}"));
    s.updateFormat("A1:D1", [](CellFormat& f) {
        f.font.size = 20;
        f.horizontal = HAlign::Left;
        f.vertical = VAlign::Center;
    });
    s.updateFormat("B1", [](CellFormat& f) { f.font.script = Script::Superscript; });
    s.updateFormat("C1", [](CellFormat& f) { f.font.script = Script::Subscript; });

    const QImage page = SheetPainter(s).renderPage(0, 144.0);
    const double cellW = ColumnWidthPoints(10) * 2;  // pixels at 144 dpi
    auto cell = [&](int col) { return QRect(static_cast<int>(72 + col * cellW) + 2, 72, static_cast<int>(cellW) - 4, 80); };
    const QRect plain = InkBox(page, cell(0)), sup = InkBox(page, cell(1)), sub = InkBox(page, cell(2));
    ASSERT_FALSE(plain.isEmpty() || sup.isEmpty() || sub.isEmpty());
    EXPECT_LT(sup.height(), plain.height() * 0.8);
    EXPECT_LT(sub.height(), plain.height() * 0.8);
    EXPECT_LT(sup.top(), sub.top() - 5);
    EXPECT_LT(sup.bottom(), plain.bottom() - 5);
    EXPECT_GT(sub.bottom(), sup.bottom() + 5);
    // A run: the base digit as plain text, its exponent small and high.
    const QRect base = InkBox(page, QRect(cell(3).left(), 72, plain.width() / 2 + 2, 80));
    const QRect exponent = InkBox(page, QRect(base.right() + 2, 72, plain.width(), 80));
    EXPECT_NEAR(base.height(), plain.height(), 2);
    EXPECT_LT(exponent.height(), plain.height() * 0.8);
    EXPECT_LT(exponent.bottom(), base.bottom() - 5);
}

// The header and footer print in the page's margins on every page: the
// title at the right of the head, "n / N" centred at the foot.
TEST(SheetPainter, HeaderAndFooterPrintInTheMarginsOfEveryPage)
{
    Workbook book;
    Sheet& s = PlainSheet(book, "総括", 4, 10);
    s.pageSetup.bottomMargin = 0.75;
    s.pageSetup.headerMargin = s.pageSetup.footerMargin = 0.2;
    for (int r = 1; r <= 120; r += 10)
        s.setValue(r, 1, "値");
    s.pageSetup.rowBreaks = {60};
    const auto band = [](const QImage& page, bool head, double from, double to) {
        // A band of the page, from..to of its width, 0.1 in to 0.45 in from the edge.
        const int dpi = 100;
        const int y0 = head ? dpi / 10 : page.height() - dpi * 45 / 100;
        return Ink(page, QRect(static_cast<int>(page.width() * from), y0, static_cast<int>(page.width() * (to - from)),
                               dpi * 35 / 100));
    };
    {
        const SheetPainter bare(s);
        const QImage page = bare.renderPage(0, 100);
        EXPECT_EQ(band(page, true, 0.6, 0.95), 0.0);
        EXPECT_EQ(band(page, false, 0.4, 0.6), 0.0);
    }
    s.pageSetup.header = "&R&9岸壁 A&&B";
    s.pageSetup.footer = "&C&9&P / &N";
    const SheetPainter painter(s);
    ASSERT_GE(painter.pageCount(), 2);
    for (int i = 0; i < painter.pageCount(); ++i) {
        const QImage page = painter.renderPage(i, 100);
        EXPECT_GT(band(page, true, 0.6, 0.95), 0.002) << i;   // the title, right
        EXPECT_EQ(band(page, true, 0.05, 0.4), 0.0) << i;     // nothing left
        EXPECT_GT(band(page, false, 0.4, 0.6), 0.002) << i;   // the number, centred
        EXPECT_EQ(band(page, false, 0.05, 0.35), 0.0) << i;
    }
}

// The header's codes as the programs read them: a title that begins with a
// digit is set off from the size by a font code, which prints nothing.
TEST(SheetPainter, HeaderCodesPrintTheTitleAsTyped)
{
    const auto right = [](const std::string& code) {
        const SheetPainter::FrameText t = SheetPainter::ExpandFrameText(code, 1, 3);
        EXPECT_TRUE(t.sections[0].isEmpty());
        EXPECT_TRUE(t.sections[1].isEmpty());
        return std::make_pair(t.sections[2].toStdString(), t.size);
    };
    EXPECT_EQ(right("&R&9サンプルデータ"), std::make_pair(std::string("サンプルデータ"), 9.0));
    EXPECT_EQ(right("&R&9&\"-,Regular\"1号岸壁"), std::make_pair(std::string("1号岸壁"), 9.0));
    EXPECT_EQ(right("&R&9&\"-,Regular\"2024年度 A&&B岸壁"), std::make_pair(std::string("2024年度 A&B岸壁"), 9.0));
    EXPECT_EQ(right("&R&9'Quay 1"), std::make_pair(std::string("'Quay 1"), 9.0));
    EXPECT_EQ(right("&R&9１号岸壁"), std::make_pair(std::string("１号岸壁"), 9.0));  // full-width: text
    EXPECT_EQ(right("&R&91号岸壁"), std::make_pair(std::string("号岸壁"), 91.0));   // what the separator prevents
    EXPECT_EQ(right("&R&K0000FF&9青"), std::make_pair(std::string("青"), 9.0));
    const SheetPainter::FrameText foot = SheetPainter::ExpandFrameText("&C&9&P / &N", 2, 3);
    EXPECT_EQ(foot.sections[1].toStdString(), "2 / 3");
}
