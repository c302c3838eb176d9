#pragma once
// Start-up of the program.

#include <string>

// Clears the project flags, records the program's folder and shows the main window.
void Main();

// The folder of a program path without one trailing separator ("C:\" -> "C:").
std::string FolderWithoutTrailingSeparator(const std::string& path);
