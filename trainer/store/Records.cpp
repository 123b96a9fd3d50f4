#include "Records.h"

#include "Cp1252.h"

#include <QtEndian>
#include <cstring>

namespace store {
namespace {

template <class T> void put(QByteArray& out, int offset, T value) {
    qToLittleEndian(value, out.data() + offset);
}

template <class T> T get(const char* in, int offset) {
    return qFromLittleEndian<T>(in + offset);
}

void putDouble(QByteArray& out, int offset, double value) {
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    put(out, offset, bits);
}

double getDouble(const char* in, int offset) {
    const quint64 bits = get<quint64>(in, offset);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

quint8 byteAt(const char* in, int offset) {
    return quint8(in[offset]);
}

// A length byte followed by up to 40 characters; the bytes after the length are zero.
void putName(QByteArray& out, int offset, const QByteArray& name) {
    const QByteArray cut = name.left(tstudent::kNameMax);
    out[offset] = char(cut.size());
    std::memcpy(out.data() + offset + 1, cut.constData(), size_t(cut.size()));
}

QByteArray getName(const char* in, int offset) {
    const int length = qMin<int>(byteAt(in, offset), tstudent::kNameMax);
    return QByteArray(in + offset + 1, length);
}

} // namespace

qint64 RecordUserKey(const char* bytes) {
    return get<qint64>(bytes, 0);
}

double RecordTimestamp(const char* bytes) {
    return getDouble(bytes, 8);
}

QString tstudent::displayName() const {
    const QString first = mm::fromCp1252(firstName);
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
    return {get<qint64>(in, 0), getName(in, 8), getName(in, 49)};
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

tprogress tprogress::decode(const char* in) {
    tprogress r;
    r.userKey = get<qint64>(in, 0);
    r.timestamp = getDouble(in, 8);
    r.kind = byteAt(in, 16);
    r.sessionKey = get<qint64>(in, 24);
    r.correct = get<qint32>(in, 32);
    r.wrong = get<qint32>(in, 36);
    r.difficulty = byteAt(in, 40);
    r.reactionMs = get<qint32>(in, 44);
    r.score = get<qint32>(in, 48);
    return r;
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
    for (int i = 0; i < 5; ++i)
        out[35 + i] = char(further[size_t(i)]);
    return out;
}

tanswer tanswer::decode(const char* in) {
    tanswer r;
    r.userKey = get<qint64>(in, 0);
    r.timestamp = getDouble(in, 8);
    r.kind = byteAt(in, 16);
    r.sessionKey = get<qint64>(in, 24);
    r.first = byteAt(in, 32);
    r.second = byteAt(in, 33);
    r.correct = byteAt(in, 34) != 0;
    for (int i = 0; i < 5; ++i)
        r.further[size_t(i)] = byteAt(in, 35 + i);
    return r;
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

ttableanswer ttableanswer::decode(const char* in) {
    ttableanswer r;
    r.userKey = get<qint64>(in, 0);
    r.timestamp = getDouble(in, 8);
    r.kind = byteAt(in, 16);
    r.sessionKey = get<qint64>(in, 24);
    r.table = byteAt(in, 32);
    r.multiplier = byteAt(in, 33);
    r.correct = byteAt(in, 34) != 0;
    r.reactionMs = get<qint32>(in, 36);
    return r;
}

} // namespace store
