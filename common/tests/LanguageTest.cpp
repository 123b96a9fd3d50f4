/*
 * Tests setLanguage and languageLetter against the langtest catalogue. 'A' installs Afrikaans, 'E'
 * returns to English, a lower-case letter works like its capital, and an unknown letter or missing
 * catalogue leaves English in place. The fixture switches back to English after each test so no
 * catalogue is left for the next one.
 */
#include "common/Language.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

QString morning() {
    // The context must match the one the test catalogue's entries are filed under.
    return QCoreApplication::translate("LanguageTest", "Good morning");
}
QString login() {
    return QCoreApplication::translate("LanguageTest", "Please Log-in to identify yourself...");
}

struct LanguageReset : testing::Test {
    ~LanguageReset() override { mm::setLanguage(u'E', QString()); }
};

} // namespace

TEST_F(LanguageReset, SwitchesBetweenAfrikaansAndEnglish) {
    EXPECT_EQ(mm::languageLetter(), u'E');
    EXPECT_EQ(morning(), "Good morning");

    ASSERT_TRUE(mm::setLanguage(u'A', "langtest"));
    EXPECT_EQ(mm::languageLetter(), u'A');
    EXPECT_EQ(morning(), QString::fromUtf8("Goeie môre"));
    EXPECT_EQ(login(), "Teken in om jouself te identifiseer...");

    ASSERT_TRUE(mm::setLanguage(u'E', "langtest"));
    EXPECT_EQ(mm::languageLetter(), u'E');
    EXPECT_EQ(morning(), "Good morning");
    EXPECT_EQ(login(), "Please Log-in to identify yourself...");
}

TEST_F(LanguageReset, SwitchingTwiceKeepsOneCatalogueAndLowerCaseLettersWork) {
    ASSERT_TRUE(mm::setLanguage(u'a', "langtest"));
    // Each call replaces the catalogue installed before rather than adding a second one.
    ASSERT_TRUE(mm::setLanguage(u'A', "langtest"));
    EXPECT_EQ(mm::languageLetter(), u'A');
    mm::setLanguage(u'E', "langtest");
    // A catalogue left installed by the first call would still translate here.
    EXPECT_EQ(morning(), "Good morning");
}

TEST_F(LanguageReset, MissingCatalogueFallsBackToEnglish) {
    ASSERT_TRUE(mm::setLanguage(u'A', "langtest"));
    // A failed switch also drops the Afrikaans catalogue already installed, as the checks below
    // show.
    EXPECT_FALSE(mm::setLanguage(u'Z', "langtest"));
    EXPECT_FALSE(mm::setLanguage(u'A', "nosuchprogram"));
    EXPECT_EQ(mm::languageLetter(), u'E');
    EXPECT_EQ(morning(), "Good morning");
}

TEST_F(LanguageReset, SeveralCataloguesInstallWhatIsThere) {
    // With a list, the catalogues found are installed; the call returns false because one is
    // missing, yet the language is Afrikaans.
    EXPECT_FALSE(mm::setLanguage(u'A', QStringList{"nosuchlibrary", "langtest"}));
    EXPECT_EQ(mm::languageLetter(), u'A');
    EXPECT_EQ(morning(), QString::fromUtf8("Goeie môre"));
    // With none of the list found, the language falls back to English.
    EXPECT_FALSE(mm::setLanguage(u'A', QStringList{"nosuchlibrary"}));
    EXPECT_EQ(mm::languageLetter(), u'E');
    EXPECT_EQ(morning(), "Good morning");
}
