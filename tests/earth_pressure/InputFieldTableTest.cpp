// The field table of the earth-pressure window against the window itself:
// every field names a control of its type, every layer column has a control
// in each row, and the snapshot copies each control into its own member.

#include "WindowFixture.h"

#include "earth_pressure/InputSnapshot.h"
#include "earth_pressure/core/EarthPressureReactions.h"
#include "earth_pressure/core/InputFields.h"
#include "earth_pressure/core/SampleInput.h"
#include "shell/FieldView.h"
#include "support/FieldViewOrders.h"

#include <set>

using namespace earth_pressure;
using field_table::ControlType;

namespace {

bool HasType(QWidget& w, ControlType type)
{
    switch (type) {
    case ControlType::TextBox: return qobject_cast<controls::TextBox*>(&w) != nullptr;
    case ControlType::List: return qobject_cast<controls::ComboBox*>(&w) != nullptr;
    case ControlType::Option: return qobject_cast<controls::OptionButton*>(&w) != nullptr;
    }
    return false;
}

}  // namespace

TEST_F(EarthPressureWindowTest, EveryFieldOfTheTableIsAControlOfItsTypeWithACellOfItsOwn)
{
    std::set<std::string> cells{kConditionKindCell};
    for (const InputField& field : GeneralInputFields()) {
        SCOPED_TRACE(field.control);
        EXPECT_TRUE(HasType(f->FieldWidget(field.control), field.type));
        EXPECT_TRUE(cells.insert(field.cell).second);
        EXPECT_EQ(field.text == nullptr, field.type == ControlType::Option);
        EXPECT_EQ(field.flag != nullptr, field.type == ControlType::Option);
    }
    for (const LayerField& field : LayerInputFields()) {
        EXPECT_TRUE(cells.insert(ConditionLayerCell(field, 0)).second) << field.control;
        for (int i = 0; i < Frm土圧計算::kLayerRows; ++i) {
            SCOPED_TRACE(LayerControlName(field, i));
            EXPECT_TRUE(HasType(f->FieldWidget(LayerControlName(field, i)), field.type));
        }
    }
    EXPECT_EQ(&GeneralInputFields().back(), &LayerCountField());  // the readers choose it last
    EXPECT_THROW(f->FieldWidget("TxtNone"), std::logic_error);
}

TEST_F(EarthPressureWindowTest, TheSnapshotCopiesEachControlIntoItsOwnMember)
{
    // A text of its own in every box and list, then each member is expected
    // to hold the text of the control the table names.
    int n = 0;
    for (const InputField& field : GeneralInputFields())
        if (field.type == ControlType::TextBox)
            f->FieldBox(field.control).SetText(QString::number(++n));
    for (const LayerField& field : LayerInputFields())
        if (field.type == ControlType::TextBox)
            for (int i = 0; i < Frm土圧計算::kLayerRows; ++i)
                f->FieldBox(LayerControlName(field, i)).SetText(QString::number(++n));
    f->Cmb土質[6].SetText(QStringLiteral("粘性土"));
    f->Cmb土層層数->SetText(QStringLiteral("7"));

    const EarthPressureFormTexts t = EarthPressureInputTexts(MainProject());
    // Each box's own text arrives once: two fields sharing a member would
    // lose one of them.
    std::set<std::string> seen;
    for (const InputField& field : GeneralInputFields())
        if (field.type == ControlType::TextBox) {
            EXPECT_EQ(QString::fromStdString(TextOf(field, t)), f->FieldText(field.control)) << field.control;
            seen.insert(TextOf(field, t));
        }
    for (const LayerField& field : LayerInputFields())
        if (field.type == ControlType::TextBox)
            for (int i = 0; i < Frm土圧計算::kLayerRows; ++i) {
                EXPECT_EQ(QString::fromStdString(TextOf(field, t.Layers[std::size_t(i)])),
                          f->FieldText(LayerControlName(field, i)))
                    << LayerControlName(field, i);
                seen.insert(TextOf(field, t.Layers[std::size_t(i)]));
            }
    EXPECT_EQ(seen.size(), std::size_t(n));
    EXPECT_EQ(t.Txt地表面高, f->Txt地表面高->Text().toStdString());
    EXPECT_EQ(t.Layers[6].Cmb土質, "粘性土");
    EXPECT_EQ(t.Cmb土層層数, "7");
}

// Showing a value writes every field as it stands, whatever the order the
// view is given the field table in: no field's write changes another's (R.W.L
// would carry the hydrodynamic level, sand the row's unit weights).
TEST_F(EarthPressureWindowTest, AValueShownInAnyOrderOfTheFieldsReadsBackFieldForField)
{
    EarthPressureFormTexts port = SampleInputTexts(0);
    port.TxtRWL = "+0.80";
    port.Txt動水圧計算水位 = "+0.50";
    port.Layers[0].Cmb土質 = "砂質土";
    port.Layers[0].TxtGanmad = "9.5";
    port.Layers[0].TxtGanmat = "19.0";
    EarthPressureFormTexts fishing = SampleInputTexts(1);
    fishing.Opn港湾基準 = false;
    fishing.Layers[0].Cmb土質 = "砂質土";
    fishing.Layers[0].TxtGanmad = "8.5";

    std::vector<field_view::Field> fields;
    for (const InputField& field : GeneralInputFields())
        fields.emplace_back(field.control, &f->FieldWidget(field.control));
    for (int i = 0; i < kMaxLayers; ++i)
        for (const LayerField& field : LayerInputFields())
            fields.emplace_back(LayerControlName(field, i), &f->FieldWidget(LayerControlName(field, i)));

    ExpectShownFieldForFieldInAnyOrder<EarthPressureFormTexts>(
        fields, {FieldTextOf, PutFieldText, EditField}, {&port, &fishing, &port});
}
