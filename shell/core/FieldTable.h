#pragma once
// One row of an input window's field table: everything the program knows of
// one field, written once. Each input window keeps its rows as data in its
// kind's core (earth_pressure/core/InputFields, sheet_pile_input/core/
// AnchoredWallFields); the window's snapshot, box rules and sample filling,
// the checks before a run, the project reader, the writer of "Condition" and
// the template generator all walk the rows. A row knows the window copy it
// is read into (`Texts`) and the values a run works with (`Values`); the
// rest is the same for every window.
//
// No Qt here: texts are UTF-8, so the template generator can use it.

#include "numeric/BoxRule.h"

#include <string>
#include <variant>

namespace field_table {

// The control that holds the field.
enum class ControlType { TextBox, List, Option };

// Characters a box takes while the user types (numeric/BoxRule.h).
using ::CharSet;

// When a box refuses the text it is left with.
enum class Check { None, NotEmpty, NotEmptyNorZero };

// Reading a saved value back: a plain write in the row's reading shape, or by
// the reader's own steps (lists, options, the compound cells). A box that the
// window derives from other fields (read-only, written by the window's rules)
// is never written from the file: the window computes it from its sources,
// and a saved value that differs from what they give marks a damaged file.
enum class Restore { ByReader, Write, Derived };

// What a cell of "Condition" holds.
using SavedValue = std::variant<double, std::string>;

template <class Texts, class Values>
struct FieldRow {
    const char* control;  // the control's name; "Txt前モーメントI(0)" for an array item
    ControlType type;
    // The field in the window copy: its text, or the on/off state of an
    // option; nullptr where it has none.
    std::string* (*text)(Texts&);
    bool* (*flag)(Texts&);
    // Its cell in "Condition" ("B4"; the column letter for a field of the
    // layer rows), and the caption the template shows beside it (column A;
    // the caption row above a column). nullptr: kept in a neighbour's cell or
    // not kept at all.
    const char* cell;
    const char* caption;
    // The field in the message of the box's own check when it is left, and in
    // the checks before a run; nullptr where none names it.
    const char* label;
    const char* checkLabel;
    CharSet chars;
    BoxFormat leave;  // shape of the box when it is left
    Check check;
    Restore restore;
    BoxFormat read;   // shape of a saved value written back
    int maxLength;    // most characters typed; 0: the window sets it (or no limit)
    // The value the run takes from the window copy, and the value the cell
    // keeps after a run; nullptr where the window's kind does it otherwise.
    void (*store)(const Texts&, Values&);
    SavedValue (*saved)(const Values&, const Texts&);
    // The window fills the box itself from its tables (section properties):
    // a saved value may be what no keyboard gives, and is read back all the same.
    bool filledByWindow = false;
    // A field of the layer rows: the text of row 1 when the window opens,
    // its column in the window's grid, and whether clay rows alone use it.
    const char* firstText = nullptr;
    int gridColumn = 0;
    bool clayOnly = false;
};

// The text of `row` in a window copy that is only read.
template <class Texts, class Values>
const std::string& TextOf(const FieldRow<Texts, Values>& row, const Texts& texts)
{
    // The accessors only point into the copy; none of them writes.
    return *row.text(const_cast<Texts&>(texts));
}

}  // namespace field_table
