#pragma once
// The main of a benchmark that drives the program's windows: a headless
// application named as the program, the project kinds that `registerKinds`
// registers, then the benchmarks given on the command line.

#include <QApplication>

#include <benchmark/benchmark.h>

template <class RegisterKinds>
int RunWindowBenchmarks(int argc, char** argv, RegisterKinds registerKinds)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvane"));
    registerKinds();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
