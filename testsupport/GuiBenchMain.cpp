// The main of every benchmark that builds windows: headless like the tests (unless a display is
// asked for), silent audio, and a fresh shared and temporary folder so no run touches real data.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QTemporaryDir folders;
    qputenv("MM_SHARED_DIR", QFile::encodeName(folders.path()));
    qputenv("TMPDIR", QFile::encodeName(folders.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folders.path()));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
