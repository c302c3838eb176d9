#include "sheet_pile_design/Frm結果確認.h"

#include "numeric/NumberRules.h"
#include "shell/controls/Appearance.h"
#include "sheet_pile_design/core/SummarySheet.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QScreen>
#include <QTextLayout>

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <string>

using sheet_pile_design::ResultSummary;

namespace {

constexpr double kLabelHeight = 240;
constexpr std::uint32_t kButtonText = 0x80000012;  // O.K
constexpr std::uint32_t kRed = 0x0000FF;           // N.G

// Left edges and widths of the table's columns, in twips. The item captions
// (up to "控え工設置位置") run on into the member column, which has no rule
// on its left; the check headings take a column wide enough for
// "根入れ下端" on one line beside the case captions.
constexpr double kGroupLeft = 45, kGroupWidth = 760;
constexpr double kItemLeft = 840, kItemWidth = 600, kLongItemWidth = 1400;
constexpr double kMemberLeft = 1460, kMemberWidth = 1900;
constexpr double kMemberValueWidth = 1600;  // right-aligned before the unit at 3120
constexpr double kMemberUnitLeft = 3120, kMemberUnitWidth = 370;
constexpr double kHeadingLeft = 3510, kHeadingWidth = 790;
constexpr double kCaseLeft = 4320, kCaseWidth = 600;
constexpr double kComputedLeft = 4935, kValueWidth = 700;
constexpr double kComputedUnitLeft = 5760, kUnitWidth = 560;
constexpr double kSignLeft = 6480, kSignWidth = 200;
constexpr double kAllowLeft = 6710;
// "矢板全長" and "杭長" stand before their values, over the sign column.
constexpr double kLengthCaptionLeft = 5990, kLengthCaptionWidth = 740;
constexpr double kAllowUnitLeft = 7490;
// The verdict is centred between its column rule and the heavy right frame,
// clear of both.
constexpr double kVerdictLeft = 8110, kVerdictWidth = 440;

// The rules, in twips: the columns and where the case rows are parted.
constexpr double kTableWidth = 8600, kTableHeight = 4900;
constexpr double kGroupRule = 810, kMemberRule = 3500, kHeadingRule = 4305, kCaseRule = 4920, kVerdictRule = 8085;
// The rule between the two embedment rows ends after their unit, clear of
// "矢板全長" on the line between them.
constexpr double kEmbedmentRuleEnd = 5900;
// The last row stands a little higher than the others, with its rule, so
// that its characters keep clear of the bottom frame.
constexpr double kLastRowTop = 4610, kLastRowRule = 4575;

// Captions and values in pixels, so that the table keeps its proportions on
// a screen of any resolution: 9 point at 96 dpi, the check headings
// smaller to sit beside the case captions.
constexpr int kCaptionPixels = 12;
constexpr int kHeadingPixels = 10;

QFont CaptionFont(int pixels)
{
    // The input windows' family: the locale's own choice may draw "1.126" as
    // "1,126" at this size.
    QFont font(QString::fromLatin1(controls::kWindowFamily));
    font.setPixelSize(pixels);
    return font;
}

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
    label->setFont(CaptionFont(kCaptionPixels));
    // The last row's labels end at the bottom frame, so that their text is
    // centred in the row the frame leaves and keeps clear of it.
    constexpr double kFrameInside = kTableHeight - 2 * controls::kTwipsPerPixel;
    controls::MoveTwips(label, left, top, width, std::min(kLabelHeight, kFrameInside - top));
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

Frm結果確認::Frm結果確認()
{
    // A window of its own, never a child of the main window, above it and
    // modal while it is open.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    SetCaption(QStringLiteral("結果一覧表示画面"));
    setFixedSize(controls::PixelsFromTwips(9075), controls::PixelsFromTwips(6045));

    pic表 = new ResultTablePicture(this);
    controls::MoveTwips(pic表, 240, 240, kTableWidth, kTableHeight);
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
        {kLastRowTop, "控え工設置位置", 10, "999.99", "m"},
    };
    for (const Member& m : members) {
        if (m.item) {
            const double width = QString::fromUtf8(m.item).size() > 3 ? kLongItemWidth : kItemWidth;
            caption(kItemLeft, m.top, width, m.item, Qt::AlignLeft);
        }
        if (m.unit) {
            value(m.label, kMemberLeft, m.top, kMemberValueWidth, QString::fromUtf8(m.placeholder), Qt::AlignRight);
            caption(kMemberUnitLeft, m.top, kMemberUnitWidth, m.unit, Qt::AlignLeft);
        } else {
            value(m.label, kMemberLeft, m.top, kMemberWidth, QString::fromUtf8(m.placeholder));
        }
    }

    // Check headings, each on one line and centred on the case rows beside
    // it (the anchorage's "根入れ下端" has one row).
    const auto heading = [&](double top, double bottom, const char* text) {
        ResultLabel* label = caption(kHeadingLeft, top, kHeadingWidth, text);
        label->setFont(CaptionFont(kHeadingPixels));
        controls::MoveTwips(label, kHeadingLeft, top, kHeadingWidth, bottom - top);
    };
    for (double top : {100.0, 1500.0, 2550.0, 3250.0})
        heading(top, top + 350 + kLabelHeight, "許容応力");
    heading(800, 1150 + kLabelHeight, "根入れ下端");
    heading(3950, 4300 + kLabelHeight, "頭部変位");
    heading(kLastRowTop, kLastRowTop + kLabelHeight, "根入れ下端");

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
    QFont verdictFont(QString::fromLatin1(controls::kWindowFamily));
    verdictFont.setPixelSize(kCaptionPixels);  // 9 point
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

    // Embedment of the front wall per case and, on the line between them,
    // its total length; the anchorage's required length and its pile length.
    caption(kCaseLeft, 800, kCaseWidth, "常時");
    value(15, kComputedLeft, 800, kValueWidth, number);
    caption(kComputedUnitLeft, 800, kUnitWidth, "m", Qt::AlignLeft);
    caption(kCaseLeft, 1150, kCaseWidth, "地震時");
    value(16, kComputedLeft, 1150, kValueWidth, number);
    caption(kComputedUnitLeft, 1150, kUnitWidth, "m", Qt::AlignLeft);
    caption(kLengthCaptionLeft, 960, kLengthCaptionWidth, "矢板全長", Qt::AlignRight);
    value(17, kAllowLeft, 960, kValueWidth, number);
    caption(kAllowUnitLeft, 960, kUnitWidth, "m", Qt::AlignLeft);
    value(34, kComputedLeft, kLastRowTop, kValueWidth, number);
    caption(kComputedUnitLeft, kLastRowTop, kUnitWidth, "m", Qt::AlignLeft);
    caption(kLengthCaptionLeft, kLastRowTop, kLengthCaptionWidth, "杭長", Qt::AlignRight);
    value(35, kAllowLeft, kLastRowTop, kValueWidth, number);
    caption(kAllowUnitLeft, kLastRowTop, kUnitWidth, "m", Qt::AlignLeft);

    // The rules of the table: a heavy frame, rules between the member
    // groups, thin rules between columns and between the case rows.
    auto& r = pic表->rules;
    const double w = kTableWidth, h = kTableHeight;
    r.push_back({0, 15, w, 15, 3});          // top
    r.push_back({15, 0, 15, h, 3});          // left
    r.push_back({0, h - 15, w, h - 15, 2});  // bottom
    r.push_back({w - 15, 0, w - 15, h, 2});  // right
    for (double y : {1395.0, 2445.0, 3150.0})
        r.push_back({0, y, w, y, 1});
    for (double x : {kGroupRule, kMemberRule, kHeadingRule, kCaseRule, kVerdictRule})
        r.push_back({x, 0, x, h, 1});
    for (double y : {430.0, 1830.0, 2880.0, 3580.0, 4280.0})
        r.push_back({kHeadingRule, y, w, y, 1});
    for (double y : {780.0, 3930.0, kLastRowRule})
        r.push_back({kMemberRule, y, w, y, 1});
    r.push_back({kHeadingRule, 1130, kEmbedmentRuleEnd, 1130, 1});
}

// Where a label's text lies in the table, in twips: across, the advance of
// its line as the label's alignment places it; up and down, the ink of its
// characters on the line's baseline (a Japanese face's line is far taller
// than its characters, and the rows sit close under their rules).
QRectF CaptionTextRect(const QLabel* label)
{
    const QFontMetricsF fm(label->font());
    const QRectF inside = QRectF(label->contentsRect()).adjusted(label->margin(), label->margin(), -label->margin(),
                                                                 -label->margin());
    const QRectF line = fm.boundingRect(inside, static_cast<int>(label->alignment()), label->text());
    // The line's ascent over every face its characters take.
    QTextLayout layout(label->text(), label->font());
    layout.beginLayout();
    const QTextLine first = layout.createLine();
    layout.endLayout();
    const double baseline = line.top() + (first.isValid() ? first.ascent() : fm.ascent());
    const QRectF ink = fm.tightBoundingRect(label->text());
    const double k = controls::kTwipsPerPixel;
    const QPointF at = label->pos();
    return QRectF((line.left() + at.x()) * k, (baseline + ink.top() + at.y()) * k, line.width() * k,
                  ink.height() * k);
}

void Frm結果確認::Present(const ResultSummary& summary)
{
    // While the list is open the main window takes no input: the toolkit's
    // modality blocks it and changes no command's state. Above every other
    // window; place and size stay as they are.
    setWindowModality(Qt::ApplicationModal);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    Fill(summary);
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
}

void Frm結果確認::btnOK_Click()
{
    Unload();
}

void ShowAnchoredWallResults(const ResultSummary& summary)
{
    CloseAnchoredWallResults();
    Frm結果確認& window = controls::Form<Frm結果確認>();
    window.Present(summary);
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
