#include "games/gridhunt/GameIdentity.h"
#include "games/gridhunt/Twordmatrixform.h"
#include "gameshell/GameMain.h"

int main(int argc, char** argv) {
    return mm::runGame<Twordmatrixform>(argc, argv, gridhunt::identities(), MM_DELIVERABLE);
}
