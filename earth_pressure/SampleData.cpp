#include "earth_pressure/SampleData.h"

#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/core/SampleInput.h"
#include "shell/core/ProjectState.h"

namespace {

using earth_pressure::EarthPressureFormTexts;
using earth_pressure::EarthPressureLayerTexts;

QString T(const std::string& s)
{
    return QString::fromStdString(s);
}

void WriteGeneral(Frm土圧計算& f, const EarthPressureFormTexts& t)
{
    f.Txtタイトル->SetText(T(t.Txtタイトル));
    f.Txt地表面高->SetText(T(t.Txt地表面高));
    f.Txt設計水深->SetText(T(t.Txt設計水深));
    f.TxtHWL->SetText(T(t.TxtHWL));
    f.TxtLWL->SetText(T(t.TxtLWL));
    f.TxtRWL->SetText(T(t.TxtRWL));
    f.Txt設計震度->SetText(T(t.Txt設計震度));
    f.Txt水の単位体積重量->SetText(T(t.Txt水の単位体積重量));
    f.Txt主荷重常->SetText(T(t.Txt主荷重常));
    f.Txt主荷重地->SetText(T(t.Txt主荷重地));
    f.Txt受荷重常->SetText(T(t.Txt受荷重常));
    f.Txt受荷重地->SetText(T(t.Txt受荷重地));
    f.Txt壁面摩擦角->SetText(T(t.Txt壁面摩擦角));
    f.Txt鉛直角->SetText(T(t.Txt鉛直角));
    f.Txt主水平角->SetText(T(t.Txt主水平角));
    f.Txt受水平角->SetText(T(t.Txt受水平角));
    f.Opn漁港基準->SetValue(!t.Opn港湾基準);
    f.Opn港湾基準->SetValue(t.Opn港湾基準);
    f.Cmb動水圧計算ピッチ->SetText(T(t.Cmb動水圧計算ピッチ));
    f.Txt動水圧計算水位->SetText(T(t.Txt動水圧計算水位));
    f.Cmb土層層数->SetText(T(t.Cmb土層層数));
}

// Sand rows get φ, clay rows c, Z0 and the rate; the boxes the other soil
// type uses are disabled.
void WriteClayFieldsDisabled(Frm土圧計算& f, int i, const EarthPressureLayerTexts& l, bool visible)
{
    f.Txt粘着力[i].SetText(T(l.Txt粘着力));
    f.Txt粘着力[i].SetEnabled(false);
    f.Txt粘着力[i].SetVisible(visible);
    f.TxtZ標高[i].SetText(T(l.TxtZ標高));
    f.TxtZ標高[i].SetEnabled(false);
    f.TxtZ標高[i].SetVisible(visible);
    f.Txt増加割合[i].SetText(T(l.Txt増加割合));
    f.Txt増加割合[i].SetEnabled(false);
    f.Txt増加割合[i].SetVisible(visible);
}

// Rows beyond the sample's layers: hidden, but holding a valid sand layer so
// that a larger layer count later shows filled rows.
void WriteUnusedRow(Frm土圧計算& f, int i, const EarthPressureLayerTexts& l)
{
    f.Cmd層数[i].SetVisible(false);
    f.Txt下側標高[i].SetText(T(l.Txt下側標高));
    f.Txt下側標高[i].SetVisible(false);
    f.Cmb土質[i].SetText(T(l.Cmb土質));
    f.Cmb土質[i].SetVisible(false);
    f.TxtGanmat[i].SetText(T(l.TxtGanmat));
    f.TxtGanmat[i].SetVisible(false);
    f.TxtGanmad[i].SetText(T(l.TxtGanmad));
    f.TxtGanmad[i].SetVisible(false);
    f.TxtFai[i].SetText(T(l.TxtFai));
    f.TxtFai[i].SetVisible(false);
    WriteClayFieldsDisabled(f, i, l, false);
}

// Three sand layers over two clay layers, written in the order the window's
// rules expect.
void FillSetA(Frm土圧計算& f)
{
    const EarthPressureFormTexts t = earth_pressure::SampleInputTexts(0);
    const auto& L = t.Layers;
    WriteGeneral(f, t);
    for (int i = 0; i < 5; ++i)
        f.Txt下側標高[i].SetText(T(L[i].Txt下側標高));
    f.TxtGanmad[3].SetText(T(L[3].TxtGanmad));
    f.TxtGanmad[4].SetText(T(L[4].TxtGanmad));
    for (int i = 0; i < 3; ++i)
        f.TxtFai[i].SetText(T(L[i].TxtFai));
    f.Txt粘着力[3].SetText(T(L[3].Txt粘着力));
    f.Txt粘着力[4].SetText(T(L[4].Txt粘着力));

    for (int i = 0; i < 3; ++i) {
        f.Cmb土質[i].SetText(T(L[i].Cmb土質));
        f.Cmb土質[i].SetVisible(true);
        f.Cmd層数[i].SetVisible(true);
        f.Txt下側標高[i].SetVisible(true);
        f.TxtGanmat[i].SetVisible(true);
        f.TxtGanmat[i].SetText(T(L[i].TxtGanmat));
        f.TxtGanmad[i].SetVisible(true);
        f.TxtGanmad[i].SetText(T(L[i].TxtGanmad));
        f.TxtFai[i].SetVisible(true);
        WriteClayFieldsDisabled(f, i, L[i], true);
    }
    for (int i = 3; i < 5; ++i) {
        f.Cmb土質[i].SetText(T(L[i].Cmb土質));
        f.Cmb土質[i].SetVisible(true);
        f.Cmd層数[i].SetVisible(true);
        f.Txt下側標高[i].SetVisible(true);
        f.TxtGanmat[i].SetVisible(true);
        f.TxtGanmat[i].SetText(T(L[i].TxtGanmat));
        f.TxtGanmad[i].SetVisible(true);
        f.TxtFai[i].SetVisible(true);
        f.TxtFai[i].SetText(T(L[i].TxtFai));
        f.TxtFai[i].SetEnabled(false);
        f.Txt粘着力[i].SetVisible(true);
        f.TxtZ標高[i].SetText(T(L[i].TxtZ標高));
        f.TxtZ標高[i].SetVisible(true);
        f.Txt増加割合[i].SetText(T(L[i].Txt増加割合));
        f.Txt増加割合[i].SetVisible(true);
    }
    for (int i = 5; i < Frm土圧計算::kLayerRows; ++i)
        WriteUnusedRow(f, i, L[i]);
}

// One sand layer.
void FillSetB(Frm土圧計算& f)
{
    const EarthPressureFormTexts t = earth_pressure::SampleInputTexts(1);
    const auto& L = t.Layers;
    WriteGeneral(f, t);
    f.Cmd層数[0].SetVisible(true);
    f.Cmb土質[0].SetText(T(L[0].Cmb土質));
    f.Cmb土質[0].SetVisible(true);
    f.Txt下側標高[0].SetText(T(L[0].Txt下側標高));
    f.Txt下側標高[0].SetVisible(true);
    f.TxtFai[0].SetText(T(L[0].TxtFai));
    f.TxtFai[0].SetVisible(true);
    WriteClayFieldsDisabled(f, 0, L[0], true);
    for (int i = 1; i < Frm土圧計算::kLayerRows; ++i)
        WriteUnusedRow(f, i, L[i]);
}

}  // namespace

void FillSampleInputData()
{
    InputWindowOpen = true;
    if (!NewProjectFlag)
        return;
    if (CalcKind == 0)
        FillSetA(controls::Form<Frm土圧計算>());
    else if (CalcKind == 1)
        FillSetB(controls::Form<Frm土圧計算>());
}
