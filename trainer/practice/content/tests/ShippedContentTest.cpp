// The content built into the program folder of `tables`: every entry reads back byte for byte, and the
// time marks fit their row read-outs.
#include "trainer/practice/content/ContentContainer.h"

#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace content;

namespace {

// Both folders come from build definitions.
const QString kTablesDir = QStringLiteral(MM_TABLES_DIR);
const QString kContentBuildDir = QStringLiteral(MM_CONTENT_BUILD_DIR);

// An unopenable file gives an empty array, so a missing source compares as empty content.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The (entry, file) pairs a container was packed from.
std::vector<std::pair<QString, QString>> packingList(const QString& path) {
    std::vector<std::pair<QString, QString>> pairs;
    for (const QByteArray& line : readAll(path).split('\n')) {
        const QString text = QString::fromUtf8(line);
        // section(1) keeps the rest of the line after the first tab; blank lines, such as the one
        // after a final newline, are skipped.
        if (!text.isEmpty()) pairs.emplace_back(text.section('\t', 0, 0), text.section('\t', 1));
    }
    return pairs;
}

// The list size is checked first, then each entry byte for byte against its file; ASSERT stops at
// the first entry that does not read.
void expectEveryEntryReadsBack(const QString& container, const QString& list, size_t expected) {
    const auto pairs = packingList(list);
    EXPECT_EQ(pairs.size(), expected) << qPrintable(list);
    for (const auto& [entry, file] : pairs) {
        const ContainerRead r = ReadContainerEntry(container, entry);
        ASSERT_EQ(r.code, Success) << qPrintable(entry);
        EXPECT_TRUE(r.content == readAll(file)) << qPrintable(entry);
    }
}

// The length of a 16-bit mono PCM clip in ms.
qint64 clipLengthMs(const QByteArray& wave) {
    // Takes the first "data" tag; the sample rate sits at byte 24 of the 44-byte header, and the
    // chunk size follows the tag.
    const qsizetype data = wave.indexOf("data");
    if (data < 0 || wave.size() < 44) return -1;
    const quint32 rate = qFromLittleEndian<quint32>(wave.constData() + 24);
    const quint32 bytes = qFromLittleEndian<quint32>(wave.constData() + data + 4);
    // Bytes / 2 samples, times 1000 / rate: 88200 bytes at 22050 Hz gives 44100 samples, 2000 ms;
    // a zero rate gives -1.
    return rate == 0 ? -1 : qint64(bytes) / 2 * 1000 / rate;
}

} // namespace

TEST(ShippedContent, EveryEntryReadsBack) {
    // 144 questions, and a prompt and a read-out for each of the tables 2..12.
    for (const char* letter : {"E", "A"})
        expectEveryEntryReadsBack(kTablesDir + "/resources/audio_container_" + letter + ".ecf",
                                  kContentBuildDir + "/speech_" + letter + "/clips.list", 144 + 2 * 11);
    expectEveryEntryReadsBack(kTablesDir + "/flashcards_container.ecf",
                              kContentBuildDir + "/flashcards/cards.list",
                              (3 + 1) * 11); // the table page twice
}

TEST(ShippedContent, NamesTheChartAsks) {
    const QString english = kTablesDir + "/resources/audio_container_E.ecf";
    const QString afrikaans = kTablesDir + "/resources/audio_container_A.ecf";
    for (const char* name : {"7x3.wav", "12x12.wav", "1x1.wav", "Mult_2.wav", "M_12.wav"})
        EXPECT_EQ(ReadContainerEntry(english, name).code, Success) << name;
    for (const char* name : {"7x3.wav", "Gee veelv_7.wav", "V_12.wav"})
        EXPECT_EQ(ReadContainerEntry(afrikaans, name).code, Success) << name;
    // There is no prompt for table 1.
    EXPECT_EQ(ReadContainerEntry(english, "Mult_1.wav").code, EntryNotFound);
    for (const char* name : {"FC_12x_c.jpg", "FC_12x_c_A.jpg"})
        EXPECT_EQ(ReadContainerEntry(kTablesDir + "/flashcards_container.ecf", name).code, Success) << name;
    // The chart pictures are plain files, not container entries.
    EXPECT_TRUE(QFile::exists(kTablesDir + "/resources/Times Table Chart.jpg"));
    EXPECT_TRUE(QFile::exists(kTablesDir + "/resources/Maaltafel tabel.jpg"));
}

// Each .tme file holds 12 little-endian 64-bit marks, one per row of the table's read-out clip.
TEST(ShippedContent, TimeMarksIncreaseInsideTheirClip) {
    for (const QString letter : {"E", "A"})
        for (int t = 2; t <= 12; ++t) {
            const QByteArray marks =
                readAll(kTablesDir + QStringLiteral("/resources/mulsoundtimes_%1_%2.tme").arg(letter).arg(t));
            ASSERT_EQ(marks.size(), 12 * 8) << qPrintable(letter) << t;
            // English read-outs are named M_t.wav and Afrikaans ones V_t.wav.
            const QString clip = (letter == "E" ? "M_" : "V_") + QString::number(t) + ".wav";
            const ContainerRead r =
                ReadContainerEntry(kTablesDir + "/resources/audio_container_" + letter + ".ecf", clip);
            ASSERT_EQ(r.code, Success);
            const qint64 length = clipLengthMs(r.content);
            // Starting at -1 means the first mark must exceed 199 ms; each later one must exceed
            // the previous by over 200 and stay 200 ms clear of the clip's end.
            qint64 previous = -1;
            for (int k = 0; k < 12; ++k) {
                const qint64 mark = qFromLittleEndian<qint64>(marks.constData() + 8 * k);
                EXPECT_GT(mark, previous + 200) << qPrintable(clip) << " mark " << k + 1;
                EXPECT_LT(mark, length - 200) << qPrintable(clip) << " mark " << k + 1;
                previous = mark;
            }
        }
}
