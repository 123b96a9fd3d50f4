#include "games/numberword/GameIdentity.h"
#include "games/numberword/TForm1.h"
#include "gameshell/GameMain.h"

int main(int argc, char** argv) {
    return mm::runGame<TForm1>(argc, argv, numberword::identities(), MM_DELIVERABLE);
}
