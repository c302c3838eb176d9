#pragma once
// Calculate: the only command that writes the project workbook. It asks
// before replacing a workbook read from disk, keeps a verified backup copy
// of it, checks the input, runs the calculation of the project's kind (which
// builds the result workbook from the template and saves it) and opens the
// preview menus. A failure tells the user and leaves the project file as it
// was before the command.

#include <QString>

class CalculateStageObserver;
struct Project;

// The body of MnuCalculate_Click and of the toolbar button 計算. `stages`,
// when given, is told each point of calculate_stage the run passes.
void RunCalculateCommand(Project& project, CalculateStageObserver* stages = nullptr);

// The check of the project's input before a run (its kind's Check): the
// windows whose input was judged are loaded; on a fault message 0 names the
// field, its window comes to the front among the project's windows and the
// focus goes to it. True when the input passed (or the kind has no
// calculation).
bool PassesInputCheck(const Project& project);

// Shown when a failed run could not put the old project file back: the user
// must learn where the copy of their workbook lies.
QString BackupRestoreFailedText(const QString& backupPath);
