/*
 * Checks NormaliseName. It splits a typed name into a first word and the remaining words as
 * Windows-1252 bytes, plus a display string. The second test shows that each stored part is cut to
 * forty bytes.
 */
#include "trainer/store/UserNames.h"

#include <gtest/gtest.h>

using namespace store;

TEST(UserNames, Normalise) {
    // The cases show the rules. Runs of spaces collapse to one. A single word, or an all-lowercase
    // name, gets initial capitals, while a multi-word all-capitals name is kept as typed. A
    // one-letter name is left as typed.
    const struct {
        QString typed;
        QByteArray first, rest;
        QString display;
    } cases[] = {
        {"anna", "Anna", "", "Anna"},
        {"ANNA", "Anna", "", "Anna"},
        {"a", "a", "", "a"},
        {"", "", "", ""},
        {"anna  smith", "Anna", "Smith", "Anna Smith"},
        {"ANNA SMITH", "ANNA", "SMITH", "ANNA SMITH"},
        {"jan van  der merwe", "Jan", "Van Der Merwe", "Jan Van Der Merwe"},
        {"ÉLISE", "\xc9lise", "", "Élise"}, // only a..z change case
        {"élise du toit", "\xe9lise", "Du Toit", "élise Du Toit"},
        {"anna \U0001F600", "Anna", "?", "Anna ?"}, // no Windows-1252 byte: stored as '?'
        {"zoë", "Zo\xeb", "", "Zoë"},
    };
    for (const auto& c : cases) {
        // Each case checks all three outputs and prints the typed name when a check fails.
        const NormalisedName n = NormaliseName(c.typed);
        EXPECT_EQ(n.firstName, c.first) << c.typed.toStdString();
        EXPECT_EQ(n.restOfName, c.rest) << c.typed.toStdString();
        EXPECT_EQ(n.display, c.display) << c.typed.toStdString();
    }
}

TEST(UserNames, PartsAreCutToTheirStoredLength) {
    // A 45-letter word is cut to 40 bytes after its first letter is capitalised. The trailing " c"
    // is lost because the rest of the name is already full.
    const QString longWord(45, 'b');
    const NormalisedName n = NormaliseName(longWord + " " + longWord + " c");
    EXPECT_EQ(n.firstName, "B" + QByteArray(39, 'b'));
    EXPECT_EQ(n.restOfName, "B" + QByteArray(39, 'b'));
    EXPECT_EQ(n.display, "B" + QString(39, 'b') + " B" + QString(39, 'b'));

    // More words than fit: every word is kept until the cut.
    QString many;
    // The words w0..w9 repeat fifteen times. After "W0" becomes the first name, the rest fills to
    // exactly 40 bytes, which cuts the fourteenth word to "W".
    for (int i = 0; i < 150; ++i)
        many += QStringLiteral("w%1 ").arg(i % 10);
    const NormalisedName m = NormaliseName(many.trimmed());
    EXPECT_EQ(m.firstName, "W0");
    EXPECT_EQ(m.restOfName, "W1 W2 W3 W4 W5 W6 W7 W8 W9 W0 W1 W2 W3 W");
}
