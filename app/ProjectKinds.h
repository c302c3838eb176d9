#pragma once
// The project kinds of the program, registered with the shell: the one list
// of them, for the program's entry point and for the tests alike.

// Registers every kind, each under its number. A new kind adds its line here.
void RegisterProjectKinds();
