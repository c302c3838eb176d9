// The sheets of the anchored sheet-pile design, in tab order.

#include "Sheets.h"

#include "sheet_pile_design/core/DesignSheets.h"

#include <iterator>
#include <stdexcept>
#include <string>

namespace tmpl {

void AddAnchoredWallSheets(office::Workbook& book)
{
    const int first = book.sheetCount();
    AddEmbedmentSheets(book);
    AddTieWaleAnchorageSheets(book);
    AddSummarySheet(book);
    // The design's list of its sheets is the one the program previews and
    // paginates by: the template holds exactly those, in that order.
    const auto& sheets = sheet_pile_design::kDesignSheets;
    if (book.sheetCount() - first != static_cast<int>(std::size(sheets)))
        throw std::logic_error("the design sheets differ from their list");
    for (int i = 0; i < static_cast<int>(std::size(sheets)); ++i)
        if (book.sheet(first + i).name() != sheets[i].name)
            throw std::logic_error("design sheet " + book.sheet(first + i).name() + " out of its list's order");
}

}  // namespace tmpl
