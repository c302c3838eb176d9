/*
 * Implements the command-line interpreter: characters given to Type are split into tokens, and
 * each token goes to Handle, which acts on the prompt now waiting. At the command prompt
 * StartCommand picks the command and sets the next prompt. Each later prompt either fills pending
 * state (the text, dimension or line points), appends entities to the shared drawing, or refuses
 * the token through Refuse, which throws CadCommandError. Type then resets to the command prompt
 * and rethrows. lastPoint_ is shared by every point prompt, so "@" input is relative to the last
 * point read by any command.
 */
#include "office/cad/CadInterpreter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace office::cad {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Only ASCII a-z are changed; every other byte, such as part of a UTF-8 character, is kept as it
// is, and no locale is consulted.
std::string Upper(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// A plain decimal number as typed: optional sign, digits with at most one
// point, optional exponent. Nothing else may follow.
std::optional<double> ParseNumber(std::string_view s)
{
    // The whole text is checked by hand before strtod runs, so strtod's end pointer can be
    // ignored. For example, "-1.5e3" passes; "." fails because it has no digits, and "1e" fails
    // because its exponent has no digits.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != s.size())
        return std::nullopt;
    const std::string text(s);
    const double v = std::strtod(text.c_str(), nullptr);
    // Text that is well formed but too large, such as "1e999", comes back from strtod as infinity
    // and is refused here.
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<CadPoint> ParseCoordinates(std::string_view s)
{
    // The polar form is tried before the comma form. For example, "10<90" gives d=10 and a=90,
    // which is about (0, 10).
    const auto polar = s.find('<');
    if (polar != std::string_view::npos) {
        const auto d = ParseNumber(s.substr(0, polar));
        const auto a = ParseNumber(s.substr(polar + 1));
        if (!d || !a)
            return std::nullopt;
        const double rad = *a * kPi / 180.0;
        return CadPoint{*d * std::cos(rad), *d * std::sin(rad)};
    }
    // For example, "3,4" gives (3,4), and "3,4,5" checks that 5 is a number and then gives (3,4).
    const auto comma = s.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const auto x = ParseNumber(s.substr(0, comma));
    std::string_view rest = s.substr(comma + 1);
    // A third coordinate is accepted and dropped: the drawing is flat.
    const auto comma2 = rest.find(',');
    if (comma2 != std::string_view::npos) {
        if (!ParseNumber(rest.substr(comma2 + 1)))
            return std::nullopt;
        rest = rest.substr(0, comma2);
    }
    const auto y = ParseNumber(rest);
    if (!x || !y)
        return std::nullopt;
    return CadPoint{*x, *y};
}

}  // namespace

std::string NormalizeCommandName(std::string_view token)
{
    // Any run of prefix characters is stripped, so "_.line" gives "LINE".
    std::size_t i = 0;
    while (i < token.size() && (token[i] == '_' || token[i] == '.' || token[i] == '\''))
        ++i;
    return Upper(token.substr(i));
}

// Only a reference is kept, so the drawing must outlive the interpreter.
CadInterpreter::CadInterpreter(CadDrawing& drawing) : drawing_(drawing) {}

std::string CadInterpreter::PromptText() const
{
    // This text is also built into every message that Refuse throws.
    switch (prompt_) {
    case Prompt::Command: return "Command:";
    case Prompt::EraseSelect: return "Select objects:";
    case Prompt::LineFirst: return "Specify first point:";
    case Prompt::LineNext: return "Specify next point or [Close/Undo]:";
    case Prompt::TextStart: return "Specify start point of text or [Justify/Style]:";
    case Prompt::TextJustify: return "Enter an option [Center/Middle/Right/TL/TC/TR/ML/MC/MR/BL/BC/BR]:";
    case Prompt::TextStyle: return "Enter style name:";
    case Prompt::TextHeight: return "Specify height:";
    case Prompt::TextAngle: return "Specify rotation angle of text:";
    case Prompt::TextContent: return "Enter text:";
    case Prompt::DimFirst: return "Specify first extension line origin:";
    case Prompt::DimSecond: return "Specify second extension line origin:";
    case Prompt::DimLocation: return "Specify dimension line location or [Text/Horizontal/Vertical]:";
    case Prompt::DimText: return "Enter dimension text:";
    case Prompt::ClayerValue: return "Enter new value for CLAYER:";
    case Prompt::ZoomOption: return "[All/Extents]:";
    }
    // Reached only for a value outside the enum.
    return {};
}

void CadInterpreter::Type(std::string_view text)
{
    try {
        for (char c : text) {
            // The check sits inside the loop so that a QUIT typed earlier in the same text stops
            // the characters after it.
            if (closed_)
                return;  // QUIT closed the drawing: nothing reads the rest
            const bool cr = c == '\r';
            const bool lf = c == '\n';
            // CR LF must end just one token. Two token ends would add an empty token, which ends
            // LINE or TEXT early.
            if (lf && lastWasCr_) {
                lastWasCr_ = false;
                continue;
            }
            lastWasCr_ = cr;
            // A blank ends the token only outside the text-line prompts, so the content of a text
            // and a dimension's replacement text keep their blanks.
            if (cr || lf || (c == ' ' && !LineMode())) {
                EndToken();
                continue;
            }
            buffer_.push_back(c);
        }
    } catch (...) {
        // The failed command is cancelled, as Esc would; the drawing keeps
        // what was complete before it.
        buffer_.clear();
        prompt_ = Prompt::Command;
        lineSegments_.clear();
        throw;
    }
}

void CadInterpreter::EndToken()
{
    // The buffer is cleared after the move because a moved-from string is valid but unspecified.
    // This way the buffer is surely empty before Handle runs, and also if Handle throws.
    const std::string token = std::move(buffer_);
    buffer_.clear();
    Handle(token);
}

// This always throws. Being declared noreturn lets callers dereference an optional right after the
// check that calls it.
void CadInterpreter::Refuse(const std::string& token) const
{
    throw CadCommandError("\"" + token + "\" is not accepted at the prompt \"" + PromptText() +
                          "\"");
}

double CadInterpreter::ReadNumber(const std::string& token) const
{
    const auto v = ParseNumber(token);
    if (!v)
        Refuse(token);
    return *v;
}

CadPoint CadInterpreter::ReadPoint(const std::string& token)
{
    CadPoint p;
    // For example, with a last point of (10,10), "@3,4" gives (13,14), "@5<0" gives (15,10), and
    // "@" alone gives (10,10).
    if (!token.empty() && token[0] == '@') {
        if (token.size() == 1) {
            p = lastPoint_;
        } else {
            const auto d = ParseCoordinates(std::string_view(token).substr(1));
            if (!d)
                Refuse(token);
            p = {lastPoint_.x + d->x, lastPoint_.y + d->y};
        }
    } else {
        const auto a = ParseCoordinates(token);
        if (!a)
            Refuse(token);
        p = *a;
    }
    // A relative sum can overflow even when both of its parts were finite.
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        Refuse(token);
    // The last point changes only when a point is accepted; a refused token leaves it as it was.
    lastPoint_ = p;
    return p;
}

void CadInterpreter::FinishCommand()
{
    prompt_ = Prompt::Command;
    lineSegments_.clear();
}

void CadInterpreter::EraseSelection()
{
    // The indices are sorted, duplicates are dropped, and entities are erased from the highest
    // index down, so each erasure leaves the lower indices valid. For example, a selection of
    // {2,0,2} erases index 2, then index 0. Indices no longer inside the drawing are skipped.
    std::vector<std::size_t> indices = selection_;
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    for (auto it = indices.rbegin(); it != indices.rend(); ++it)
        if (*it < drawing_.entities.size())
            drawing_.entities.erase(drawing_.entities.begin() + static_cast<std::ptrdiff_t>(*it));
    selection_.clear();
    selectionMade_ = false;
}

void CadInterpreter::StartCommand(const std::string& token)
{
    const std::string name = NormalizeCommandName(token);
    // Every command other than ERASE drops the selection, so AI_SELALL affects only an ERASE typed
    // right after it.
    if (name != "ERASE" && name != "E") {
        selection_.clear();
        selectionMade_ = false;
    }

    // This sets selectionMade_ even when the drawing has no entities, so the next ERASE erases at
    // once instead of asking for objects.
    if (name == "AI_SELALL") {
        selection_.clear();
        for (std::size_t i = 0; i < drawing_.entities.size(); ++i)
            selection_.push_back(i);
        selectionMade_ = true;
    } else if (name == "ERASE" || name == "E") {
        // On this path the prompt stays at Command; only the EraseSelect path calls FinishCommand.
        if (selectionMade_ || !selection_.empty())
            EraseSelection();
        else
            prompt_ = Prompt::EraseSelect;
    } else if (name == "LINE" || name == "L") {
        lineSegments_.clear();
        prompt_ = Prompt::LineFirst;
    } else if (name == "TEXT" || name == "DTEXT" || name == "DT") {
        // Each TEXT command starts over with Left justification and the drawing's text style. The
        // height and angle defaults come from the previous texts.
        pendingText_ = CadText{};
        pendingText_.justify = TextJustify::Left;
        pendingText_.style = drawing_.textStyle.name;
        prompt_ = Prompt::TextStart;
    } else if (name == "DIMLINEAR" || name == "DLI") {
        // The orientation is left open until H, V or the location decides it.
        pendingDim_ = CadDimension{};
        pendingDim_.style = drawing_.dimStyle.name;
        dimOrientationGiven_ = false;
        prompt_ = Prompt::DimFirst;
    } else if (name == "CLAYER") {
        prompt_ = Prompt::ClayerValue;
    } else if (name == "ZOOM" || name == "Z") {
        prompt_ = Prompt::ZoomOption;
    } else if (name == "SAVE" || name == "QSAVE") {
        if (onSave)
            onSave();
    } else if (name == "QUIT" || name == "EXIT") {
        // closed_ is set before onQuit runs, so Type reads no more characters, even if the handler
        // throws.
        closed_ = true;
        if (onQuit)
            onQuit();
    } else {
        // Type's catch leaves the interpreter at the command prompt after this throw.
        throw CadCommandError("Unknown command \"" + token + "\"");
    }
}

void CadInterpreter::Handle(const std::string& token)
{
    // The upper-case form is used only to match option letters. The raw token is kept for points,
    // text content and layer names.
    const std::string upper = Upper(token);
    switch (prompt_) {
    case Prompt::Command:
        // Empty tokens, such as those from consecutive blanks, do nothing here.
        if (!token.empty())
            StartCommand(token);
        return;

    case Prompt::EraseSelect:
        // An empty token ends selection and erases. ALL replaces the selection, and L appends the
        // index of the last entity; duplicates are removed in EraseSelection.
        if (token.empty()) {
            EraseSelection();
            FinishCommand();
        } else if (upper == "ALL") {
            selection_.clear();
            for (std::size_t i = 0; i < drawing_.entities.size(); ++i)
                selection_.push_back(i);
        } else if (upper == "L") {
            if (!drawing_.entities.empty())
                selection_.push_back(drawing_.entities.size() - 1);
        } else {
            Refuse(token);
        }
        return;

    case Prompt::LineFirst:
        // An empty first point continues from the end of the last line segment drawn by any LINE
        // command; if no segment has been drawn yet, it is refused.
        if (token.empty()) {
            if (!haveLastLineEnd_)
                Refuse(token);
            lineStart_ = lineCurrent_ = lastPoint_ = lastLineEnd_;
        } else {
            lineStart_ = lineCurrent_ = ReadPoint(token);
        }
        prompt_ = Prompt::LineNext;
        return;

    case Prompt::LineNext:
        if (token.empty()) {
            FinishCommand();
        } else if (upper == "U") {
            if (lineSegments_.empty())
                Refuse(token);
            const auto& last = std::get<CadLine>(drawing_.entities[lineSegments_.back()]);
            lineCurrent_ = lastPoint_ = last.from;
            drawing_.entities.erase(drawing_.entities.begin() +
                                    static_cast<std::ptrdiff_t>(lineSegments_.back()));
            lineSegments_.pop_back();
        } else if (upper == "C") {
            // Close needs at least two segments. The closing segment is not recorded in
            // lineSegments_ because the command ends with it.
            if (lineSegments_.size() < 2)
                Refuse(token);
            drawing_.entities.push_back(CadLine{lineCurrent_, lineStart_, drawing_.currentLayer});
            lastLineEnd_ = lastPoint_ = lineStart_;
            haveLastLineEnd_ = true;
            FinishCommand();
        } else {
            const CadPoint p = ReadPoint(token);
            // The index is taken before push_back, so it equals the new entity's position.
            lineSegments_.push_back(drawing_.entities.size());
            drawing_.entities.push_back(CadLine{lineCurrent_, p, drawing_.currentLayer});
            lineCurrent_ = lastLineEnd_ = p;
            haveLastLineEnd_ = true;
        }
        return;

    case Prompt::TextStart:
        if (upper == "J") {
            prompt_ = Prompt::TextJustify;
        } else if (upper == "S") {
            prompt_ = Prompt::TextStyle;
        } else {
            pendingText_.at = ReadPoint(token);
            // A style with a fixed height skips the height prompt.
            prompt_ = drawing_.textStyle.fixedHeight > 0 ? Prompt::TextAngle : Prompt::TextHeight;
            if (drawing_.textStyle.fixedHeight > 0)
                pendingText_.height = drawing_.textStyle.fixedHeight;
        }
        return;

    case Prompt::TextJustify: {
        const auto j = JustifyFromName(upper);
        if (!j)
            Refuse(token);
        pendingText_.justify = *j;
        prompt_ = Prompt::TextStart;
        return;
    }

    case Prompt::TextStyle:
        // Only the drawing's single text style is accepted, and its name is compared without
        // regard to case.
        if (upper != Upper(drawing_.textStyle.name))
            Refuse(token);
        prompt_ = Prompt::TextStart;
        return;

    case Prompt::TextHeight: {
        // An empty token reuses the last height, which starts at 2.5; zero and negative heights
        // are refused.
        const double h = token.empty() ? lastTextHeight_ : ReadNumber(token);
        if (!(h > 0))
            Refuse(token);
        pendingText_.height = lastTextHeight_ = h;
        prompt_ = Prompt::TextAngle;
        return;
    }

    case Prompt::TextAngle:
        // An empty token reuses the previous angle.
        pendingText_.angle = lastTextAngle_ = token.empty() ? lastTextAngle_ : ReadNumber(token);
        prompt_ = Prompt::TextContent;
        return;

    case Prompt::TextContent: {
        // An empty line ends TEXT. Each non-empty line adds one text and keeps the prompt here.
        if (token.empty()) {
            FinishCommand();
            return;
        }
        CadText t = pendingText_;
        t.content = token;
        t.layer = drawing_.currentLayer;
        drawing_.entities.push_back(t);
        // The next line goes below this one, as on paper.
        const double rad = pendingText_.angle * kPi / 180.0;
        // For example, with height 3 and angle 0, the step is 5 and the next line starts 5 lower.
        // At angle 90 it moves 5 to the right instead.
        const double step = pendingText_.height * 5.0 / 3.0;
        pendingText_.at.x += step * std::sin(rad);
        pendingText_.at.y -= step * std::cos(rad);
        return;
    }

    case Prompt::DimFirst:
        if (token.empty())
            Refuse(token);  // picking an object is not offered
        pendingDim_.first = ReadPoint(token);
        prompt_ = Prompt::DimSecond;
        return;

    case Prompt::DimSecond:
        pendingDim_.second = ReadPoint(token);
        prompt_ = Prompt::DimLocation;
        return;

    case Prompt::DimLocation:
        // Both T and H/V come back to this prompt, so they may be given in any order before the
        // location.
        if (upper == "T") {
            prompt_ = Prompt::DimText;
        } else if (upper == "H" || upper == "V") {
            pendingDim_.orientation =
                upper == "V" ? DimOrientation::Vertical : DimOrientation::Horizontal;
            dimOrientationGiven_ = true;
        } else {
            const CadPoint at = ReadPoint(token);
            CadDimension d = pendingDim_;
            d.location = at;
            if (!dimOrientationGiven_) {
                // As the CAD program does: a location beside the two points
                // measures vertically, one above or below them horizontally.
                const double lo = std::min(d.first.x, d.second.x);
                const double hi = std::max(d.first.x, d.second.x);
                // The test is strict. For example, with points (0,0) and (100,50), a location at
                // x=50 gives Horizontal, while x=150 or x=0 gives Vertical.
                d.orientation = (at.x > lo && at.x < hi) ? DimOrientation::Horizontal
                                                         : DimOrientation::Vertical;
            }
            d.layer = drawing_.currentLayer;
            drawing_.entities.push_back(d);
            FinishCommand();
        }
        return;

    case Prompt::DimText:
        // An empty line removes an earlier override, so the measurement is shown again.
        if (token.empty())
            pendingDim_.textOverride.reset();
        else
            pendingDim_.textOverride = token;
        prompt_ = Prompt::DimLocation;
        return;

    case Prompt::ClayerValue:
        // An empty token keeps the current layer. Otherwise the layer's stored name is taken, not
        // the typed token.
        if (!token.empty()) {
            const CadLayer* layer = drawing_.FindLayer(token);
            if (layer == nullptr)
                throw CadCommandError("Cannot find layer \"" + token + "\"");
            drawing_.currentLayer = layer->name;
        }
        FinishCommand();
        return;

    case Prompt::ZoomOption:
        // E and A both zoom to the extents of the drawing. An empty token ends ZOOM and leaves the
        // view unchanged.
        if (upper == "E" || upper == "EXTENTS" || upper == "A" || upper == "ALL")
            drawing_.view = drawing_.Extents();
        else if (!token.empty())
            Refuse(token);
        FinishCommand();
        return;
    }
}

}  // namespace office::cad
