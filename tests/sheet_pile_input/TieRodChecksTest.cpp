// The tie-rod level of the anchored-wall window, checked after the
// earth-pressure input, with the focus hop to the window whose value failed.

#include "earth_pressure/EarthPressureKind.h"
#include "earth_pressure/WindowFixture.h"
#include "earth_pressure/InputSnapshot.h"
#include "earth_pressure/SampleData.h"
#include "sheet_pile_input/AnchoredWallKind.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"
#include "shell/CalculateCommand.h"
#include "support/ScopedProjectKind.h"

using namespace controls;

namespace {

using TieRodChecksTest = EarthPressureWindowTest;

// A stand-in for the anchored-wall kind: its window and tie-rod level box,
// checked as the anchored-wall kind checks them.
class StandInAnchoredWallKind final : public EarthPressureKind {
public:
    StandInAnchoredWallKind(FormWindow* window, TextBox* trl) : window_(window), trl_(trl) {}
    int Number() const override { return 1; }
    std::vector<InputWindow> Windows() const override
    {
        InputWindow own;
        own.key = toolbar_key::SheetPile;
        own.show = [w = window_] { w->ShowMaximized(); };
        own.hide = [w = window_] { w->Hide(); };
        own.unload = [] {};
        own.load = [] {};
        own.focusField = [trl = trl_](const std::string&) { trl->SetFocus(); };
        return {EarthPressures().Window(), own};
    }
    InputVerdict Check(const Project& project) const override
    {
        const earth_pressure::EarthPressureFormTexts& texts = EarthPressureInputTexts(project);
        if (auto fault = EarthPressureSteps::Fault(texts, earth_pressure::Rows::JudgedHere))
            return {{toolbar_key::EarthPressure}, std::move(fault)};
        const auto fault = anchored_wall_fields::TieRodLevelFault(trl_->Text().toStdString(), texts.TxtLWL);
        if (!fault)
            return {{toolbar_key::EarthPressure, toolbar_key::SheetPile}, std::nullopt};
        return {{toolbar_key::EarthPressure, toolbar_key::SheetPile},
                FieldFault{toolbar_key::SheetPile, fault->control, fault->label}};
    }

private:
    FormWindow* window_;
    TextBox* trl_;
};

TEST_F(TieRodChecksTest, TheTieRodLevelIsCheckedLastAndItsWindowComesToTheFront)
{
    auto* other = new FormWindow;
    auto* trl = new TextBox(other);
    trl->SetText("±0.00");
    ScopedProjectKind<StandInAnchoredWallKind> anchored(other, trl);
    // A project of the stand-in, in its own earth-pressure window.
    StartAs(1);
    MarkInputWindowOpenWithSample(MainProject(), 0);

    EXPECT_FALSE(PassesInputCheck(MainProject()));
    EXPECT_EQ(dialogs->last().text, QStringLiteral("タイ材取付点T.R.Lの値は不正です。"));
    EXPECT_FALSE(f->Shown());
    EXPECT_TRUE(other->Shown());
    EXPECT_TRUE(MainWindow().ButtonPressed(toolbar_key::SheetPile));

    // An earth-pressure fault is reported first and hides the other window.
    f->TxtLWL->SetText("+1.20");
    EXPECT_FALSE(PassesInputCheck(MainProject()));
    EXPECT_EQ(dialogs->last().text, QStringLiteral("RWLの値は不正です。"));
    EXPECT_FALSE(other->Shown());
    EXPECT_TRUE(f->Shown());

    f->TxtLWL->SetText("±0.00");
    trl->SetText("+0.50");
    dialogs->clear();
    EXPECT_TRUE(PassesInputCheck(MainProject()));
    EXPECT_TRUE(dialogs->messages().empty());

    delete other;
}

}  // namespace
