#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

namespace shell {

// The language letter ('E' or 'A') from the text of "tt_progparam.ini": every line is lower-cased and
// a line holding "language=" sets the letter from the character after it: 'a' gives 'A', anything
// else (or nothing) 'E'. The last such line wins; no such line gives 'E'.
QChar languageFromProgParam(const QByteArray& text);

// The same for the file in folder, its name matched without regard to case; 'E' without the file.
QChar readProgParamLanguage(const QString& folder);

} // namespace shell
