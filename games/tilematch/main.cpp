#include "games/tilematch/GameIdentity.h"
#include "games/tilematch/TForm1.h"
#include "gameshell/GameMain.h"

int main(int argc, char** argv) {
    return mm::runGame<TForm1>(argc, argv, tilematch::identities(), MM_DELIVERABLE);
}
