/*
 * Checks the login-name rules: which characters are deleted from a typed name, how the rest is
 * trimmed, and how decideLogin sorts the cleaned name against an admin name into Register, Refuse,
 * Admin or Unstorable.
 */
#include "trainer/shell/LoginName.h"

#include <gtest/gtest.h>

using shell::cleanLoginName;
using shell::decideLogin;
using shell::LoginDecision;

TEST(LoginName, BlockedSetIsAsciiPunctuationButTheHyphen) {
    QString blocked;
    // Every code unit below 256 is tried, so the expected string also shows that control
    // characters, digits and Latin-1 letters such as ë are not blocked.
    for (char16_t u = 0; u < 256; ++u)
        if (shell::isBlockedNameChar(QChar(u))) blocked.append(QChar(u));
    EXPECT_EQ(blocked, QStringLiteral("!\"#$%&'()*+,./:;<=>?@[\\]^_`{|}~"));
}

TEST(LoginName, CleaningDeletesPunctuationAndTrimsSpaces) {
    const struct {
        QString typed, clean;
    } cases[] = {
        {"  anna   smith  ", "anna   smith"},
        {"O'Brien-Smith", "OBrien-Smith"},
        {"Jan\tvan\r\nWyk", "Jan van  Wyk"}, // a pasted tab or line break separates words
        {"!!!...???", ""},
        {"   ", ""},
        {QString::fromUtf8("Zoë 小明 \x01"), QString::fromUtf8("Zoë 小明")},
        {"a", "a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cleanLoginName(c.typed), c.clean) << c.typed.toStdString();
}

TEST(LoginName, DecisionRefusesEmptyAndRecognisesTheAdminInAnyCase) {
    // Cleaning " ;-) " leaves "-", which still registers; " ;:) " cleans to nothing and is
    // refused.
    EXPECT_EQ(decideLogin(" ;-) ", "keeperbox").kind, LoginDecision::Register); // the hyphen stays
    EXPECT_EQ(decideLogin(" ;:) ", "keeperbox").kind, LoginDecision::Refuse);
    EXPECT_EQ(decideLogin("", "keeperbox").kind, LoginDecision::Refuse);

    const LoginDecision admin = decideLogin(" KeeperBox! ", "keeperbox");
    EXPECT_EQ(admin.kind, LoginDecision::Admin);
    EXPECT_EQ(admin.name, "KeeperBox"); // the shown name keeps its case

    // The inner space survives cleaning, so this name no longer matches the admin name.
    EXPECT_EQ(decideLogin("keeper box", "keeperbox").kind, LoginDecision::Register);
    EXPECT_EQ(decideLogin("Teacher", "teacher").kind, LoginDecision::Admin);
}

// Two names whose letters the user file cannot store would both be stored as "????", one user.
TEST(LoginName, NamesTheUserFileCannotStoreAreRefused) {
    // Each refused name holds a character beyond Latin-1, and the accepted ones use only Latin-1
    // letters.
    for (const char* name : {"Лена", "Анна", "Zoë 😀", "Ωmega"})
        EXPECT_EQ(decideLogin(QString::fromUtf8(name), "keeperbox").kind, LoginDecision::Unstorable) << name;
    for (const char* name : {"Zoë", "Renée Müller", "Øystein"})
        EXPECT_EQ(decideLogin(QString::fromUtf8(name), "keeperbox").kind, LoginDecision::Register) << name;
}
