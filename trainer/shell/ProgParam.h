#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <optional>
#include <vector>

namespace shell {

// The system's start-up file, the package's configuration file; it counts before the program folder's.
inline constexpr const char* kSystemProgParam = "/etc/multiply-meadow/tt_progparam.ini";

// The value of "<key>=" in the text of "tt_progparam.ini": every line is lower-cased and the last line
// holding the key gives the rest of the line after it; lines starting with ';' or '#' are comments.
// Nothing when no line holds the key.
std::optional<QString> progParamValue(const QByteArray& text, const QString& key);

// The language letter a "language=" line sets: the character after it, upper-cased ("afrikaans" gives
// 'A'); anything but a letter a..z (or nothing) gives 'E'. Nothing without such a line. Whether the
// trainer has a catalogue for the letter is decided when the language is switched (English without).
std::optional<QChar> languageFromProgParam(const QByteArray& text);

// The texts of the start-up files in the order they count: systemFile, then "tt_progparam.ini" in folder
// (its name matched without regard to case); a missing file is left out.
std::vector<QByteArray> readProgParams(const QString& systemFile, const QString& folder);

// The trainer's language: the command line's choice; else the first start-up file that sets one; else
// the user's locale (mm::localeLanguage).
QChar chooseTrainerLanguage(std::optional<QChar> option, const std::vector<QByteArray>& progParams);

// The letter of "--language=<value>": "af" or "afrikaans" gives 'A', "en" or "english" 'E' (any case);
// nothing for another value.
std::optional<QChar> languageOptionLetter(const QString& value);

} // namespace shell
