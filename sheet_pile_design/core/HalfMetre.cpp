/*
 * Rounds a length up to a half metre by reading its two-decimal text.
 */
#include "sheet_pile_design/core/HalfMetre.h"

#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"

#include <cmath>
#include <string>

namespace sheet_pile_design {

double RoundUpToHalfMetre(double x)
{
    const std::string text = FormatNumber(x, "#0.00");
    // The last two characters of the text are the hundredths: "12.51" gives 51.
    const int hundredths = std::stoi(text.substr(text.size() - 2));
    const double whole = std::floor(RunValueOfText(text));
    return whole + (hundredths <= 50 ? 0.5 : 1.0);
}

}  // namespace sheet_pile_design
