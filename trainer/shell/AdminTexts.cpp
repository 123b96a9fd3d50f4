/*
 * Supplies the user-facing strings of the login, settings and remove-name panels. Each one is
 * looked up through QCoreApplication::translate under the "AdminTexts" context, so the translator
 * installed at the moment of the call picks the language. No result is kept, so a caller that asks
 * again after a language change gets the new translation. Texts that contain a name take it
 * through a %1 placeholder, filled by arg() after translation, so translators may move %1 to
 * wherever their language needs it.
 */
#include "AdminTexts.h"

#include <QCoreApplication>

// Every text is spelt out in a QCoreApplication::translate call so that the catalogue refresh finds it.
namespace shell {

QString loginPrompt() {
    return QCoreApplication::translate("AdminTexts", "Please Log-in to identify yourself...");
}

QString userListPrompt() {
    return QCoreApplication::translate("AdminTexts", "<Select a name from the list>");
}

// The checkbox order matches the flags LoginAdmin toggles by tags 1 to 3 (music intros, sounds,
// fullscreen). The option order matches confirm modes 1 to 4 of AdminFlow.
SettingsTexts settingsTexts() {
    return {QCoreApplication::translate("AdminTexts", "Settings/Admin"),
            {QCoreApplication::translate("AdminTexts", "Play music intro's"),
             QCoreApplication::translate("AdminTexts", "Enable sound effects"),
             QCoreApplication::translate("AdminTexts", "Run in fullscreen mode")},
            {QCoreApplication::translate("AdminTexts", "Clear highscores"),
             QCoreApplication::translate("AdminTexts", "Clear result history"),
             QCoreApplication::translate("AdminTexts", "Remove all users' names from database"),
             QCoreApplication::translate("AdminTexts", "Remove a specific user's name")}};
}

// Mode 4 has no entry here because its question names the removed user (see removedQuestion). Any
// other mode, including 0, yields an empty string.
QString confirmQuestion(int mode) {
    switch (mode) {
    case 1:
        return QCoreApplication::translate("AdminTexts",
                                           "Are you sure you want to clear the highscore list?");
    case 2:
        return QCoreApplication::translate("AdminTexts",
                                           "Are you sure you want to clear the results history?");
    case 3:
        return QCoreApplication::translate(
            "AdminTexts", "Are you sure you want to remove all the users' names from the database?");
    case 5:
        return QCoreApplication::translate(
            "AdminTexts", "The list of names is damaged. Do you want to repair it now? Every "
                          "name that can be read is kept, and a copy of the old list is saved.");
    default:
        return {};
    }
}

QString removedQuestion(const QString& name) {
    return QCoreApplication::translate(
               "AdminTexts", "%1 has been removed from the database. Do you want to remove another?")
        .arg(name);
}

RemoveNameTexts removeNameTexts() {
    return {QCoreApplication::translate("AdminTexts", "Remove a name"),
            QCoreApplication::translate("AdminTexts", "Select a name from the list to remove")};
}

QString okText() {
    return QCoreApplication::translate("AdminTexts", "OK");
}

QString backText() {
    return QCoreApplication::translate("AdminTexts", "Back");
}

QString emptyNameHint() {
    return QCoreApplication::translate("AdminTexts", "Please type your name first.");
}

QString unstorableNameHint() {
    return QCoreApplication::translate(
        "AdminTexts", "Some letters of this name cannot be stored. Please use other letters.");
}

// LoginAdmin shows this only after the login fade has run to its end, so the warning appears over
// the logged-in board.
QString registrationFailedText() {
    return QCoreApplication::translate(
        "AdminTexts",
        "Your name could not be saved, so your results will not be kept. Please tell your teacher.");
}

QString nothingToClearText() {
    return QCoreApplication::translate("AdminTexts", "There is nothing to clear.");
}

// This text and removeFailedText both point to write access to the data folder; LoginAdmin shows
// them for a Failed clear or a Failed removal.
QString clearFailedText() {
    return QCoreApplication::translate(
        "AdminTexts", "This could not be cleared. Please check that the data folder can be written to.");
}

QString removeFailedText(const QString& name) {
    return QCoreApplication::translate(
               "AdminTexts", "%1 could not be removed. Please check that the data folder can be written to.")
        .arg(name);
}

QString repairFailedText() {
    return QCoreApplication::translate(
        "AdminTexts", "The list of names could not be repaired. Please try again in a moment, "
                      "or ask someone who looks after the computers.");
}

// Used when a removal reports Busy rather than a plain failure; LoginAdmin chooses between this
// text and removeFailedText.
QString removeBusyText(const QString& name) {
    return QCoreApplication::translate("AdminTexts",
                                       "Someone else is saving, so %1 could not be removed yet. Please try "
                                       "again in a moment.")
        .arg(name);
}

} // namespace shell
