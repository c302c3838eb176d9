#pragma once
// The input of the open project as a value: what its windows show, what Open
// reads a saved project into and what a run designs with. Each kind derives
// its own from this; the shell only holds it (Project::Input) and lets it go
// when the project closes. No Qt here.

struct ProjectInput {
    virtual ~ProjectInput() = default;
};
