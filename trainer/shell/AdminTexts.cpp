#include "AdminTexts.h"

#include <QCoreApplication>

namespace shell {
namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("AdminTexts", text);
}

} // namespace

QString loginPrompt() {
    return tr("Please Log-in to identify yourself...");
}

QString userListPrompt() {
    return tr("<Select a name from the list>");
}

SettingsTexts settingsTexts() {
    return {tr("Settings/Admin"),
            {tr("Play music intro's"), tr("Enable sound effects"), tr("Run in fullscreen mode")},
            {tr("Clear highscores"), tr("Clear result history"), tr("Remove all users' names from database"),
             tr("Remove a specific user's name")}};
}

QString confirmQuestion(int mode) {
    switch (mode) {
    case 1:
        return tr("Are you sure you want to clear the highscore list?");
    case 2:
        return tr("Are you sure you want to clear the results history?");
    case 3:
        return tr("Are you sure you want to remove all the users' names from the database?");
    default:
        return {};
    }
}

QString removedQuestion(const QString& name) {
    return tr("%1 has been removed from the database. Do you want to remove another?").arg(name);
}

RemoveNameTexts removeNameTexts() {
    return {tr("Remove a name"), tr("Select a name from the list to remove")};
}

QString okText() {
    return tr("OK");
}

QString backText() {
    return tr("Back");
}

} // namespace shell
