#pragma once
// Insert and delete of soil-layer rows of the earth-pressure window, the
// commands of the popup menu 編集 on a row button. Both work on the row last
// chosen (the project's SelectedLayerRow) and keep the answer of a refusal in
// its LastAnswer.

struct Project;

// Opens a row below the chosen one, filled with a copy of it; refused with
// message 3 at eight layers.
void InsertSoilLayerRow(const Project& project);
// Removes the chosen row and closes the gap; refused with message 4 at one
// layer, and when no layer count is chosen.
void DeleteSoilLayerRow(const Project& project);
