/*
 * Runs the Target Sum window through the shared game runner.
 */
#include "games/targetsum/GameIdentity.h"
#include "games/targetsum/GameWindow.h"
#include "gameshell/GameMain.h"

int main(int argc, char** argv) {
    return mm::runGame<targetsum::GameWindow>(argc, argv, targetsum::identities(), MM_DELIVERABLE);
}
