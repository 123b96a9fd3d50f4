// Makes the screenshots of the software centre's entry from the real main menu with its "Learn your
// Tables" panel, offscreen, in English and in Afrikaans, a child logged in:
//   metainfopictures <the trainer's program folder> <folder for the pictures>
// writes tables-en.png and tables-af.png.
#include "trainer/language/TrainerLanguage.h"
#include "trainer/shell/Tmenuform.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QTemporaryDir data;
    qputenv("MM_SHARED_DIR", QFile::encodeName(data.path()));
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: metainfopictures <program folder> <folder for the pictures>\n");
        return 1;
    }
    const QString programFolder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + u'/';
    const QDir out(QString::fromLocal8Bit(argv[2]));
    bool ok = true;
    for (const auto& [letter, code] : {std::pair{u'E', "en"}, std::pair{u'A', "af"}}) {
        language::setTrainerLanguage(letter);
        Tmenuform menu(programFolder);
        menu.setLanguageLetter(letter);
        menu.setLoggedIn(letter == u'A' ? QStringLiteral("Anêl") : QStringLiteral("Sam"), 1);
        menu.show();
        menu.showLearnPanel();
        QApplication::processEvents();
        const QString file = out.filePath(QStringLiteral("tables-%1.png").arg(QLatin1StringView(code)));
        if (!menu.grab().save(file)) {
            std::fprintf(stderr, "metainfopictures: cannot write %s\n", qPrintable(file));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
