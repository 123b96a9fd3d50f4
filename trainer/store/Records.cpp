/*
 * Encodes the result records into fixed-size byte arrays at little-endian offsets, and decodes
 * users. Every encode starts from kSize zero bytes, so the gaps between fields, such as bytes 17
 * to 23 after kind, stay zero.
 */
#include "Records.h"

#include "common/Cp1252.h"

namespace store {
namespace {

// The offset plus sizeof(T) must lie within out, which each encode sizes to kSize beforehand.
template <class T> void put(QByteArray& out, int offset, T value) {
    qToLittleEndian(value, out.data() + offset);
}

void putDouble(QByteArray& out, int offset, double value) {
    quint64 bits;
    // The double is stored by its bit pattern, which detail::getDouble reads back the same way.
    std::memcpy(&bits, &value, sizeof bits);
    put(out, offset, bits);
}

// A length byte followed by up to 40 characters; the bytes after the length are zero.
void putName(QByteArray& out, int offset, const QByteArray& name) {
    // For example, a 45-byte first name is cut to 40 bytes: length 40 goes at offset 8 and the
    // bytes at 9 to 48, so the rest of the name can start at 49.
    const QByteArray cut = name.left(tstudent::kNameMax);
    out[offset] = char(cut.size());
    std::memcpy(out.data() + offset + 1, cut.constData(), size_t(cut.size()));
}

QByteArray getName(const char* in, int offset) {
    // The length is clamped to 40, so a damaged length byte cannot read past its 41-byte slot into
    // the next field.
    const int length = qMin<int>(detail::byteAt(in, offset), tstudent::kNameMax);
    return QByteArray(in + offset + 1, length);
}

} // namespace

QString tstudent::displayName() const {
    const QString first = mm::fromCp1252(firstName);
    // With an empty rest of name the first name is returned alone, with no trailing space.
    return restOfName.isEmpty() ? first : first + QLatin1Char(' ') + mm::fromCp1252(restOfName);
}

QByteArray tstudent::encode() const {
    QByteArray out(kSize, '\0');
    put(out, 0, key);
    putName(out, 8, firstName);
    putName(out, 49, restOfName);
    return out;
}

tstudent tstudent::decode(const char* in) {
    return {detail::get<qint64>(in, 0), getName(in, 8), getName(in, 49)};
}

QByteArray tprogress::encode() const {
    QByteArray out(kSize, '\0');
    put(out, 0, userKey);
    putDouble(out, 8, timestamp);
    out[16] = char(kind);
    put(out, 24, sessionKey);
    put(out, 32, correct);
    put(out, 36, wrong);
    out[40] = char(difficulty);
    put(out, 44, reactionMs);
    put(out, 48, score);
    return out;
}

QByteArray tanswer::encode() const {
    QByteArray out(kSize, '\0');
    put(out, 0, userKey);
    putDouble(out, 8, timestamp);
    out[16] = char(kind);
    put(out, 24, sessionKey);
    out[32] = char(first);
    out[33] = char(second);
    out[34] = char(correct ? 1 : 0);
    // The five further numbers fill bytes 35 to 39; the record's last byte stays zero.
    for (int i = 0; i < 5; ++i)
        out[35 + i] = char(further[size_t(i)]);
    return out;
}

QByteArray ttableanswer::encode() const {
    QByteArray out(kSize, '\0');
    put(out, 0, userKey);
    putDouble(out, 8, timestamp);
    out[16] = char(kind);
    put(out, 24, sessionKey);
    out[32] = char(table);
    out[33] = char(multiplier);
    out[34] = char(correct ? 1 : 0);
    put(out, 36, reactionMs);
    return out;
}

} // namespace store
