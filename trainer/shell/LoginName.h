#pragma once

#include <QString>

namespace shell {

// The printable ASCII punctuation except the hyphen: never part of a user name.
bool isBlockedNameChar(QChar c);

// Blocked characters and control characters deleted, other white space (tabs, line breaks of a
// paste) turned into spaces: what the name box accepts while typing or pasting.
QString stripBlockedNameChars(const QString& text);

// A typed or pasted name made fit for login: blocked characters and control characters deleted,
// other white space (tabs, line breaks of a paste) turned into spaces, leading and trailing spaces
// removed. Inner runs of spaces stay; the store collapses them.
QString cleanLoginName(const QString& typed);

// What the OK button of the login panel does with the text of the name box.
struct LoginDecision {
    enum Kind {
        Refuse,     // nothing left after cleaning: stay in the login panel
        Unstorable, // letters the user file cannot store (Windows-1252): stay in the login panel
        Admin,      // the reserved admin name: log in without registering a user
        Register    // an ordinary name: register it and take its key
    };
    Kind kind;
    QString name; // the cleaned name (still to be normalised by the store for Register)
};

// adminName is compared without regard to letter case.
LoginDecision decideLogin(const QString& typed, const QString& adminName);

bool isAdminName(const QString& name, const QString& adminName);

} // namespace shell
