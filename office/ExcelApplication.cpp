/*
 * Keeps the open workbooks in a list whose last entry is the active one. Open and Add both end in
 * Adopt, which rejects a null pointer and appends. Closing removes the last entry, so the previous
 * workbook becomes active.
 */
#include "office/ExcelApplication.h"

#include "office/Xlsx.h"

namespace office {

Workbook& ExcelApplication::Open(const std::string& path)
{
    std::unique_ptr<Workbook> book = LoadWorkbook(path);
    return Adopt(std::move(book));
}

Workbook& ExcelApplication::Add()
{
    auto book = std::make_unique<Workbook>();
    book->addSheet("Sheet1");
    return Adopt(std::move(book));
}

Workbook& ExcelApplication::Adopt(std::unique_ptr<Workbook> book)
{
    if (!book)
        throw WorkbookError("no workbook");
    books_.push_back(std::move(book));
    return *books_.back();
}

Workbook& ExcelApplication::ActiveWorkbook()
{
    if (books_.empty())
        throw WorkbookError("no workbook is open");
    return *books_.back();
}

Sheet& ExcelApplication::ActiveSheet()
{
    return ActiveWorkbook().activeSheet();
}

void ExcelApplication::CloseActiveWorkbook()
{
    if (books_.empty())
        throw WorkbookError("no workbook is open");
    books_.pop_back();
}

}  // namespace office
