// The workbook session of a command: it releases the application when it
// ends, unless handed on, and never an application opened after its own.

#include "office/ExcelApplication.h"
#include "shell/WorkbookSession.h"

#include <gtest/gtest.h>

namespace {

class WorkbookSessionTest : public ::testing::Test {
protected:
    void TearDown() override { WorkbookSession::Release(); }
};

TEST_F(WorkbookSessionTest, EndsWithItsScopeOrWhenClosedUnlessHandedOn)
{
    {
        WorkbookSession session;
        EXPECT_TRUE(WorkbookSession::IsOpen());
    }
    EXPECT_FALSE(WorkbookSession::IsOpen());

    WorkbookSession closed;
    closed.Close();
    EXPECT_FALSE(WorkbookSession::IsOpen());

    {
        WorkbookSession handedOn;
        WorkbookSession::Application().Add();
        handedOn.HandOn();
    }
    ASSERT_TRUE(WorkbookSession::IsOpen());
    EXPECT_TRUE(WorkbookSession::Application().hasActiveWorkbook());
}

TEST_F(WorkbookSessionTest, LeavesAnApplicationOpenedAfterItsOwnWasReleased)
{
    {
        WorkbookSession session;
        WorkbookSession::Release();  // as a save that ends the workbook does
        WorkbookSession::OpenApplication().Add();
    }
    ASSERT_TRUE(WorkbookSession::IsOpen());
    EXPECT_TRUE(WorkbookSession::Application().hasActiveWorkbook());

    {
        WorkbookSession outer;
        WorkbookSession inner;  // replaces the outer one's application
        outer.Close();
        EXPECT_TRUE(WorkbookSession::IsOpen());
    }
    EXPECT_FALSE(WorkbookSession::IsOpen());
    EXPECT_THROW(WorkbookSession::Application(), office::WorkbookError);
}

}  // namespace
