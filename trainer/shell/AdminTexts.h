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

// The question of confirm mode 1..3; empty for other modes.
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

} // namespace shell
