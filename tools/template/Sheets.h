#pragma once
// The sheet groups of the template workbook, in tab order.

#include "office/Workbook.h"

namespace tmpl {
void AddIntroSheet(office::Workbook& book);
void AddEarthPressureSheets(office::Workbook& book);   // 計算条件と計算式, 土圧計算(常時), 土圧計算(地震時)
void AddConditionsAndFormulasSheet(office::Workbook& book);  // 計算条件と計算式 (called first by AddEarthPressureSheets)
void AddAnchoredWallSheets(office::Workbook& book);    // モーメント ... 総括, by the three below
void AddEmbedmentSheets(office::Workbook& book);       // モーメント, 根入長, 支点反力及び曲げモーメント
void AddTieWaleAnchorageSheets(office::Workbook& book); // タイ材, 腹起し, 控え工
void AddSummarySheet(office::Workbook& book);          // 総括
void AddConditionSheet(office::Workbook& book);        // Condition (hidden, protected)
}  // namespace tmpl
