#include "AdminTexts.h"

namespace shell {
namespace {

bool afrikaans(char language) {
    return language == 'A';
}

} // namespace

QString loginPrompt(char language) {
    return afrikaans(language) ? QStringLiteral("Teken in om jouself te identifiseer...")
                               : QStringLiteral("Please Log-in to identify yourself...");
}

QString userListPrompt(char language) {
    return afrikaans(language) ? QStringLiteral("<Selekteer 'n naam>")
                               : QStringLiteral("<Select a name from the list>");
}

SettingsTexts settingsTexts(char language) {
    if (afrikaans(language))
        return {QStringLiteral("Verstellings/Admin"),
                {QStringLiteral("Speel musiek inleidings"), QStringLiteral("Aktiveer byklanke in speletjies"),
                 QStringLiteral("Stel resolusie vir volskerm")},
                {QStringLiteral("Wis top-10 puntelys"), QStringLiteral("Wis uitslag geskiedenis"),
                 QStringLiteral("Verwyder alle gebruikers name"), QStringLiteral("Verwyder spesifieke naam")},
                QStringLiteral("OK")};
    return {QStringLiteral("Settings/Admin"),
            {QStringLiteral("Play music intro's"), QStringLiteral("Enable sound effects"),
             QStringLiteral("Run in fullscreen mode")},
            {QStringLiteral("Clear highscores"), QStringLiteral("Clear result history"),
             QStringLiteral("Remove all users' names from database"),
             QStringLiteral("Remove a specific user's name")},
            QStringLiteral("OK")};
}

QString confirmQuestion(int mode, char language) {
    const bool af = afrikaans(language);
    switch (mode) {
    case 1:
        return af ? QStringLiteral("Is jy seker jy wil die top-10 lys wis?")
                  : QStringLiteral("Are you sure you want to clear the highscore list?");
    case 2:
        return af ? QStringLiteral("Is jy seker jy wil die uitslag geskiedenis wis?")
                  : QStringLiteral("Are you sure you want to clear the results history?");
    case 3:
        return af ? QStringLiteral("Is jy seker jy wil al die name uit die databasis verwyder?")
                  : QStringLiteral("Are you sure you want to remove all the users' names from the database?");
    default:
        return {};
    }
}

QString removedQuestion(const QString& name, char language) {
    return name +
           (afrikaans(language)
                ? QStringLiteral(" is van die databasis verwyder. Wil jy nog 'n naam verwyder?")
                : QStringLiteral(" has been removed from the database. Do you want to remove another?"));
}

RemoveNameTexts removeNameTexts(char language) {
    if (afrikaans(language))
        return {QStringLiteral("Verwyder 'n naam"),
                QStringLiteral("Selekteer 'n naam uit die lys om te verwyder"), QStringLiteral("OK"),
                QStringLiteral("Terug")};
    return {QStringLiteral("Remove a name"), QStringLiteral("Select a name from the list to remove"),
            QStringLiteral("OK"), QStringLiteral("Back")};
}

} // namespace shell
