#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace mm {
namespace {

QChar currentLetter = u'E';
QPointer<QTranslator> appCatalogue;
QPointer<QTranslator> qtCatalogue;

void removeCatalogues() {
    for (QPointer<QTranslator>* t : {&appCatalogue, &qtCatalogue}) {
        if (!*t) continue;
        QCoreApplication::removeTranslator(*t);
        delete t->data();
    }
}

// The file name of the compiled-in catalogue "<base>_<code>.qm" whose code starts with `letter`.
QString catalogueFor(QChar letter, const QString& base) {
    const QString prefix = base + u'_';
    const QStringList names =
        QDir(QStringLiteral(":/i18n"))
            .entryList({prefix + u'*' + QStringLiteral(".qm")}, QDir::Files, QDir::Name);
    for (const QString& name : names)
        if (name.size() > prefix.size() && name.at(prefix.size()).toUpper() == letter) return name;
    return {};
}

} // namespace

bool setLanguage(QChar letter, const QString& qmBaseName) {
    letter = letter.toUpper();
    removeCatalogues();
    currentLetter = u'E';
    QCoreApplication* app = QCoreApplication::instance();
    if (letter == u'E') return true;
    const QString name = catalogueFor(letter, qmBaseName);
    if (!app || name.isEmpty()) return false;

    auto* catalogue = new QTranslator(app);
    if (!catalogue->load(name, QStringLiteral(":/i18n"))) {
        delete catalogue;
        return false;
    }
    const QString code = name.mid(qmBaseName.size() + 1).chopped(3);
    auto* qt = new QTranslator(app);
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        qtCatalogue = qt;
    } else {
        delete qt;
    }
    QCoreApplication::installTranslator(catalogue);
    appCatalogue = catalogue;
    currentLetter = letter;
    return true;
}

QChar languageLetter() {
    return currentLetter;
}

} // namespace mm
