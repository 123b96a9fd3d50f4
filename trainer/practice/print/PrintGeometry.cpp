/*
 * Turns millimetre page positions into device dots, rounding with round-half-to-even. PageScale
 * takes its dots per mm from the dpi and puts its origin at the margins; point, rect, width and
 * height build on those, and widthMm and heightMm convert back. textBoxRect grows a text box, and
 * captionPageLayout sizes a picture from the page width and puts the caption below it.
 */
#include "PrintGeometry.h"

#include <cmath>

namespace print {

namespace {
constexpr double kMmPerInch = 25.4;
}

// Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -0.5 gives 0, since floor
// is -1 and -1 is odd.
int roundHalfEven(double value) {
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest > 0.5) return int(down) + 1;
    if (rest < 0.5) return int(down);
    return std::fmod(down, 2.0) == 0 ? int(down) : int(down) + 1;
}

// At 600 dpi that is about 23.622 dots per mm, so a 10 mm margin becomes 236.22, rounded to 236.
PageScale::PageScale(double dpiX, double dpiY, double leftMarginMm, double topMarginMm)
    : dotsPerMmX_(dpiX / kMmPerInch), dotsPerMmY_(dpiY / kMmPerInch),
      origin_(roundHalfEven(leftMarginMm * dotsPerMmX_), roundHalfEven(topMarginMm * dotsPerMmY_)) {}

// Positions are offsets from the margin origin, each axis rounded on its own.
QPoint PageScale::point(double leftMm, double topMm) const {
    return origin_ + QPoint(width(leftMm), height(topMm));
}

int PageScale::width(double mm) const {
    return roundHalfEven(mm * dotsPerMmX_);
}

int PageScale::height(double mm) const {
    return roundHalfEven(mm * dotsPerMmY_);
}

// Size is rounded from the mm size, not from the corner difference, so an equal mm size always
// gets an equal dot size.
QRect PageScale::rect(double leftMm, double topMm, double widthMm, double heightMm) const {
    return QRect(point(leftMm, topMm), QSize(width(widthMm), height(heightMm)));
}

// A scale that is not positive gives 0 instead of dividing.
double PageScale::widthMm(double dots) const {
    return dotsPerMmX_ > 0 ? dots / dotsPerMmX_ : 0;
}

double PageScale::heightMm(double dots) const {
    return dotsPerMmY_ > 0 ? dots / dotsPerMmY_ : 0;
}

QRect textBoxRect(const QRect& text) {
    // A 200 x 45 box grows by 20 and 4 on every side, since 4.5 rounds to the even 4.
    const int dx = roundHalfEven(text.width() * 0.1);
    const int dy = roundHalfEven(text.height() * 0.1);
    return text.adjusted(-dx, -dy, dx, dy);
}

std::optional<CaptionPageLayout> captionPageLayout(QSize picture, int pageWidthDots, double dotsPerMmX) {
    if (picture.width() <= 0 || picture.height() <= 0 || dotsPerMmX <= 0) return std::nullopt;
    const double aspect = double(picture.width()) / picture.height();
    CaptionPageLayout layout;
    // Nothing for an empty picture or a scale that is not positive; the page width is rounded to
    // whole mm before the picture share is taken, and the height keeps the picture's aspect.
    layout.pageWidthMm = roundHalfEven(pageWidthDots / dotsPerMmX);
    layout.pictureWidthMm = CaptionPageLayout::kWidthShare * layout.pageWidthMm;
    layout.pictureHeightMm = layout.pictureWidthMm / aspect;
    layout.captionTopMm =
        CaptionPageLayout::kPictureMm + layout.pictureHeightMm + CaptionPageLayout::kCaptionGapMm;
    return layout;
}

} // namespace print
