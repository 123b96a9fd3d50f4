#pragma once

#include <QByteArrayView>
#include <cstdint>

namespace content {

// The checksum of a stored (scrambled) container entry, over 1024-byte chunks (the last one shorter):
// the sum of all bytes, plus per chunk E + O, where E is the sum of the bytes at even positions of the
// chunk and O is 0 minus the sum of the bytes at odd positions, both kept modulo 256.
std::uint64_t entryChecksum(QByteArrayView stored);

} // namespace content
