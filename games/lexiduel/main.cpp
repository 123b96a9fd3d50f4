/*
 * Hands the game window type and identities to the shared game runner.
 */
#include "games/lexiduel/GameIdentity.h"
#include "games/lexiduel/GameWindow.h"
#include "gameshell/GameMain.h"

int main(int argc, char** argv) {
    return mm::runGame<lexiduel::GameWindow>(argc, argv, lexiduel::identities(), MM_DELIVERABLE);
}
