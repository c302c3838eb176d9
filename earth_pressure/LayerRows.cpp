#include "earth_pressure/LayerRows.h"

#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/NumericBox.h"
#include "numeric/BoxRule.h"
#include "shell/MessageCatalogue.h"
#include "shell/core/Project.h"

#include <cmath>

namespace {

void Refuse(msg::Code code)
{
    ShowProgramMessage(code, msg::Warning);
}

// Copies the eight values of a row. The soil type is chosen through the list,
// so the row's enabled states follow it; the unit weights are copied after it
// and so keep the source row's values.
void CopyRow(Frm土圧計算& f, int from, int to)
{
    f.Txt下側標高[to].SetText(f.Txt下側標高[from].Text());
    f.Cmb土質[to].SetListIndex(f.Cmb土質[from].ListIndex());
    f.TxtGanmad[to].SetText(f.TxtGanmad[from].Text());
    f.TxtGanmat[to].SetText(f.TxtGanmat[from].Text());
    f.TxtFai[to].SetText(f.TxtFai[from].Text());
    f.Txt粘着力[to].SetText(f.Txt粘着力[from].Text());
    f.TxtZ標高[to].SetText(f.TxtZ標高[from].Text());
    f.Txt増加割合[to].SetText(f.Txt増加割合[from].Text());
}

int LayerCount(const Frm土圧計算& f)
{
    return int(std::nearbyint(RunValueOfText(f.Cmb土層層数->Text().toStdString())));
}

}  // namespace

void InsertSoilLayerRow(const Project& project)
{
    Frm土圧計算& f = controls::Form<Frm土圧計算>();
    if (f.Cmb土層層数->Text() == QStringLiteral("8")) {
        Refuse(msg::TooManyLayers);
        return;
    }
    const int s = project.SelectedLayerRow + 1;
    const int n = LayerCount(f);
    if (n < 0 || n >= Frm土圧計算::kLayerRows)
        return;
    for (int i = n; i >= s && i >= 1; --i)
        CopyRow(f, i - 1, i);
    f.SetRowVisible(n, true);
    f.Cmb土層層数->SetListIndex(n);
}

void DeleteSoilLayerRow(const Project& project)
{
    Frm土圧計算& f = controls::Form<Frm土圧計算>();
    const int n = LayerCount(f);
    // Nothing to delete without a count of at least two layers.
    if (f.Cmb土層層数->Text() == QStringLiteral("1") || n < 2 || n > Frm土圧計算::kLayerRows) {
        Refuse(msg::LayerRequired);
        return;
    }
    const int e = n - 2;
    for (int i = project.SelectedLayerRow; i <= e; ++i)
        CopyRow(f, i + 1, i);
    f.SetRowVisible(n - 1, false);
    f.Cmb土層層数->SetListIndex(n - 2);
}
