// make_template OUTPUT: writes the template workbook of the program.

#include "Sheets.h"

#include "office/Pagination.h"
#include "office/Xlsx.h"
#include "earth_pressure/core/ConditionsAndFormulasLayout.h"
#include "earth_pressure/core/ReportSheets.h"
#include "earth_pressure/core/ResultSheetsLayout.h"
#include "sheet_pile_design/core/DesignSheets.h"
#include "shell/SheetRowMarks.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_template OUTPUT\n");
        return 2;
    }
    try {
        office::Workbook book;
        tmpl::AddIntroSheet(book);
        tmpl::AddEarthPressureSheets(book);
        tmpl::AddAnchoredWallSheets(book);
        tmpl::AddConditionSheet(book);
        // Every sheet prints at a fixed scale with its layout's pages as
        // breaks, also where no calculation has written it yet, its rows
        // kept together as its layout marks them.
        sheet_edits::MarkRows(book.sheet(earth_pressure::kConditionsAndFormulasSheet),
                              earth_pressure::conditions_and_formulas::RowMarks());
        sheet_edits::MarkRows(book.sheet(earth_pressure::kNormalSheet),
                              earth_pressure::result_sheets::normal::RowMarks());
        sheet_edits::MarkRows(book.sheet(earth_pressure::kSeismicSheet),
                              earth_pressure::result_sheets::seismic::RowMarks());
        for (const sheet_pile_design::DesignSheet& d : sheet_pile_design::kDesignSheets)
            sheet_edits::MarkRows(book.sheet(d.name), d.rowMarks());
        for (int i = 0; i < book.sheetCount(); ++i) {
            office::Sheet& s = book.sheet(i);
            office::PaginateSheet(s, office::PageStartsOfBreaks(s), {}, false);
        }
        book.setActiveSheetIndex(0);
        office::SaveWorkbook(book, argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_template: %s\n", e.what());
        return 1;
    }
    return 0;
}
