#pragma once
// Steps of the main window's commands that other parts of the program provide.

// After the new-project dialog chose a kind (0, 1 or 2): fill the
// earth-pressure window with the sample data of that kind and show it.
void OpenNewProjectInputWindow(int kind);
