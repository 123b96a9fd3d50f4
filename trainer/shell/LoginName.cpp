/*
 * Cleans a name typed or pasted into the login box and decides what logging in with it means.
 * stripBlockedNameChars filters character by character, cleanLoginName trims its result, and
 * decideLogin checks the cleaned name in a fixed order: empty, then the admin name, then whether
 * Windows-1252 can store it.
 */
#include "LoginName.h"

#include "common/Cp1252.h"

namespace shell {

bool isBlockedNameChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 33 && u <= 44) || u == 46 || u == 47 || (u >= 58 && u <= 64) || (u >= 91 && u <= 96) ||
           (u >= 123 && u <= 126);
}

QString stripBlockedNameChars(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (isBlockedNameChar(c)) continue;
        // White space is tested before the control category, so a tab or line break becomes a
        // space instead of being dropped.
        if (c.isSpace())
            out.append(QLatin1Char(' '));
        else if (c.category() != QChar::Other_Control)
            out.append(c);
    }
    return out;
}

QString cleanLoginName(const QString& typed) {
    const QString out = stripBlockedNameChars(typed);
    qsizetype begin = 0, end = out.size();
    // Only ' ' needs trimming, because the strip step has already turned every other white space
    // into spaces.
    while (begin < end && out.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && out.at(end - 1) == QLatin1Char(' '))
        --end;
    return out.mid(begin, end - begin);
}

bool isAdminName(const QString& name, const QString& adminName) {
    return !adminName.isEmpty() && name.toLower() == adminName.toLower();
}

LoginDecision decideLogin(const QString& typed, const QString& adminName) {
    const QString name = cleanLoginName(typed);
    if (name.isEmpty()) return {LoginDecision::Refuse, name};
    // The admin name is matched before the Windows-1252 test, so it is never refused as
    // unstorable.
    if (isAdminName(name, adminName)) return {LoginDecision::Admin, name};
    // Stored, such letters would all become '?', and two children's names would become one user.
    if (!mm::fitsCp1252(name)) return {LoginDecision::Unstorable, name};
    return {LoginDecision::Register, name};
}

} // namespace shell
