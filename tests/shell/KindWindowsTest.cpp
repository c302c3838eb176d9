// Each kind holds the input windows of its own open project: the
// earth-pressure window of an anchored-wall project is not the one of an
// earth-pressure project, and a project's windows go with it.

#include "ProjectFixture.h"
#include "support/NewProject.h"
#include "support/ProjectWindows.h"

using namespace project_test;

namespace {

using KindWindowsTest = ProjectFixture;

// The earth-pressure window that kind holds loaded; nullptr for none.
Frm土圧計算* HeldEarthPressureWindow(int kind)
{
    return dynamic_cast<const KindOnEarthPressures&>(*FindProjectKind(kind)).EarthPressures().LoadedWindow();
}

TEST_F(KindWindowsTest, EachKindMakesItsWindowsForItsOpenProjectAndTheyCloseWithIt)
{
    auto* anchoredKind = dynamic_cast<AnchoredWallKind*>(FindProjectKind(1));
    ASSERT_NE(anchoredKind, nullptr);
    for (const int kind : {0, 1, 0}) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        StartNewProject(*main, kind, dir.path(), "quay.xlsx");
        Settle();

        // The window is the kind's own, made for the main window's project.
        Frm土圧計算& earthPressure = EarthPressureWindow();
        EXPECT_EQ(HeldEarthPressureWindow(kind), &earthPressure);
        EXPECT_EQ(HeldEarthPressureWindow(1 - kind), nullptr);
        EXPECT_EQ(&earthPressure.OwnProject(), &MainProject());
        EXPECT_TRUE(earthPressure.Shown());
        if (kind == 1) {
            main->ToolbarButton(toolbar_key::SheetPile)->trigger();
            Settle();
            ASSERT_NE(anchoredKind->LoadedWindow(), nullptr);
            EXPECT_EQ(&anchoredKind->LoadedWindow()->OwnProject(), &MainProject());
            EXPECT_TRUE(anchoredKind->LoadedWindow()->Shown());
            EXPECT_FALSE(earthPressure.Shown());
        }

        // Closing the project takes every window of it, also the
        // earth-pressure window of a kind that is not the first to list it.
        main->MnuClose->trigger();
        Settle();
        EXPECT_FALSE(EarthPressureWindowLoaded());
        EXPECT_FALSE(AnchoredWallWindowLoaded());
        EXPECT_FALSE(MainProject().InputWindowOpen);
        EXPECT_EQ(MainProject().Input, nullptr);
    }
}

}  // namespace
