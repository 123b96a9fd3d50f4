/*
 * Round-trip tests for lh5Compress and lh5Decompress. Decompression is told the expected output
 * size, so each round trip passes data.size(). Inputs range from empty and one-byte data to long
 * runs, random bytes and a real spoken clip. Truncated data and a negative size must give nothing.
 */
#include "trainer/practice/content/Lh5.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using content::lh5Compress;
using content::lh5Decompress;

namespace {

// A fixed seed gives the same bytes on every run, and two calls with one seed give equal blocks.
QByteArray randomBytes(qsizetype n, quint32 seed) {
    QRandomGenerator rng(seed);
    QByteArray out(n, Qt::Uninitialized);
    for (char& c : out)
        c = static_cast<char>(rng.bounded(256));
    return out;
}

void expectRoundTrip(const QByteArray& data) {
    const QByteArray packed = lh5Compress(data);
    // The decoder needs the original length; the packed form does not carry it.
    const auto back = lh5Decompress(packed, data.size());
    ASSERT_TRUE(back.has_value()) << "size " << data.size();
    EXPECT_TRUE(*back == data) << "size " << data.size();
}

} // namespace

TEST(Lh5, LhasaDecodesWhatWeCompress) {
    QByteArray repetitive;
    for (int i = 0; i < 100000; ++i)
        repetitive.append("seven times three ");
    QByteArray ramps; // long runs, every byte value, matches across block boundaries
    for (int i = 0; i < 300000; ++i)
        ramps.append(static_cast<char>((i / 7) % 256));
    // Seed 3 twice gives the same 20000 random bytes on both sides of a run of 'x'.
    QByteArray textAndNoise = randomBytes(20000, 3) + QByteArray(5000, 'x') + randomBytes(20000, 3);
    for (const QByteArray& data : {QByteArray(), QByteArray("a"), QByteArray("ab"), QByteArray("abcabcabc"),
                                   QByteArray(1, '\0'), QByteArray(1 << 20, 'a'), repetitive, ramps,
                                   randomBytes(100000, 1), randomBytes(3, 2), textAndNoise})
        expectRoundTrip(data);
}

TEST(Lh5, CompressesRepetitiveData) {
    QByteArray repetitive;
    for (int i = 0; i < 10000; ++i)
        repetitive.append("six times eight ");
    // "six times eight " is 16 bytes, so 160000 bytes must pack to under 3200.
    EXPECT_LT(lh5Compress(repetitive).size(), repetitive.size() / 50);
}

TEST(Lh5, RejectsDataThatEndsEarly) {
    const QByteArray data = randomBytes(50000, 9);
    const QByteArray packed = lh5Compress(data);
    // Half the packed bytes, or none at all, must fail rather than give partial output; a negative
    // size is refused.
    EXPECT_FALSE(lh5Decompress(packed.left(packed.size() / 2), data.size()).has_value());
    EXPECT_FALSE(lh5Decompress(QByteArray(), 10).has_value());
    EXPECT_FALSE(lh5Decompress(packed, -1).has_value());
}

TEST(Lh5, RealSpokenClipRoundTripsSmaller) {
    QFile clip(QStringLiteral(MM_CONTENT_BUILD_DIR "/speech_A/Gee veelv_7.wav"));
    ASSERT_TRUE(clip.open(QIODevice::ReadOnly));
    const QByteArray wave = clip.readAll();
    ASSERT_GT(wave.size(), 10000);
    expectRoundTrip(wave);
    // The clip must pack to less than three quarters of its size.
    EXPECT_LT(lh5Compress(wave).size(), wave.size() * 3 / 4);
}
