/*
 * Tests building, reading and refusing content containers, and the packed stream format underneath
 * them. Files are written into the scratch folder and read back by path. Each container is either
 * made by buildContainer or crafted by hand. craft packs a stream named "header" with the stream
 * key and puts the block's 4-byte little-endian length in front of it. record lays out one header
 * entry: a length-prefixed name, then little-endian offset, size and checksum at 256, 264 and 272.
 * Stored entries are XOR-scrambled packed collections whose entryChecksum goes into their record,
 * which lets each crafted case reach one chosen result code.
 */
#include "trainer/practice/content/ContentContainer.h"
#include "trainer/practice/content/ContentKeys.h"
#include "trainer/practice/content/EntryChecksum.h"
#include "trainer/practice/content/PackedStreams.h"

#include "testsupport/TestFolders.h"
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace content;

namespace {

// Each call overwrites the file of that name, so the crafted cases reuse one path; a failed write
// is recorded without stopping the test.
QString write(const QString& name, const QByteArray& bytes) {
    const QString path = mmtest::scratchDir() + "/" + name;
    EXPECT_TRUE(mmtest::writeFile(path, bytes));
    return path;
}

// On refusal the test fails but an empty array is still returned, so callers always have bytes to
// write.
QByteArray container(const std::vector<ContainerItem>& items) {
    const auto bytes = buildContainer(items);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(QByteArray());
}

// XOR with one byte undoes itself, so the same call gives the form an entry is stored in.
QByteArray scrambled(QByteArray data) {
    for (char& c : data)
        c = static_cast<char>(c ^ kScrambleByte);
    return data;
}

// Example: record("c", 0, 7, sum) has byte 0 = 1, byte 1 = 'c', zeros up to 256, then offset 0,
// size 7 and sum; offsets count from the start of the data area.
QByteArray record(const QByteArray& name, qint64 offset, qint64 size, quint64 checksum) {
    QByteArray rec(kHeaderEntrySize, '\0');
    rec[0] = static_cast<char>(name.size());
    rec.replace(1, name.size(), name);
    qToLittleEndian<qint64>(offset, rec.data() + 256);
    qToLittleEndian<qint64>(size, rec.data() + 264);
    qToLittleEndian<quint64>(checksum, rec.data() + 272);
    return rec;
}

// A container put together by hand from a header stream and a data area.
QByteArray craft(const QByteArray& headerStream, const QByteArray& dataArea) {
    // The block holds a single stream, and it must be named "header"; the "no header stream" case
    // swaps in another name to reach Corrupt.
    const QByteArray block = packStreams({{"header", headerStream}}, streamKey());
    // Layout: the block length, the packed header block, then the data area that the record
    // offsets point into.
    QByteArray out(4, '\0');
    qToLittleEndian<qint32>(static_cast<qint32>(block.size()), out.data());
    return out + block + dataArea;
}

// Only the header length field is real; 64 filler bytes follow, enough for the length checks to
// run without a header block.
QByteArray lengthOnly(qint32 h) {
    QByteArray out(4, '\0');
    qToLittleEndian<qint32>(h, out.data());
    return out + QByteArray(64, 'x');
}

} // namespace

TEST(Container, EveryEntryReadsBackWithNamesInAnyCase) {
    QByteArray big;
    // Bytes cycle with period 251, giving an entry of 200000 bytes that is not a run of one value.
    for (int i = 0; i < 200000; ++i)
        big.append(static_cast<char>(i * 7 % 251));
    const std::vector<ContainerItem> items = {
        {"7x3.wav", "RIFF one"}, {"Gee veelv_12.wav", big}, {"FC_2x_a.jpg", QByteArray(1, '\0')}};
    const QString path = write("Audio_Container_E.ecf", container(items));
    for (const ContainerItem& item : items) {
        const ContainerRead r = ReadContainerEntry(path, item.name);
        EXPECT_EQ(r.code, Success) << qPrintable(item.name);
        EXPECT_TRUE(r.content == item.data) << qPrintable(item.name);
    }
    // Entry names match whatever their letter case.
    EXPECT_EQ(ReadContainerEntry(path, "gee VEELV_12.WAV").content, big);
    // The container's file name is also given in another case and must still be found.
    EXPECT_EQ(ReadContainerEntry(mmtest::scratchDir() + "/audio_container_e.ecf", "7X3.wav").code, Success);

    const ContainerIndex index = readContainerIndex(path);
    ASSERT_EQ(index.code, Success);
    ASSERT_EQ(index.entries.size(), 3u);
    EXPECT_EQ(index.entries[1].name, "Gee veelv_12.wav");
    // The second entry starts where the first one's stored bytes end, so entries lie back to back
    // in input order.
    EXPECT_EQ(index.entries[1].offset, index.entries[0].size);
}

TEST(Container, BuildRefusesUnusableNamesAndSizes) {
    // Refused: an empty name, a 256-character name, and a character outside Windows-1252; 255
    // characters and "café" are accepted below.
    for (const QString& bad : {QString(), QString(256, 'a'), QStringLiteral("\u4e03x3.wav")})
        EXPECT_FALSE(buildContainer({{bad, "x"}}).has_value()) << bad.size();
    // Names differing only in case count as duplicates.
    EXPECT_FALSE(buildContainer({{"a.wav", "x"}, {"A.WAV", "y"}}).has_value());
    // Data of exactly kMaxUnpackedSize bytes is refused; an empty item list is accepted.
    EXPECT_FALSE(buildContainer({{"big.wav", QByteArray(kMaxUnpackedSize, 'a')}}).has_value());
    EXPECT_TRUE(
        buildContainer({{QString(255, 'a'), "x"}, {QStringLiteral("caf\u00e9.wav"), "y"}}).has_value());
    EXPECT_TRUE(buildContainer({}).has_value());
}

TEST(Container, ResultCodesOfCraftedFiles) {
    const QByteArray good = container({{"a.wav", "alpha"}, {"b.wav", "bravo"}});
    // The form of one stored entry: a collection with a "content" stream, scrambled, whose
    // checksum sum must appear in its record.
    const QByteArray stored = scrambled(packStreams({{"content", "charlie"}}, streamKey()));
    const quint64 sum = entryChecksum(stored);
    // The header length prefix is rewritten for a block whose only stream is named "hidden", so
    // the file parses but has no "header" stream.
    QByteArray hiddenHeader = craft({}, {});
    const QByteArray hiddenBlock = packStreams({{"hidden", record("a.wav", 0, 0, 0)}}, streamKey());
    qToLittleEndian<qint32>(static_cast<qint32>(hiddenBlock.size()), hiddenHeader.data());
    hiddenHeader = hiddenHeader.left(4) + hiddenBlock;
    const QByteArray emptyStored = scrambled(packStreams({{"content", ""}}, streamKey()));
    const QByteArray noContent = scrambled(packStreams({{"other", "x"}}, streamKey()));
    // Stored without scrambling: the reader's unscrambling turns it into noise.
    const QByteArray badSignature = packStreams({{"content", "x"}}, streamKey());
    QByteArray flipped = good; // the first byte of the last entry changed
    const ContainerEntryInfo last = readContainerIndex(write("good.ecf", good)).entries.at(1);
    // The last entry's stored bytes end the file, so file size minus its size is its first byte;
    // flipping one bit there must fail the checksum.
    const qsizetype at = good.size() - last.size;
    flipped[at] = static_cast<char>(flipped[at] ^ 1);

    struct Case {
        const char* what;
        QByteArray file;
        const char* entry;
        int code;
    };
    // Entries outside the file, negative offsets and negative sizes all report ChecksumMismatch,
    // and a size of zero gives EmptyContent; the last case finds "c" through the name "C".
    const Case cases[] = {
        {"too short for the header length", QByteArray("\x10\x00\x00", 3), "a.wav", NoHeaderLength},
        {"empty file", QByteArray(), "a.wav", NoHeaderLength},
        {"header length over 999999", lengthOnly(1000000), "a.wav", HeaderTooLong},
        {"negative header length", lengthOnly(-1), "a.wav", HeaderTooLong},
        {"header length beyond the file", lengthOnly(5000), "a.wav", Corrupt},
        {"header block of random bytes", lengthOnly(64), "a.wav", Corrupt},
        {"header not a multiple of 280", craft(QByteArray(281, '\0'), {}), "a.wav", BadHeaderSize},
        {"no header stream", hiddenHeader, "a.wav", Corrupt},
        {"data changed", flipped, "b.wav", ChecksumMismatch},
        {"stored checksum wrong", craft(record("c", 0, stored.size(), sum + 1), stored), "c",
         ChecksumMismatch},
        {"entry beyond the file", craft(record("c", 0, stored.size() + 1, sum), stored), "c",
         ChecksumMismatch},
        {"negative offset", craft(record("c", -1, stored.size(), sum), stored), "c", ChecksumMismatch},
        {"huge offset", craft(record("c", INT64_MAX, 1, sum), stored), "c", ChecksumMismatch},
        {"negative size", craft(record("c", 0, -5, sum), stored), "c", ChecksumMismatch},
        {"size zero", craft(record("c", 0, 0, 0), stored), "c", EmptyContent},
        {"empty content stream",
         craft(record("c", 0, emptyStored.size(), entryChecksum(emptyStored)), emptyStored), "c",
         EmptyContent},
        {"no content stream", craft(record("c", 0, noContent.size(), entryChecksum(noContent)), noContent),
         "c", EmptyContent},
        {"entry not a stream collection",
         craft(record("c", 0, badSignature.size(), entryChecksum(badSignature)), badSignature), "c", Corrupt},
        {"no such entry", good, "c.wav", EntryNotFound},
        {"crafted entry", craft(record("c", 0, stored.size(), sum), stored), "C", Success},
    };
    // Every case replaces the same crafted.ecf.
    for (const Case& c : cases) {
        const ContainerRead r = ReadContainerEntry(write("crafted.ecf", c.file), c.entry);
        EXPECT_EQ(r.code, c.code) << c.what;
        // Only Corrupt carries the message text; every other code leaves it empty.
        EXPECT_EQ(r.message, c.code == Corrupt ? QString("File is corrupt.") : QString()) << c.what;
    }
    // A missing file and a folder path both give NoSuchFile.
    EXPECT_EQ(ReadContainerEntry(mmtest::scratchDir() + "/missing.ecf", "a.wav").code, NoSuchFile);
    EXPECT_EQ(ReadContainerEntry(mmtest::scratchDir(), "a.wav").code, NoSuchFile);
}

// The entry claims twice the cap and the file is grown sparsely to hold it, so only the claimed
// size can make the read fail, and it must be Corrupt.
TEST(Container, RefusesAnEntryTooLargeToDecodeWithoutReadingIt) {
    const qint64 huge = qint64(kMaxUnpackedSize) * 2;
    const QString path = write("huge.ecf", craft(record("c", 0, huge, 0), {}));
    QFile file(path);
    ASSERT_TRUE(file.resize(file.size() + huge)); // sparse
    const ContainerRead r = ReadContainerEntry(path, "c");
    EXPECT_EQ(r.code, Corrupt);
    EXPECT_EQ(r.message, "File is corrupt.");
}

// Every shorter prefix, the empty one included, must fail and leave the content empty.
TEST(Container, TruncatedAtEveryLengthNeverSucceeds) {
    const QByteArray good = container({{"a.wav", QByteArray(3000, 'a')}, {"b.wav", "the last entry"}});
    for (qsizetype n = 0; n < good.size(); ++n) {
        const ContainerRead r = ReadContainerEntry(write("cut.ecf", good.left(n)), "b.wav");
        EXPECT_NE(r.code, Success) << n;
        EXPECT_TRUE(r.content.isEmpty());
    }
}

TEST(PackedStreams, RoundTripAndMalformedCollections) {
    // An unnamed, empty stream is included to check that it survives packing.
    const std::vector<NamedStream> streams = {{"header", QByteArray(560, 'h')}, {"content", "c"}, {"", ""}};
    const QByteArray packed = packStreams(streams, streamKey());
    const auto back = unpackStreams(packed, streamKey());
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 3u);
    EXPECT_EQ((*back)[0].data, streams[0].data);
    EXPECT_EQ(findStream(*back, "CONTENT")->data, "c");
    EXPECT_EQ(findStream(*back, "missing"), nullptr);

    // A different key of the same length must make unpacking fail.
    EXPECT_FALSE(unpackStreams(packed, "another key of 20 ch").has_value());
    // Every strict prefix of a good collection must be refused, the empty one too.
    for (qsizetype n = 0; n < packed.size(); ++n)
        EXPECT_FALSE(unpackStreams(packed.left(n), streamKey())) << n;

    // Collections without compression or cipher marks are read as they stand.
    QByteArray plain("--");
    // "--" carries neither mark; then the 8-byte signature and a little-endian stream count of 1.
    plain += QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08", 8) + QByteArray("\x01\x00\x00\x00", 4);
    // One stream: a 2-byte name length 1, name "x", a 4-byte data length 2, data "ok".
    plain += QByteArray("\x01\x00", 2) + "x" + QByteArray("\x02\x00\x00\x00", 4) + "ok";
    ASSERT_TRUE(unpackStreams(plain, streamKey()).has_value());
    EXPECT_EQ(unpackStreams(plain, streamKey())->at(0).data, "ok");
    QByteArray wrongSignature = plain;
    // Byte 9 is the signature's last byte; any change there must fail.
    wrongSignature[9] = 9;
    EXPECT_FALSE(unpackStreams(wrongSignature, streamKey()).has_value());
    QByteArray hugeCount = plain;
    // Byte 10 is the low byte of the count, now 127 streams with one present.
    hugeCount[10] = '\x7f';
    EXPECT_FALSE(unpackStreams(hugeCount, streamKey()).has_value());
    QByteArray negativeLength = plain;
    // Bytes 18 to 20 are the data length's high bytes, so as a signed 32-bit value it turns
    // negative.
    negativeLength[18] = '\xff', negativeLength[19] = '\xff', negativeLength[20] = '\xff',
    negativeLength[21] = '\xff';
    EXPECT_FALSE(unpackStreams(negativeLength, streamKey()).has_value());
}

TEST(PackedStreams, RefusesClaimedLengthsBeyondTheCap) {
    // "&-" marks the payload compressed but not enciphered; refused are one over the cap, 1 << 31,
    // and 40000, which is under the cap but has only 8 data bytes.
    for (const quint32 claimed : {quint32(kMaxUnpackedSize + 1), quint32(1u << 31), quint32(40000)}) {
        QByteArray payload(4, '\0');
        qToLittleEndian<quint32>(claimed, payload.data());
        payload += QByteArray(8, '\0'); // far too little data for what is claimed
        QByteArray packed("&-");
        packed += payload;
        EXPECT_FALSE(unpackStreams(packed, streamKey()).has_value()) << claimed;
    }
}
