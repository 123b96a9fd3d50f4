// sumfire: ten timed multiplications, answered by firing the rocket with the product.
#include "SumfireWindow.h"
#include "outside/kit/OutsideMain.h"

int main(int argc, char** argv) {
    return outside::runOutsideGame<sumfire::SumfireWindow>(argc, argv, "sumfire");
}
