#pragma once
// What a benchmark that calculates without a window needs: one Calculate of
// a project in its timed loop, and its main, a headless QGuiApplication
// named as the program (the figures measure their text with real fonts; no
// widget is made), the project kinds that `registerKinds` registers, then
// the benchmarks given on the command line.

#include "tests/support/CalculateProject.h"
#include "tests/support/RecordingRunDisplay.h"

#include <QFile>
#include <QGuiApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <exception>

// One Calculate of the project; false, the benchmark skipped with the
// reason, when it failed, showed a message or saved nothing.
inline bool CalculateRound(benchmark::State& state, Project& project)
{
    RecordingRunDisplay display;
    try {
        calculate_project::Calculate(project, display);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return false;
    }
    if (!display.messages.empty() || !QFile::exists(QString::fromStdString(project.CurrentFilePath))) {
        state.SkipWithError("Calculate did not save the project workbook");
        return false;
    }
    return true;
}

template <class RegisterKinds>
int RunCalculateBenchmarks(int argc, char** argv, RegisterKinds registerKinds)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Dorvane"));
    registerKinds();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
