#include "games/targetsum/GameIdentity.h"
#include "games/targetsum/TForm1.h"
#include "gameshell/GameMain.h"

int main(int argc, char** argv) {
    return mm::runGame<TForm1>(argc, argv, targetsum::identities(), MM_DELIVERABLE);
}
