#pragma once
// The report sheets of the anchored-wall design, one entry each, in the
// order of the workbook's tabs and of the preview menu: the template
// generator creates them in this order, the writers break their pages as
// the entry says, and the anchored-wall kind offers them for preview with
// their menu items. No Qt.

#include "sheet_pile_design/core/EmbedmentSheetLayout.h"
#include "sheet_pile_design/core/MomentSheetLayout.h"
#include "sheet_pile_design/core/ReactionSheetLayout.h"
#include "sheet_pile_design/core/SummarySheetLayout.h"
#include "sheet_pile_design/core/TieWaleAnchorageLayout.h"
#include "shell/core/ReportPages.h"

#include <string_view>

namespace sheet_pile_design {

// How a sheet's printed pages are cut.
enum class PageCut {
    OfLayout,     // the pages its layout draws (the moment tables)
    BySections,   // whole sections, as many as fit on a page
};

struct DesignSheet {
    const char* name;
    PageCut pages;
    // Object name of its item in the anchored-wall preview submenu.
    const char* previewItem;
    // What its layout's rows are to the printed pages.
    report_pages::RowMarks (*rowMarks)();
};

inline constexpr DesignSheet kDesignSheets[] = {
    {moment_sheet::kSheet, PageCut::OfLayout, "HikaeMo", moment_sheet::RowMarks},
    {embedment_sheet::kSheet, PageCut::BySections, "HikaeCalNe", embedment_sheet::RowMarks},
    {reaction_sheet::kSheet, PageCut::BySections, "HikaeCalMage", reaction_sheet::RowMarks},
    {layout::tie::kSheet, PageCut::BySections, "HikaeCalTai", layout::tie::RowMarks},
    {layout::wale::kSheet, PageCut::BySections, "HikaeCalHara", layout::wale::RowMarks},
    {layout::anchorage::kSheet, PageCut::BySections, "HikaeCalHikae", layout::anchorage::RowMarks},
    {summary_layout::kSheet, PageCut::BySections, "HikaeSoukatu", [] { return report_pages::RowMarks{}; }},
};

inline const DesignSheet* FindDesignSheet(std::string_view name)
{
    for (const DesignSheet& s : kDesignSheets)
        if (s.name == name)
            return &s;
    return nullptr;
}

}  // namespace sheet_pile_design
