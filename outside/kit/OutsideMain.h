#pragma once

#include "GameArgs.h"

#include <QApplication>
#include <memory>

namespace outside {

// Switches the texts to the language of the letter: the kit's catalogue and the game's own.
void setGameLanguage(QChar letter, const char* program);

// Makes the application of an outside game (the "no display" exit included; --help and --version are
// answered before it, in the language of the user's locale), names it, reads the four arguments and sets
// the language they name. The window gives the application its display name, the
// game's name in that language.
struct Started {
    std::unique_ptr<QApplication> app;
    GameArgs args;
};
Started startOutsideGame(int& argc, char** argv, const char* program);

// The whole main() of an outside game whose window is Window(const GameArgs&).
template <class Window> int runOutsideGame(int argc, char** argv, const char* program) {
    const Started started = startOutsideGame(argc, argv, program);
    Window window(started.args);
    window.show();
    return QApplication::exec();
}

} // namespace outside
