#pragma once
// The spreadsheet application of one command: the workbooks it has open,
// the active one, and its alert switch. A command creates it (through the
// shell's workbook session), and dropping the pointer releases it.

#include "office/Workbook.h"

#include <memory>
#include <string>
#include <vector>

namespace office {

class ExcelApplication {
public:
    ExcelApplication() = default;

    // Opens a workbook file and makes it the active workbook.
    // Throws WorkbookError when it cannot be read.
    Workbook& Open(const std::string& path);
    // A new, empty workbook with one sheet, made active.
    Workbook& Add();
    // Takes a workbook built in memory and makes it active.
    Workbook& Adopt(std::unique_ptr<Workbook> book);

    bool hasActiveWorkbook() const { return !books_.empty(); }
    Workbook& ActiveWorkbook();  // throws when none is open
    Sheet& ActiveSheet();        // throws when none is open
    // Closes the active workbook without saving; the previous one becomes
    // active. Throws when none is open.
    void CloseActiveWorkbook();
    int workbookCount() const { return static_cast<int>(books_.size()); }

    bool DisplayAlerts = true;
    bool Visible = false;

private:
    std::vector<std::unique_ptr<Workbook>> books_;
};

}  // namespace office
