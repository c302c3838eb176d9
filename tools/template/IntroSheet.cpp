// "INTRO": the cover sheet the template opens on. It explains what the
// workbook is to whoever opens the template file itself; every calculation
// deletes it from the result workbook.

#include "Sheets.h"
#include "TemplateKit.h"

#include "earth_pressure/core/ReportSheets.h"
namespace tmpl {

void AddIntroSheet(office::Workbook& book)
{
    Sheet& s = NewSheet(book, earth_pressure::kIntroSheet);
    Columns(s, "A", "A", 2.0);
    Columns(s, "B", "J", 9.0);
    Rows(s, 1, 30, 18.0);
    Title(s, "B2:J3", "Dorvane 計算書テンプレート");
    Text(s, "B6", "このブックは Dorvane が計算のたびに結果ブックの雛形として開くテンプレートです。");
    Text(s, "B7", "計算を実行すると、このシート「INTRO」は削除され、");
    Text(s, "B8", "結果はプロジェクトファイルとして別の名前で保存されます。テンプレート自体は変更されません。");

    Text(s, "B10", "収められている計算書", 11.0, true);
    const char* sheets[][2] = {
        {earth_pressure::kConditionsAndFormulasSheet, "入力条件、土層一覧、土層断面図、土圧の計算式"},
        {earth_pressure::kNormalSheet, "常時の主働・受働土圧の計算表と土圧分布図"},
        {earth_pressure::kSeismicSheet, "地震時の主働・受働土圧（残留水圧・動水圧を含む）の計算表と土圧分布図"},
        {"モーメント ～ 総括", "控え式矢板(直杭)の設計計算書"},
        {earth_pressure::kConditionSheet, "入力値の保存用（非表示・保護）"},
    };
    int row = 11;
    for (const auto& line : sheets) {
        Text(s, "C" + std::to_string(row), line[0]);
        Text(s, "E" + std::to_string(row), line[1]);
        ++row;
    }
    Text(s, "B18", "このファイルを編集すると計算書の体裁が崩れ、計算が正しく書き込まれなくなります。", 10.0);
    PrintArea(s, "A1:J20");
}

}  // namespace tmpl
