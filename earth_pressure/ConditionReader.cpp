#include "earth_pressure/ConditionReader.h"

#include "earth_pressure/core/DomainValues.h"
#include "earth_pressure/core/InputFields.h"
#include "shell/FieldTableReader.h"
#include "shell/WorkbookSession.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace {

using namespace project_reader;
using earth_pressure::EarthPressureFormTexts;
using earth_pressure::InputField;

// The general fields down the sheet; the layer rows follow them.
class GeneralFieldReader : public FieldTableReader<EarthPressureFormTexts, earth_pressure::EarthPressureVariables> {
public:
    GeneralFieldReader(const office::Sheet& condition, EarthPressureFormTexts start,
                       const std::function<void(int)>& progress)
        : FieldTableReader(condition, std::move(start), progress, field_table::SavedShape::AsRead, std::string())
    {
    }

    EarthPressureFormTexts Run() { return ReadRows(earth_pressure::GeneralInputFields()); }

private:
    Entries ListEntries(const InputField& field) override { return earth_pressure::ListEntries(field); }

    // Only the two standards the options offer: any other text (or a
    // number) is no input of this window and is refused, not read as the
    // fishing port.
    Entries OptionTexts(const InputField&) override
    {
        using earth_pressure::DesignStandard;
        return {earth_pressure::DesignStandardText(DesignStandard::Port),
                earth_pressure::DesignStandardText(DesignStandard::FishingPort)};
    }
    void OptionChosen(const InputField& field, std::size_t index) override { *field.flag(texts()) = index == 0; }

    // The bar moves on after these fields, as the reading goes down the sheet.
    void ProgressAfter(const InputField& field) override
    {
        static const std::pair<std::string_view, int> kSteps[] = {
            {"TxtLWL", 30}, {"Txt主荷重常", 35}, {"Txt壁面摩擦角", 40}, {"Txt動水圧計算水位", 45}};
        for (const auto& [at, value] : kSteps)
            if (at == field.control)
                Progress(value);
    }
};

// One layer row of the grid, its fields in the columns of its sheet row.
class LayerRowReader : public FieldTableReader<earth_pressure::EarthPressureLayerTexts, earth_pressure::SoilLayer> {
public:
    LayerRowReader(const office::Sheet& condition, earth_pressure::EarthPressureLayerTexts start, int row,
                   const std::function<void(int)>& progress)
        : FieldTableReader(condition, std::move(start), progress, field_table::SavedShape::AsRead, std::string()),
          row_(row)
    {
    }

    earth_pressure::EarthPressureLayerTexts Run() { return ReadRows(earth_pressure::LayerInputFields()); }

private:
    Entries ListEntries(const earth_pressure::LayerField&) override { return earth_pressure::SoilTypeEntries(); }
    std::string CellOf(const earth_pressure::LayerField& field) const override
    {
        return earth_pressure::ConditionLayerCell(field, row_);
    }

    int row_;
};

}  // namespace

earth_pressure::EarthPressureFormTexts ReadEarthPressureBlock(const office::Sheet& condition,
                                                              const std::function<void(int)>& progress)
{
    EarthPressureFormTexts start;
    // The rows the block does not fill stay as a window just opened holds them.
    for (const earth_pressure::LayerField& field : earth_pressure::LayerInputFields())
        *field.text(start.Layers[0]) = field.firstText;
    progress(25);

    EarthPressureFormTexts texts = GeneralFieldReader(condition, std::move(start), progress).Run();

    // The count is an entry of its list: 1 to the number of rows.
    const int n = static_cast<int>(
        std::nearbyint(NumberOf(SavedCell(condition, earth_pressure::LayerCountField().cell))));
    for (int i = 0; i < n; ++i) {
        earth_pressure::EarthPressureLayerTexts& layer = texts.Layers[std::size_t(i)];
        layer = LayerRowReader(condition, std::move(layer), i, progress).Run();
    }
    progress(75);
    RefuseBoxRefusedWhenLeft(earth_pressure::GeneralInputFields(), texts, &earth_pressure::GeneralBoxInUse);
    progress(100);
    return texts;
}

void ReadEarthPressureConditions(WorkbookSession& session, earth_pressure::EarthPressureFormTexts& texts,
                                 const ReadProgress& progress, bool closeWhenRead)
{
    OpenConditionSheetForReading(session);
    texts = ReadEarthPressureBlock(SavedConditionSheet(session), progress.set);
    if (closeWhenRead) {
        progress.done();
        CloseConditionSheetAfterReading(session);
        session.EndUnsaved();
    }
}
