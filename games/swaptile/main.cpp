#include "games/swaptile/GameWindow.h"
#include "gameshell/GameMain.h"

int main(int argc, char** argv) {
    return mm::runGame<swaptile::GameWindow>(argc, argv, MM_DELIVERABLE);
}
