/*
 * Packs named byte streams into a collection made of an 8-byte signature, a count, and each name
 * and data with little-endian lengths. packStreams lh5-compresses the collection behind a 4-byte
 * length, enciphers the result with encipherPayload and prefixes the two mark bytes. unpackStreams
 * undoes these steps in reverse order, applying each one only when its mark is present, and bounds
 * the claimed decompressed length before decoding. decodeCollection reads through Reader, a
 * bounds-checked cursor, so truncated input yields nothing instead of reading past the end.
 */
#include "PackedStreams.h"

#include "Blowfish.h"
#include "Lh5.h"

#include <QtEndian>
#include <cstring>

namespace content {

namespace {

constexpr char kSignature[8] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr char kCompressedMark = '&';
constexpr char kEncipheredMark = '*';
// lh5 cannot expand a byte into more than about 2 KB; anything claiming more is corrupt.
constexpr qsizetype kMaxExpansion = 4096;

template <typename T> void appendLe(QByteArray& out, T value) {
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

class Reader {
public:
    explicit Reader(QByteArrayView data) : data_(data) {}
    template <typename T> bool read(T& value) {
        // The remaining size is compared before reading, so a short tail fails instead of being
        // read past.
        if (data_.size() - pos_ < static_cast<qsizetype>(sizeof(T))) return false;
        value = qFromLittleEndian<T>(data_.data() + pos_);
        pos_ += sizeof(T);
        return true;
    }
    bool take(qsizetype n, QByteArrayView& out) {
        if (n < 0 || data_.size() - pos_ < n) return false;
        out = data_.sliced(pos_, n);
        pos_ += n;
        return true;
    }
    qsizetype left() const { return data_.size() - pos_; }

private:
    QByteArrayView data_;
    qsizetype pos_ = 0;
};

QByteArray encodeCollection(const std::vector<NamedStream>& streams) {
    QByteArray out(kSignature, sizeof(kSignature));
    appendLe<qint32>(out, static_cast<qint32>(streams.size()));
    for (const NamedStream& s : streams) {
        appendLe<quint16>(out, static_cast<quint16>(s.name.size()));
        out.append(s.name);
        appendLe<qint32>(out, static_cast<qint32>(s.data.size()));
        out.append(s.data);
    }
    return out;
}

std::optional<std::vector<NamedStream>> decodeCollection(QByteArrayView bytes) {
    Reader r(bytes);
    QByteArrayView signature;
    if (!r.take(sizeof(kSignature), signature) ||
        std::memcmp(signature.data(), kSignature, sizeof(kSignature)) != 0)
        return std::nullopt;
    qint32 count = 0;
    // Each stream needs at least 6 bytes (a 2-byte name length and a 4-byte data length), so a
    // larger count cannot fit and is rejected before reserve.
    if (!r.read(count) || count < 0 || count > r.left() / 6) return std::nullopt;
    std::vector<NamedStream> streams;
    streams.reserve(static_cast<size_t>(count));
    for (qint32 i = 0; i < count; ++i) {
        quint16 nameLength = 0;
        qint32 dataLength = 0;
        QByteArrayView name, data;
        // take rejects a negative dataLength as well as a length that runs past the end.
        if (!r.read(nameLength) || !r.take(nameLength, name) || !r.read(dataLength) ||
            !r.take(dataLength, data))
            return std::nullopt;
        streams.push_back({name.toByteArray(), data.toByteArray()});
    }
    return streams;
}

} // namespace

QByteArray packStreams(const std::vector<NamedStream>& streams, QByteArrayView key) {
    const QByteArray plain = encodeCollection(streams);
    QByteArray compressed;
    appendLe<quint32>(compressed, static_cast<quint32>(plain.size()));
    // The plain length comes first so the decompressor knows exactly how many bytes to produce.
    compressed.append(lh5Compress(plain));
    QByteArray out;
    out.append(kCompressedMark);
    out.append(kEncipheredMark);
    out.append(encipherPayload(compressed, key));
    return out;
}

std::optional<std::vector<NamedStream>> unpackStreams(QByteArrayView packed, QByteArrayView key) {
    if (packed.size() < 2) return std::nullopt;
    // Each mark is checked on its own; any other byte in that position skips the matching step.
    const bool compressed = packed[0] == kCompressedMark;
    const bool enciphered = packed[1] == kEncipheredMark;
    QByteArray payload = packed.sliced(2).toByteArray();
    if (enciphered) {
        auto plain = decipherPayload(payload, key);
        if (!plain) return std::nullopt;
        payload = std::move(*plain);
    }
    if (compressed) {
        if (payload.size() < 4) return std::nullopt;
        const quint32 length = qFromLittleEndian<quint32>(payload.constData());
        const QByteArrayView data = QByteArrayView(payload).sliced(4);
        // With 100 packed bytes the claimed length may be at most 100 * 4096 + 1024 = 410624, and
        // never more than kMaxUnpackedSize.
        if (length > static_cast<quint64>(kMaxUnpackedSize) ||
            length > static_cast<quint64>(data.size()) * kMaxExpansion + 1024)
            return std::nullopt;
        auto plain = lh5Decompress(data, static_cast<qsizetype>(length));
        if (!plain) return std::nullopt;
        payload = std::move(*plain);
    }
    return decodeCollection(payload);
}

const NamedStream* findStream(const std::vector<NamedStream>& streams, QByteArrayView name) {
    // The first stream whose name matches without regard to case is returned.
    for (const NamedStream& s : streams)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

} // namespace content
