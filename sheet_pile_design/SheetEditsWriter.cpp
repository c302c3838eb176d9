#include "sheet_pile_design/SheetEditsWriter.h"

#include "office/AccessLayer.h"
#include "office/Pagination.h"
#include "sheet_pile_design/core/DesignSheets.h"
#include "sheet_pile_design/core/EmbedmentSheetLayout.h"
#include "sheet_pile_design/core/ReactionSheetLayout.h"
#include "sheet_pile_design/core/SummarySheetLayout.h"
#include "sheet_pile_design/core/TieWaleAnchorageLayout.h"
#include "shell/SheetEditsApplier.h"
#include "shell/WorkbookSession.h"
#include "shell/core/ReportPages.h"

#include <algorithm>
#include <string_view>

namespace sheet_pile_design {

namespace {

// The sheets whose pages hold whole sections, as many as fit; the others
// keep the pages of their layout.
bool PrintsBySections(std::string_view sheet)
{
    return std::any_of(std::begin(kDesignSheets), std::end(kDesignSheets), [sheet](const DesignSheet& s) {
        return s.pages == PageCut::BySections && s.name == sheet;
    });
}

// A section's heading: "■ 常時", "2. 設計条件", "(1) 常時", or the caption of
// a table's continuation ("■ 地震時（続き）", "（控え工の設置位置　続き）").
bool IsContinuation(std::string_view text) { return text.find("続き") != std::string_view::npos; }

bool IsHeading(std::string_view text)
{
    if (text.starts_with("■"))
        return true;
    if (text.starts_with("（"))
        return IsContinuation(text);
    const bool parenthesised = text.starts_with("(");
    if (parenthesised)
        text.remove_prefix(1);
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    if (digits == 0 || digits == text.size())
        return false;
    return text.substr(digits).starts_with(parenthesised ? ") " : ". ");
}

}  // namespace

void ApplySheetEdits(const SheetEdits& edits, office::AccessLayer& access) {
    access.SetCurrentSheet(edits.sheet);
    access.ShowAndActivateSheet(edits.sheet);
    sheet_edits::Apply(edits, access);
    const bool selected = !edits.ops.empty() && edits.ops.back().kind == SheetOp::Kind::Select;
    // Elsewhere the layout's pages, kept as the template's breaks, moved
    // with the whole rows inserted and deleted; partial rows leave them in
    // place.
    office::Sheet& sheet = access.ActiveBook().sheet(edits.sheet);
    const std::vector<int> sums = office::RowsOfTextAndNumber(sheet, report_pages::kSumCaption);
    if (PrintsBySections(edits.sheet))
        office::PaginateSections(sheet, office::RowsOfHeadings(sheet, IsHeading),
                                 office::RowsOfHeadings(sheet, [](std::string_view text) {
                                     return IsHeading(text) && IsContinuation(text);
                                 }),
                                 sums);
    else
        office::PaginateSheet(sheet, office::PageStartsOfBreaks(sheet), {}, sums);
    if (!selected) access.SelectRange(edits.sheet, "A1");
}

void ApplySheetEdits(WorkbookSession& session, const SheetEdits& edits)
{
    std::string sheet;
    office::AccessLayer access(session.Holder(), sheet);
    ApplySheetEdits(edits, access);
}

}  // namespace sheet_pile_design
