#include "CapturePanel.h"

#include <QPainter>

namespace shell {

CapturePanel::CapturePanel(QWidget* window) : QWidget(window), stage_(new QWidget(this)) {
    stage_->setFixedSize(800, 600);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void CapturePanel::showOverWindow() {
    hide();
    capture_ = parentWidget()->grab();
    showAgain();
}

void CapturePanel::showAgain() {
    setGeometry(parentWidget()->rect());
    show();
    raise();
}

bool CapturePanel::focusNextPrevChild(bool next) {
    QWidget* from = window()->focusWidget();
    if (!from || !isAncestorOf(from)) from = this;
    for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w != from;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void CapturePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setOpacity(CaptureOpacity / 255.0);
    painter.drawPixmap(rect(), capture_);
}

void CapturePanel::resizeEvent(QResizeEvent*) {
    stage_->move((width() - stage_->width()) / 2, (height() - stage_->height()) / 2);
}

} // namespace shell
