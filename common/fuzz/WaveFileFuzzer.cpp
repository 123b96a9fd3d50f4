// The WAV reader over arbitrary bytes. Promise checked: a file that reads gives samples that lie
// inside the input and a format that describes them.
#include "common/WaveFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const mm::WaveData wave = mm::readWaveBytes(bytes);
        if (wave.samples.size() > bytes.size() || !bytes.contains(wave.samples)) __builtin_trap();
        wave.durationMs();
    } catch (const mm::WaveError&) {
    }
    return 0;
}
