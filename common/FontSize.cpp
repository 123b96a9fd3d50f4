/*
 * Turns n, a wanted size times 96, into a font size for a given screen density or the primary
 * screen's.
 */
#include "FontSize.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace mm {

int fontSizeFor(int n, double pixelsPerInch) {
    if (pixelsPerInch <= 0) pixelsPerInch = 96;
    // For example, n = 960 gives 10 at 96 pixels per inch and 8 at 120.
    return int(std::trunc(n / pixelsPerInch));
}

int fontSizeFor(int n) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return fontSizeFor(n, screen ? screen->logicalDotsPerInch() : 96.0);
}

} // namespace mm
