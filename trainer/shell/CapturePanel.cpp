/*
 * Shows a full-window dimmed overlay. showOverWindow grabs the parent window's pixels, and
 * showAgain lays this panel over the window. paintEvent draws black and then the grab at
 * CaptureOpacity/255, about 20% opacity (50/255). ScaledHolder scales and places the stage on each
 * resize.
 */
#include "CapturePanel.h"

#include "common/BoardView.h"
#include "common/ScaledHolder.h"

#include <QPainter>

namespace shell {

CapturePanel::CapturePanel(QWidget* window) : QWidget(window), stage_(new QWidget(this)) {
    stage_->setObjectName(QStringLiteral("stage"));
    stage_->setFixedSize(800, 600);
    holder_ = new mm::ScaledHolder(stage_, this, mm::ScaledHolder::Keyboard::Held);
    stage_->hide(); // shown with the panel, with the controls put on it until then
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void CapturePanel::showOverWindow() {
    // Hidden first so that the grab shows the window without the old overlay on top.
    hide();
    capture_ = parentWidget()->grab();
    showAgain();
}

void CapturePanel::showAgain() {
    setGeometry(parentWidget()->rect());
    show();
    raise();
    stage_->show();
    holder_->focusContent();
}

QRect CapturePanel::stageRect() const {
    return mm::BoardView::fitted(stage_->size(), size());
}

void CapturePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setOpacity(CaptureOpacity / 255.0);
    painter.drawPixmap(rect(), capture_);
}

void CapturePanel::resizeEvent(QResizeEvent*) {
    const QRect shown = stageRect();
    holder_->place(rect(), double(shown.width()) / stage_->width(), shown.topLeft());
}

} // namespace shell
