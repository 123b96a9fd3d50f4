#pragma once

#include <QString>
#include <array>

namespace shell {

// Texts of the login, settings and remove-name panels for a language letter ('A' Afrikaans, any
// other English).

QString loginPrompt(char language);
// The first line of the remove-name list, which selects nobody.
QString userListPrompt(char language);

struct SettingsTexts {
    QString heading;
    std::array<QString, 3> checkboxes; // music intros, sound effects, fullscreen
    std::array<QString, 4> options;    // the admin options 1..4
    QString ok;
};
SettingsTexts settingsTexts(char language);

// The question of confirm mode 1..3; empty for other modes.
QString confirmQuestion(int mode, char language);
// The question of confirm mode 4, after name was removed.
QString removedQuestion(const QString& name, char language);

struct RemoveNameTexts {
    QString heading;
    QString prompt;
    QString ok;
    QString back;
};
RemoveNameTexts removeNameTexts(char language);

} // namespace shell
