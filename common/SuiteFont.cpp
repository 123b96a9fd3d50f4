/*
 * Makes the suite's fonts and labels: DejaVu Sans at a pixel size, DejaVu Sans or Arial at a point
 * size worked out by fontSizeFor, and labels set up in the pixel-size font.
 */
#include "SuiteFont.h"

#include "FontSize.h"

#include <QLabel>

namespace mm {

QFont suiteFont(int pixelSize, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QFont suitePointFont(int size, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // The size is multiplied by 96 before it is handed to fontSizeFor, and the result becomes the
    // point size.
    font.setPointSize(fontSizeFor(96 * size));
    font.setBold(bold);
    return font;
}

QFont arialPointFont(int size, bool bold) {
    QFont font(QStringLiteral("Arial"));
    font.setBold(bold);
    font.setPointSize(fontSizeFor(96 * size));
    return font;
}

void setTextColour(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    // Only the WindowText role changes, so the widget's other palette colours are kept.
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QLabel* textLabel(QWidget* parent, const QString& objectName, QRect geometry, int pixelSize, bool bold,
                  QColor colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setGeometry(geometry);
    label->setFont(suiteFont(pixelSize, bold));
    // A default, invalid colour leaves the label's inherited palette untouched.
    if (colour.isValid()) setTextColour(label, colour);
    return label;
}

} // namespace mm
