#pragma once

#include <QByteArray>
#include <QString>

namespace store {

// A user name as it is stored: Windows-1252 bytes ('?' for a character without a byte), each part cut
// to 40 bytes, with the display form made from the stored parts.
struct NormalisedName {
    QByteArray firstName;
    QByteArray restOfName;
    QString display;
};

// Runs of spaces become one space. A single word becomes capitalised (first letter upper case, the
// rest lower case) unless it is one character long; with several words each word's first letter is
// upper-cased and the rest kept as typed; the first word is the first name, the others, joined by
// single spaces, the rest of the name. Only the letters a..z and A..Z change case. Every word is kept.
NormalisedName NormaliseName(const QString& name);

} // namespace store
