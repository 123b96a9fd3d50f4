/*
 * Keeps an invisible button over its board area in widget coordinates and re-places it whenever
 * the board resizes, through an event filter on the board. Key presses become clicks or focus
 * moves among the sibling spots, and focus changes are passed on as focusChanged.
 */
#include "BoardSpot.h"

#include "BoardView.h"

#include <QKeyEvent>

namespace mm {

BoardSpot::BoardSpot(BoardView* board, const QString& objectName, const QRect& boardArea)
    : QAbstractButton(board), board_(board), area_(boardArea) {
    setObjectName(objectName);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The spot's geometry depends on the board's scaling, and this filter is how it learns of the
    // board's resizes.
    board->installEventFilter(this);
    place();
}

void BoardSpot::setBoardArea(const QRect& area) {
    area_ = area;
    place();
}

void BoardSpot::place() {
    setGeometry(board_->toWidget(area_));
}

bool BoardSpot::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && event->type() == QEvent::Resize) place();
    return QAbstractButton::eventFilter(watched, event);
}

void BoardSpot::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Auto-repeat is ignored so that a held key clicks only once.
        if (!event->isAutoRepeat()) click();
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusNeighbour(false);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusNeighbour(true);
        break;
    default:
        QAbstractButton::keyPressEvent(event); // Space clicks
    }
}

void BoardSpot::focusNeighbour(bool next) {
    const QList<BoardSpot*> spots = board_->findChildren<BoardSpot*>(Qt::FindDirectChildrenOnly);
    const qsizetype count = spots.size(), here = spots.indexOf(this);
    for (qsizetype step = 1; step < count; ++step) {
        // The search wraps round: with 4 spots and this one at index 0, a backward step of 1 gives
        // (0 + 3) % 4 = 3, the last spot. Disabled or hidden spots are skipped, and when none
        // qualifies the focus stays here.
        BoardSpot* spot = spots[(here + (next ? step : count - step)) % count];
        if (spot->isEnabled() && spot->isVisibleTo(board_)) {
            spot->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void BoardSpot::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    emit focusChanged(true);
}

void BoardSpot::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    emit focusChanged(false);
}

} // namespace mm
