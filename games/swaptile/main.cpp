/*
 * Hands the swaptile window and its identities to the shared game runner.
 */
#include "games/swaptile/GameIdentity.h"
#include "games/swaptile/GameWindow.h"
#include "gameshell/GameMain.h"

int main(int argc, char** argv) {
    return mm::runGame<swaptile::GameWindow>(argc, argv, swaptile::identities(), MM_DELIVERABLE);
}
