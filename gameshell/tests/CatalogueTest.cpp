// The frame's texts are translated once, in the game shell's catalogue, and a text has one wording in
// every catalogue of the suite.
#include <QDirIterator>
#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// One translated message of a .ts catalogue, with the context it sits in.
struct Entry {
    QString context;
    QString source;
    QString translation;
};

std::vector<Entry> readCatalogue(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        // Only start tags matter. A context's name comes before its messages, so each entry takes
        // the latest context name read.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // Each message starts a fresh entry, so a source never carries over from the previous
            // message.
            entry = {context, {}, {}};
        } else if (name == u"source") {
            entry.source = xml.readElementText();
        } else if (name == u"translation") {
            // The text of child elements is taken too, so plural forms count as part of the
            // wording. The entry is stored here, so a message without a translation element is
            // never listed.
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entries.push_back(entry);
        }
    }
    // A parse error fails the test, but the entries read so far are still returned.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

// Every Afrikaans catalogue below the folders, by path from the source folder.
QStringList cataloguesIn(const QStringList& folders) {
    QStringList found;
    for (const QString& folder : folders) {
        // Every *_af.ts file below the folder, at any depth.
        QDirIterator it(QStringLiteral(MM_SOURCE_DIR "/") + folder, {QStringLiteral("*_af.ts")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next().mid(qstrlen(MM_SOURCE_DIR "/"));
    }
    // Sorted, so the catalogue whose wording counts as the first one is the same on every run.
    found.sort();
    return found;
}

QString sourcePath(const QString& relative) {
    return QStringLiteral(MM_SOURCE_DIR "/") + relative;
}

TEST(Catalogues, GamesLeaveTheFramesTextsToTheFrame) {
    std::set<QString> frameTexts;
    for (const Entry& e : readCatalogue(sourcePath(QStringLiteral("gameshell/gameshell_af.ts"))))
        frameTexts.insert(e.source);
    // Guards against a frame catalogue that reads as empty, which would let every game pass.
    ASSERT_TRUE(frameTexts.contains(QStringLiteral("New game")));

    const QStringList games = cataloguesIn({QStringLiteral("games"), QStringLiteral("outside")});
    // A lower bound on the catalogues found, so a wrong folder cannot pass with nothing checked.
    ASSERT_GE(games.size(), 8);
    for (const QString& catalogue : games)
        for (const Entry& e : readCatalogue(sourcePath(catalogue)))
            EXPECT_FALSE(frameTexts.contains(e.source))
                << catalogue.toStdString() << " translates the frame's \"" << e.source.toStdString() << "\" ("
                << e.context.toStdString() << ")";
}

// Texts that differ in meaning between contexts, and so in wording.
struct OtherMeaning {
    const char* source;
    const char* context;
};
// Source and context pairs left out of the one-wording check.
constexpr OtherMeaning kOtherMeanings[] = {
    {"Note", "QPageSize"}, // the paper size, not a remark
};

bool hasOtherMeaning(const Entry& e) {
    for (const OtherMeaning& m : kOtherMeanings)
        if (e.source == QLatin1StringView(m.source) && e.context == QLatin1StringView(m.context)) return true;
    return false;
}

TEST(Catalogues, OneWordingForOneText) {
    const QStringList all =
        cataloguesIn({QStringLiteral("common"), QStringLiteral("gameshell"), QStringLiteral("trainer"),
                      QStringLiteral("games"), QStringLiteral("outside")});
    ASSERT_GE(all.size(), 12);
    // For each source, the first wording seen and the catalogue and context it came from.
    std::map<QString, std::pair<QString, QString>> first; // source -> wording, where
    for (const QString& catalogue : all) {
        for (const Entry& e : readCatalogue(sourcePath(catalogue))) {
            if (hasOtherMeaning(e)) continue;
            const QString where = catalogue + u' ' + e.context;
            // try_emplace keeps the first wording; a later, different wording fails the test, and
            // the message names both places.
            const auto [it, added] = first.try_emplace(e.source, e.translation, where);
            EXPECT_TRUE(added || it->second.first == e.translation)
                << "\"" << e.source.toStdString() << "\": \"" << it->second.first.toStdString() << "\" in "
                << it->second.second.toStdString() << ", \"" << e.translation.toStdString() << "\" in "
                << where.toStdString();
        }
    }
}

} // namespace
