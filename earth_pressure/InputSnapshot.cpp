/*
 * Looks up the earth-pressure texts held by the project's input and fails with std::logic_error
 * when there are none. It then reads those texts into a fresh set of calculation variables on
 * every call.
 */
#include "earth_pressure/InputSnapshot.h"

#include "earth_pressure/core/EarthPressureProjectInput.h"
#include "shell/core/Project.h"

#include <stdexcept>

const earth_pressure::EarthPressureFormTexts& EarthPressureInputTexts(const Project& project)
{
    const earth_pressure::EarthPressureFormTexts* texts = EarthPressureTextsOf(project.Input.get());
    if (!texts)
        throw std::logic_error("the project holds no earth-pressure input");
    return *texts;
}

earth_pressure::EarthPressureVariables ReadEarthPressureInput(const Project& project)
{
    earth_pressure::EarthPressureVariables vars;
    earth_pressure::ReadEarthPressureInputTexts(EarthPressureInputTexts(project), vars);
    return vars;
}
