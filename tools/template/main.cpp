// make_template OUTPUT: writes the template workbook of the program.

#include "Sheets.h"

#include "office/Xlsx.h"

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
        book.setActiveSheetIndex(0);
        office::SaveWorkbook(book, argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_template: %s\n", e.what());
        return 1;
    }
    return 0;
}
