#pragma once

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

namespace mm {

// One result of a score file: 40 bytes, little-endian.
//   0  double   moment written (days since 1899-12-30, local time)
//   8  uint8    name length, 0..20 (a larger byte reads as 20)
//   9  20 bytes name in Windows-1252, the first `length` bytes count
//  29  3 bytes  alignment
//  32  int32    score
//  36  int32    level code
struct ScoreRecord {
    static constexpr int kSize = 40;
    static constexpr int kMaxName = 20;
    // No game awards a million points; a larger score comes from a damaged file.
    static constexpr int kMaxScore = 999999;

    double written = 0;
    int nameLength = 0;
    std::array<char, kMaxName> name{};
    std::int32_t score = 0;
    std::int32_t levelCode = 0;

    QString nameText() const;
    // Stores the text in Windows-1252, cut to 20 bytes.
    void setName(const QString& text);

    // The 40 bytes; name bytes beyond the length and the alignment bytes are zero.
    QByteArray encode() const;
    // Reads one record from kSize bytes.
    static ScoreRecord decode(const char* bytes);
    // Whether a game can have written it: a date, a name without control bytes (below 32), a score
    // of 0..kMaxScore and a level code of 0 or more (a code of no level of this game is kept; its Level
    // cell stays empty). Readers skip the others, among them every torn record padded with filler bytes.
    bool isReal() const;
};

} // namespace mm
