#pragma once

#include <QRgb>

namespace mmtest {

// The contrast ratio of two colours as the web accessibility guidelines define it, from 1 (the same
// luminance) to 21 (black on white); alpha is ignored. 3 is the least for something that must be seen.
double contrast(QRgb a, QRgb b);

} // namespace mmtest
