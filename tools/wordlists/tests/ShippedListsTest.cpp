// The list files the build wrote into the games' program folders.
#include "tools/wordlists/GameLists.h"
#include "tools/wordlists/WordFilter.h"

#include "common/Cp1252.h"

#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace wordlists;

namespace {

QStringList shipped(const QString& name) {
    QFile file(QStringLiteral(MM_PROGRAMS_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing " << name.toStdString();
        return {};
    }
    return mm::fromCp1252(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

Blocklist keptOut(const QString& language) {
    Blocklist list;
    for (const QString& name : {"blocklist-", "abbreviations-"}) {
        QFile file(QStringLiteral(MM_WORDLIST_DATA "/") + name + language + ".txt");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        list.add(Blocklist::parse(QString::fromUtf8(file.readAll())));
    }
    return list;
}

struct ListRule {
    QString file;
    QString language;
    std::function<bool(const QString&)> fits;
    qsizetype atLeast;
};

} // namespace

TEST(ShippedLists, EveryGameFileHoldsOnlyItsKindOfChildSafeWords) {
    const auto letters = [](const QString& pattern) {
        const QRegularExpression re(QStringLiteral("^(?:%1)$").arg(pattern));
        return [re](const QString& w) { return re.match(w).hasMatch(); };
    };
    const auto wheel = [](int number) {
        return [number](const QString& w) {
            return w.size() >= 4 && wheelWords({w}, letterring::wheel(number)) == QStringList{w};
        };
    };
    QList<ListRule> rules = {
        {"numberword-en/words_e.txt", "en", letters(QString::fromUtf8("[a-z]{9}|[a-z]{11}")), 5000},
        {"numberword-af/words_a.txt", "af", letters(QString::fromUtf8("[a-z]{9}|[a-z]{11}")), 5000},
        {"letterring/words_e_1.txt", "en", wheel(1), 500},
        {"letterring/words_e_1b.txt", "en", wheel(1), 300},
        {"letterring/words_e_2.txt", "en", wheel(2), 500},
        {"letterring/words_e_2b.txt", "en", wheel(2), 300},
        {"letterkring/words_a_1.txt", "af", wheel(1), 500},
        {"letterkring/words_a_1b.txt", "af", wheel(1), 300},
        {"letterkring/words_a_2.txt", "af", wheel(2), 500},
        {"letterkring/words_a_2b.txt", "af", wheel(2), 300},
        {"lexiduel/wordsa.txt", "en", letters(QString::fromUtf8("[a-z]{4,}")), 20000},
        {"leksiduel/wordsa.txt", "af", letters(QString::fromUtf8("[a-zêëôö]{4,}")), 20000},
        {"gridhunt/lib7/lang_A.dat", "af", letters(QString::fromUtf8("[a-z]{4}|[a-z]{6}|[a-z]{8}")), 1000},
    };
    for (int n = 3; n <= 10; ++n)
        rules.append({QStringLiteral("swaptile/10wlys%1.txt").arg(n), "af",
                      letters(QStringLiteral("[a-z]{%1}").arg(n)), 300});
    const QMap<QString, Blocklist> blocklists = {{"en", keptOut("en")}, {"af", keptOut("af")}};
    for (const ListRule& rule : rules) {
        const QStringList words = shipped(rule.file);
        EXPECT_GE(words.size(), rule.atLeast) << rule.file.toStdString();
        int bad = 0;
        for (const QString& w : words) {
            const bool ok = rule.fits(w) && !blocklists[rule.language].blocks(w);
            if (!ok && ++bad <= 5) ADD_FAILURE() << rule.file.toStdString() << ": " << w.toStdString();
        }
    }
}

TEST(ShippedLists, NoRudeWordsNoNamesAndAfrikaansLettersSurvive) {
    const QStringList en = shipped("lexiduel/wordsa.txt"), af = shipped("leksiduel/wordsa.txt");
    for (const char* w : {"murderous", "pornography", "bastards", "london", "paris", "aren't"})
        EXPECT_FALSE(en.contains(QString::fromUtf8(w))) << w;
    for (const char* w : {"moordenaar", "verkragter", "dagga", "kaffer", "pretoria"})
        EXPECT_FALSE(af.contains(QString::fromUtf8(w))) << w;
    for (const char* w : {"wonderful", "elephant", "butterfly"})
        EXPECT_TRUE(en.contains(QString::fromUtf8(w))) << w;
    for (const char* w : {"môre", "reën", "wêreld", "skoenlapper", "olifant"})
        EXPECT_TRUE(af.contains(QString::fromUtf8(w))) << w;
}
