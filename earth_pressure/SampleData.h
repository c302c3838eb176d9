#pragma once
// The sample input a new project starts from, written into the earth-pressure
// window's controls as a user would type and choose it.

// Marks an input window open; for a new project (NewProjectFlag) fills the
// earth-pressure window with the sample of CalcKind: 0 five layers, 1 one
// sand layer, any other kind nothing. The window is created on first use.
void FillSampleInputData();
