#include "games/lexiduel/GameIdentity.h"
#include "games/lexiduel/TForm1.h"
#include "gameshell/GameMain.h"

int main(int argc, char** argv) {
    return mm::runGame<TForm1>(argc, argv, lexiduel::identities(), MM_DELIVERABLE);
}
