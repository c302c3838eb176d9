// make_template OUTPUT: writes the template workbook of the program.

#include "Sheets.h"

#include "office/Pagination.h"
#include "office/Xlsx.h"
#include "shell/core/ReportPages.h"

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
        // breaks, also where no calculation has written it yet.
        for (int i = 0; i < book.sheetCount(); ++i) {
            office::Sheet& s = book.sheet(i);
            office::PaginateSheet(s, office::PageStartsOfBreaks(s), {},
                                  office::RowsOfTextAndNumber(s, report_pages::kSumCaption));
        }
        book.setActiveSheetIndex(0);
        office::SaveWorkbook(book, argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_template: %s\n", e.what());
        return 1;
    }
    return 0;
}
