#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace content {

// LHA "lh5" data: an 8 KB sliding dictionary with blocks of static Huffman codes.

// Compresses data (LZSS with lazy matching, one set of Huffman codes per block).
QByteArray lh5Compress(QByteArrayView data);

// Decodes exactly `length` bytes from lh5 data; nothing when the data is corrupt or ends early.
std::optional<QByteArray> lh5Decompress(QByteArrayView packed, qsizetype length);

} // namespace content
