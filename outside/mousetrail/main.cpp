// mousetrail: lead the mouse to the cheese over the multiples of a table, in order.
#include "MousetrailWindow.h"
#include "outside/kit/OutsideMain.h"

int main(int argc, char** argv) {
    return outside::runOutsideGame<mousetrail::MousetrailWindow>(argc, argv, "mousetrail");
}
