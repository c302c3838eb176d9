#pragma once
// Reading a kind's block of the hidden sheet "Condition" back into its input
// value by walking its field table (shell/core/FieldTable.h), without a
// window. The walk is the same for every kind: the rows in the order of
// their cells, a box given the text of its saved value, a list one of the
// entries it offers, an option one of its texts; the boxes the window
// derives are compared with what their sources give once every row is read;
// the bar moves on as the kind says; and at the end a box in use that would
// refuse its text when left refuses the file. A kind gives only what is its
// own: its rows, the entries its lists offer for the choices taken so far,
// the texts of its options, what writing a box or choosing an entry runs in
// its window, the rows it reads by its own steps, its progress points and
// which of its boxes are in use. A value no user could have given refuses
// the file with office::WorkbookError.

#include "numeric/NumberRules.h"
#include "office/Workbook.h"
#include "shell/ProjectReader.h"
#include "shell/core/BoxJudge.h"
#include "shell/core/FieldTable.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

namespace project_reader {

using Entries = std::vector<std::string>;

// The text a list shows for a saved value, in the row's reading shape.
inline std::string ListText(const office::CellValue& value, BoxFormat read)
{
    // The lists' entries are signed levels and numbers of one or two decimals;
    // any other shape is the cell's text as it stands.
    if (read == BoxFormat::Signed || read == BoxFormat::OneDecimal || read == BoxFormat::TwoDecimals)
        return BoxNumberText(NumberOf(value), read);
    return PlainText(value).toStdString();
}

// The text a box is given for a saved value (field_table::SavedBoxText), or
// nothing when no user could have given it there. An empty cell leaves the
// box empty, never a zero: the box's own check and the checks before a run
// then judge it as they judge an empty box. A text where a number belongs
// throws office::WorkbookError.
template <class Row>
std::optional<std::string> SavedBoxText(const Row& row, const office::CellValue& value, field_table::SavedShape shape)
{
    if (value.isEmpty())
        return std::string();
    const field_table::SavedBox box = field_table::SavedBoxOf(row);
    if (field_table::HoldsTitle(box)) {
        // A text as the box takes it: a byte sequence that is no character
        // becomes the replacement character, as it does in a window.
        return field_table::SavedTitleText(box, QString::fromStdString(value.toText()).toStdString());
    }
    const std::string saved = value.isText() ? value.text() : std::string();
    return field_table::SavedBoxText(box, NumberOf(value), value.isText() ? &saved : nullptr, shape);
}

// One walk of a kind's rows over its block. A kind derives from it, gives
// its own steps through the hooks and calls ReadRows.
template <class Texts, class Values>
class FieldTableReader {
public:
    using Row = field_table::FieldRow<Texts, Values>;

protected:
    // `refusal` starts the message of every refusal; `shape` is the text of
    // a box an older version of the kind may have saved besides the typed one.
    FieldTableReader(const office::Sheet& condition, Texts start, std::function<void(int)> progress,
                     field_table::SavedShape shape, std::string refusal)
        : condition_(condition), texts_(std::move(start)), progress_(std::move(progress)), shape_(shape),
          refusal_(std::move(refusal))
    {
    }
    virtual ~FieldTableReader() = default;

    // Each row in the order of the cells, the bar moved on after it; then
    // the derived boxes compared with what their sources give.
    Texts ReadRows(std::span<const Row> rows)
    {
        for (const Row& row : rows) {
            if (!ReadByKind(row))
                Read(row);
            ProgressAfter(row);
        }
        CompareDerivedBoxes();
        return std::move(texts_);
    }

    // --- what a kind gives -------------------------------------------------

    // Reads `row` by the kind's own steps; false leaves it to the walk.
    virtual bool ReadByKind(const Row&) { return false; }
    // The entries the list of `row` offers for the choices taken so far.
    virtual Entries ListEntries(const Row& row) = 0;
    // The texts of the options of `row`, the first the one `row` stands for.
    virtual Entries OptionTexts(const Row&) { return {}; }
    // The option at `index` of OptionTexts switched on.
    virtual void OptionChosen(const Row&, std::size_t /*index*/) {}
    // What the window runs when the text of a box changes, and when an entry
    // of a list is chosen.
    virtual void Written(const Row&) {}
    virtual void Chosen(const Row&) {}
    // Whether the box of `row` takes whole numbers only.
    virtual bool WholeNumbersOnly(const Row&) const { return false; }
    // The window's own computation of the boxes it derives.
    virtual void Derive() {}
    // A saved derived box that differs from what its sources give and is
    // still one the program wrote.
    virtual bool DerivedAlsoTaken(const Row&, const std::string& /*saved*/) { return false; }
    // The bar after `row`: Progress with the kind's points.
    virtual void ProgressAfter(const Row&) {}
    // The cell of `row` (a row of a grid is a column of cells).
    virtual std::string CellOf(const Row& row) const { return row.cell; }

    // --- the steps a kind reads with ---------------------------------------

    Texts& texts() { return texts_; }
    std::string& Text(const Row& row) { return *row.text(texts_); }
    office::CellValue Cell(std::string_view address) const { return SavedCell(condition_, address); }
    office::CellValue SavedValue(const Row& row) const { return Cell(CellOf(row)); }
    std::string SavedText(const Row& row) const { return PlainText(SavedValue(row)).toStdString(); }
    void Progress(int value) { progress_(value); }

    [[noreturn]] void Refuse(const std::string& what) const { throw office::WorkbookError(refusal_ + what); }

    // The text the box of `row` is given for the saved `value`: refused
    // unless the box could have held it.
    std::string BoxText(const Row& row, const office::CellValue& value) const
    {
        std::optional<std::string> text = SavedBoxText(row, value, shape_);
        if (text && !value.isEmpty() && WholeNumbersOnly(row) && NumberOf(value) != std::trunc(NumberOf(value)))
            text.reset();
        if (!text)
            Refuse(std::string("the saved value of ") + row.control + " could not have been typed into its box");
        return *text;
    }

    // A saved text that goes into the box of `row` as it stands.
    std::string KeptText(const Row& row, const std::string& text) const
    {
        if (!field_table::SavedTextFits(field_table::SavedBoxOf(row), text))
            Refuse(std::string("the saved text of ") + row.control + " could not have been typed into its box");
        return text;
    }

    // A box written: what the window runs when its text changed.
    void WriteBox(const Row& row, const std::string& text)
    {
        std::string& shown = Text(row);
        if (shown == text)
            return;
        shown = text;
        Written(row);
    }

    // `text` chosen in the list of `row` among `entries`, what the window
    // runs then run; false when the list offers no such entry.
    bool ChooseText(const Row& row, const Entries& entries, const std::string& text)
    {
        if (std::find(entries.begin(), entries.end(), text) == entries.end())
            return false;
        Text(row) = text;
        Chosen(row);
        return true;
    }

    // A list takes only one of its entries: a saved text that is none of
    // them is no choice a user could have made there.
    void Choose(const Row& row, const Entries& entries, const std::string& text)
    {
        if (!ChooseText(row, entries, text))
            Refuse(std::string("the saved ") + row.control + " \"" + text + "\" is not an entry of its list");
    }

    // The option of `texts` the saved cell of `row` names; any other text
    // (or a number) is no input of the window.
    std::size_t SavedOption(const Row& row, const Entries& texts) const
    {
        const std::string saved = SavedText(row);
        const auto at = std::find(texts.begin(), texts.end(), saved);
        if (at == texts.end())
            Refuse(std::string("the saved ") + row.control + " \"" + saved + "\" is none of its options");
        return std::size_t(at - texts.begin());
    }

private:
    void Read(const Row& row)
    {
        if (!row.cell)
            return;
        switch (row.type) {
        case field_table::ControlType::TextBox:
            if (row.restore == field_table::Restore::Write)
                WriteBox(row, BoxText(row, SavedValue(row)));
            else if (row.restore == field_table::Restore::Derived)
                derived_.emplace_back(&row, SavedValue(row));
            return;
        case field_table::ControlType::List:
            Choose(row, ListEntries(row), ListText(SavedValue(row), row.read));
            return;
        case field_table::ControlType::Option:
            OptionChosen(row, SavedOption(row, OptionTexts(row)));
            return;
        }
    }

    // The boxes the window derives are computed by its own rules from their
    // sources; the saved value, in the shape the box gives it, must be what
    // they give, or the file was changed after the program wrote it.
    void CompareDerivedBoxes()
    {
        Derive();
        for (const auto& [row, value] : derived_) {
            const std::string saved = BoxText(*row, value);
            if (saved != Text(*row) && !DerivedAlsoTaken(*row, saved))
                Refuse(std::string("the saved ") + row->control + " is not what its sources give");
        }
    }

    const office::Sheet& condition_;
    Texts texts_;
    std::function<void(int)> progress_;
    field_table::SavedShape shape_;
    std::string refusal_;
    std::vector<std::pair<const Row*, office::CellValue>> derived_;
};

// A box the user can leave never keeps what its own check refuses: a file
// that holds it was not written by this program. `inUse(row, texts)` tells
// which boxes the window lets the user at.
template <class Texts, class Values, class InUse>
void RefuseBoxRefusedWhenLeft(std::span<const field_table::FieldRow<Texts, Values>> rows, const Texts& texts,
                              InUse inUse, const std::string& refusal = std::string())
{
    for (const auto& row : rows) {
        if (row.type != field_table::ControlType::TextBox || !row.text || row.check == field_table::Check::None ||
            !inUse(row, texts))
            continue;
        const std::string& text = field_table::TextOf(row, texts);
        if (field_table::CheckRefuses(field_table::ShapedAsLeft(text, row.leave), row.check))
            throw office::WorkbookError(refusal + "the saved value of " + row.control + " is refused by its box");
    }
}

}  // namespace project_reader
