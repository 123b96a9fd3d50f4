/*
 * Computes the accessibility contrast ratio from relative luminance: each channel is linearised,
 * then weighted by its share of perceived brightness.
 */
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace mmtest {
namespace {

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb c) {
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

} // namespace

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    // Lighter plus 0.05 over darker plus 0.05: white (1.0) on black (0.0) gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace mmtest
