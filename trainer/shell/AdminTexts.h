#pragma once

#include <QString>
#include <array>

namespace shell {

// Texts of the login, settings and remove-name panels in the current language (mm::setLanguage).

QString loginPrompt();
// The first line of the remove-name list, which selects nobody.
QString userListPrompt();

struct SettingsTexts {
    QString heading;
    std::array<QString, 3> checkboxes; // music intros, sound effects, fullscreen
    std::array<QString, 4> options;    // the admin options 1..4
};
SettingsTexts settingsTexts();

// The question of confirm mode 1..3 and 5; empty for other modes.
QString confirmQuestion(int mode);
// The question of confirm mode 4, after name was removed.
QString removedQuestion(const QString& name);

struct RemoveNameTexts {
    QString heading;
    QString prompt;
};
RemoveNameTexts removeNameTexts();

QString okText();
QString backText();

// Hints of the login panel for a name it refuses: an empty one, one with letters that cannot be stored.
QString emptyNameHint();
QString unstorableNameHint();
// A new user whose record could not be written: logged in, but nothing will be kept.
QString registrationFailedText();
// An admin clear that found nothing to delete, and one that could not delete.
QString nothingToClearText();
QString clearFailedText();
// A user that could not be removed, and one whose removal found the data folder's lock held by someone
// else for the whole wait.
QString removeFailedText(const QString& name);
QString removeBusyText(const QString& name);
// A repair of the damaged list of names that could not be done (busy, unreadable or too many names).
QString repairFailedText();

} // namespace shell
