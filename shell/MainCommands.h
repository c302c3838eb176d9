#pragma once
// Steps of the main window's commands that other parts of the program provide.

struct Project;

// After the new-project dialog chose a kind: the kind starts its project
// (ProjectKind::StartNewProject).
void OpenNewProjectInputWindow(Project& project, int kind);
