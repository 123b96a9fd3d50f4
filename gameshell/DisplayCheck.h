#pragma once

#include <QSize>
#include <QString>

namespace mm {

// What the display check looks at: the display's logical pixels per inch and the screen size.
struct DisplayInfo {
    double dpi = 96;
    QSize size{800, 600};
};

// The warning for a display the games cannot run on; empty when the display is fine. A dpi other
// than 96 is named first; colour depth is not tested.
QString displayProblem(const DisplayInfo& display);

} // namespace mm
