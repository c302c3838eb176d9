/*
 * Marks the project's input window open and, for a new project given a sample set, stores that
 * set's earth-pressure texts in the project's input and then shows the earth-pressure window.
 */
#include "earth_pressure/SampleData.h"

#include "earth_pressure/EarthPressureSteps.h"
#include "earth_pressure/core/EarthPressureProjectInput.h"
#include "earth_pressure/core/SampleInput.h"
#include "shell/core/Project.h"

#include <memory>

void MarkInputWindowOpenWithSample(Project& project, std::optional<int> sampleSet)
{
    project.InputWindowOpen = true;
    // An existing project, or one without a sample set, keeps its input as it is; only the open
    // flag changes.
    if (!project.NewProjectFlag || !sampleSet)
        return;
    const earth_pressure::EarthPressureFormTexts texts = earth_pressure::SampleInputTexts(*sampleSet);
    // A kind built on the earth pressures keeps its own input around them.
    if (earth_pressure::EarthPressureFormTexts* held = EarthPressureTextsOf(project.Input.get()))
        *held = texts;
    else {
        auto input = std::make_shared<EarthPressureProjectInput>();
        input->earthPressure = texts;
        project.Input = std::move(input);
    }
    EarthPressureSteps::ShowInput(project);
}
