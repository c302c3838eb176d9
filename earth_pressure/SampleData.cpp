#include "earth_pressure/SampleData.h"

#include "earth_pressure/Frm土圧計算.h"
#include "shell/core/ProjectState.h"

namespace {

struct GeneralTexts {
    const char* groundLevel;
    const char* waterDepth;
    const char* hwl;
    const char* rwl;
    const char* seismic;
    const char* activeNormal;
    const char* activeSeismic;
    const char* wallFriction;
    const char* hydroLevel;
    const char* layerCount;
};

const GeneralTexts kSetA = {"+3.00", "-12.60", "+1.50", "+1.00", "0.19", "30.0", "15.0", "15.0", "+1.00", "5"};
const GeneralTexts kSetB = {"+3.50", "-7.50", "+2.25", "+1.50", "0.20", "20.0", "10.0", "15", "+1.50", "1"};

QString T(const char* s)
{
    return QString::fromUtf8(s);
}

void WriteGeneral(Frm土圧計算& f, const GeneralTexts& g)
{
    f.Txtタイトル->SetText(QStringLiteral("サンプルデータ"));
    f.Txt地表面高->SetText(T(g.groundLevel));
    f.Txt設計水深->SetText(T(g.waterDepth));
    f.TxtHWL->SetText(T(g.hwl));
    f.TxtLWL->SetText(QStringLiteral("±0.00"));
    f.TxtRWL->SetText(T(g.rwl));
    f.Txt設計震度->SetText(T(g.seismic));
    f.Txt水の単位体積重量->SetText(QStringLiteral("10.1"));
    f.Txt主荷重常->SetText(T(g.activeNormal));
    f.Txt主荷重地->SetText(T(g.activeSeismic));
    f.Txt受荷重常->SetText(QStringLiteral("0.0"));
    f.Txt受荷重地->SetText(QStringLiteral("0.0"));
    f.Txt壁面摩擦角->SetText(T(g.wallFriction));
    f.Txt鉛直角->SetText(QStringLiteral("0.0"));
    f.Txt主水平角->SetText(QStringLiteral("0.0"));
    f.Txt受水平角->SetText(QStringLiteral("0.0"));
    f.Opn漁港基準->SetValue(false);
    f.Opn港湾基準->SetValue(true);
    f.Cmb動水圧計算ピッチ->SetText(QStringLiteral("1.00"));
    f.Txt動水圧計算水位->SetText(T(g.hydroLevel));
    f.Cmb土層層数->SetText(T(g.layerCount));
}

// Sand rows get φ, clay rows c, Z0 and the rate; the boxes the other soil
// type uses are disabled.
void WriteClayFieldsDisabled(Frm土圧計算& f, int i, bool visible)
{
    f.Txt粘着力[i].SetText(QStringLiteral("0.0"));
    f.Txt粘着力[i].SetEnabled(false);
    f.Txt粘着力[i].SetVisible(visible);
    f.TxtZ標高[i].SetText(QStringLiteral("0.00"));
    f.TxtZ標高[i].SetEnabled(false);
    f.TxtZ標高[i].SetVisible(visible);
    f.Txt増加割合[i].SetText(QStringLiteral("0.00"));
    f.Txt増加割合[i].SetEnabled(false);
    f.Txt増加割合[i].SetVisible(visible);
}

// Rows beyond the sample's layers: hidden, but holding a valid sand layer so
// that a larger layer count later shows filled rows.
void WriteUnusedRow(Frm土圧計算& f, int i)
{
    f.Cmd層数[i].SetVisible(false);
    f.Txt下側標高[i].SetText(QStringLiteral("±0.00"));
    f.Txt下側標高[i].SetVisible(false);
    f.Cmb土質[i].SetText(QStringLiteral("砂質土"));
    f.Cmb土質[i].SetVisible(false);
    f.TxtGanmat[i].SetText(QStringLiteral("18.0"));
    f.TxtGanmat[i].SetVisible(false);
    f.TxtGanmad[i].SetText(QStringLiteral("10.0"));
    f.TxtGanmad[i].SetVisible(false);
    f.TxtFai[i].SetText(QStringLiteral("40.0"));
    f.TxtFai[i].SetVisible(false);
    WriteClayFieldsDisabled(f, i, false);
}

void FillSetA(Frm土圧計算& f)
{
    WriteGeneral(f, kSetA);
    const char* bottoms[] = {"-8.10", "-11.00", "-17.50", "-24.50", "-32.00"};
    for (int i = 0; i < 5; ++i)
        f.Txt下側標高[i].SetText(T(bottoms[i]));
    f.TxtGanmad[3].SetText(QStringLiteral("6.3"));
    f.TxtGanmad[4].SetText(QStringLiteral("7.7"));
    f.TxtFai[0].SetText(QStringLiteral("40.0"));
    f.TxtFai[1].SetText(QStringLiteral("34.0"));
    f.TxtFai[2].SetText(QStringLiteral("38.0"));
    f.Txt粘着力[3].SetText(QStringLiteral("60.0"));
    f.Txt粘着力[4].SetText(QStringLiteral("150.0"));

    for (int i = 0; i < 3; ++i) {
        f.Cmb土質[i].SetText(QStringLiteral("砂質土"));
        f.Cmb土質[i].SetVisible(true);
        f.Cmd層数[i].SetVisible(true);
        f.Txt下側標高[i].SetVisible(true);
        f.TxtGanmat[i].SetVisible(true);
        f.TxtGanmat[i].SetText(QStringLiteral("18.0"));
        f.TxtGanmad[i].SetVisible(true);
        f.TxtGanmad[i].SetText(QStringLiteral("10.0"));
        f.TxtFai[i].SetVisible(true);
        WriteClayFieldsDisabled(f, i, true);
    }
    for (int i = 3; i < 5; ++i) {
        f.Cmb土質[i].SetText(QStringLiteral("粘性土"));
        f.Cmb土質[i].SetVisible(true);
        f.Cmd層数[i].SetVisible(true);
        f.Txt下側標高[i].SetVisible(true);
        f.TxtGanmat[i].SetVisible(true);
        f.TxtGanmat[i].SetText(QStringLiteral("18.0"));
        f.TxtGanmad[i].SetVisible(true);
        f.TxtFai[i].SetVisible(true);
        f.TxtFai[i].SetText(QStringLiteral("30.0"));
        f.TxtFai[i].SetEnabled(false);
        f.Txt粘着力[i].SetVisible(true);
        f.TxtZ標高[i].SetText(QStringLiteral("0.00"));
        f.TxtZ標高[i].SetVisible(true);
        f.Txt増加割合[i].SetText(QStringLiteral("0.00"));
        f.Txt増加割合[i].SetVisible(true);
    }
    for (int i = 5; i < Frm土圧計算::kLayerRows; ++i)
        WriteUnusedRow(f, i);
}

void FillSetB(Frm土圧計算& f)
{
    WriteGeneral(f, kSetB);
    f.Cmd層数[0].SetVisible(true);
    f.Cmb土質[0].SetText(QStringLiteral("砂質土"));
    f.Cmb土質[0].SetVisible(true);
    f.Txt下側標高[0].SetText(QStringLiteral("-22.50"));
    f.Txt下側標高[0].SetVisible(true);
    f.TxtFai[0].SetText(QStringLiteral("30.0"));
    f.TxtFai[0].SetVisible(true);
    WriteClayFieldsDisabled(f, 0, true);
    for (int i = 1; i < Frm土圧計算::kLayerRows; ++i)
        WriteUnusedRow(f, i);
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
