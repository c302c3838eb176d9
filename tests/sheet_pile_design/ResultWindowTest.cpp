// The result list window: its labels and colours, and the main window's
// enabled state however the window goes.

#include "support/ModalWindows.h"
#include "sheet_pile_design/Frm結果確認.h"
#include "sheet_pile_design_core/SummarySample.h"
#include "shell/MDIFrmMain.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using sheet_pile_design::ResultSummary;

namespace {

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Besides the shared sample's failing tie rod (equality) and ordinary
// displacement, the wale fails and the seismic front wall passes at equality.
ResultSummary Summary()
{
    ResultSummary s = anchored_sample::Summary();
    s.ResFrontStressNormal = 153;
    s.ResFrontStressSeismic = 270;  // equality passes
    s.ResWaleStressNormal = 140.5;  // over
    return s;
}

class ResultWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CloseAnchoredWallResults();
        main.show();
        main.setEnabled(true);
    }
    void TearDown() override
    {
        CloseAnchoredWallResults();
        Settle();
    }
    static Frm結果確認& Window() { return controls::Form<Frm結果確認>(); }

    QWidget main;
};

TEST_F(ResultWindowTest, LabelsShowTheSummaryAndTheVerdictsWithNgInRed)
{
    ShowAnchoredWallResults(Summary());
    ASSERT_TRUE(controls::IsLoaded<Frm結果確認>());
    Frm結果確認& w = Window();
    EXPECT_EQ(w.Caption(), QStringLiteral("結果一覧表示画面"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.parentWidget(), nullptr);
    EXPECT_TRUE(w.isWindow());
    EXPECT_TRUE(w.TopMost());
    EXPECT_EQ(w.btnOK->Caption(), QStringLiteral("OK"));
    EXPECT_EQ(w.size(), QSize(605, 403));

    const std::pair<int, const char*> texts[] = {
        {1, "鋼矢板"},   {46, "ＳＰ－ⅤL型"}, {2, "SY295"},    {3, "高張力鋼690"}, {4, "65"},
        {5, "2.400"},   {6, "SS400"},      {7, "[-300×90×10×15.5"}, {8, "H型鋼"}, {47, "H-300×300×10×15"},
        {9, "SS400"},   {10, "22.50"},     {11, "153"},      {12, "180"},      {13, "270"},
        {14, "270"},    {15, "8.62"},      {16, "10.31"},    {17, "24.00"},    {18, "216"},
        {19, "216"},    {20, "152.3"},     {21, "360"},      {22, "140.5"},    {23, "140"},
        {24, "100"},    {25, "210"},       {26, "90"},       {27, "140"},      {28, "120"},
        {29, "210"},    {30, "12.34"},     {31, "5.0"},      {32, "9.50"},     {33, "10.0"},
        {34, "9.87"},   {35, "13.00"},     {48, "チャンの方式"},
    };
    for (const auto& [n, text] : texts)
        EXPECT_EQ(w.labWrite(n)->Caption(), QString::fromUtf8(text)) << "labWrite" << n;

    // Judgements 1..10: front wall, tie rod, wale, anchorage stress, displacement.
    const char* signs[] = {"≦", "≦", ">", "≦", ">", "≦", "≦", "≦", ">", "≦"};
    const bool ok[] = {true, true, false, true, false, true, true, true, false, true};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(w.labWrite(36 + i)->Caption(), QString::fromUtf8(signs[i])) << "judgement " << i + 1;
        EXPECT_EQ(w.labResult(i + 1)->Caption(), ok[i] ? "O.K" : "N.G") << "judgement " << i + 1;
        EXPECT_EQ(w.labResult(i + 1)->ForeColor(), ok[i] ? 0x80000012u : 0x0000FFu) << "judgement " << i + 1;
        const QColor shown = w.labResult(i + 1)->palette().color(QPalette::WindowText);
        EXPECT_EQ(shown == QColor(255, 0, 0), !ok[i]) << "judgement " << i + 1;
        EXPECT_TRUE(w.labResult(i + 1)->font().bold());
    }

    // No placeholder survives the load.
    for (int n = 1; n <= 48; ++n)
        EXPECT_NE(w.labWrite(n)->Caption(), QStringLiteral("999.99")) << n;
    QStringList captions;
    for (const ResultLabel* l : w.StaticCaptions())
        captions << l->Caption();
    for (const char* c : {"前面矢板", "タイ材", "腹起し", "控え工", "許容応力", "頭部変位", "根入れ下端", "矢板全長",
                          "杭長", "所要径", "タイ材間隔", "控え工設置位置", "計算方式", "N/m㎡", "mm", "cm"})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(c))) << c;
}

TEST_F(ResultWindowTest, TheMainWindowComesBackHoweverTheWindowCloses)
{
    // The OK button.
    ShowAnchoredWallResults(Summary());
    EXPECT_TRUE(BlockedByModal(main));
    EXPECT_TRUE(Window().isEnabled());
    Window().btnOK->Click();
    Settle();
    EXPECT_FALSE(BlockedByModal(main));
    EXPECT_FALSE(controls::IsLoaded<Frm結果確認>());

    // The close box.
    ShowAnchoredWallResults(Summary());
    EXPECT_TRUE(BlockedByModal(main));
    Window().close();
    Settle();
    EXPECT_FALSE(BlockedByModal(main));
    EXPECT_FALSE(controls::IsLoaded<Frm結果確認>());

    // A later Calculate or Open while it is still open.
    ShowAnchoredWallResults(Summary());
    CloseAnchoredWallResults();
    Settle();
    EXPECT_FALSE(BlockedByModal(main));
    EXPECT_FALSE(controls::IsLoaded<Frm結果確認>());

    // A second run's window replaces the first: one window, built afresh
    // from the second summary, the main window disabled until it goes.
    ShowAnchoredWallResults(Summary());
    ResultSummary second = Summary();
    second.ResFrontPileKind = "鋼管矢板";
    ShowAnchoredWallResults(second);
    Settle();
    EXPECT_TRUE(BlockedByModal(main));
    EXPECT_EQ(Window().labWrite(1)->Caption(), QStringLiteral("鋼管矢板"));
    int windows = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (dynamic_cast<Frm結果確認*>(top))
            windows += top->isVisible() ? 1 : 0;
    EXPECT_EQ(windows, 1);
    Window().btnOK->Click();
    EXPECT_FALSE(BlockedByModal(main));
}

TEST_F(ResultWindowTest, TheProgramsMainWindowIsBlockedAndGivenBack)
{
    MDIFrmMain& frame = MainWindow();
    frame.show();
    frame.setEnabled(true);
    ShowAnchoredWallResults(Summary());
    EXPECT_TRUE(BlockedByModal(frame));
    EXPECT_NE(Window().parentWidget(), &frame);
    Window().close();
    Settle();
    EXPECT_FALSE(BlockedByModal(frame));
    controls::Unload<MDIFrmMain>();
    Settle();
}

}  // namespace

// The table as laid out, measured with the fonts' metrics: every label's
// line of text fits its label (not clipped, not wrapped), lies inside the
// frame, overlaps no other label's text and keeps a pixel's clearance from
// every rule; "矢板全長" stands on one line with its value; the verdicts keep
// clear of their column rule and of the heavy right frame.
TEST_F(ResultWindowTest, EveryTextFitsItsCellAndNoRuleCrossesIt)
{
    // The captions are Japanese: without a Japanese face their metrics
    // would be those of missing-glyph boxes.
    ASSERT_FALSE(QFontDatabase::families(QFontDatabase::Japanese).isEmpty())
        << "no Japanese font installed (fonts-noto-cjk)";
    ResultSummary s = Summary();
    // The longest texts a run gives.
    s.ResWaleSection = "[-380×100×10.5×16";
    s.ResAnchorSection = "H-428×407×20×35";
    s.ResTieStressSeismic = 1234.5;
    s.ResAnchorDispNormalText = "123.45";
    ShowAnchoredWallResults(s);
    Frm結果確認& w = Window();
    if (qEnvironmentVariableIsSet("DORVANE_SAVE_WINDOW"))  // for a look
        w.grab().save(qEnvironmentVariable("DORVANE_SAVE_WINDOW"));
    const double px = controls::kTwipsPerPixel;

    std::vector<const ResultLabel*> labels(w.StaticCaptions().begin(), w.StaticCaptions().end());
    for (int n = 1; n <= 48; ++n)
        labels.push_back(w.labWrite(n));
    for (int n = 1; n <= 10; ++n)
        labels.push_back(w.labResult(n));

    // Each rule as the band of pixels its pen covers.
    std::vector<QRectF> rules;
    for (const ResultTablePicture::Rule& r : w.pic表->rules) {
        const double half = r.widthPixels * px / 2;
        rules.push_back(QRectF(QPointF(std::min(r.x1, r.x2) - half, std::min(r.y1, r.y2) - half),
                               QPointF(std::max(r.x1, r.x2) + half, std::max(r.y1, r.y2) + half)));
    }
    // Inside the frame's lines (three pixels left and top, two right and bottom).
    const QRectF table = QRectF(0, 0, 8600, 4900).adjusted(3 * px, 3 * px, -2 * px, -2 * px);

    std::vector<std::pair<QRectF, std::string>> texts;
    for (const ResultLabel* label : labels) {
        const std::string name = label->Caption().toStdString();
        ASSERT_FALSE(label->text().isEmpty()) << "a label left empty";
        EXPECT_FALSE(label->wordWrap()) << name;
        const QFontMetricsF fm(label->font());
        EXPECT_LE(fm.horizontalAdvance(label->text()), label->contentsRect().width()) << name << " clipped";
        EXPECT_LE(fm.tightBoundingRect(label->text()).height(), label->contentsRect().height())
            << name << " clipped";
        const QRectF text = CaptionTextRect(label);
        EXPECT_TRUE(table.contains(text)) << name << " outside the frame: " << text.left() << "," << text.top() << " to " << text.right() << "," << text.bottom();
        const QRectF clear = text.adjusted(-px, 0, px, 0);
        for (const QRectF& rule : rules)
            EXPECT_FALSE(rule.intersects(clear)) << name << " crossed or touched by the rule at " << rule.left()
                                                 << "," << rule.top() << " to " << rule.right() << ","
                                                 << rule.bottom();
        for (const auto& [other, otherName] : texts)
            EXPECT_FALSE(other.intersects(text)) << name << " runs into " << otherName;
        texts.emplace_back(text, name);
    }

    // "矢板全長", the total length and its unit on one line, in that order.
    const ResultLabel* totalCaption = nullptr;
    for (const ResultLabel* l : w.StaticCaptions())
        if (l->Caption() == QStringLiteral("矢板全長"))
            totalCaption = l;
    ASSERT_NE(totalCaption, nullptr);
    const QRectF caption = CaptionTextRect(totalCaption);
    const QRectF total = CaptionTextRect(w.labWrite(17));
    EXPECT_NEAR(caption.center().y(), total.center().y(), px);
    EXPECT_LT(caption.right(), total.left());

    // The frame and the rules between the groups stay whole.
    for (double y : {15.0, 1395.0, 2445.0, 3150.0, 4885.0})
        EXPECT_TRUE(std::any_of(w.pic表->rules.begin(), w.pic表->rules.end(), [&](const ResultTablePicture::Rule& r) {
            return r.y1 == y && r.y2 == y && r.x1 == 0 && r.x2 == 8600;
        })) << y;
    // The verdicts: three pixels or more from the frame and from their rule.
    double verdictRule = 0;
    for (const ResultTablePicture::Rule& r : w.pic表->rules)
        if (r.x1 == r.x2 && r.x1 > 8000 && r.x1 < 8500)
            verdictRule = r.x1;
    ASSERT_GT(verdictRule, 0);
    const double frameInside = (8600 - 15) - 2 * px / 2;
    for (int i = 1; i <= 10; ++i) {
        const QRectF verdict = CaptionTextRect(w.labResult(i));
        EXPECT_LE(verdict.right(), frameInside - 3 * px) << i;
        EXPECT_GE(verdict.left(), verdictRule + px / 2 + 3 * px) << i;
    }
}

TEST_F(ResultWindowTest, EnterOnTheFocusedOkButtonClosesTheWindow)
{
    ShowAnchoredWallResults(Summary());
    Frm結果確認& w = Window();
    w.activateWindow();
    w.btnOK->setFocus();
    QTest::keyClick(w.btnOK, Qt::Key_Return);
    Settle();
    EXPECT_FALSE(controls::IsLoaded<Frm結果確認>());
    EXPECT_FALSE(BlockedByModal(main));
}
