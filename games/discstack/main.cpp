/*
 * Starts the discstack game window through the shared game shell's runner.
 */
#include "games/discstack/GameIdentity.h"
#include "games/discstack/GameWindow.h"
#include "gameshell/GameMain.h"

int main(int argc, char** argv) {
    return mm::runGame<discstack::GameWindow>(argc, argv, discstack::identities(), MM_DELIVERABLE);
}
