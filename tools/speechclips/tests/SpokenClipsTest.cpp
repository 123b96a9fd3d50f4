#include "tools/speechclips/SpokenClips.h"

#include <gtest/gtest.h>

using namespace speech;

TEST(SpokenClips, RowMarksPointAtTheFirstSampleOfEachMultiple) {
    constexpr int kRate = 1000; // one sample per ms keeps the positions readable
    // Each multiple "speaks" as many samples as its value x 10, every sample equal to the value.
    const Speaker fake = [](const QString& text) {
        return Samples(text.toInt() * 10, std::int16_t(text.toInt()));
    };
    const RowReadOut row = rowReadOut(3, kRate, fake);
    ASSERT_EQ(row.marksMs.size(), 12u);
    std::int64_t expected = kLeadMs;
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(row.marksMs[k - 1], expected) << k;
        EXPECT_EQ(row.samples.at(size_t(expected)), 3 * k) << k;
        EXPECT_EQ(row.samples.at(size_t(expected) - 1), 0) << k; // silence just before
        expected += 3 * k * 10 + kGapMs;
    }
    EXPECT_EQ(std::int64_t(row.samples.size()), expected - kGapMs + kTailMs);
}

TEST(SpokenClips, TrimKeepsTheVoiceWithASmallMargin) {
    constexpr int kRate = 1000;
    Samples s(500, 0);
    for (int i = 200; i < 300; ++i)
        s[size_t(i)] = 5000;
    const Samples trimmed = trimSilence(s, kRate);
    EXPECT_EQ(trimmed.size(), 100u + 2 * 10);
    EXPECT_EQ(trimmed.front(), 0);
    EXPECT_EQ(trimmed[10], 5000);
    EXPECT_TRUE(trimSilence(Samples(100, 10), kRate).empty());
}
