/*
 * Maps soil types and design standards to and from their Japanese texts through one small table
 * and two constants.
 */
#include "earth_pressure/core/DomainValues.h"

namespace earth_pressure {
namespace {

struct SoilName {
    SoilType soil;
    std::string_view text;
};

constexpr SoilName kSoilNames[] = {
    {SoilType::Sand, "砂質土"},
    {SoilType::Clay, "粘性土"},
};

constexpr std::string_view kPortText = "港湾";
constexpr std::string_view kFishingPortText = "漁港";

}  // namespace

std::string SoilTypeText(SoilType soil)
{
    // None has no row in the table, so it falls through to an empty string.
    for (const SoilName& n : kSoilNames)
        if (n.soil == soil)
            return std::string(n.text);
    return {};
}

SoilType SoilTypeOfText(std::string_view text)
{
    for (const SoilName& n : kSoilNames)
        if (n.text == text)
            return n.soil;
    return SoilType::None;
}

std::string DesignStandardText(DesignStandard standard)
{
    // Only Port gives 港湾; every other value gives 漁港.
    return std::string(standard == DesignStandard::Port ? kPortText : kFishingPortText);
}

}  // namespace earth_pressure
