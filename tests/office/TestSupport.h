#pragma once
// Shared fixture: a fresh application with one open workbook, the current
// sheet set, the access layer over both, and the settings pointed at a file
// that does not exist.

#include "office/AccessLayer.h"
#include "office/ExcelApplication.h"
#include "office/Settings.h"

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
        app = std::make_shared<office::ExcelApplication>();
        book = &app->Add();
        sheet = &book->sheet(0);
        currentSheet = "Sheet1";
    }
    void TearDown() override
    {
        app.reset();
        currentSheet.clear();
        office::settings::SetFilePath(QString());
    }
    std::string path(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }

    QTemporaryDir dir;
    std::shared_ptr<office::ExcelApplication> app;
    std::string currentSheet;
    office::AccessLayer access{app, currentSheet};
    office::Workbook* book = nullptr;
    office::Sheet* sheet = nullptr;
};

inline office::CellRef At(const char* a1)
{
    return office::ParseCellRef(a1);
}
