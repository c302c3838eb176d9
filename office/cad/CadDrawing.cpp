/*
 * Implements the drawing model's behaviour: measuring dimensions and building their text,
 * computing bounding extents, mapping justification names, looking up layers without regard to
 * case, and converting a drawing to and from JSON. Serialize writes a compact object holding a
 * format tag and version, the layers, both styles, one object per entity built by EntityToJson,
 * and the view when it is set. Deserialize reverses this through EntityFrom, PointFrom and
 * NumberFrom, and throws CadDataError on malformed data. It also adds a layer "0" when none exists
 * and resets an unknown current layer to "0". Extents skips hidden layers and estimates the space
 * that text and dimension annotation take from the styles.
 */
#include "office/cad/CadDrawing.h"

#include "office/cad/TextLayout.h"
#include "numeric/NumberRules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <array>
#include <cmath>

namespace office::cad {

namespace {

// Deserialize rejects any other format string and any version above kFormatVersion; lower versions
// are read by the same code.
constexpr const char* kFormat = "dorvane-drawing";
constexpr int kFormatVersion = 1;

struct JustifyEntry {
    TextJustify value;
    const char* name;
};

// JustifyName and JustifyFromName both read this one table, so the names written and the names
// accepted are always the same upper-case set.
constexpr std::array<JustifyEntry, 13> kJustifyNames{{
    {TextJustify::Left, "L"},          {TextJustify::Center, "C"},
    {TextJustify::Right, "R"},         {TextJustify::Middle, "M"},
    {TextJustify::TopLeft, "TL"},      {TextJustify::TopCenter, "TC"},
    {TextJustify::TopRight, "TR"},     {TextJustify::MiddleLeft, "ML"},
    {TextJustify::MiddleCenter, "MC"}, {TextJustify::MiddleRight, "MR"},
    {TextJustify::BottomLeft, "BL"},   {TextJustify::BottomCenter, "BC"},
    {TextJustify::BottomRight, "BR"},
}};

QString QtText(const std::string& s) { return QString::fromStdString(s); }
std::string JsonText(const QJsonValue& v) { return v.toString().toStdString(); }

// A point is stored as the two-element array [x, y].
QJsonArray PointJson(CadPoint p) { return QJsonArray{p.x, p.y}; }

// A missing key gives an empty array, so it throws just as a malformed point does.
CadPoint PointFrom(const QJsonValue& v)
{
    const QJsonArray a = v.toArray();
    if (a.size() != 2 || !a[0].isDouble() || !a[1].isDouble())
        throw CadDataError("a point of the drawing is not two numbers");
    return {a[0].toDouble(), a[1].toDouble()};
}

// A missing key gives the fallback. A key that is present must hold a JSON number, so null or a
// string throws instead of silently becoming 0.
double NumberFrom(const QJsonObject& o, const char* key, double fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return fallback;
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        throw CadDataError(std::string("the drawing value ") + key + " is not a number");
    return v.toDouble();
}

// Serialize uses this visitor. Each overload writes the "type" tag that EntityFrom branches on.
struct EntityToJson {
    QJsonObject operator()(const CadLine& l) const
    {
        return {{"type", "line"}, {"layer", QtText(l.layer)},
                {"from", PointJson(l.from)}, {"to", PointJson(l.to)}};
    }
    QJsonObject operator()(const CadText& t) const
    {
        return {{"type", "text"},      {"layer", QtText(t.layer)},
                {"style", QtText(t.style)}, {"at", PointJson(t.at)},
                {"justify", QtText(JustifyName(t.justify))},
                {"height", t.height},  {"angle", t.angle},
                {"content", QtText(t.content)}};
    }
    QJsonObject operator()(const CadDimension& d) const
    {
        QJsonObject o{{"type", "dimlinear"},
                      {"layer", QtText(d.layer)},
                      {"style", QtText(d.style)},
                      {"first", PointJson(d.first)},
                      {"second", PointJson(d.second)},
                      {"location", PointJson(d.location)},
                      {"orientation", d.orientation == DimOrientation::Vertical ? "v" : "h"}};
        // The text is written only when the override is set, so on reading, the key's presence
        // alone restores it, even an empty one.
        if (d.textOverride)
            o.insert("text", QtText(*d.textOverride));
        return o;
    }
};

CadEntity EntityFrom(const QJsonObject& o)
{
    // Missing string fields such as layer, style or content read as empty strings. Only points,
    // the justification and numbers are checked and can throw.
    const QString type = o.value("type").toString();
    const std::string layer = JsonText(o.value("layer"));
    if (type == "line")
        return CadLine{PointFrom(o.value("from")), PointFrom(o.value("to")), layer};
    if (type == "text") {
        CadText t;
        t.layer = layer;
        t.style = JsonText(o.value("style"));
        t.at = PointFrom(o.value("at"));
        // A missing justification reads as an empty name, which matches no entry and throws.
        const auto j = JustifyFromName(JsonText(o.value("justify")));
        if (!j)
            throw CadDataError("unknown text justification in the drawing");
        t.justify = *j;
        t.height = NumberFrom(o, "height", 0);
        t.angle = NumberFrom(o, "angle", 0);
        t.content = JsonText(o.value("content"));
        return t;
    }
    if (type == "dimlinear") {
        CadDimension d;
        d.layer = layer;
        d.style = JsonText(o.value("style"));
        d.first = PointFrom(o.value("first"));
        d.second = PointFrom(o.value("second"));
        d.location = PointFrom(o.value("location"));
        // Anything other than "h", including a missing key, reads as vertical.
        d.orientation = o.value("orientation").toString() == "h" ? DimOrientation::Horizontal
                                                                  : DimOrientation::Vertical;
        if (o.contains("text"))
            d.textOverride = JsonText(o.value("text"));
        return d;
    }
    // An unknown type aborts the whole read; it is not skipped.
    throw CadDataError("unknown entity type in the drawing: " + type.toStdString());
}

}  // namespace

// Only the distance along the dimension's axis counts. For first (0,0) and second (30,40), a
// vertical dimension measures 40 and a horizontal one 30.
double CadDimension::Measurement() const
{
    return orientation == DimOrientation::Vertical ? std::fabs(second.y - first.y)
                                                   : std::fabs(second.x - first.x);
}

std::string CadDimension::DisplayText(int decimals) const
{
    // The pattern is "0" for no decimals and "0.00" for 2; zero or negative decimals both use "0".
    std::string pattern = "0";
    if (decimals > 0)
        pattern += "." + std::string(static_cast<std::size_t>(decimals), '0');
    const std::string measured = FormatNumber(Measurement(), pattern);
    if (!textOverride)
        return measured;
    std::string out = *textOverride;
    // Every "<>" in the override is replaced by the measured text. The search resumes after the
    // inserted text, so "H=<> m" becomes "H=" plus the measurement plus " m".
    for (std::size_t at = out.find("<>"); at != std::string::npos; at = out.find("<>", at)) {
        out.replace(at, 2, measured);
        at += measured.size();
    }
    return out;
}

void CadExtents::Add(CadPoint p)
{
    // The first point sets both the minimum and the maximum, so a default 0 is never pulled into
    // the box.
    if (empty) {
        minX = maxX = p.x;
        minY = maxY = p.y;
        empty = false;
        return;
    }
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
}

void CadExtents::Add(const CadExtents& other)
{
    // Adding the two opposite corners is enough, because Add widens each axis separately.
    if (other.empty)
        return;
    Add(CadPoint{other.minX, other.minY});
    Add(CadPoint{other.maxX, other.maxY});
}

std::string JustifyName(TextJustify j)
{
    for (const auto& e : kJustifyNames)
        if (e.value == j)
            return e.name;
    // This is reached only for a value that is not in the table; such a value is written as left.
    return "L";
}

std::optional<TextJustify> JustifyFromName(const std::string& upperName)
{
    // Names match exactly, so callers must pass upper case; "bl" finds nothing.
    for (const auto& e : kJustifyNames)
        if (upperName == e.name)
            return e.value;
    return std::nullopt;
}

CadDrawing CadDrawing::WithStandardStyles()
{
    CadDrawing d;
    // The current layer starts as BLIN, not "0".
    d.layers = {{"0", 0x000000, true}, {"BLIN", 0x000000, true}, {"BLIN_MARK_H", 0x0000FF, true}};
    d.currentLayer = "BLIN";
    return d;
}

const CadLayer* CadDrawing::FindLayer(const std::string& name) const
{
    // Layer names compare without regard to case, as at the CAD prompt.
    const QString wanted = QtText(name);
    // The first match wins, so of two names that differ only in case, the later one is never
    // found.
    for (const auto& l : layers)
        if (QtText(l.name).compare(wanted, Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

CadExtents TextExtents(const CadText& text, const CadTextStyle& style)
{
    // The corners of the laid-out box are taken in text-local coordinates, with u along the
    // baseline and v upward. They are rotated by the text angle and moved to the insertion point,
    // so at 90 degrees a box 100 wide becomes 100 tall.
    const TextLayout lay = LayOutText(text, style);
    const double rad = text.angle * 3.14159265358979323846 / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    CadExtents e;
    for (double u : {lay.baselineX, lay.baselineX + lay.width})
        for (double v : {lay.baselineY - lay.descent, lay.baselineY + lay.ascent})
            e.Add(CadPoint{text.at.x + u * c - v * s, text.at.y + u * s + v * c});
    return e;
}

CadExtents CadDrawing::Extents() const
{
    CadExtents e;
    // An entity whose layer is not in the list counts as visible.
    auto visible = [this](const std::string& layer) {
        const CadLayer* l = FindLayer(layer);
        return l == nullptr || l->visible;
    };
    for (const auto& entity : entities) {
        if (const auto* l = std::get_if<CadLine>(&entity)) {
            if (!visible(l->layer))
                continue;
            e.Add(l->from);
            e.Add(l->to);
        } else if (const auto* t = std::get_if<CadText>(&entity)) {
            if (visible(t->layer))
                e.Add(TextExtents(*t, textStyle));
        } else if (const auto* d = std::get_if<CadDimension>(&entity)) {
            if (!visible(d->layer))
                continue;
            e.Add(d->first);
            e.Add(d->second);
            e.Add(d->location);
            // The text beside the dimension line and the extension-line overshoot.
            const double reach = dimStyle.extensionBeyond + dimStyle.textGap +
                                 dimStyle.textHeight * 1.6;
            // For a vertical dimension, the box reaches `reach` to the left of the line from the
            // lower defining point, and extensionBeyond to its right. For a horizontal dimension,
            // it reaches `reach` upward and extensionBeyond downward.
            if (d->orientation == DimOrientation::Vertical) {
                e.Add(CadPoint{d->location.x - reach, std::min(d->first.y, d->second.y)});
                e.Add(CadPoint{d->location.x + dimStyle.extensionBeyond, d->location.y});
            } else {
                e.Add(CadPoint{std::min(d->first.x, d->second.x), d->location.y + reach});
                e.Add(CadPoint{d->location.x, d->location.y - dimStyle.extensionBeyond});
            }
        }
    }
    return e;
}

std::string CadDrawing::Serialize() const
{
    QJsonArray layerArray;
    for (const auto& l : layers)
        layerArray.append(QJsonObject{{"name", QtText(l.name)},
                                      {"rgb", static_cast<double>(l.rgb)},
                                      {"visible", l.visible}});
    QJsonArray entityArray;
    for (const auto& e : entities)
        entityArray.append(std::visit(EntityToJson{}, e));
    QJsonObject root{
        {"format", kFormat},
        {"version", kFormatVersion},
        {"currentLayer", QtText(currentLayer)},
        {"layers", layerArray},
        {"textStyle", QJsonObject{{"name", QtText(textStyle.name)},
                                  {"font", QtText(textStyle.fontFamily)},
                                  {"height", textStyle.fixedHeight},
                                  {"widthFactor", textStyle.widthFactor}}},
        {"dimStyle", QJsonObject{{"name", QtText(dimStyle.name)},
                                 {"textHeight", dimStyle.textHeight},
                                 {"arrowSize", dimStyle.arrowSize},
                                 {"extensionOffset", dimStyle.extensionOffset},
                                 {"extensionBeyond", dimStyle.extensionBeyond},
                                 {"textGap", dimStyle.textGap},
                                 {"decimals", dimStyle.decimals}}},
        {"entities", entityArray},
    };
    // An empty view is left out, and Deserialize then leaves view empty.
    if (!view.empty)
        root.insert("view", QJsonArray{view.minX, view.minY, view.maxX, view.maxY});
    return QJsonDocument(root).toJson(QJsonDocument::Compact).toStdString();
}

CadDrawing CadDrawing::Deserialize(const std::string& data)
{
    // Empty or whitespace-only data gives a fresh drawing with the standard layers instead of an
    // error.
    if (data.find_first_not_of(" \t\r\n") == std::string::npos)
        return WithStandardStyles();
    QJsonParseError error{};
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromStdString(data), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw CadDataError("the embedded drawing is not readable: " +
                           error.errorString().toStdString());
    const QJsonObject root = doc.object();
    if (root.value("format").toString() != kFormat)
        throw CadDataError("the embedded object is not a drawing of this program");
    // A missing version reads as 0 and is accepted; only larger numbers fail.
    if (root.value("version").toInt() > kFormatVersion)
        throw CadDataError("the embedded drawing was made by a newer version");

    CadDrawing d;
    for (const auto& v : root.value("layers").toArray()) {
        const QJsonObject o = v.toObject();
        CadLayer l;
        l.name = JsonText(o.value("name"));
        // Only the low 24 bits of the stored number are kept.
        l.rgb = static_cast<std::uint32_t>(NumberFrom(o, "rgb", 0)) & 0xFFFFFFu;
        // A missing visible flag means the layer is visible.
        l.visible = o.value("visible").toBool(true);
        if (l.name.empty())
            throw CadDataError("a layer of the drawing has no name");
        d.layers.push_back(l);
    }
    // Layer "0" is made sure to exist, so the current-layer fallback below always names a real
    // layer.
    if (d.FindLayer("0") == nullptr)
        d.layers.insert(d.layers.begin(), CadLayer{"0", 0, true});
    d.currentLayer = JsonText(root.value("currentLayer"));
    if (d.FindLayer(d.currentLayer) == nullptr)
        d.currentLayer = "0";

    const QJsonObject ts = root.value("textStyle").toObject();
    if (ts.contains("name"))
        d.textStyle.name = JsonText(ts.value("name"));
    if (ts.contains("font"))
        d.textStyle.fontFamily = JsonText(ts.value("font"));
    // Height and width factor fall back to the literals 0 and 1. The dimension values below fall
    // back to the values the new drawing's dimStyle already holds.
    d.textStyle.fixedHeight = NumberFrom(ts, "height", 0);
    d.textStyle.widthFactor = NumberFrom(ts, "widthFactor", 1);

    const QJsonObject ds = root.value("dimStyle").toObject();
    if (ds.contains("name"))
        d.dimStyle.name = JsonText(ds.value("name"));
    d.dimStyle.textHeight = NumberFrom(ds, "textHeight", d.dimStyle.textHeight);
    d.dimStyle.arrowSize = NumberFrom(ds, "arrowSize", d.dimStyle.arrowSize);
    d.dimStyle.extensionOffset = NumberFrom(ds, "extensionOffset", d.dimStyle.extensionOffset);
    d.dimStyle.extensionBeyond = NumberFrom(ds, "extensionBeyond", d.dimStyle.extensionBeyond);
    d.dimStyle.textGap = NumberFrom(ds, "textGap", d.dimStyle.textGap);
    // Checked before the conversion: a stored 1e300 has no int to become.
    const double decimals = NumberFrom(ds, "decimals", d.dimStyle.decimals);
    // A value between -1 and 9, exclusive, is truncated toward zero, so 2.7 gives 2 and -0.5 gives
    // 0; any other value becomes 2.
    d.dimStyle.decimals = decimals > -1 && decimals < 9 ? static_cast<int>(decimals) : 2;

    // One bad entity throws and abandons the whole drawing.
    for (const auto& v : root.value("entities").toArray())
        d.entities.push_back(EntityFrom(v.toObject()));

    const QJsonArray view = root.value("view").toArray();
    // The view is read only when it has exactly four entries. Entries that are not numbers read as
    // 0. Adding both corners through Add puts min and max in order even if they were stored
    // swapped.
    if (view.size() == 4) {
        d.view.Add(CadPoint{view[0].toDouble(), view[1].toDouble()});
        d.view.Add(CadPoint{view[2].toDouble(), view[3].toDouble()});
    }
    return d;
}

}  // namespace office::cad
