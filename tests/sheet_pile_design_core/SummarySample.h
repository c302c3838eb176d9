#pragma once
// A filled-in result summary of an anchored wall, as a run hands it to the
// summary sheet and the result list window. Header-only, shared by the core
// and the window tests; a test changes the few values its case is about.

#include "sheet_pile_design/core/AnchoredWallRecords.h"

namespace anchored_sample {

// A steel sheet-pile wall with Chang's anchorage. Two checks fail: the
// ordinary tie rod at equality (its check is strict) and the ordinary
// displacement (12.34 cm over 5.0).
inline sheet_pile_design::ResultSummary Summary()
{
    sheet_pile_design::ResultSummary s;
    s.ResFrontPileKind = "鋼矢板";
    s.ResFrontPileType = "ＳＰ－ⅤL型";
    s.ResFrontPileGrade = "SY295";
    s.ResFrontStressNormal = 153.2;
    s.ResFrontAllowNormal = 180;
    s.ResFrontStressSeismic = 250.1;
    s.ResFrontAllowSeismic = 270;
    s.ResEmbedNormalText = "8.62";
    s.ResEmbedSeismicText = "10.31";
    s.ResPileLengthText = "24.00";
    s.ResTieGrade = "高張力鋼690";
    s.ResTieDiameter = 65;
    s.ResTieSpacingText = "2.400";
    s.ResTieStressNormal = 216;
    s.ResTieAllowNormal = 216;
    s.ResTieStressSeismic = 152.3;
    s.ResTieAllowSeismic = 360;
    s.ResWaleGrade = "SS400";
    s.ResWaleSection = "[-300×90×10×15.5";
    s.ResWaleStressNormal = 120;
    s.ResWaleAllowNormal = 140;
    s.ResWaleStressSeismic = 100;
    s.ResWaleAllowSeismic = 210;
    s.ResAnchorMethod = "チャンの方式";
    s.ResAnchorGrade = "SS400";
    s.ResAnchorType = "H型鋼";
    s.ResAnchorSection = "H-300×300×10×15";
    s.ResAnchorPositionText = "22.50";
    s.ResAnchorSpanText = "9.87";
    s.ResAnchorStressNormal = 90;
    s.ResAnchorAllowNormal = 140;
    s.ResAnchorStressSeismic = 120;
    s.ResAnchorAllowSeismic = 210;
    s.ResAnchorLengthText = "13.00";
    s.ResAnchorDispNormalText = "12.34";
    s.ResAnchorAllowDispNormalText = "5.0";
    s.ResAnchorDispSeismicText = "9.50";
    s.ResAnchorAllowDispSeismicText = "10.0";
    return s;
}

// A steel pipe sheet-pile wall with a PHRI anchorage where every check
// passes with room to spare.
inline sheet_pile_design::ResultSummary PassingSummary()
{
    sheet_pile_design::ResultSummary s = Summary();
    s.ResFrontPileKind = "鋼管矢板";
    s.ResFrontPileType = "φ1000×12t";
    s.ResFrontPileGrade = "SKY400";
    s.ResFrontStressNormal = 120.5;
    s.ResFrontAllowNormal = 140;
    s.ResFrontStressSeismic = 150.25;
    s.ResFrontAllowSeismic = 210;
    s.ResTieStressNormal = 180.2;
    s.ResTieStressSeismic = 300.1;
    s.ResWaleStressNormal = 100;
    s.ResWaleStressSeismic = 150;
    s.ResAnchorMethod = "S型地盤港研式";
    s.ResAnchorGrade = "SKK400";
    s.ResAnchorType = "鋼管杭";
    s.ResAnchorSection = "φ500.0×9t";
    s.ResAnchorDispNormalText = "9.50";
    s.ResAnchorAllowDispNormalText = "10.0";
    s.ResAnchorDispSeismicText = "1.23";
    s.ResAnchorAllowDispSeismicText = "15.0";
    return s;
}

}  // namespace anchored_sample
