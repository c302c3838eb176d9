#include "sheet_pile_input/AnchoredWallKind.h"

#include "earth_pressure/InputCheck.h"
#include "earth_pressure/RunRecords.h"
#include "numeric/NumberRules.h"
#include "sheet_pile_input/AnchoredWallForm.h"
#include "sheet_pile_input/Frm控え矢板.h"
#include "shell/AnchoredWallLink.h"

void InstallAnchoredWallKind()
{
    anchored_wall::ReadConditions = [] { ReadAnchoredSheetPileConditions(); };
    anchored_wall::ReadFormInputs = [](sheet_pile_design::AnchoredWallFormTexts& texts) {
        ReadAnchoredWallFormInputs(texts);
    };
    anchored_wall::ShowMaximized = [] { AnchoredWallWindow().ShowMaximized(); };
    anchored_wall::Hide = [] {
        if (controls::IsLoaded<Frm控え矢板>())
            AnchoredWallWindow().Hide();
    };
    anchored_wall::Unload = [] {
        if (controls::IsLoaded<Frm控え矢板>() && !AnchoredWallWindow().IsClosing())
            controls::Unload<Frm控え矢板>();
    };
    anchored_wall_link::window = []() -> controls::FormWindow* { return &AnchoredWallWindow(); };
    anchored_wall_link::loaded = [] { return controls::IsLoaded<Frm控え矢板>(); };
    anchored_wall_link::tieRodLevelBox = [] { return AnchoredWallWindow().TxtTRL; };
    // The sub-layer table cuts at the tie-rod level the window holds.
    earth_pressure::TieRodLevelReader = [] { return ValueOfText(AnchoredWallWindow().TxtTRL->Text().toStdString()); };
}
