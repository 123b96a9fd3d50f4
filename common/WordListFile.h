#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace mm {

// The word lists the games read from their program folders. The caps are more than four times what
// the build makes (the largest list, Afrikaans Lexiduel's wordsa.txt, has 1.6 MB; the longest line
// has 34 bytes), so a real list always passes and a planted one cannot stall a game or fill its memory.
inline constexpr qint64 kWordListMaxBytes = 8 * 1024 * 1024;
inline constexpr qsizetype kWordListMaxLine = 160;

// The bytes of a word-list file; nullopt when it is missing, not a regular file (a FIFO or device in
// its place is never opened for blocking reads), larger than kWordListMaxBytes or holds a line longer
// than kWordListMaxLine bytes. The games show their message for a missing list then.
std::optional<QByteArray> readWordListFile(const QString& path);

} // namespace mm
