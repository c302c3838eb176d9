#include "earth_pressure/InputSnapshot.h"

#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/RunRecords.h"

namespace {

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

}  // namespace

earth_pressure::EarthPressureFormTexts EarthPressureWindowTexts()
{
    const Frm土圧計算& f = controls::Form<Frm土圧計算>();
    earth_pressure::EarthPressureFormTexts t;
    t.Txtタイトル = Utf8(f.Txtタイトル->Text());
    t.Txt地表面高 = Utf8(f.Txt地表面高->Text());
    t.Txt設計水深 = Utf8(f.Txt設計水深->Text());
    t.TxtHWL = Utf8(f.TxtHWL->Text());
    t.TxtLWL = Utf8(f.TxtLWL->Text());
    t.TxtRWL = Utf8(f.TxtRWL->Text());
    t.Txt設計震度 = Utf8(f.Txt設計震度->Text());
    t.Txt水の単位体積重量 = Utf8(f.Txt水の単位体積重量->Text());
    t.Txt主荷重常 = Utf8(f.Txt主荷重常->Text());
    t.Txt主荷重地 = Utf8(f.Txt主荷重地->Text());
    t.Txt受荷重常 = Utf8(f.Txt受荷重常->Text());
    t.Txt受荷重地 = Utf8(f.Txt受荷重地->Text());
    t.Txt壁面摩擦角 = Utf8(f.Txt壁面摩擦角->Text());
    t.Txt鉛直角 = Utf8(f.Txt鉛直角->Text());
    t.Txt主水平角 = Utf8(f.Txt主水平角->Text());
    t.Txt受水平角 = Utf8(f.Txt受水平角->Text());
    t.Opn港湾基準 = f.Opn港湾基準->Value();
    t.Cmb動水圧計算ピッチ = Utf8(f.Cmb動水圧計算ピッチ->Text());
    t.Txt動水圧計算水位 = Utf8(f.Txt動水圧計算水位->Text());
    t.Cmb土層層数 = Utf8(f.Cmb土層層数->Text());
    for (int i = 0; i < Frm土圧計算::kLayerRows && i < earth_pressure::kMaxLayers; ++i) {
        earth_pressure::EarthPressureLayerTexts& l = t.Layers[static_cast<std::size_t>(i)];
        l.Txt下側標高 = Utf8(f.Txt下側標高[i].Text());
        l.Cmb土質 = Utf8(f.Cmb土質[i].Text());
        l.TxtGanmat = Utf8(f.TxtGanmat[i].Text());
        l.TxtGanmad = Utf8(f.TxtGanmad[i].Text());
        l.TxtFai = Utf8(f.TxtFai[i].Text());
        l.Txt粘着力 = Utf8(f.Txt粘着力[i].Text());
        l.TxtZ標高 = Utf8(f.TxtZ標高[i].Text());
        l.Txt増加割合 = Utf8(f.Txt増加割合[i].Text());
    }
    return t;
}

void ReadEarthPressureInputForm()
{
    earth_pressure::ReadEarthPressureInputTexts(EarthPressureWindowTexts(), earth_pressure::EarthPressureVars);
}
