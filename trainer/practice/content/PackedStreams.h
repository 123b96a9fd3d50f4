#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>
#include <vector>

namespace content {

// The text of the error raised by every malformed packed stream collection.
inline constexpr char kFileIsCorrupt[] = "File is corrupt.";

// Decoded data larger than this is refused (the largest shipped entry is a few megabytes).
inline constexpr qsizetype kMaxUnpackedSize = 64 * 1024 * 1024;

struct NamedStream {
    QByteArray name; // Windows-1252 bytes
    QByteArray data;
};

// A packed stream collection: "&" when the payload is compressed and "*" when it is enciphered, then
// the payload. Deciphered, it is the data, padding and a padding count byte; decompressed, a 4-byte
// length and lh5 data. Unpacked it is the signature 01..08, a stream count and the named streams.
QByteArray packStreams(const std::vector<NamedStream>& streams, QByteArrayView key);

// Nothing when the collection is malformed in any way (signature, counts, lengths, compressed data).
std::optional<std::vector<NamedStream>> unpackStreams(QByteArrayView packed, QByteArrayView key);

// The first stream of that name (ASCII letter case ignored), or nullptr.
const NamedStream* findStream(const std::vector<NamedStream>& streams, QByteArrayView name);

} // namespace content
