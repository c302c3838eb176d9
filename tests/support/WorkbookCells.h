#pragma once
// Every cell value of every sheet of a workbook, one line each
// ("sheet!A1 value"), for comparing the workbooks of two runs.

#include "office/CellAddress.h"
#include "office/Workbook.h"

#include <QString>
#include <QStringList>

namespace workbook_cells {

inline QStringList AllCells(const office::Workbook& book)
{
    QStringList lines;
    for (int i = 0; i < book.sheetCount(); ++i) {
        const office::Sheet* sheet = &book.sheet(i);
        const auto used = sheet->usedRange();
        if (!used)
            continue;
        for (int r = used->top; r <= used->bottom; ++r)
            for (int c = used->left; c <= used->right; ++c) {
                const office::CellValue& v = sheet->value(r, c);
                if (!v.isEmpty())
                    lines << QStringLiteral("%1!%2%3 %4")
                                 .arg(QString::fromStdString(sheet->name()))
                                 .arg(QString::fromStdString(office::ColumnName(c)))
                                 .arg(r)
                                 .arg(QString::fromStdString(v.toText()));
            }
    }
    return lines;
}

}  // namespace workbook_cells
