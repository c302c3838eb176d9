#pragma once
// Section properties after a corrosion allowance has been taken off the
// steel: rolled H-sections (anchorage H-beams) and circular pipes (pipe sheet
// pile walls, anchorage pipe piles).
//
// Dimensions and the allowance c are in mm; c is the loss on ONE face. An
// H-section corrodes on every face, a pipe only outside (its bore stays
// D - 2t). Results are in cm4 and cm3, rounded to three significant figures
// by RoundToThreeFigures.
//
// Every routine returns nothing (std::nullopt) when it has no result: a pipe
// divided by a width of 0 or, for the modulus, by a corroded diameter of 0, or
// a section so large that its value is not a finite number. The input window
// then leaves its boxes as they are, so no "inf" or division by zero ever
// reaches a box. A corrosion allowance larger than a dimension is not refused:
// the formulas run on the negative dimensions.
// The routines keep no state.

#include <optional>

// Rounds a raw section value the way every corroded section is rounded:
// first to a whole number r (RoundHalfUp, 0 decimals), then to three figures
// counted on the characters of r's shortest text, so a minus sign counts as
// a figure and values below 100 come back as r. 999.5 -> 1000, 57.4 -> 57,
// 118 432.7 -> 118 000. Nothing when raw is not finite.
std::optional<double> RoundToThreeFigures(double raw);

// I (cm4) of an H-section H x B x t1 x t2 after corrosion c (all mm).
std::optional<double> CalcHSectionInertia(double H, double B, double t1, double t2, double c);
// Z (cm3) of the same section; exactly 0 when the corroded height is 0.
std::optional<double> CalcHSectionModulus(double H, double B, double t1, double t2, double c);

// I (cm4) of a pipe D x t (mm) after corrosion c (mm), divided by the width w:
// the width per pile in m gives cm4 per metre of wall, w = 1 one pile.
std::optional<double> CalcPipeInertiaPerWidth(double D, double t, double c, double w);
// Z (cm3) of the same pipe divided by w.
std::optional<double> CalcPipeModulusPerWidth(double D, double t, double c, double w);
