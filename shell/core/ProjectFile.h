#pragma once
// What the shell knows of a project workbook, whatever its kind: the hidden
// sheet that keeps the saved input, and the cell there that names the kind
// (the number a kind registers under). Each kind keeps its own block of
// cells in that sheet; the shell reads no other cell. No Qt here: the
// template generator and the kinds' cores use it too.

namespace project_file {

// The saved input, hidden and protected.
inline constexpr const char* kConditionSheet = "Condition";
// The kind of the project.
inline constexpr const char* kKindCell = "B2";

}  // namespace project_file
