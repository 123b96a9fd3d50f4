/*
 * Starts the shared game shell with the tilematch window and its game identities.
 */
#include "games/tilematch/GameIdentity.h"
#include "games/tilematch/GameWindow.h"
#include "gameshell/GameMain.h"

int main(int argc, char** argv) {
    return mm::runGame<tilematch::GameWindow>(argc, argv, tilematch::identities(), MM_DELIVERABLE);
}
