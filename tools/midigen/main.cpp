// mm_midigen <file>: writes the trainer's intro tune as a Standard MIDI File.
#include "IntroTune.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mm_midigen <file.mid>\n");
        return 2;
    }
    QString error;
    if (!midigen::writeSmf(QString::fromLocal8Bit(argv[1]), midigen::introTune(),
                           midigen::kIntroTicksPerQuarter, &error)) {
        std::fprintf(stderr, "mm_midigen: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
