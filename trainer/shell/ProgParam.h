#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

namespace shell {

// The language letter from the text of "tt_progparam.ini": every line is lower-cased and a line holding
// "language=" sets the letter from the character after it, upper-cased ("afrikaans" gives 'A'); anything
// but a letter a..z (or nothing) gives 'E'. The last such line wins; no such line gives 'E'. Whether the
// trainer has a catalogue for the letter is decided when the language is switched (English without).
QChar languageFromProgParam(const QByteArray& text);

// The same for the file in folder, its name matched without regard to case; 'E' without the file.
QChar readProgParamLanguage(const QString& folder);

} // namespace shell
