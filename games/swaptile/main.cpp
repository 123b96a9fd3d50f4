#include "games/swaptile/GameIdentity.h"
#include "games/swaptile/TForm1.h"
#include "gameshell/GameMain.h"

int main(int argc, char** argv) {
    return mm::runGame<TForm1>(argc, argv, swaptile::identities(), MM_DELIVERABLE);
}
