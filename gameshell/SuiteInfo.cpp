/*
 * Supplies what the About boxes show: the version and the translated licence, the maker's web
 * address vetted by webAddress, and the credit lists read from resources. programCredits narrows
 * suiteCredits to the packages the program's ships list names.
 */
#include "SuiteInfo.h"

#include <QCoreApplication>
#include <QFile>

namespace mm {

QString suiteVersion() {
    return QStringLiteral(MM_VERSION);
}

QString suiteLicence() {
    return QCoreApplication::translate("mm::AboutBox", "GNU General Public License, version 3 or later");
}

QUrl webAddress(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return {};
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) return {};
    return url;
}

QUrl makerSite() {
    return webAddress(QStringLiteral(MM_MAKER_SITE));
}

std::vector<Credit> suiteCredits() {
    std::vector<Credit> credits;
    QFile file(QStringLiteral(":/suite/credits.tsv"));
    // A missing resource gives no credits rather than an error.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return credits;
    file.readLine(); // the heading line
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        if (line.endsWith(u'\n')) line.chop(1);
        const QStringList f = line.split(u'\t');
        // Lines with fewer than five tab-separated fields are dropped, blank lines among them;
        // fields past the fifth are ignored.
        if (f.size() >= 5) credits.push_back({f[0], f[1], f[2], f[3], f[4]});
    }
    return credits;
}

std::vector<Credit> programCredits() {
    QFile file(QStringLiteral(":/program/ships.txt"));
    // Without a ships list the program has no credits, however many credits.tsv holds.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    const QStringList ships = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    std::vector<Credit> credits = suiteCredits();
    // Package names must match exactly, letter case included.
    std::erase_if(credits, [&ships](const Credit& c) { return !ships.contains(c.package); });
    return credits;
}

} // namespace mm
