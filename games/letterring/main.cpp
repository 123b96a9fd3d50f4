/*
 * Runs the game window through the shared game shell with the game's identities and deliverable.
 */
#include "games/letterring/GameIdentity.h"
#include "games/letterring/GameWindow.h"
#include "gameshell/GameMain.h"

int main(int argc, char** argv) {
    return mm::runGame<letterring::GameWindow>(argc, argv, letterring::identities(), MM_DELIVERABLE);
}
