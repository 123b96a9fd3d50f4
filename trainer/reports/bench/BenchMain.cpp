// Benchmarks of the report window, headless like the tests.
#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    // Both variables are set before QApplication is built and only when unset, so the benchmarks
    // run without a display or sound device unless the caller chooses otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
