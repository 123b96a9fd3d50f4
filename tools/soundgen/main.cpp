// mm_soundgen <folder>: writes the trainer's sound effects as WAV files into <folder>, creating it.
#include "EffectDesigns.h"

#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mm_soundgen <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "mm_soundgen: cannot create %s\n", argv[1]);
        return 1;
    }
    QString error;
    if (!soundgen::writeSoundEffects(folder, &error)) {
        std::fprintf(stderr, "mm_soundgen: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
