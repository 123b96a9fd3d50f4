#pragma once

#include <QChar>
#include <QStringList>
#include <optional>

namespace outside {

// What the games menu tells an outside game on its command line: user key, language letter, music and
// sound flags. Anything missing or unreadable leaves its default: no user (the game was started by
// hand, so nothing is written to the trainer's files), English, both off.
struct GameArgs {
    std::optional<qint64> userKey;
    QChar languageLetter = 'E';
    bool music = false;
    bool sounds = false;
};
GameArgs parseArgs(const QStringList& arguments); // without the program name

} // namespace outside
