/*
 * Builds a game screen's controls from its table and dresses each picture button with the frame's
 * hover looks.
 */
#include "ScreenTable.h"

#include "HoverLooks.h"

namespace mm {

Controls buildScreen(QWidget* screen, const QList<Control>& table) {
    return buildControls(screen, table, [](PictureButton* b, const Control& c) {
        // A text is drawn at the table's font size, or at 20 pixels when that size is 0 or less.
        if (c.text.isEmpty())
            setButtonLooks(b, c.picture);
        else
            setButtonLooks(b, c.picture, c.text, c.fontPixels > 0 ? c.fontPixels : 20);
    });
}

} // namespace mm
