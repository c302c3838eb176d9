#pragma once
// The anchored walls of the window's defaults varied as the print checks
// need them: a front wall of pipe sheet piles, an anchorage of sheet piles,
// pipe piles or H-beams of a size the list does not hold, each method of
// the anchorage's design. Shared by the Calculate benchmark and the tests
// of the printed pages.

#include "materials/Corrosion.h"
#include "materials/PipeSheetPiles.h"
#include "materials/SectionTables.h"
#include "materials/SteelGrades.h"
#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"
#include "sheet_pile_design/core/SavedInput.h"

#include <QString>

#include <optional>
#include <string>

namespace anchored_variants {

inline std::string NumberText(std::optional<double> v) { return QString::number(v.value_or(0.0), 'g', 10).toStdString(); }
inline std::string Fixed3(double v) { return QString::number(v, 'f', 3).toStdString(); }

// A front wall of pipe sheet piles φ500×9t, about as stiff as the sample's
// sheet piles, with I, Z and the pile width as the window fills them.
inline void PipeSheetPileFrontWall(sheet_pile_design::AnchoredWallFormTexts& t)
{
    t.Opn鋼矢板 = false;
    t.Cmb前矢板種類 = "φ500";
    t.Cmb前t = "9t";
    t.Cmb前矢板記号 = std::string(SteelGradeTexts(SteelMember::PipeSheetPile).front());
    const double D = RunValueOfText(PipeDiameterPart(t.Cmb前矢板種類));
    const double thickness = RunValueOfText(PipeThicknessPart(t.Cmb前t));
    const auto section = FindPipeSheetPileSection(*PipeJointOfText(t.Cmb継手種類), PipeKey(t.Cmb前矢板種類, t.Cmb前t), D);
    const double c = RunValueOfText(t.Txt前腐食代);
    t.Txt前モーメントI = {NumberText(section->inertia), NumberText(CalcPipeInertiaPerWidth(D, thickness, c, section->width))};
    t.Txt前係数Z = {NumberText(section->modulus), NumberText(CalcPipeModulusPerWidth(D, thickness, c, section->width))};
    t.Txt継手I = t.Txt前モーメントI[0];
    t.Txtタイ材取付一本 = Fixed3(section->width);
    t.Txtタイ材取付間隔 = Fixed3(RunValueOfText(t.Cmbタイ材間隔) * section->width);
}

// An anchorage of sheet piles ＳＰ－Ⅲ型, of pipe piles φ600×9t, or of
// H-beams of a size the list does not hold ("H型鋼その他": 430×410×20×35).
inline void Anchorage(sheet_pile_design::AnchoredWallFormTexts& t, const QString& type)
{
    if (type.isEmpty())
        return;  // the sample's H-beams
    if (type == QStringLiteral("H型鋼その他")) {
        t.Cmb控え使用杭 = "その他";
        t.Txt控え杭 = {"430", "410", "20", "35"};
        t.Txt控えモーメントI = {"121000", "112000"};
        t.Txt控え係数Z = {"5630", "5240"};
        return;
    }
    t.Cmb控え工形式 = type.toStdString();
    if (type == QStringLiteral("鋼矢板")) {
        t.Cmb控え工記号 = std::string(SteelGradeTexts(SteelMember::SheetPile).front());
        t.Cmb控え使用杭 = "ＳＰ－Ⅲ型";
        const auto section = FindSteelSheetPileSection(t.Cmb控え使用杭);
        t.Txt控えモーメントI = {NumberText(section->inertia), NumberText(section->inertia)};
        t.Txt控え係数Z = {NumberText(section->modulus), NumberText(section->modulus)};
    } else if (type == QStringLiteral("鋼管杭")) {
        t.Cmb控え工記号 = std::string(SteelGradeTexts(SteelMember::PipePile).front());
        t.Cmb控え使用杭.clear();
        t.Txt控Fai = "600.0";
        t.Txt控t = "9";
        const double c = RunValueOfText(t.Txt控え腐食代);
        t.Txt控えモーメントI = {NumberText(CalcPipeInertiaPerWidth(600, 9, 0, 1)),
                               NumberText(CalcPipeInertiaPerWidth(600, 9, c, 1))};
        t.Txt控え係数Z = {NumberText(CalcPipeModulusPerWidth(600, 9, 0, 1)),
                            NumberText(CalcPipeModulusPerWidth(600, 9, c, 1))};
    }
}


// The texts with the method (港研C, 港研S, チャン; empty for the window's),
// the anchorage (鋼矢板, 鋼管杭, H型鋼その他; empty for the listed H-beams)
// and the front wall chosen.
inline sheet_pile_design::AnchoredWallFormTexts Varied(sheet_pile_design::AnchoredWallFormTexts texts,
                                                       const QString& method, const QString& anchorage,
                                                       bool pipeWall)
{
    if (pipeWall)
        PipeSheetPileFrontWall(texts);
    Anchorage(texts, anchorage);
    if (method.isEmpty())
        return texts;
    texts.Opn港研C = method == QStringLiteral("港研C");
    texts.Opn港研S = method == QStringLiteral("港研S");
    texts.Opnチャン = method == QStringLiteral("チャン");
    if (texts.Opnチャン)
        texts.Txt横抵抗定数k = "20000";  // Chang's constant is of another order
    return texts;
}

}  // namespace anchored_variants
