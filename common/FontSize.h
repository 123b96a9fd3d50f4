#pragma once

namespace mm {

// Font size of texts drawn on pictures: trunc(n / pixels per inch) with n = 96 x the size wanted,
// so a text keeps its pixel size at any screen density.
int fontSizeFor(int n, double pixelsPerInch);

// The same rule for the primary screen's logical pixels per inch (96 when there is no screen).
int fontSizeFor(int n);

} // namespace mm
