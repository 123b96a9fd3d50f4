// Makes the screenshots of the software centre's entry from the real main menu with its "Learn your
// Tables" panel, offscreen, in English and in Afrikaans, a child logged in:
//   metainfopictures <the trainer's program folder> <folder for the pictures>
// writes tables-en.png and tables-af.png.
#include "tools/screenpictures/ScreenPictures.h"
#include "trainer/language/TrainerLanguage.h"
#include "trainer/shell/Tmenuform.h"

int main(int argc, char** argv) {
    const tools::ScreenPictures pictures(argc, argv, "metainfopictures");
    if (!pictures.started()) return 1;
    bool ok = true;
    for (const auto& [letter, code] : {std::pair{u'E', "en"}, std::pair{u'A', "af"}}) {
        language::setTrainerLanguage(letter);
        Tmenuform menu(pictures.programFolder(), store::DataFolders(pictures.dataFolder()));
        menu.setLanguageLetter(letter);
        menu.setLoggedIn(letter == u'A' ? QStringLiteral("Anêl") : QStringLiteral("Sam"), 1);
        menu.show();
        menu.showLearnPanel();
        ok &= pictures.save(menu,
                            pictures.picture(QStringLiteral("tables-%1.png").arg(QLatin1StringView(code))));
    }
    return ok ? 0 : 1;
}
