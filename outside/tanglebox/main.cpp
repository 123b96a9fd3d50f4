// tanglebox: tie each question to its answer with a string, two boxes of five.
#include "TangleboxWindow.h"
#include "outside/kit/OutsideMain.h"

int main(int argc, char** argv) {
    return outside::runOutsideGame<tanglebox::TangleboxWindow>(argc, argv, "tanglebox");
}
