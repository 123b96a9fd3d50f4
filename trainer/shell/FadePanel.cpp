/*
 * A mouse-transparent widget that draws one image stretched over its rectangle at opacity_/255.
 * setOpacity clamps its value to 0..255 and repaints synchronously, so each step of a fade loop
 * shows at once.
 */
#include "FadePanel.h"

#include <QPainter>

namespace shell {

FadePanel::FadePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("fadepanel"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void FadePanel::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void FadePanel::setOpacity(int opacity) {
    opacity_ = qBound(0, opacity, 255);
    repaint();
}

void FadePanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setOpacity(opacity_ / 255.0);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(rect(), picture_);
}

} // namespace shell
