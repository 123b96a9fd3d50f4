/*
 * Reads a word list under the word-list size and line caps, following links.
 */
#include "WordListFile.h"

#include "RegularFile.h"

namespace mm {

std::optional<QByteArray> readWordListFile(const QString& path) {
    return readLinesFile(path, kWordListMaxBytes, kWordListMaxLine, Links::Follow);
}

} // namespace mm
