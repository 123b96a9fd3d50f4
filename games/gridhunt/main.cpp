/*
 * Starts the gridhunt window through the shared game runner with its identities.
 */
#include "games/gridhunt/GameIdentity.h"
#include "games/gridhunt/GameWindow.h"
#include "gameshell/GameMain.h"

int main(int argc, char** argv) {
    return mm::runGame<gridhunt::GameWindow>(argc, argv, gridhunt::identities(), MM_DELIVERABLE);
}
