/*
 * Draws a button from up to four pixmaps, choosing one by the button's state at each paint and
 * adding a focus ring while it has focus. setPictures fills in any look not given from the normal
 * picture, greying it for the disabled look, and fixes the button to the normal picture's size.
 * currentPicture is what the paint draws. The key and event overrides act before the base class
 * sees the event.
 */
#include "PictureButton.h"

#include <QKeyEvent>
#include <QPainter>

namespace mm {

namespace {

// The normal look washed out to a light grey, keeping its shape.
QPixmap greyed(const QPixmap& normal) {
    if (normal.isNull()) return normal;
    QImage image = normal.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // Halving the grey and adding 128 maps 0..255 onto 128..255: a black pixel (grey 0)
            // becomes 128 and white stays 255, and alpha 255 becomes 191.
            const int grey = 128 + qGray(p) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(p) * 3 / 4);
        }
    }
    QPixmap result = QPixmap::fromImage(image);
    // Without the source's ratio, a picture made for a high-density screen would be drawn at twice
    // its size.
    result.setDevicePixelRatio(normal.devicePixelRatio());
    return result;
}

} // namespace

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Hover attribute makes entering and leaving repaint the widget, so the hover picture appears
    // without a click.
    setAttribute(Qt::WA_Hover);
}

void PictureButton::setPictures(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                                const QPixmap& disabled) {
    normal_ = normal;
    hover_ = hover.isNull() ? normal : hover;
    pressed_ = pressed.isNull() ? normal : pressed;
    disabled_ = disabled.isNull() ? greyed(normal) : disabled;
    // The size is the normal picture's size in device-independent pixels: a 200×100 pixmap with
    // ratio 2 gives a 100×50 button.
    setFixedSize(sizeHint());
    update();
}

QPixmap PictureButton::currentPicture() const {
    // The order decides overlaps: a disabled button never shows pressed or hover, and a pressed
    // one shows pressed even under the mouse.
    if (!isEnabled()) return disabled_;
    if (isDown()) return pressed_;
    if (underMouse()) return hover_;
    return normal_;
}

QSize PictureButton::sizeHint() const {
    return normal_.deviceIndependentSize().toSize();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, currentPicture());
    if (hasFocus()) {
        // A two-colour ring shows on light and dark pictures alike.
        painter.setRenderHint(QPainter::Antialiasing);
        // The 1.5 inset keeps the 3-pixel white pen, centred on the ring, inside the widget.
        const QRectF ring = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        painter.setPen(QPen(QColor(255, 255, 255, 220), 3));
        painter.drawRoundedRect(ring, 6, 6);
        painter.setPen(QPen(QColor(255, 140, 0), 1.5, Qt::DashLine));
        painter.drawRoundedRect(ring, 6, 6);
    }
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    // Held keys are ignored, so holding Enter clicks once.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

bool PictureButton::event(QEvent* event) {
    // A button with text keeps its own accessible name.
    if (event->type() == QEvent::ToolTipChange && text().isEmpty()) setAccessibleName(toolTip());
    return QAbstractButton::event(event);
}

} // namespace mm
