/*
 * Sets up a headless application for taking pictures of the trainer's widgets. The environment is
 * set before QApplication is built, and the command line is checked after it. save() then renders
 * a widget into an image file.
 */
#include "ScreenPictures.h"

#include <QWidget>
#include <cstdio>

namespace tools {

ScreenPictures::ScreenPictures(int& argc, char** argv, const char* program) : program_(program) {
    // In place before the application object exists.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // MM_SHARED_DIR points the trainer at the temporary data_ folder. That folder already exists
    // here because members are constructed before the constructor body runs.
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("MM_SHARED_DIR", QFile::encodeName(data_.path()));
    app_ = std::make_unique<QApplication>(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <program folder> <folder for the pictures>\n", program);
        return;
    }
    programFolder_ = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + u'/';
    out_ = QDir(QString::fromLocal8Bit(argv[2]));
    // started_ stays false if the temporary folder could not be created, even when the arguments
    // are right.
    started_ = data_.isValid();
}

bool ScreenPictures::save(QWidget& widget, const QString& file) const {
    // Pending events run first, so layout and paint work queued before the call takes effect
    // before grab().
    QApplication::processEvents();
    if (widget.grab().save(file)) return true;
    std::fprintf(stderr, "%s: cannot write %s\n", program_, qPrintable(file));
    return false;
}

} // namespace tools
