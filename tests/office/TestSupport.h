#pragma once
// Shared fixture: a fresh application with one open workbook, the current
// sheet set, and the settings pointed at a file that does not exist.

#include "office/AccessLayer.h"
#include "office/ExcelApplication.h"
#include "office/Settings.h"
#include "shell/core/ProjectState.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>
#include <limits>

#include <gtest/gtest.h>

class WorkbookFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        office::settings::SetFilePath(dir.filePath(QStringLiteral("missing.ini")));
        ExcelApp = std::make_shared<office::ExcelApplication>();
        book = &ExcelApp->Add();
        sheet = &book->sheet(0);
        CurrentSheetName = "Sheet1";
    }
    void TearDown() override
    {
        ExcelApp.reset();
        CurrentSheetName.clear();
        office::settings::SetFilePath(QString());
    }
    std::string path(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }

    QTemporaryDir dir;
    office::Workbook* book = nullptr;
    office::Sheet* sheet = nullptr;
};

inline office::CellRef At(const char* a1)
{
    return office::ParseCellRef(a1);
}
