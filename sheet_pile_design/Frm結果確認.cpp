#include "sheet_pile_design/Frm結果確認.h"

#include "numeric/NumberRules.h"
#include "shell/InputLock.h"
#include "sheet_pile_design/core/SummarySheet.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QScreen>

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <string>

using sheet_pile_design::ResultSummary;

namespace {

// What ShowAnchoredWallResults hands to the window's load step.
ResultSummary g_pendingSummary;
QPointer<QWidget> g_pendingMainWindow;

constexpr double kLabelHeight = 240;
constexpr std::uint32_t kButtonText = 0x80000012;  // O.K
constexpr std::uint32_t kRed = 0x0000FF;           // N.G

// Left edges and widths of the table's columns, in twips.
constexpr double kGroupLeft = 45, kGroupWidth = 760;
constexpr double kItemLeft = 840, kItemWidth = 600;
constexpr double kMemberLeft = 1460, kMemberWidth = 1900;
constexpr double kMemberValueWidth = 1600;  // right-aligned before the unit at 3120
constexpr double kMemberUnitLeft = 3120;
constexpr double kHeadingLeft = 3540, kHeadingWidth = 610;
constexpr double kCaseLeft = 4200, kCaseWidth = 600;
constexpr double kComputedLeft = 4910, kValueWidth = 700;
constexpr double kComputedUnitLeft = 5760, kUnitWidth = 560;
constexpr double kSignLeft = 6480, kSignWidth = 200;
constexpr double kAllowLeft = 6710;
constexpr double kAllowUnitLeft = 7490;
// The verdict is centred between its column rule and the heavy right frame,
// clear of both.
constexpr double kVerdictLeft = 8160, kVerdictWidth = 370;

const QString kStress = QStringLiteral("N/m㎡");

QString Text(const std::string& s) { return QString::fromStdString(s); }

// A number in its default text form; a value without one shows nothing.
QString Number(double v) { return std::isfinite(v) ? Text(ShortestNumberText(v)) : QString(); }

}  // namespace

ResultLabel::ResultLabel(const QString& caption, QWidget* parent)
    : controls::Label(caption, parent), foreColor_(controls::colour::WindowText)
{
}

void ResultLabel::SetForeColor(std::uint32_t bgr)
{
    foreColor_ = bgr;
    QPalette p = palette();
    const QColor c = controls::ColourFromBgr(bgr);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::WindowText, c);
    setPalette(p);
}

ResultTablePicture::ResultTablePicture(QWidget* parent) : controls::PictureBox(parent) {}

void ResultTablePicture::paintEvent(QPaintEvent* event)
{
    controls::PictureBox::paintEvent(event);
    QPainter painter(this);
    for (const Rule& r : rules) {
        QPen pen(controls::ColourFromBgr(controls::colour::WindowText), r.widthPixels);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        const double k = 1.0 / controls::kTwipsPerPixel;
        painter.drawLine(QPointF(r.x1 * k, r.y1 * k), QPointF(r.x2 * k, r.y2 * k));
    }
}

ResultLabel* Frm結果確認::AddLabel(double left, double top, double width, const QString& caption, Qt::Alignment align)
{
    auto* label = new ResultLabel(caption, pic表);
    // The last row's labels end at the bottom frame, so that their text is
    // centred in the row the frame leaves and keeps clear of it.
    constexpr double kFrameInside = 4900 - 2 * controls::kTwipsPerPixel;
    controls::MoveTwips(label, left, top, width, std::min(kLabelHeight, kFrameInside - top));
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

Frm結果確認::Frm結果確認()
{
    // A window of its own, never a child of the main window: it must stay
    // usable while the main window is disabled.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    SetCaption(QStringLiteral("結果一覧表示画面"));
    setFixedSize(controls::PixelsFromTwips(9075), controls::PixelsFromTwips(6045));

    pic表 = new ResultTablePicture(this);
    controls::MoveTwips(pic表, 240, 240, 8600, 4900);
    pic表->SetBackColor(controls::colour::WindowBackground);

    btnOK = new controls::CommandButton(QStringLiteral("OK"), this);
    controls::MoveTwips(btnOK, 4000, 5350, 1335, 495);
    btnOK->onClick = [this] { btnOK_Click(); };
    SetEscapeCommand([this] { btnOK_Click(); });

    const auto caption = [this](double left, double top, double width, const char* text,
                                Qt::Alignment align = Qt::AlignHCenter) {
        captions_.push_back(AddLabel(left, top, width, QString::fromUtf8(text), align));
        return captions_.back();
    };
    const auto value = [this](int n, double left, double top, double width, const QString& placeholder,
                              Qt::Alignment align = Qt::AlignHCenter) {
        labWrite_[n] = AddLabel(left, top, width, placeholder, align);
    };
    const QString number = QStringLiteral("999.99");

    // Group names, centred on their bands.
    caption(kGroupLeft, 645, kGroupWidth, "前面矢板");
    caption(kGroupLeft, 1920, kGroupWidth, "タイ材");
    caption(kGroupLeft, 2750, kGroupWidth, "腹起し");
    caption(kGroupLeft, 3950, kGroupWidth, "控え工");

    // Items and member texts.
    struct Member {
        double top;
        const char* item;
        int label;
        const char* placeholder;
        const char* unit;  // nullptr: centred text without a unit
    };
    const Member members[] = {
        {100, "型式", 1, "前面矢板型式", nullptr},      {450, nullptr, 46, "前面矢板型式", nullptr},
        {1000, "材質", 2, "前面矢板材質", nullptr},     {1500, "材質", 3, "タイ材材質", nullptr},
        {1850, "所要径", 4, "999.99", "mm"},            {2200, "タイ材間隔", 5, "999.99", "m"},
        {2550, "型式", 7, "腹起し型式", nullptr},       {2900, "材質", 6, "腹起し材質", nullptr},
        {3250, "型式", 8, "控え工型式", nullptr},       {3600, nullptr, 47, "控え工型式", nullptr},
        {3950, "材質", 9, "控え工材質", nullptr},       {4300, "計算方式", 48, "控え工計算方式", nullptr},
        {4650, "控え工設置位置", 10, "999.99", "m"},
    };
    for (const Member& m : members) {
        if (m.item) {
            const double width = std::string(m.item).size() > 9 ? 1400 : kItemWidth;
            caption(kItemLeft, m.top, width, m.item, Qt::AlignLeft);
        }
        if (m.unit) {
            value(m.label, kMemberLeft, m.top, kMemberValueWidth, QString::fromUtf8(m.placeholder), Qt::AlignRight);
            caption(kMemberUnitLeft, m.top, 370, m.unit, Qt::AlignLeft);
        } else {
            value(m.label, kMemberLeft, m.top, kMemberWidth, QString::fromUtf8(m.placeholder));
        }
    }

    // Check headings over their two case rows, each on one line: four
    // characters fit the narrow column, "根入れ下端" reaches into the case
    // column, whose rule gives way to it.
    const auto heading = [this](double top, const char* text) {
        const QString caption = QString::fromUtf8(text);
        auto* label = AddLabel(kHeadingLeft, top, kHeadingWidth, caption);
        QFont font = label->font();
        font.setPixelSize(10);
        label->setFont(font);
        const double width =
            std::max(kHeadingWidth, (QFontMetricsF(font).horizontalAdvance(caption) + 2) * controls::kTwipsPerPixel);
        controls::MoveTwips(label, kHeadingLeft, top, width, 350 + kLabelHeight);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        captions_.push_back(label);
    };
    for (double top : {100.0, 1500.0, 2550.0, 3250.0})
        heading(top, "許容応力");
    heading(800, "根入れ下端");
    heading(3950, "頭部変位");
    caption(kHeadingLeft, 4650, kHeadingWidth + 600, "根入れ下端");

    // The checks: case, computed value and unit, sign, allowable value and
    // unit, verdict.
    struct Check {
        double top;
        const char* caseText;
        int computed, allowable, sign, result;
        const char* unit;
    };
    const Check checks[] = {
        {100, "常時", 11, 12, 36, 1, nullptr},  {450, "地震時", 13, 14, 37, 2, nullptr},
        {1500, "常時", 18, 19, 38, 3, nullptr}, {1850, "地震時", 20, 21, 39, 4, nullptr},
        {2550, "常時", 22, 23, 40, 5, nullptr}, {2900, "地震時", 24, 25, 41, 6, nullptr},
        {3250, "常時", 26, 27, 42, 7, nullptr}, {3600, "地震時", 28, 29, 43, 8, nullptr},
        {3950, "常時", 30, 31, 44, 9, "cm"},    {4300, "地震時", 32, 33, 45, 10, "cm"},
    };
    QFont verdictFont(QStringLiteral("ＭＳ Ｐゴシック"));
    verdictFont.setPointSizeF(9);
    verdictFont.setBold(true);
    for (const Check& c : checks) {
        const QString unit = c.unit ? QString::fromUtf8(c.unit) : kStress;
        caption(kCaseLeft, c.top, kCaseWidth, c.caseText);
        value(c.computed, kComputedLeft, c.top, kValueWidth, number);
        captions_.push_back(AddLabel(kComputedUnitLeft, c.top, kUnitWidth, unit, Qt::AlignLeft));
        value(c.sign, kSignLeft, c.top, kSignWidth, QStringLiteral("≦"));
        value(c.allowable, kAllowLeft, c.top, kValueWidth, number);
        captions_.push_back(AddLabel(kAllowUnitLeft, c.top, kUnitWidth, unit, Qt::AlignLeft));
        labResult_[c.result] = AddLabel(kVerdictLeft, c.top, kVerdictWidth, QStringLiteral("O.K."));
        labResult_[c.result]->setFont(verdictFont);
    }

    // Embedment of the front wall and its total length; the anchorage's
    // required length and its pile length.
    caption(kCaseLeft, 800, kCaseWidth, "常時");
    value(15, kComputedLeft, 800, kValueWidth, number);
    caption(kComputedUnitLeft, 800, kUnitWidth, "m", Qt::AlignLeft);
    caption(kCaseLeft, 1150, kCaseWidth, "地震時");
    value(16, kComputedLeft, 1150, kValueWidth, number);
    caption(kComputedUnitLeft, 1150, kUnitWidth, "m", Qt::AlignLeft);
    ResultLabel* total = caption(kAllowLeft - 100, 800, kValueWidth + 200, "矢板全長");
    controls::MoveTwips(total, kAllowLeft - 100, 800 - 40, kValueWidth + 200, 200);
    QFont small = total->font();
    small.setPixelSize(10);
    total->setFont(small);
    value(17, kAllowLeft, 960, kValueWidth, number);
    caption(kAllowUnitLeft, 960, kUnitWidth, "m", Qt::AlignLeft);
    value(34, kComputedLeft, 4650, kValueWidth, number);
    caption(kComputedUnitLeft, 4650, kUnitWidth, "m", Qt::AlignLeft);
    caption(kSignLeft - 200, 4650, 420, "杭長", Qt::AlignRight);
    value(35, kAllowLeft, 4650, kValueWidth, number);
    caption(kAllowUnitLeft, 4650, kUnitWidth, "m", Qt::AlignLeft);

    // The rules of the table: a heavy frame, rules between the member
    // groups, thin rules between columns and between the case rows.
    auto& r = pic表->rules;
    const double w = 8600, h = 4900;
    r.push_back({0, 15, w, 15, 3});        // top
    r.push_back({15, 0, 15, h, 3});        // left
    r.push_back({0, h - 15, w, h - 15, 2});  // bottom
    r.push_back({w - 15, 0, w - 15, h, 2});  // right
    for (double y : {1395.0, 2445.0, 3150.0})
        r.push_back({0, y, w, y, 1});
    for (double x : {810.0, 1430.0, 3500.0, 4160.0, 4870.0, 8120.0})
        r.push_back({x, 0, x, h, 1});
    for (double y : {430.0, 1830.0, 2880.0, 3580.0, 4280.0})
        r.push_back({4160, y, w, y, 1});
    for (double y : {780.0, 3930.0, 4630.0})
        r.push_back({3500, y, w, y, 1});
    r.push_back({4160, 1130, 6470, 1130, 1});
    ClearRulesFromCaptions();
}

// Where a caption's text lies in the table, in twips: the label's line of
// text as its font and alignment place it.
QRectF CaptionTextRect(const QLabel* label)
{
    const QFontMetricsF fm(label->font());
    const QRectF box = label->geometry();
    const double width = fm.horizontalAdvance(label->text());
    double left = box.left();
    if (label->alignment() & Qt::AlignRight)
        left = box.right() + 1 - width;
    else if (label->alignment() & Qt::AlignHCenter)
        left = box.center().x() + 0.5 - width / 2;
    // The height the characters take (a CJK face's line is far taller).
    const double height = fm.tightBoundingRect(label->text()).height();
    const double top = box.center().y() + 0.5 - height / 2;
    const double k = controls::kTwipsPerPixel;
    return QRectF(left * k, top * k, width * k, height * k);
}

// The thin rules of the grid give way where a caption runs over them (the
// item captions wider than their column, "根入れ下端" on one line); the
// heavy frame and the rules between the groups stay whole.
void Frm結果確認::ClearRulesFromCaptions()
{
    const double gap = controls::kTwipsPerPixel;
    std::vector<ResultTablePicture::Rule> out;
    for (const ResultTablePicture::Rule& rule : pic表->rules) {
        const bool vertical = rule.x1 == rule.x2;
        const bool betweenGroups = !vertical && rule.x1 == 0;
        if (rule.widthPixels > 1 || betweenGroups || (!vertical && rule.y1 != rule.y2)) {
            out.push_back(rule);
            continue;
        }
        // The rule as an interval along its own direction, with the spans
        // the captions that cross it take out of it.
        double from = vertical ? std::min(rule.y1, rule.y2) : std::min(rule.x1, rule.x2);
        const double to = vertical ? std::max(rule.y1, rule.y2) : std::max(rule.x1, rule.x2);
        const double at = vertical ? rule.x1 : rule.y1;
        std::vector<std::pair<double, double>> cuts;
        for (const ResultLabel* label : captions_) {
            const QRectF t = CaptionTextRect(label).adjusted(-gap, -gap, gap, gap);
            const double across0 = vertical ? t.left() : t.top(), across1 = vertical ? t.right() : t.bottom();
            if (at <= across0 || at >= across1)
                continue;
            cuts.push_back(vertical ? std::pair{t.top(), t.bottom()} : std::pair{t.left(), t.right()});
        }
        std::sort(cuts.begin(), cuts.end());
        for (const auto& [a, b] : cuts) {
            if (b <= from || a >= to)
                continue;
            if (a > from)
                out.push_back(vertical ? ResultTablePicture::Rule{at, from, at, a, 1}
                                       : ResultTablePicture::Rule{from, at, a, at, 1});
            from = std::max(from, b);
        }
        if (from < to)
            out.push_back(vertical ? ResultTablePicture::Rule{at, from, at, to, 1}
                                   : ResultTablePicture::Rule{from, at, to, at, 1});
    }
    pic表->rules = std::move(out);
}

void Frm結果確認::Form_Load()
{
    mainWindow_ = g_pendingMainWindow;
    if (mainWindow_)
        TakeInput(*mainWindow_);
    // Above every other window; place and size stay as they are.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    Fill(g_pendingSummary);
}

bool Frm結果確認::TopMost() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void Frm結果確認::Fill(const ResultSummary& s)
{
    const std::pair<int, QString> texts[] = {
        {1, Text(s.ResFrontPileKind)},          {46, Text(s.ResFrontPileType)},
        {2, Text(s.ResFrontPileGrade)},         {3, Text(s.ResTieGrade)},
        {4, Number(s.ResTieDiameter)},          {5, Text(s.ResTieSpacingText)},
        {6, Text(s.ResWaleGrade)},              {7, Text(s.ResWaleSection)},
        {8, Text(s.ResAnchorType)},             {47, Text(s.ResAnchorSection)},
        {9, Text(s.ResAnchorGrade)},            {10, Text(s.ResAnchorPositionText)},
        {11, Number(s.ResFrontStressNormal)},   {12, Number(s.ResFrontAllowNormal)},
        {13, Number(s.ResFrontStressSeismic)},  {14, Number(s.ResFrontAllowSeismic)},
        {15, Text(s.ResEmbedNormalText)},       {16, Text(s.ResEmbedSeismicText)},
        {17, Text(s.ResPileLengthText)},        {18, Number(s.ResTieStressNormal)},
        {19, Number(s.ResTieAllowNormal)},      {20, Number(s.ResTieStressSeismic)},
        {21, Number(s.ResTieAllowSeismic)},     {22, Number(s.ResWaleStressNormal)},
        {23, Number(s.ResWaleAllowNormal)},     {24, Number(s.ResWaleStressSeismic)},
        {25, Number(s.ResWaleAllowSeismic)},    {26, Number(s.ResAnchorStressNormal)},
        {27, Number(s.ResAnchorAllowNormal)},   {28, Number(s.ResAnchorStressSeismic)},
        {29, Number(s.ResAnchorAllowSeismic)},  {30, Text(s.ResAnchorDispNormalText)},
        {31, Text(s.ResAnchorAllowDispNormalText)}, {32, Text(s.ResAnchorDispSeismicText)},
        {33, Text(s.ResAnchorAllowDispSeismicText)}, {34, Text(s.ResAnchorSpanText)},
        {35, Text(s.ResAnchorLengthText)},      {48, Text(s.ResAnchorMethod)},
    };
    for (const auto& [n, text] : texts)
        labWrite(n)->SetCaption(text);

    // The same judgements as the summary sheet's, so the two never disagree.
    const auto verdicts = sheet_pile_design::JudgeSummary(s);
    for (int i = 0; i < 10; ++i) {
        const auto& v = verdicts[static_cast<std::size_t>(i)];
        labWrite(36 + i)->SetCaption(Text(v.sign));
        labResult(i + 1)->SetCaption(Text(v.verdict));
        labResult(i + 1)->SetForeColor(v.ok ? kButtonText : kRed);
    }
}

void Frm結果確認::Form_QueryUnload(bool& cancel)
{
    (void)cancel;
    if (mainWindow_)
        GiveInputBack(*mainWindow_);
}

void Frm結果確認::btnOK_Click()
{
    if (mainWindow_)
        GiveInputBack(*mainWindow_);
    Unload();
}

void ShowAnchoredWallResults(const ResultSummary& summary, QWidget* mainWindow)
{
    CloseAnchoredWallResults();
    g_pendingSummary = summary;
    g_pendingMainWindow = mainWindow;
    Frm結果確認& window = controls::Form<Frm結果確認>();
    // Centred on the screen.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.Show();
}

void CloseAnchoredWallResults()
{
    controls::Unload<Frm結果確認>();
}
