#pragma once
// A cell of a sheet by its A1 address: its text, its number, whether it
// holds a number.

#include "office/CellAddress.h"
#include "office/Workbook.h"

#include <string>

namespace a1_cells {

inline std::string Text(const office::Sheet& s, const char* a1)
{
    const office::CellRef r = office::ParseCellRef(a1);
    return s.value(r.row, r.col).toText();
}

inline double Number(const office::Sheet& s, const char* a1)
{
    const office::CellRef r = office::ParseCellRef(a1);
    return s.value(r.row, r.col).number();
}

inline bool IsNumber(const office::Sheet& s, const char* a1)
{
    const office::CellRef r = office::ParseCellRef(a1);
    return s.value(r.row, r.col).isNumber();
}

}  // namespace a1_cells
