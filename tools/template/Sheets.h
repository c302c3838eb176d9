#pragma once
// The sheet groups of the template workbook, in tab order.

#include "office/Workbook.h"

namespace tmpl {
void AddIntroSheet(office::Workbook& book);
void AddEarthPressureSheets(office::Workbook& book);   // 計算条件と計算式, 土圧計算(常時), 土圧計算(地震時)
void AddConditionsAndFormulasSheet(office::Workbook& book);  // 計算条件と計算式 (called first by AddEarthPressureSheets)
void AddAnchoredWallSheets(office::Workbook& book);    // モーメント ... 総括
void AddConditionSheet(office::Workbook& book);        // Condition (hidden, protected)
}  // namespace tmpl
