/*
 * The dpi is rounded first, so 96.4 passes and 96.6 fails; then at least 800×600 is required.
 */
#include "DisplayCheck.h"

#include "GameParams.h"

#include <cmath>

namespace mm {

QString displayProblem(const DisplayInfo& display) {
    if (std::lround(display.dpi) != 96) return dpiMessage();
    if (display.size.height() < 600 || display.size.width() < 800) return resolutionMessage();
    return {};
}

} // namespace mm
