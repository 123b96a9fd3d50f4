#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

// Millimetre page geometry of the print module: positions and sizes in millimetres, measured from
// page margins, mapped to the dots of a printer of any resolution.
namespace print {

// Nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4).
int roundHalfEven(double value);

// The mapping of one print job: dots per millimetre and where the margins lie on the device.
class PageScale {
public:
    PageScale() = default;
    // dpiX, dpiY: the printer's dots per inch; the margins in millimetres from the printable area.
    PageScale(double dpiX, double dpiY, double leftMarginMm, double topMarginMm);

    double dotsPerMmX() const { return dotsPerMmX_; }
    double dotsPerMmY() const { return dotsPerMmY_; }
    // Device position of the margins.
    QPoint origin() const { return origin_; }

    // The device point of a position (left, top) in millimetres from the margins.
    QPoint point(double leftMm, double topMm) const;
    // Sizes in millimetres as dots.
    int width(double mm) const;
    int height(double mm) const;
    // The device rectangle of a box given in millimetres from the margins.
    QRect rect(double leftMm, double topMm, double widthMm, double heightMm) const;
    // Dots as millimetres.
    double widthMm(double dots) const;
    double heightMm(double dots) const;

private:
    double dotsPerMmX_ = 0;
    double dotsPerMmY_ = 0;
    QPoint origin_;
};

// The rectangle filled behind a text box: the text's rectangle, wider by a tenth of the text's width
// on the left and on the right and taller by a tenth of its line height above and below.
QRect textBoxRect(const QRect& text);

// One picture page with a caption line below the picture; every number in millimetres from the
// margins of its job.
struct CaptionPageLayout {
    static constexpr double kMarginMm = 5;  // the job's left and top margins
    static constexpr double kPictureMm = 5; // the picture's left and top
    static constexpr double kCaptionGapMm = 5;
    static constexpr double kWidthShare = 0.9; // of the page width

    double pageWidthMm = 0;
    double pictureWidthMm = 0;
    double pictureHeightMm = 0;
    double captionTopMm = 0;
};

// Where a picture of the given size goes on a page of pageWidthDots printable dots across:
// 0.9 of the page width (in whole millimetres) wide, its aspect kept. Nothing for a picture whose
// aspect is not above 0.
std::optional<CaptionPageLayout> captionPageLayout(QSize picture, int pageWidthDots, double dotsPerMmX);

} // namespace print
