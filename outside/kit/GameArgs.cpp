/*
 * Reads the games menu's positional arguments into GameArgs. Each argument that is absent or
 * unreadable keeps its default.
 */
#include "GameArgs.h"

namespace outside {

GameArgs parseArgs(const QStringList& arguments) {
    GameArgs args;
    if (arguments.size() > 0) {
        bool ok = false;
        const qint64 key = arguments[0].toLongLong(&ok);
        if (ok) args.userKey = key;
    }
    // The letter is trimmed and upper-cased before the check, so " a" gives 'A'. Any other value
    // gives English.
    if (arguments.size() > 1) args.languageLetter = arguments[1].trimmed().toUpper() == "A" ? 'A' : 'E';
    // Only exactly "1" turns the flag on. "0", "yes" or " 1" all leave it off.
    if (arguments.size() > 2) args.music = arguments[2] == "1";
    if (arguments.size() > 3) args.sounds = arguments[3] == "1";
    return args;
}

} // namespace outside
