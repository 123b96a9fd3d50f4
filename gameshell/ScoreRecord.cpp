/*
 * Converts one score-file result between its 40-byte little-endian layout and its fields, with the
 * name kept as Windows-1252 bytes. Reading runs decode and then isReal; writing runs setName and
 * then encode.
 */
#include "ScoreRecord.h"

#include "common/Cp1252.h"
#include "common/DelphiDateTime.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace mm {

QString ScoreRecord::nameText() const {
    return fromCp1252(QByteArray(name.data(), nameLength));
}

void ScoreRecord::setName(const QString& text) {
    // Cut after conversion, so the limit counts bytes rather than characters; the fill keeps every
    // byte past the new length zero, as encode promises.
    const QByteArray bytes = toCp1252(text).left(kMaxName);
    name.fill(0);
    std::copy(bytes.begin(), bytes.end(), name.begin());
    nameLength = int(bytes.size());
}

QByteArray ScoreRecord::encode() const {
    QByteArray out(kSize, '\0');
    char* p = out.data();
    qToLittleEndian(written, p);
    // Clamped so that a nameLength set by hand outside 0..20 can neither copy past name nor write
    // a length byte above 20.
    const int length = std::clamp(nameLength, 0, kMaxName);
    p[8] = char(length);
    std::memcpy(p + 9, name.data(), size_t(length));
    qToLittleEndian(score, p + 32);
    qToLittleEndian(levelCode, p + 36);
    return out;
}

ScoreRecord ScoreRecord::decode(const char* bytes) {
    ScoreRecord r;
    r.written = qFromLittleEndian<double>(bytes);
    // A length byte of 21..255 reads as 20, for example 0xFF gives 20. The bytes must hold at
    // least kSize bytes.
    r.nameLength = std::min(int(static_cast<unsigned char>(bytes[8])), kMaxName);
    std::memcpy(r.name.data(), bytes + 9, size_t(r.nameLength));
    r.score = qFromLittleEndian<std::int32_t>(bytes + 32);
    r.levelCode = qFromLittleEndian<std::int32_t>(bytes + 36);
    return r;
}

bool ScoreRecord::isReal() const {
    // Tested as unsigned, so bytes 128..255 pass and only 0..31 count as control bytes.
    const auto control = [](char c) { return static_cast<unsigned char>(c) < 32; };
    return isRecordDate(written) && score >= 0 && score <= kMaxScore && levelCode >= 0 &&
           std::none_of(name.begin(), name.begin() + nameLength, control);
}

} // namespace mm
