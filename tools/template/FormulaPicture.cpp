/*
 * Renders lines of a small TeX-like formula notation into a PNG picture and reports its size in
 * points. Each line is parsed into a tree of Box objects, which measure their width, ascent and
 * descent when built and later draw themselves at a given left edge and baseline. RenderFormula
 * stacks the line trees with a gap, sizes an image from their extents plus a margin, and paints
 * them scaled from layout units down to the stored resolution. Parser keeps a cursor and a current
 * pixel size as shared state, and groups swap that size temporarily for indices and fractions. A
 * GUI application is created on demand before any font is measured.
 */
#include "FormulaPicture.h"

#include "office/PngWriter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace tmpl {

namespace {

// Layout units per point: formulas are set in these, and a picture's size on
// the sheet follows from them.
constexpr double kPxPerPt = 4.0;
// Pixels per point of the stored pictures (216 dpi of the sheet): the formula
// sheet is fitted to the paper's width and prints at about 68 %, so this is
// about 300 dpi on paper, sharp in print without pixels no printer shows.
constexpr double kStoredPxPerPt = 3.0;

void EnsureGuiApplication()
{
    // Text needs a GUI application; the generator may run without one.
    if (QCoreApplication::instance())
        return;
    // These are static because QGuiApplication keeps references to argc and argv for its whole
    // lifetime; the static app also makes later calls find an instance and return.
    static int argc = 1;
    static char name[] = "make_template";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

enum class Face { MathItalic, Upright, Japanese };

// Non-Japanese faces list a CJK serif after Nimbus Roman, so characters the roman face lacks fall
// back to it. Pixel size is rounded to nearest and kept at least 1: px 7.7 gives 8, px 0.3 gives
// 1.
QFont FontOf(Face face, double px)
{
    QFont f(face == Face::Japanese ? "Noto Sans CJK JP" : "Nimbus Roman");
    if (face != Face::Japanese)
        f.setFamilies({"Nimbus Roman", "Noto Serif CJK JP"});
    f.setPixelSize(std::max(1, static_cast<int>(px + 0.5)));
    f.setItalic(face == Face::MathItalic);
    return f;
}

// Each subclass sets w, asc and desc in its constructor, so a child must be complete before a
// parent is built from it; draw gets the left x and the baseline y, with asc above and desc below.
struct Box {
    double w = 0, asc = 0, desc = 0;
    virtual ~Box() = default;
    virtual void draw(QPainter& p, double x, double base) const = 0;
};
using BoxPtr = std::unique_ptr<Box>;

struct Glyphs : Box {
    QString text;
    QFont font;
    Glyphs(QString t, QFont f) : text(std::move(t)), font(std::move(f))
    {
        QFontMetricsF fm(font);
        w = fm.horizontalAdvance(text);
        if (font.italic())
            w += fm.height() * 0.06;  // italic overhang
        // Ascent and descent are shrunk below the font's own line box so stacked scripts and
        // fraction parts sit tighter.
        asc = fm.ascent() * 0.82;
        desc = fm.descent() * 0.7;
    }
    void draw(QPainter& p, double x, double base) const override
    {
        p.setFont(font);
        p.drawText(QPointF(x, base), text);
    }
};

struct Space : Box {
    explicit Space(double width) { w = width; }
    void draw(QPainter&, double, double) const override {}
};

// Items share one baseline and run left to right; add updates the metrics incrementally, so code
// that removes items must call rebuild afterwards.
struct Row : Box {
    std::vector<BoxPtr> items;
    void add(BoxPtr b)
    {
        w += b->w;
        asc = std::max(asc, b->asc);
        desc = std::max(desc, b->desc);
        items.push_back(std::move(b));
    }
    void draw(QPainter& p, double x, double base) const override
    {
        for (const BoxPtr& b : items) {
            b->draw(p, x, base);
            x += b->w;
        }
    }
};

// Either script may be null; both start at the same x after the base, and the width reserves the
// wider of the two. axisPx is the surrounding row's size, not the scripts' reduced size.
struct Scripts : Box {
    BoxPtr base, sub, sup;
    double axisPx;
    Scripts(BoxPtr b, BoxPtr lower, BoxPtr upper, double px)
        : base(std::move(b)), sub(std::move(lower)), sup(std::move(upper)), axisPx(px)
    {
        const double sw = std::max(sub ? sub->w : 0.0, sup ? sup->w : 0.0);
        w = base->w + sw + px * 0.05;
        asc = base->asc;
        desc = base->desc;
        if (sup)
            asc = std::max(asc, supShift() + sup->asc);
        if (sub)
            desc = std::max(desc, subShift() + sub->desc);
    }
    // Raise by the base's ascent less 0.3 px, but at least 0.38 px: with px 48 and base ascent 30,
    // max(15.6, 18.24) gives 18.24.
    double supShift() const { return std::max(base->asc - axisPx * 0.3, axisPx * 0.38); }
    // A deep base, such as a fraction, pushes the subscript lower: with px 48 the shift is 10.56,
    // and a base descent of 25 (over 19.2) adds 15 for 25.56.
    double subShift() const { return axisPx * 0.22 + (base->desc > axisPx * 0.4 ? base->desc * 0.6 : 0); }
    void draw(QPainter& p, double x, double b) const override
    {
        base->draw(p, x, b);
        const double sx = x + base->w + axisPx * 0.03;
        if (sup)
            sup->draw(p, sx, b - supShift());
        if (sub)
            sub->draw(p, sx, b + subShift());
    }
};

// The bar lies axis above the baseline; the numerator's bottom sits gap above it and the
// denominator's top gap below. With px 48, axis 14.4, gap 6.72 and a denominator of ascent 20 and
// descent 8, desc = -14.4 + 6.72 + 28 = 20.32.
struct Fraction : Box {
    BoxPtr num, den;
    double axis, gap, pen;
    Fraction(BoxPtr n, BoxPtr d, double px) : num(std::move(n)), den(std::move(d))
    {
        axis = px * 0.3;
        gap = px * 0.14;
        pen = std::max(1.0, px * 0.05);
        w = std::max(num->w, den->w) + px * 0.3;
        asc = axis + gap + num->desc + num->asc;
        desc = -axis + gap + den->asc + den->desc;
    }
    void draw(QPainter& p, double x, double base) const override
    {
        const double ly = base - axis;
        // Both parts are centred in the width, which includes 0.3 px of padding.
        num->draw(p, x + (w - num->w) / 2, ly - gap - num->desc);
        den->draw(p, x + (w - den->w) / 2, ly + gap + den->asc);
        p.setPen(QPen(Qt::black, pen));
        p.drawLine(QPointF(x + w * 0.03, ly), QPointF(x + w * 0.97, ly));
    }
};

// The extra 0.75 px of width holds the radical sign and its gap, and the 0.2 px of extra ascent
// leaves room for the overbar.
struct Root : Box {
    BoxPtr body;
    double px;
    Root(BoxPtr b, double size) : body(std::move(b)), px(size)
    {
        w = body->w + px * 0.75;
        asc = body->asc + px * 0.2;
        desc = body->desc + px * 0.05;
    }
    void draw(QPainter& p, double x, double base) const override
    {
        const double top = base - asc + px * 0.06;
        const double bottom = base + desc;
        const double hook = x + px * 0.55;
        p.setPen(QPen(Qt::black, std::max(1.0, px * 0.055), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        QPainterPath path;
        // The stroke runs from a short tick at about a third of the height, down to the bottom at
        // 0.38 px, up to the hook at the top, then along the top to the right edge; the body
        // starts 0.12 px right of the hook.
        path.moveTo(x + px * 0.05, bottom - (bottom - top) * 0.35);
        path.lineTo(x + px * 0.2, bottom - (bottom - top) * 0.42);
        path.lineTo(x + px * 0.38, bottom);
        path.lineTo(hook, top);
        path.lineTo(x + w, top);
        p.drawPath(path);
        body->draw(p, hook + px * 0.12, base);
    }
};

// A null open or close character means no delimiter on that side and no width for it; each present
// side takes dw = 0.4 px, and the delimiters span the body padded by 0.08 px above and below.
struct Delimited : Box {
    BoxPtr body;
    QChar open, close;
    double px, dw;
    Delimited(QChar o, BoxPtr b, QChar c, double size) : body(std::move(b)), open(o), close(c), px(size)
    {
        dw = px * 0.4;
        asc = body->asc + px * 0.08;
        desc = body->desc + px * 0.08;
        w = body->w + (open.isNull() ? 0 : dw) + (close.isNull() ? 0 : dw);
    }
    void bracket(QPainter& p, QChar c, double x, double top, double bottom, bool left) const
    {
        // d mirrors each shape for the right side, and x0 puts the vertical stroke a quarter of dw
        // in from the outer edge. A character outside the handled pairs and '|' gives an empty
        // path, so its width stays blank.
        const double d = left ? 1 : -1;
        const double x0 = left ? x + dw * 0.25 : x + dw * 0.75;
        QPainterPath path;
        const double mid = (top + bottom) / 2;
        if (c == '(' || c == ')') {
            // The curve bows away from the body on either side.
            path.moveTo(x0 + d * dw * 0.45, top);
            path.quadTo(x0 - d * dw * 0.15, mid, x0 + d * dw * 0.45, bottom);
        } else if (c == '[' || c == ']') {
            path.moveTo(x0 + d * dw * 0.4, top);
            path.lineTo(x0, top);
            path.lineTo(x0, bottom);
            path.lineTo(x0 + d * dw * 0.4, bottom);
        } else if (c == '{' || c == '}') {
            // The ends curl by s toward the body and the middle point juts s away from it.
            const double s = d * dw * 0.3;
            path.moveTo(x0 + s, top);
            path.quadTo(x0, top, x0, top + (mid - top) * 0.3);
            path.lineTo(x0, mid - (mid - top) * 0.2);
            path.quadTo(x0, mid, x0 - s, mid);
            path.quadTo(x0, mid, x0, mid + (bottom - mid) * 0.2);
            path.lineTo(x0, bottom - (bottom - mid) * 0.3);
            path.quadTo(x0, bottom, x0 + s, bottom);
        } else if (c == '|') {
            path.moveTo(x0, top);
            path.lineTo(x0, bottom);
        }
        p.setPen(QPen(Qt::black, std::max(1.0, px * 0.06)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    void draw(QPainter& p, double x, double base) const override
    {
        const double top = base - asc, bottom = base + desc;
        if (!open.isNull()) {
            bracket(p, open, x, top, bottom, true);
            x += dw;
        }
        body->draw(p, x, base);
        x += body->w;
        if (!close.isNull())
            bracket(p, close, x, top, bottom, false);
    }
};

// ------------------------------------------------------------ parser

class Parser {
public:
    // s_ is decoded from UTF-8; px_ is the font pixel size for what is parsed now.
    Parser(const std::string& src, double px) : s_(QString::fromStdString(src)), px_(px) {}

    BoxPtr parseAll()
    {
        // parseRow also stops at any '}' and backs up before "\right", so input left over
        // afterwards is a stray closer and is reported.
        auto row = parseRow(QChar());
        if (i_ < s_.size())
            fail("unexpected '" + QString(s_[i_]) + "'");
        return row;
    }

private:
    [[noreturn]] void fail(const QString& why) const
    {
        // The message carries the whole formula text so the failing line can be found.
        throw std::runtime_error("formula \"" + s_.toStdString() + "\": " + why.toStdString());
    }

    bool atEnd() const { return i_ >= s_.size(); }
    QChar peek() const { return atEnd() ? QChar() : s_[i_]; }

    // A single non-letter after the backslash, as in "\," or "\{", is the whole name; otherwise
    // the name is a run of ASCII letters. At the end of input, or before a non-ASCII letter, the
    // name is empty and parseRow rejects it as unknown.
    QString command()
    {
        // after a backslash
        if (!atEnd() && !s_[i_].isLetter())
            return QString(s_[i_++]);
        QString name;
        while (!atEnd() && s_[i_].isLetter() && s_[i_].unicode() < 128)
            name += s_[i_++];
        return name;
    }

    void skipBlanks()
    {
        while (!atEnd() && s_[i_] == ' ')
            ++i_;
    }

    // A pending space after a function name is held back while its index is parsed, so in "\sin^2
    // x" it lands after the 2 rather than inside the script.
    BoxPtr group(double px)
    {
        // A space owed to a function name belongs after its indices.
        const bool owed = spaceAfterName_;
        spaceAfterName_ = false;
        BoxPtr b = groupBody(px);
        spaceAfterName_ = owed;
        return b;
    }

    // Braced content is parsed as a row at size px and px_ is restored afterwards; without braces
    // only the next single character is taken, through addChar.
    BoxPtr groupBody(double px)
    {
        skipBlanks();
        if (peek() == '{') {
            ++i_;
            const double keep = px_;
            px_ = px;
            BoxPtr b = parseRow('}');
            px_ = keep;
            // parseRow stops at any '}', so reaching here without one means input ran out.
            if (peek() != '}')
                fail("missing }");
            ++i_;
            return b;
        }
        // a single character
        const double keep = px_;
        px_ = px;
        auto row = std::make_unique<Row>();
        addChar(*row, s_[i_++]);
        px_ = keep;
        return row;
    }

    void addText(Row& row, const QString& text, Face face)
    {
        row.add(std::make_unique<Glyphs>(text, FontOf(face, px_)));
    }

    // An operator opening a row is a prefix sign and gets no spacing, so "-x" is tight while "a-x"
    // gets 0.22 px on each side.
    void addBinary(Row& row, const QString& op)
    {
        const bool prefix = row.items.empty();
        if (!prefix)
            row.add(std::make_unique<Space>(px_ * 0.22));
        addText(row, op, Face::Upright);
        if (!prefix)
            row.add(std::make_unique<Space>(px_ * 0.22));
    }

    // Blanks are dropped, so all spacing comes from operators, commas and commands. An ASCII
    // hyphen is drawn as the minus sign; ASCII letters are italic, code points from 0x3000 up use
    // the Japanese face, Σ is enlarged by a quarter, and everything else, digits included, is
    // upright.
    void addChar(Row& row, QChar c)
    {
        const ushort u = c.unicode();
        if (c == ' ')
            return;
        if (c == '-' || c == u'−')
            return addBinary(row, QString(u'−'));
        if (c == '+' || c == '=' || c == u'±' || c == u'×' || c == u'≦' || c == u'≧' || c == u'≒' || c == u'∓')
            return addBinary(row, QString(c));
        if (c == ',') {
            addText(row, ",", Face::Upright);
            row.add(std::make_unique<Space>(px_ * 0.2));
            return;
        }
        if (u < 128 && c.isLetter())
            return addText(row, QString(c), Face::MathItalic);
        if (u >= 0x3000 || (u >= 0xFF00 && u <= 0xFFEF))
            return addText(row, QString(c), Face::Japanese);
        if (c == u'Σ')
            return row.add(std::make_unique<Glyphs>(QString(c), FontOf(Face::Upright, px_ * 1.25)));
        addText(row, QString(c), Face::Upright);
    }

    // Reads items until input ends, until the stop character, or any '}'; a closing brace is left
    // for the caller to consume.
    BoxPtr parseRow(QChar until)
    {
        auto row = std::make_unique<Row>();
        while (!atEnd()) {
            const QChar c = s_[i_];
            if (!until.isNull() && c == until)
                break;
            if (c == '}' )
                break;
            // The previous item becomes the base; a run like "x_1^2" collects both scripts at 70 %
            // size, and a later index of the same kind replaces an earlier one.
            if (c == '_' || c == '^') {
                if (row->items.empty())
                    fail("index without a base");
                BoxPtr sub, sup;
                while (peek() == '_' || peek() == '^') {
                    const bool lower = s_[i_++] == '_';
                    (lower ? sub : sup) = group(px_ * 0.7);
                }
                BoxPtr base = std::move(row->items.back());
                row->items.pop_back();
                auto sc = std::make_unique<Scripts>(std::move(base), std::move(sub), std::move(sup), px_);
                // Popping the base does not shrink the row's metrics, so they are recomputed
                // before the Scripts box is added.
                rebuild(*row);
                row->add(std::move(sc));
                continue;
            }
            // The space owed to a function name goes before the next non-blank item.
            if (spaceAfterName_ && c != ' ') {
                spaceAfterName_ = false;
                row->add(std::make_unique<Space>(px_ * 0.12));
            }
            if (c == '\\') {
                ++i_;
                const QString name = command();
                if (name == "frac") {
                    BoxPtr n = group(px_ * 0.92);
                    BoxPtr d = group(px_ * 0.92);
                    row->add(std::make_unique<Fraction>(std::move(n), std::move(d), px_));
                } else if (name == "sqrt") {
                    row->add(std::make_unique<Root>(group(px_), px_));
                } else if (name == "left") {
                    skipBlanks();
                    QChar open = s_[i_++];
                    if (open == '\\')
                        open = s_[i_++];
                    if (open == '.')
                        open = QChar();
                    BoxPtr body = parseRow(QChar());
                    skipBlanks();
                    if (s_.mid(i_, 6) != "\\right")
                        fail("\\left without \\right");
                    i_ += 6;
                    skipBlanks();
                    QChar close = s_[i_++];
                    if (close == '\\')
                        close = s_[i_++];
                    if (close == '.')
                        close = QChar();
                    row->add(std::make_unique<Delimited>(open, std::move(body), close, px_));
                } else if (name == "right") {
                    // Step back over "\right", six characters, so the enclosing \left branch can
                    // match it.
                    i_ -= 6;
                    break;
                } else if (name == "cos" || name == "sin" || name == "tan" || name == "cot" || name == "sec") {
                    row->add(std::make_unique<Space>(px_ * 0.12));
                    addText(*row, name, Face::Upright);
                    spaceAfterName_ = true;
                    continue;
                } else if (name == ",") {
                    row->add(std::make_unique<Space>(px_ * 0.18));
                } else if (name == "quad") {
                    row->add(std::make_unique<Space>(px_ * 1.0));
                } else if (name == "qquad") {
                    row->add(std::make_unique<Space>(px_ * 2.0));
                } else if (name == "{" || name == "}") {
                    addText(*row, name, Face::Upright);
                } else if (name == "text") {
                    // The text is taken raw up to the first '}', with no commands or nesting,
                    // spaces kept, and set in the Japanese face.
                    skipBlanks();
                    if (peek() != '{')
                        fail("\\text needs {");
                    ++i_;
                    QString t;
                    while (!atEnd() && s_[i_] != '}')
                        t += s_[i_++];
                    ++i_;
                    addText(*row, t, Face::Japanese);
                } else {
                    fail("unknown command \\" + name);
                }
                continue;
            }
            ++i_;
            addChar(*row, c);
        }
        return row;
    }

    static void rebuild(Row& row)
    {
        row.w = row.asc = row.desc = 0;
        for (const BoxPtr& b : row.items) {
            row.w += b->w;
            row.asc = std::max(row.asc, b->asc);
            row.desc = std::max(row.desc, b->desc);
        }
    }

    QString s_;
    // Index of the next unread character in s_.
    qsizetype i_ = 0;
    // Set after a function name; the thin space it stands for is added before the next non-blank
    // item.
    bool spaceAfterName_ = false;
    double px_;
};

}  // namespace

// Each string is one line; lines are stacked 0.45 px apart inside a margin of marginEm times px on
// every side. A malformed line throws std::runtime_error from the parser, and an empty list gives
// a picture of the margins alone.
FormulaPicture RenderFormula(const std::vector<std::string>& lines, double sizePt, double marginEm)
{
    EnsureGuiApplication();
    const double px = sizePt * kPxPerPt;
    std::vector<BoxPtr> boxes;
    double w = 0, h = 0;
    const double gap = px * 0.45, margin = px * marginEm;
    for (const std::string& line : lines) {
        boxes.push_back(Parser(line, px).parseAll());
        w = std::max(w, boxes.back()->w);
        h += boxes.back()->asc + boxes.back()->desc;
    }
    if (!boxes.empty())
        h += gap * static_cast<double>(boxes.size() - 1);
    // With sizePt 12, px is 48; a width of 300 and marginEm 0.5 (margin 24) give iw = int(348 + 1)
    // = 349.
    const int iw = static_cast<int>(w + 2 * margin + 1), ih = static_cast<int>(h + 2 * margin + 1);
    const double stored = kStoredPxPerPt / kPxPerPt;
    // The stored image is scaled by 0.75, so iw 349 becomes ceil(261.75) = 262 pixels.
    QImage image(static_cast<int>(std::ceil(iw * stored)), static_cast<int>(std::ceil(ih * stored)),
                 QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // Scaling lets every box draw in layout units while the image holds the stored resolution.
        p.scale(stored, stored);
        p.setPen(Qt::black);
        double y = margin;
        for (const BoxPtr& b : boxes) {
            p.setPen(Qt::black);
            // Each line's baseline lies its ascent below the top of its band.
            b->draw(p, margin, y + b->asc);
            y += b->asc + b->desc + gap;
        }
    }
    FormulaPicture out;
    // Black ink in shades of cover: an exact palette of at most 256 entries.
    out.png = office::EncodePng(image, office::PngPacking::Smallest,
                                static_cast<int>(std::lround(kStoredPxPerPt * 72.0 / 0.0254)));
    // The size on the sheet comes from the layout size, so it does not depend on the stored
    // image's rounding: iw 349 gives 87.25 pt.
    out.sizePt = QSizeF(iw / kPxPerPt, ih / kPxPerPt);
    for (const std::string& line : lines)
        out.notation += (out.notation.empty() ? "" : "\n") + line;
    return out;
}

}  // namespace tmpl
