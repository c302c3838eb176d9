#pragma once
// The main of a benchmark that calculates without a window: a headless
// QGuiApplication named as the program (the figures measure their text
// with real fonts; no widget is made), the project kinds that
// `registerKinds` registers, then the benchmarks given on the command line.

#include <QGuiApplication>

#include <benchmark/benchmark.h>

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
