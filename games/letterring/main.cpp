#include "games/letterring/GameIdentity.h"
#include "games/letterring/TForm1.h"
#include "gameshell/GameMain.h"

int main(int argc, char** argv) {
    return mm::runGame<TForm1>(argc, argv, letterring::identities(), MM_DELIVERABLE);
}
