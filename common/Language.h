#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace mm {

// Switches the application's texts to the language of `letter` (case ignored). English, 'E', is the
// language of the texts in the code: it removes the installed catalogue. Any other letter installs the
// catalogue compiled in as ":/i18n/<qmBaseName>_<code>.qm" whose language code starts with that letter
// ('A' -> "<qmBaseName>_af.qm"), Qt's own catalogue for that code when the system has one, and the
// suite's catalogue of the texts of Qt's dialogs, ":/i18n/qtdialogs_<code>.qm" (mm_widgets). Widgets
// receive a LanguageChange event. Returns false, and switches to English, when there is no such catalogue
// or no application object.
bool setLanguage(QChar letter, const QString& qmBaseName);
// The same for texts from several catalogues (a library's and the program's own): installs every one
// of them compiled in for the language, and returns false when any is missing (English when all are).
bool setLanguage(QChar letter, const QStringList& qmBaseNames);

// The letter of the language the texts are in: 'E' until setLanguage chose another.
QChar languageLetter();

} // namespace mm
