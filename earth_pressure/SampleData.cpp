#include "earth_pressure/SampleData.h"

#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/core/InputFields.h"
#include "earth_pressure/core/SampleInput.h"
#include "shell/core/Project.h"

namespace {

using earth_pressure::EarthPressureFormTexts;
using earth_pressure::EarthPressureLayerTexts;

QString QtText(const std::string& s)
{
    return QString::fromStdString(s);
}

void WriteGeneral(Frm土圧計算& f, const EarthPressureFormTexts& t)
{
    for (const earth_pressure::InputField& field : earth_pressure::GeneralInputFields()) {
        switch (field.type) {
        case field_table::ControlType::TextBox: f.FieldBox(field.control).SetText(QtText(TextOf(field, t))); break;
        case field_table::ControlType::List: f.FieldList(field.control).SetText(QtText(TextOf(field, t))); break;
        case field_table::ControlType::Option:
            f.Opn漁港基準->SetValue(!t.Opn港湾基準);
            f.Opn港湾基準->SetValue(t.Opn港湾基準);
            break;
        }
    }
}

// Sand rows get φ, clay rows c, Z0 and the rate; the boxes the other soil
// type uses are disabled.
void WriteClayFieldsDisabled(Frm土圧計算& f, int i, const EarthPressureLayerTexts& l, bool visible)
{
    f.Txt粘着力[i].SetText(QtText(l.Txt粘着力));
    f.Txt粘着力[i].SetEnabled(false);
    f.Txt粘着力[i].SetVisible(visible);
    f.TxtZ標高[i].SetText(QtText(l.TxtZ標高));
    f.TxtZ標高[i].SetEnabled(false);
    f.TxtZ標高[i].SetVisible(visible);
    f.Txt増加割合[i].SetText(QtText(l.Txt増加割合));
    f.Txt増加割合[i].SetEnabled(false);
    f.Txt増加割合[i].SetVisible(visible);
}

// Rows beyond the sample's layers: hidden, but holding a valid sand layer so
// that a larger layer count later shows filled rows.
void WriteUnusedRow(Frm土圧計算& f, int i, const EarthPressureLayerTexts& l)
{
    f.Cmd層数[i].SetVisible(false);
    f.Txt下側標高[i].SetText(QtText(l.Txt下側標高));
    f.Txt下側標高[i].SetVisible(false);
    f.Cmb土質[i].SetText(QtText(l.Cmb土質));
    f.Cmb土質[i].SetVisible(false);
    f.TxtGanmat[i].SetText(QtText(l.TxtGanmat));
    f.TxtGanmat[i].SetVisible(false);
    f.TxtGanmad[i].SetText(QtText(l.TxtGanmad));
    f.TxtGanmad[i].SetVisible(false);
    f.TxtFai[i].SetText(QtText(l.TxtFai));
    f.TxtFai[i].SetVisible(false);
    WriteClayFieldsDisabled(f, i, l, false);
}

// A layer row of the sample shown: its soil, its number, its bottom level
// and its weights.
void ShowLayerRow(Frm土圧計算& f, int i, const EarthPressureLayerTexts& l)
{
    f.Cmb土質[i].SetText(QtText(l.Cmb土質));
    f.Cmb土質[i].SetVisible(true);
    f.Cmd層数[i].SetVisible(true);
    f.Txt下側標高[i].SetVisible(true);
    f.TxtGanmat[i].SetVisible(true);
    f.TxtGanmat[i].SetText(QtText(l.TxtGanmat));
    f.TxtGanmad[i].SetVisible(true);
}

// Sample set 0: three sand layers over two clay layers, written in the order the window's
// rules expect.
void FillSetA(Frm土圧計算& f)
{
    const EarthPressureFormTexts t = earth_pressure::SampleInputTexts(0);
    const auto& L = t.Layers;
    WriteGeneral(f, t);
    for (int i = 0; i < 5; ++i)
        f.Txt下側標高[i].SetText(QtText(L[i].Txt下側標高));
    f.TxtGanmad[3].SetText(QtText(L[3].TxtGanmad));
    f.TxtGanmad[4].SetText(QtText(L[4].TxtGanmad));
    for (int i = 0; i < 3; ++i)
        f.TxtFai[i].SetText(QtText(L[i].TxtFai));
    f.Txt粘着力[3].SetText(QtText(L[3].Txt粘着力));
    f.Txt粘着力[4].SetText(QtText(L[4].Txt粘着力));

    for (int i = 0; i < 3; ++i) {
        ShowLayerRow(f, i, L[i]);
        f.TxtGanmad[i].SetText(QtText(L[i].TxtGanmad));
        f.TxtFai[i].SetVisible(true);
        WriteClayFieldsDisabled(f, i, L[i], true);
    }
    for (int i = 3; i < 5; ++i) {
        ShowLayerRow(f, i, L[i]);
        f.TxtFai[i].SetVisible(true);
        f.TxtFai[i].SetText(QtText(L[i].TxtFai));
        f.TxtFai[i].SetEnabled(false);
        f.Txt粘着力[i].SetVisible(true);
        f.TxtZ標高[i].SetText(QtText(L[i].TxtZ標高));
        f.TxtZ標高[i].SetVisible(true);
        f.Txt増加割合[i].SetText(QtText(L[i].Txt増加割合));
        f.Txt増加割合[i].SetVisible(true);
    }
    for (int i = 5; i < Frm土圧計算::kLayerRows; ++i)
        WriteUnusedRow(f, i, L[i]);
}

// Sample set 1: one sand layer.
void FillSetB(Frm土圧計算& f)
{
    const EarthPressureFormTexts t = earth_pressure::SampleInputTexts(1);
    const auto& L = t.Layers;
    WriteGeneral(f, t);
    f.Cmd層数[0].SetVisible(true);
    f.Cmb土質[0].SetText(QtText(L[0].Cmb土質));
    f.Cmb土質[0].SetVisible(true);
    f.Txt下側標高[0].SetText(QtText(L[0].Txt下側標高));
    f.Txt下側標高[0].SetVisible(true);
    f.TxtFai[0].SetText(QtText(L[0].TxtFai));
    f.TxtFai[0].SetVisible(true);
    WriteClayFieldsDisabled(f, 0, L[0], true);
    for (int i = 1; i < Frm土圧計算::kLayerRows; ++i)
        WriteUnusedRow(f, i, L[i]);
}

}  // namespace

void FillSampleInputData(Project& project, std::optional<int> sampleSet)
{
    project.InputWindowOpen = true;
    if (!project.NewProjectFlag || !sampleSet)
        return;
    if (*sampleSet == 0)
        FillSetA(controls::Form<Frm土圧計算>());
    else
        FillSetB(controls::Form<Frm土圧計算>());
}
