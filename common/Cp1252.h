#pragma once

#include <QByteArray>
#include <QString>

namespace mm {

// Windows-1252 ("ANSI") text as stored in the suite's files. Characters without a byte in the code
// page become '?'; bytes without a character (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to U+FFFD.
QByteArray toCp1252(const QString& text);
// True when every character of the text has a byte in the code page, so that it is stored unchanged.
bool fitsCp1252(const QString& text);
QString fromCp1252(const QByteArray& bytes);

} // namespace mm
