#pragma once
// Calculate of a project as a function of its input value, without a window:
// a project of a kind holding that input, its workbook to be written at
// `path`, and its kind's check and run on a workbook session of its own,
// shown on a display the caller keeps. Shared by the tests and the benchmarks.

#include "earth_pressure/core/EarthPressureProjectInput.h"
#include "sheet_pile_input/core/AnchoredWallProjectInput.h"
#include "shell/ProjectKind.h"
#include "shell/WorkbookSession.h"
#include "shell/core/Project.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace calculate_project {

// A new project of `kind` whose workbook goes to `path`, with the template
// beside the program of this build.
inline Project NewProject(int kind, std::shared_ptr<ProjectInput> input, const std::string& path)
{
    Project project;
#ifdef DORVANE_BINARY_DIR
    project.AppFolder = DORVANE_BINARY_DIR;
#endif
    project.CalcKind = static_cast<std::int16_t>(kind);
    project.NewProjectFlag = true;
    project.CurrentFilePath = path;
    project.CurrentFileTitle = path.substr(path.find_last_of('/') + 1);
    project.Input = std::move(input);
    return project;
}

inline std::shared_ptr<EarthPressureProjectInput> EarthPressureInput(const earth_pressure::EarthPressureFormTexts& texts)
{
    auto input = std::make_shared<EarthPressureProjectInput>();
    input->earthPressure = texts;
    return input;
}

inline std::shared_ptr<AnchoredWallProjectInput> AnchoredWallInput(const earth_pressure::EarthPressureFormTexts& earth,
                                                                   const sheet_pile_design::AnchoredWallFormTexts& wall)
{
    auto input = std::make_shared<AnchoredWallProjectInput>();
    input->earthPressure = earth;
    input->anchoredWall = wall;
    return input;
}

// A fault of the project's input found by its kind's check.
struct InputFaultFound : std::runtime_error {
    explicit InputFaultFound(const FieldFault& fault)
        : std::runtime_error("the check found " + fault.control + " at fault"), fault(fault) {}
    FieldFault fault;
};

// The calculating kind of the project.
inline CalculatingKind& KindOf(const Project& project)
{
    CalculatingKind* const kind = FindCalculatingKind(project.CalcKind);
    if (!kind)
        throw std::logic_error("no calculating kind of number " + std::to_string(project.CalcKind));
    return *kind;
}

// The check of the project's kind, which throws InputFaultFound on a fault.
inline void Check(const Project& project)
{
    if (const std::optional<FieldFault> fault = KindOf(project).Check(project).fault)
        throw InputFaultFound(*fault);
}

// Calculate of the project: its kind's check, then its run; a failure is
// thrown, the session's application gone with it.
inline RunOutcome Calculate(Project& project, RunDisplay& display)
{
    Check(project);
    WorkbookSession session;
    return KindOf(project).Run(project, session, display).outcome;
}

}  // namespace calculate_project
