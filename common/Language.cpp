/*
 * Keeps a module-wide list of the translators it installed, so that each switch first removes and
 * deletes the previous ones. It then loads the program's catalogues by the first letter of their
 * language code, and takes the code from the first one loaded to find Qt's and the dialogs'
 * catalogues.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace mm {
namespace {

QChar currentLetter = u'E';
// QPointer, so that a translator already deleted elsewhere is skipped rather than deleted twice.
QList<QPointer<QTranslator>> installed;

void removeCatalogues() {
    for (const QPointer<QTranslator>& t : std::as_const(installed)) {
        if (!t) continue;
        QCoreApplication::removeTranslator(t);
        delete t.data();
    }
    installed.clear();
}

void install(QTranslator* catalogue) {
    QCoreApplication::installTranslator(catalogue);
    installed.append(catalogue);
}

// The file name of the compiled-in catalogue "<base>_<code>.qm" whose code starts with `letter`.
QString catalogueFor(QChar letter, const QString& base) {
    const QString prefix = base + u'_';
    const QStringList names =
        QDir(QStringLiteral(":/i18n"))
            .entryList({prefix + u'*' + QStringLiteral(".qm")}, QDir::Files, QDir::Name);
    // Names are sorted, so when two codes start with the same letter, the alphabetically first one
    // wins.
    for (const QString& name : names)
        if (name.size() > prefix.size() && name.at(prefix.size()).toUpper() == letter) return name;
    return {};
}

} // namespace

bool setLanguage(QChar letter, const QString& qmBaseName) {
    return setLanguage(letter, QStringList{qmBaseName});
}

bool setLanguage(QChar letter, const QStringList& qmBaseNames) {
    letter = letter.toUpper();
    removeCatalogues();
    // Reset before any early return, so that a failure leaves the letter matching the removed
    // catalogues.
    currentLetter = u'E';
    QCoreApplication* app = QCoreApplication::instance();
    if (letter == u'E') return true;
    if (!app) return false;

    bool all = true;
    QString code;
    QList<QTranslator*> found;
    for (const QString& base : qmBaseNames) {
        const QString name = catalogueFor(letter, base);
        auto* catalogue = new QTranslator(app);
        // A base without a catalogue for this letter makes the result false, but the others still
        // load.
        if (name.isEmpty() || !catalogue->load(name, QStringLiteral(":/i18n"))) {
            delete catalogue;
            all = false;
            continue;
        }
        // With base "app" and file "app_af.qm", mid(4) gives "af.qm" and chopped(3) gives "af".
        if (code.isEmpty()) code = name.mid(base.size() + 1).chopped(3);
        found.append(catalogue);
    }
    if (found.isEmpty()) return false;

    // Qt's own catalogue first, then ours of the texts of Qt's dialogs (print dialog, page set-up, file
    // dialog, message-box buttons), so that the program's texts take precedence over both.
    auto* qt = new QTranslator(app);
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(qt);
    else
        delete qt;
    auto* dialogs = new QTranslator(app);
    if (dialogs->load(QStringLiteral("qtdialogs_") + code, QStringLiteral(":/i18n")))
        install(dialogs);
    else
        delete dialogs;
    for (QTranslator* catalogue : found)
        install(catalogue);
    currentLetter = letter;
    // A partial set stays installed under the new letter while false is returned.
    return all;
}

QChar languageLetter() {
    return currentLetter;
}

} // namespace mm
