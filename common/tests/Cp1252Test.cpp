/*
 * Checks the Windows-1252 conversion both ways. Latin letters and the high punctuation round-trip
 * at one byte per character. A character with no byte becomes '?', a byte with no character
 * decodes to the replacement character, and fitsCp1252 tells whether a text converts without loss.
 */
#include "common/Cp1252.h"

#include <gtest/gtest.h>

using mm::fromCp1252;
using mm::toCp1252;

TEST(Cp1252, RoundTripsLatinAndTheHighPunctuation) {
    const QString text = QString::fromUtf8("Zoë se “€5” – naïef ŠŽšžŸ™");
    const QByteArray bytes = toCp1252(text);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(bytes.at(2), char(0xEB));      // ë
    // € is at index 8: Z o ë, space, s e, space, “, then €.
    EXPECT_EQ(bytes.indexOf(char(0x80)), 8); // €
    EXPECT_EQ(fromCp1252(bytes), text);
    EXPECT_TRUE(mm::fitsCp1252(text));
    EXPECT_TRUE(mm::fitsCp1252(QString()));
}

TEST(Cp1252, CharactersWithoutAByteBecomeQuestionMarks) {
    // The emoji is two UTF-16 units in the QString, yet it gives a single '?', just as 日 and 本
    // each give one.
    EXPECT_EQ(toCp1252(QString::fromUtf8("Ωmega 日本 😀")), QByteArray("?mega ?? ?"));
    for (const char* text : {"Лена", "Anna 😀", "Ωmega", "\u0081 (no byte)"})
        EXPECT_FALSE(mm::fitsCp1252(QString::fromUtf8(text))) << text;
}

TEST(Cp1252, UnassignedBytesDecodeToTheReplacementCharacter) {
    const QString s = fromCp1252(QByteArray("\x81\x8D\x8F\x90\x9D", 5));
    ASSERT_EQ(s.size(), 5);
    for (QChar c : s)
        EXPECT_EQ(c, QChar(QChar::ReplacementCharacter));
}
