// The type of the input windows: one family, whatever the locale, in which a
// reader tells the decimal point from a comma and reads a Latin unit at the
// boxes' size. The reading is done on pixels, as a reader does it: a comma
// hangs a tail below the line the digits stand on, a point does not.

#include "earth_pressure/Frm土圧計算.h"
#include "sheet_pile_input/Frm控え矢板.h"
#include "shell/controls/Appearance.h"
#include "shell/controls/Controls.h"
#include "AnchoredWallFixture.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QProcess>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A text drawn in black on white in `font` at its pixel size: the ink of each
// pixel row (in pixels' worth of full black), and the row of the baseline.
struct Drawn {
    std::vector<double> rowInk;
    QImage image;
    int baseline = 0;
};

Drawn Draw(const QString& text, QFont font)
{
    font.setPixelSize(QFontInfo(font).pixelSize());
    const QFontMetrics metrics(font);
    Drawn d;
    d.baseline = metrics.ascent() + 4;
    d.image = QImage(metrics.horizontalAdvance(text) + 12, d.baseline + metrics.descent() + 8,
                     QImage::Format_ARGB32_Premultiplied);
    d.image.fill(Qt::white);
    QPainter p(&d.image);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(4, d.baseline, text);
    p.end();
    for (int y = 0; y < d.image.height(); ++y) {
        double ink = 0;
        for (int x = 0; x < d.image.width(); ++x)
            ink += (255 - qGray(d.image.pixel(x, y))) / 255.0;
        d.rowInk.push_back(ink);
    }
    return d;
}

// A row a reader sees: at least half a pixel of ink.
constexpr double kSeen = 0.5;

// How many rows below the baseline show ink, one after the other.
int TailRows(const Drawn& d)
{
    int rows = 0;
    for (std::size_t y = std::size_t(d.baseline); y < d.rowInk.size() && d.rowInk[y] >= kSeen; ++y)
        ++rows;
    return rows;
}

double InkBelowBaseline(const Drawn& d)
{
    double ink = 0;
    for (std::size_t y = std::size_t(d.baseline); y < d.rowInk.size(); ++y)
        ink += d.rowInk[y];
    return ink;
}

// The most strokes a row of the x-height shows apart: runs of pixels a reader
// sees, separated by pixels that are lighter than that.
int MostStrokesInARow(const Drawn& d, int fromRow, int toRow)
{
    int most = 0;
    for (int y = fromRow; y < toRow; ++y) {
        int runs = 0;
        bool inRun = false;
        for (int x = 0; x < d.image.width(); ++x) {
            const bool seen = (255 - qGray(d.image.pixel(x, y))) / 255.0 >= kSeen;
            if (seen && !inRun)
                ++runs;
            inRun = seen;
        }
        most = std::max(most, runs);
    }
    return most;
}

// Reads the type of the boxes as a reader does; the failures say what was
// measured.
void ExpectReadable(const QFont& font)
{
    const QFontInfo info(font);
    SCOPED_TRACE(QStringLiteral("%1 at %2 px").arg(info.family()).arg(info.pixelSize()).toStdString());
    const Drawn point = Draw(QStringLiteral("+3.00"), font);
    const Drawn comma = Draw(QStringLiteral("+3,00"), font);
    // The point stands on the line; the comma's tail hangs at least two rows
    // below it, each one seen.
    EXPECT_LT(InkBelowBaseline(point), 0.25);
    EXPECT_GE(TailRows(comma), 2) << "ink of the rows below the baseline: "
                                  << comma.rowInk[std::size_t(comma.baseline)] << ", "
                                  << comma.rowInk[std::size_t(comma.baseline) + 1];
    // The unit "m" shows its three stems apart.
    const Drawn unit = Draw(QStringLiteral("m"), font);
    QFont sized = font;
    sized.setPixelSize(info.pixelSize());
    const int xHeight = QFontMetrics(sized).xHeight();
    EXPECT_GE(MostStrokesInARow(unit, unit.baseline - xHeight + 1, unit.baseline), 3);
}

}  // namespace

TEST(WindowType, ThePointTheCommaAndTheUnitReadApartUnderTheJapaneseLocale)
{
    // Run where the desktop's own choice of type is a Japanese one.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("ja_JP.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("ja_JP.UTF-8"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("ja"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=WindowTypeChild.*")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

TEST(WindowTypeChild, ReadsTheBoxesType)
{
    ASSERT_EQ(QLocale::system().name(), QStringLiteral("ja_JP"));
    // The family comes with the program; without it the windows would fall
    // back on whatever the desktop matches.
    ASSERT_TRUE(QFontDatabase::families().contains(QString::fromLatin1(controls::kWindowFamily)))
        << controls::kWindowFamily << " is not installed (scripts/setup.sh installs fonts-noto-cjk)";
    EXPECT_EQ(QFontInfo(controls::BoxFont()).family(), QString::fromLatin1(controls::kWindowFamily));
    ExpectReadable(controls::BoxFont());
    ExpectReadable(controls::CaptionFont());
}

TEST_F(AnchoredWallTest, BothInputWindowsUseTheWindowType)
{
    for (QWidget* window : std::initializer_list<QWidget*>{&EarthPressureWindow(), &Window()}) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!qobject_cast<controls::TextBox*>(w) && !qobject_cast<controls::Label*>(w) &&
                !qobject_cast<controls::Frame*>(w) && !qobject_cast<controls::ComboBox*>(w))
                continue;
            const std::string name = w->objectName().toStdString();
            const bool caption = qobject_cast<controls::Frame*>(w) != nullptr;
            const QFont wanted = caption ? controls::CaptionFont() : controls::BoxFont();
            EXPECT_EQ(w->font().family(), wanted.family()) << name;
            EXPECT_EQ(w->font().pointSizeF(), wanted.pointSizeF()) << name;
            EXPECT_EQ(w->font().bold(), wanted.bold()) << name;
            EXPECT_EQ(QFontInfo(w->font()).family(), QString::fromLatin1(controls::kWindowFamily)) << name;
        }
    }
}
