// skyfloat: pop the balloon with the product before it drifts off the top of the sky.
#include "SkyfloatWindow.h"
#include "outside/kit/OutsideMain.h"

int main(int argc, char** argv) {
    return outside::runOutsideGame<skyfloat::SkyfloatWindow>(argc, argv, "skyfloat");
}
