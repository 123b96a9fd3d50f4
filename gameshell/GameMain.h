#pragma once

#include "GameParams.h"

#include <QApplication>
#include <memory>

namespace mm {

// Sets the running application up for a game program: its name, title and icon (":/<game>/icon.png")
// and the text catalogues of its language (the game shell's and the game's; none for English, the
// language of the texts in the code). Returns false when a catalogue of the language is missing.
bool setUpGameApplication(const GameParams& params);

struct GameProgram {
    std::unique_ptr<QApplication> app;
    const GameParams& params;
};

// Starts a game program: its parameters entry among the game's programs (a program without one says
// so and ends with exit code 2), the answer to --help and --version (the program then ends, as it does
// after an unknown option, common/CommandLine.h), the application object (no display: one clear line
// and exit code 1), then setUpGameApplication.
GameProgram startGameProgram(int& argc, char** argv, std::span<const GameParams> programs,
                             const char* deliverable);

// The whole of a game program: main() is
// `return mm::runGame<TForm1>(argc, argv, <game>::identities(), MM_DELIVERABLE);`, where the game's
// CMake call defines MM_DELIVERABLE for each program built from the game.
template <class Form>
int runGame(int argc, char** argv, std::span<const GameParams> programs, const char* deliverable) {
    const GameProgram program = startGameProgram(argc, argv, programs, deliverable);
    Form form(program.params);
    form.show();
    return program.app->exec();
}

} // namespace mm
