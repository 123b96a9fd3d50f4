/*
 * Tests the startup files: reading the language key from progparam text, choosing the trainer's
 * language from the command line, two progparam files and the locale variables, and finding the
 * sound effect files in table order. Locale variables are set for each case, because
 * chooseTrainerLanguage reads them.
 */
#include "testsupport/TestFolders.h"
#include "trainer/host/Sound.h"
#include "trainer/shell/ProgParam.h"
#include "trainer/shell/SoundFiles.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <vector>

TEST(ProgParam, LanguageLineVariants) {
    struct Case {
        const char* text;
        char letter; // 0: the text sets no language
    };
    // The key matches in any case and the value is trimmed. An empty or non-letter value gives E,
    // any other value gives its upper-cased first letter, and lines starting with ; or # are
    // skipped.
    const std::vector<Case> cases{
        {"language=afrikaans", 'A'},
        {"LANGUAGE=Afrikaans\r\n", 'A'},
        {"\r\n\r\n[start]\r\n  Language=A  \r\n", 'A'},
        {"language=english\n", 'E'},
        {"language=\n", 'E'},            // nothing after the key
        {"x=1\nlanguage=", 'E'},         // key at the very end
        {"language=a\nlanguage=e", 'E'}, // the last line wins
        {"language=Zulu", 'Z'},          // a letter of its own; English unless there is a catalogue for it
        {"language=1", 'E'},
        {"", 0},
        {"lang=a", 0},
        {"; language=afrikaans\r\n  # language=english\n", 0}, // comments
        {"language=afrikaans\n;language=english", 'A'},
    };
    for (const Case& c : cases) {
        const std::optional<QChar> letter = shell::languageFromProgParam(c.text);
        EXPECT_EQ(letter.has_value(), c.letter != 0) << c.text;
        // The letter is compared only when both expect one; a presence mismatch is already
        // reported above.
        if (letter && c.letter) {
            EXPECT_EQ(*letter, QChar(c.letter)) << c.text;
        }
    }
}

// The order: the command line, the system's file, the program folder's file, the locale.
TEST(ProgParam, LanguageChoiceOrder) {
    const QString dir = mmtest::scratchDir();
    const QString system = dir + "/etc/tt_progparam.ini";
    const QString folder = dir + "/program/";
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Case {
        const char* option;
        const char* systemText; // nullptr: no file
        const char* folderText;
        const char* lang;
        char letter;
    };
    // The option beats both files and the system file beats the program folder's. A file without
    // an uncommented language line is passed over, and the locale decides only when nothing else
    // does: af and af_ZA give A, while en_ZA and an empty LANG give E.
    const std::vector<Case> cases{
        {"en", "language=afrikaans", "language=afrikaans", "af_ZA.UTF-8", 'E'},
        {"af", nullptr, nullptr, "C", 'A'},
        {nullptr, "language=afrikaans", "language=english", "C", 'A'},
        {nullptr, "language=english", "language=afrikaans", "af_ZA.UTF-8", 'E'},
        {nullptr, "adminname=juf\n;language=english", "language=afrikaans", "C", 'A'},
        {nullptr, nullptr, "LANGUAGE=Afrikaans\r\n", "en_GB.UTF-8", 'A'},
        {nullptr, "# nothing set", "; nothing set", "af_ZA.UTF-8", 'A'},
        {nullptr, nullptr, nullptr, "af", 'A'},
        {nullptr, nullptr, nullptr, "en_ZA.UTF-8", 'E'},
        {nullptr, nullptr, nullptr, "", 'E'},
    };
    for (const Case& c : cases) {
        QFile::remove(system);
        QFile::remove(folder + "TT_ProgParam.INI");
        if (c.systemText) {
            ASSERT_TRUE(mmtest::writeFile(system, c.systemText));
        }
        if (c.folderText) {
            ASSERT_TRUE(mmtest::writeFile(folder + "TT_ProgParam.INI", c.folderText));
        }
        // Cleared so that LANG alone is the locale in each case.
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", c.lang);
        const std::optional<QChar> option =
            c.option ? shell::languageOptionLetter(QString::fromLatin1(c.option)) : std::nullopt;
        EXPECT_EQ(shell::chooseTrainerLanguage(option, shell::readProgParams(system, folder)),
                  QChar(c.letter))
            << (c.option ? c.option : "-") << " " << (c.systemText ? c.systemText : "-") << " "
            << (c.folderText ? c.folderText : "-") << " " << c.lang;
    }
}

// An empty LC_ALL is passed over as if unset, while C in LC_ALL wins and gives E; all three are
// removed at the end so later tests start clean.
TEST(ProgParam, LocaleVariablesInTheirOrder) {
    qputenv("LANG", "en_GB.UTF-8");
    qputenv("LC_MESSAGES", "af_ZA.UTF-8");
    qputenv("LC_ALL", "");
    EXPECT_EQ(shell::chooseTrainerLanguage(std::nullopt, {}), QChar('A')); // LC_MESSAGES before LANG
    qputenv("LC_ALL", "C");
    EXPECT_EQ(shell::chooseTrainerLanguage(std::nullopt, {}), QChar('E')); // LC_ALL before both
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qunsetenv("LANG");
}

// Only a two-letter code or the full language name, in any case, is accepted; a single letter, a
// three-letter prefix, another language or an empty value give nothing.
TEST(ProgParam, LanguageOptionValues) {
    for (const char* v : {"af", "AF", "afrikaans"})
        EXPECT_EQ(shell::languageOptionLetter(QString::fromLatin1(v)), QChar('A')) << v;
    for (const char* v : {"en", "English"})
        EXPECT_EQ(shell::languageOptionLetter(QString::fromLatin1(v)), QChar('E')) << v;
    for (const char* v : {"", "fr", "a", "afr"})
        EXPECT_FALSE(shell::languageOptionLetter(QString::fromLatin1(v))) << v;
}

namespace {
// Bare file names, so the checks do not depend on the scratch path.
QStringList names(const QStringList& paths) {
    QStringList out;
    for (const QString& p : paths)
        out << QFileInfo(p).fileName();
    return out;
}
} // namespace

TEST(SoundFiles, MissingFilesShiftLaterIndices) {
    const QString dir = mmtest::scratchDir() + "/soundfx";
    for (const QString& name : shell::soundEffectNames())
        ASSERT_TRUE(mmtest::writeFile(dir + "/" + name, "x"));
    // With every file present the list has SoundCount entries, and each Sound value indexes its
    // own file.
    QStringList all = names(shell::findSoundEffects(dir));
    ASSERT_EQ(all.size(), SoundCount);
    // The named sounds are the table's files in order.
    const std::pair<Sound, const char*> named[] = {
        {Sound::Bleep, "bleep.wav"},   {Sound::Cancel, "cancel.wav"},     {Sound::Close, "close2.wav"},
        {Sound::Answer, "e5.wav"},     {Sound::Applause, "APPLAUS.wav"},  {wrongSound(0), "wrong1.wav"},
        {wrongSound(4), "wrong5.wav"}, {correctSound(2), "correct3.wav"},
    };
    for (const auto& [sound, file] : named)
        EXPECT_EQ(all[int(sound)], file);

    // The renamed file is still found, so matching ignores case. The missing file leaves no gap,
    // so the list shrinks to 27 and the entries after it move down.
    QFile::remove(dir + "/pop.wav");
    QFile::rename(dir + "/bleep.wav", dir + "/BLEEP.WAV");
    const QStringList shifted = names(shell::findSoundEffects(dir));
    ASSERT_EQ(shifted.size(), 27);
    EXPECT_EQ(shifted[0], "BLEEP.WAV");
    EXPECT_EQ(shifted[18], "APPLAUS.wav");
    EXPECT_EQ(shifted[19], "wrong1.wav");

    // A folder that does not exist yields an empty list.
    EXPECT_TRUE(shell::findSoundEffects(mmtest::scratchDir() + "/none").isEmpty());
}
