#include "testsupport/TestFolders.h"
#include "trainer/host/Sound.h"
#include "trainer/shell/ProgParam.h"
#include "trainer/shell/SoundFiles.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <vector>

TEST(ProgParam, LanguageLineVariants) {
    struct Case {
        const char* text;
        char letter;
    };
    const std::vector<Case> cases{
        {"language=afrikaans", 'A'},
        {"LANGUAGE=Afrikaans\r\n", 'A'},
        {"\r\n\r\n[start]\r\n  Language=A  \r\n", 'A'},
        {"language=english\n", 'E'},
        {"language=\n", 'E'},            // nothing after the key
        {"x=1\nlanguage=", 'E'},         // key at the very end
        {"language=a\nlanguage=e", 'E'}, // the last line wins
        {"", 'E'},
        {"lang=a", 'E'},
        {"language=Zulu", 'Z'}, // a letter of its own; English unless there is a catalogue for it
        {"language=1", 'E'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::languageFromProgParam(c.text), QChar(c.letter)) << c.text;
}

TEST(ProgParam, FileNameInAnyCaseAndMissingFile) {
    const QString dir = mmtest::scratchDir();
    EXPECT_EQ(shell::readProgParamLanguage(dir), QChar('E'));
    ASSERT_TRUE(mmtest::writeFile(dir + "/TT_ProgParam.INI", "LANGUAGE=AFRIKAANS\r\n"));
    EXPECT_EQ(shell::readProgParamLanguage(dir), QChar('A'));
}

namespace {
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

    QFile::remove(dir + "/pop.wav");
    QFile::rename(dir + "/bleep.wav", dir + "/BLEEP.WAV");
    const QStringList shifted = names(shell::findSoundEffects(dir));
    ASSERT_EQ(shifted.size(), 27);
    EXPECT_EQ(shifted[0], "BLEEP.WAV");
    EXPECT_EQ(shifted[18], "APPLAUS.wav");
    EXPECT_EQ(shifted[19], "wrong1.wav");

    EXPECT_TRUE(shell::findSoundEffects(mmtest::scratchDir() + "/none").isEmpty());
}
