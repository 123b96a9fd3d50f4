/*
 * Starts Numberword by handing the command line, the game identities and the build's deliverable
 * name to mm::runGame, with GameWindow as the window it builds.
 */
#include "games/numberword/GameIdentity.h"
#include "games/numberword/GameWindow.h"
#include "gameshell/GameMain.h"

int main(int argc, char** argv) {
    return mm::runGame<numberword::GameWindow>(argc, argv, numberword::identities(), MM_DELIVERABLE);
}
