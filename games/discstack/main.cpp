#include "games/discstack/GameIdentity.h"
#include "games/discstack/TForm1.h"
#include "gameshell/GameMain.h"

int main(int argc, char** argv) {
    return mm::runGame<TForm1>(argc, argv, discstack::identities(), MM_DELIVERABLE);
}
