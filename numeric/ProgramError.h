#pragma once
// The one base of the program's own failures: a calculation that cannot go
// on, a workbook or drawing that cannot be read or written, a CAD link that
// fails. Each travels to the command that started the work, whose error path
// tells the user; nothing else catches them all.

#include <stdexcept>

class ProgramError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
