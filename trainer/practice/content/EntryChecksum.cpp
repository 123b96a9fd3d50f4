/*
 * Computes the entry checksum as a 64-bit sum of every byte plus, for each 1024-byte chunk, two
 * 8-bit accumulators: one adds the bytes at even positions and one subtracts the bytes at odd
 * positions.
 */
#include "EntryChecksum.h"

#include <algorithm>

namespace content {

std::uint64_t entryChecksum(QByteArrayView stored) {
    constexpr qsizetype kChunk = 1024;
    std::uint64_t total = 0;
    for (qsizetype start = 0; start < stored.size(); start += kChunk) {
        const qsizetype end = std::min(stored.size(), start + kChunk);
        std::uint8_t even = 0, odd = 0;
        for (qsizetype i = start; i < end; ++i) {
            const auto b = static_cast<std::uint8_t>(stored[i]);
            total += b;
            // Parity counts from the chunk start and restarts in each chunk. For bytes 5 and 3:
            // even = 5, odd = 253, total = 8 + 258 = 266.
            if ((i - start) % 2 == 0)
                even = static_cast<std::uint8_t>(even + b);
            else
                odd = static_cast<std::uint8_t>(odd - b);
        }
        total += static_cast<std::uint64_t>(even) + odd;
    }
    return total;
}

} // namespace content
