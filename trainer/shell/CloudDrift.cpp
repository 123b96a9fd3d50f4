#include "CloudDrift.h"

namespace shell {

void CloudDrift::tick() {
    for (int i = 0; i < 2; ++i) {
        lefts_[i] -= 1;
        // With width 100, a cloud at -101 jumps back to 800.
        if (lefts_[i] < -widths_[i]) lefts_[i] = Restart;
    }
}

} // namespace shell
