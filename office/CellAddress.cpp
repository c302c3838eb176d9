/*
 * Converts between A1 reference text and row and column numbers, both counted from 1. ParseCellRef
 * and ParseRange trim the text, split it at the colon and read each side with ParsePart, which
 * takes optional "$" marks, at most three letters and seven digits, and throws WorkbookError on
 * anything else. ColumnName and the ToA1 overloads write the text back without "$" marks, so
 * "$B$2" comes back as "B2".
 */
#include "office/CellAddress.h"

#include <cctype>

namespace office {

namespace {

std::string_view Trim(std::string_view s)
{
    // Only spaces and tabs are trimmed; any other surrounding character makes the reference
    // invalid.
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

[[noreturn]] void BadReference(std::string_view text)
{
    throw WorkbookError("invalid cell reference \"" + std::string(text) + "\"");
}

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One side of a reference: letters, digits or both, each optionally "$"-prefixed.
struct Part {
    int col = 0;  // 0 = absent
    int row = 0;  // 0 = absent
};

Part ParsePart(std::string_view s, std::string_view whole)
{
    Part p;
    std::size_t i = 0;
    if (i < s.size() && s[i] == '$')
        ++i;
    std::size_t letters = i;
    while (i < s.size() && IsLetter(s[i]))
        ++i;
    if (i > letters) {
        if (i - letters > 3)
            BadReference(whole);
        p.col = ColumnNumber(s.substr(letters, i - letters));
    }
    // A "$" may stand before the digits only after letters, so "$$5" is refused while "$5" reads
    // as row 5.
    if (i < s.size() && s[i] == '$') {
        if (p.col == 0)
            BadReference(whole);
        ++i;
    }
    std::size_t digits = i;
    while (i < s.size() && IsDigit(s[i]))
        ++i;
    if (i != s.size())
        BadReference(whole);
    if (i > digits) {
        // Capping the row at seven digits keeps the accumulation below within int before the range
        // check; "0" is refused there too.
        if (i - digits > 7)
            BadReference(whole);
        int row = 0;
        for (std::size_t k = digits; k < i; ++k)
            row = row * 10 + (s[k] - '0');
        if (row < 1 || row > kMaxRows)
            BadReference(whole);
        p.row = row;
    }
    if (p.col == 0 && p.row == 0)
        BadReference(whole);
    return p;
}

}  // namespace

// The corners are put in order, so "B5:A2" gives rows 2 to 5 and columns 1 to 2.
CellRange::CellRange(int top_, int left_, int bottom_, int right_)
    : top(std::min(top_, bottom_)), left(std::min(left_, right_)),
      bottom(std::max(top_, bottom_)), right(std::max(left_, right_))
{
}

int ColumnNumber(std::string_view letters)
{
    if (letters.empty() || letters.size() > 3)
        throw WorkbookError("invalid column \"" + std::string(letters) + "\"");
    int n = 0;
    for (char c : letters) {
        if (!IsLetter(c))
            throw WorkbookError("invalid column \"" + std::string(letters) + "\"");
        // Letters count from 1 in base 26 without a zero digit, ignoring case: "ab" gives 1*26+2 =
        // 28.
        n = n * 26 + (std::toupper(static_cast<unsigned char>(c)) - 'A' + 1);
    }
    if (n > kMaxColumns)
        throw WorkbookError("invalid column \"" + std::string(letters) + "\"");
    return n;
}

std::string ColumnName(int col)
{
    std::string s;
    while (col > 0) {
        // This inverts ColumnNumber: for 28, (27 % 26) gives 'B' and 27/26 leaves 1, which gives
        // 'A', so the result is "AB". A column of 0 or less yields "".
        int r = (col - 1) % 26;
        s.insert(s.begin(), static_cast<char>('A' + r));
        col = (col - 1) / 26;
    }
    return s;
}

CellRef ParseCellRef(std::string_view text)
{
    std::string_view s = Trim(text);
    Part p = ParsePart(s, text);
    if (p.col == 0 || p.row == 0)
        BadReference(text);
    return {p.row, p.col};
}

CellRange ParseRange(std::string_view text)
{
    std::string_view s = Trim(text);
    // Only the first colon splits the text; a second colon lands in the right-hand part, which
    // refuses it.
    std::size_t colon = s.find(':');
    if (colon == std::string_view::npos) {
        CellRef r = ParseCellRef(s);
        return CellRange(r);
    }
    Part a = ParsePart(Trim(s.substr(0, colon)), text);
    Part b = ParsePart(Trim(s.substr(colon + 1)), text);
    const bool aCell = a.col && a.row, bCell = b.col && b.row;
    if (aCell && bCell)
        return CellRange(a.row, a.col, b.row, b.col);
    if (!a.col && !b.col)  // "5:7"
        return CellRange(a.row, 1, b.row, kMaxColumns);
    if (!a.row && !b.row)  // "C:D"
        return CellRange(1, a.col, kMaxRows, b.col);
    // Mixed sides such as "A1:C" reach this point; BadReference never returns.
    BadReference(text);
}

std::string ToA1(CellRef ref)
{
    return ColumnName(ref.col) + std::to_string(ref.row);
}

std::string ToA1(const CellRange& r)
{
    // Whole rows are tested first, so a range that covers every row and every column is written as
    // rows.
    if (r.wholeRows())
        return std::to_string(r.top) + ":" + std::to_string(r.bottom);
    if (r.wholeColumns())
        return ColumnName(r.left) + ":" + ColumnName(r.right);
    if (r.top == r.bottom && r.left == r.right)
        return ToA1(r.topLeft());
    return ToA1(r.topLeft()) + ":" + ToA1(CellRef{r.bottom, r.right});
}

}  // namespace office
