/*
 * Checks the admin overlay's texts in English and in Afrikaans. These are the confirm question for
 * each mode, the question after a removal, the list prompt, the settings option labels and the
 * failure messages. The fixture switches back to English after each test, so later tests start in
 * English.
 */
#include "trainer/shell/AdminTexts.h"

#include "trainer/language/TrainerLanguage.h"

#include <gtest/gtest.h>

namespace {

struct AdminTexts : testing::Test {
    // Running in the destructor resets the language even when an assertion ends the test early.
    ~AdminTexts() override { language::setTrainerLanguage(u'E'); }
};

} // namespace

TEST_F(AdminTexts, QuestionsInBothLanguages) {
    EXPECT_EQ(shell::confirmQuestion(3),
              "Are you sure you want to remove all the users' names from the database?");
    EXPECT_EQ(shell::removedQuestion("Anna Smith"),
              "Anna Smith has been removed from the database. Do you want to remove another?");
    // Mode 4 has no confirm question of its own.
    EXPECT_EQ(shell::confirmQuestion(4), "");

    ASSERT_TRUE(language::setTrainerLanguage(u'A'));
    const QString af[] = {"Is jy seker jy wil die top-10 lys wis?",
                          "Is jy seker jy wil die uitslag geskiedenis wis?",
                          "Is jy seker jy wil al die name uit die databasis verwyder?"};
    for (int mode = 1; mode <= 3; ++mode)
        EXPECT_EQ(shell::confirmQuestion(mode), af[mode - 1]);
    // A name holding '%' must come through exactly as typed inside the sentence.
    EXPECT_EQ(shell::removedQuestion("100% Anna"),
              "100% Anna is van die databasis verwyder. Wil jy nog 'n naam verwyder?");
    EXPECT_EQ(shell::userListPrompt(), "<Selekteer 'n naam>");
    // Index 3 is the fourth option, the one that opens the name list for removing one user.
    EXPECT_EQ(shell::settingsTexts().options[3], "Verwyder spesifieke naam");
    EXPECT_EQ(shell::clearFailedText(),
              "Dit kon nie gewis word nie. Maak asseblief seker dat daar in die datavouer geskryf kan word.");
    EXPECT_EQ(shell::removeFailedText("100% Anna"),
              "100% Anna kon nie verwyder word nie. Maak "
              "asseblief seker dat daar in die datavouer geskryf kan word.");
    EXPECT_EQ(
        shell::removeBusyText("Anna"),
        "Iemand anders stoor nou, dus kon Anna nog nie verwyder word nie. Probeer asseblief nou-nou weer.");
}
