// orequest: dig down a mine shaft by picking the nugget that answers each layer's division.
#include "OrequestWindow.h"
#include "outside/kit/OutsideMain.h"

int main(int argc, char** argv) {
    return outside::runOutsideGame<orequest::OrequestWindow>(argc, argv, "orequest");
}
