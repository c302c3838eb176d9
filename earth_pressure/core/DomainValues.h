#pragma once
// The soil type of a layer and the design standard of a project as values of
// the calculation. Their Japanese texts are what the window's lists, the
// sheet "Condition" and the reports show; the conversions below are the one
// place where a text becomes a value and a value a text again.

#include <string>
#include <string_view>

namespace earth_pressure {

// None: the row's list has no entry chosen (a row the user has not filled).
enum class SoilType { None, Sand, Clay };

enum class DesignStandard { Port, FishingPort };

// "砂質土", "粘性土"; "" for None.
std::string SoilTypeText(SoilType soil);
// The entry of the soil-type list; any other text (none chosen) is None.
SoilType SoilTypeOfText(std::string_view text);

// "港湾", "漁港": the name of the standard in "Condition" and the reports.
std::string DesignStandardText(DesignStandard standard);

}  // namespace earth_pressure
