#include "ScaledHolder.h"

#include "BoardView.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

namespace mm {

namespace {

QWidget* step(QWidget* w, bool next) {
    return next ? w->nextInFocusChain() : w->previousInFocusChain();
}

// The view that shows `widget`'s window, the scene's first, or null.
const QGraphicsView* shownIn(const QWidget& widget) {
    const QGraphicsProxyWidget* proxy = widget.window()->graphicsProxyWidget();
    if (!proxy || !proxy->scene() || proxy->scene()->views().isEmpty()) return nullptr;
    return proxy->scene()->views().constFirst();
}

// Maps `widget`'s window onto the viewport of the view that shows it.
QTransform windowToViewport(const QWidget& widget, const QGraphicsView& view) {
    return widget.window()->graphicsProxyWidget()->sceneTransform() * view.viewportTransform();
}

// How much larger than its own size the scene's first view shows `widget`.
double shownScale(const QWidget& widget) {
    const QGraphicsView* view = shownIn(widget);
    return view ? windowToViewport(widget, *view).m11() : 1.0;
}

// Where on the screen the scene's first view shows the point `pos` of `widget`. QWidget::mapToGlobal
// would scale the offsets of the view within its own window as well.
QPoint shownGlobal(const QWidget& widget, QPoint pos) {
    const QGraphicsView* view = shownIn(widget);
    if (!view) return widget.mapToGlobal(pos);
    const QPointF inWindow = widget.mapTo(widget.window(), QPointF(pos));
    return view->viewport()->mapToGlobal(windowToViewport(widget, *view).map(inWindow).toPoint());
}

// A combo box's list draws its rows in the box's font, whatever its own: these rows take the list's.
class RowsInListFont : public QStyledItemDelegate {
public:
    explicit RowsInListFont(QAbstractItemView* list) : QStyledItemDelegate(list), list_(list) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        option->font = list_->font();
        QStyledItemDelegate::initStyleOption(option, index);
    }

private:
    QAbstractItemView* list_;
};

// A combo box's list, a window of its own, grown to the box as the scene shows it: its text, rows and
// width scaled alike, under the box (or above it where the screen ends).
class ScaledComboList : public QObject {
public:
    explicit ScaledComboList(QComboBox* combo) : QObject(combo), combo_(combo) {
        QAbstractItemView* view = combo->view();
        view->window()->installEventFilter(this);
        combo->setItemDelegate(new RowsInListFont(view));
        // The list's parent, the box, is drawn in the scene: Qt passes the list's scrolling on to the
        // box's proxy, which does not draw the list, so the rows moved into sight would keep the
        // pixels of those scrolled away. The list is repainted whole instead.
        for (QScrollBar* bar : {view->verticalScrollBar(), view->horizontalScrollBar()})
            connect(bar, &QScrollBar::valueChanged, view->viewport(), qOverload<>(&QWidget::update));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) fit(*static_cast<QWidget*>(watched));
        return false;
    }

private:
    void fit(QWidget& list) {
        QAbstractItemView* view = combo_->view();
        const double scale = shownScale(*combo_);
        const int oldRow = std::max(1, view->sizeHintForRow(0));
        const int rows = std::min(combo_->count(), combo_->maxVisibleItems());
        const int chrome = std::max(0, list.height() - rows * oldRow);
        QFont font = combo_->font();
        if (font.pixelSize() > 0)
            font.setPixelSize(int(std::lround(font.pixelSize() * scale)));
        else
            font.setPointSizeF(font.pointSizeF() * scale);
        if (view->font() != font) view->setFont(font);
        if (std::abs(scale - 1.0) < 0.01) return;
        const QSize size(int(std::lround(list.width() * scale)), chrome + rows * view->sizeHintForRow(0));
        QPoint corner = shownGlobal(*combo_, QPoint(0, combo_->height()));
        const QScreen* screen = combo_->screen();
        if (screen && corner.y() + size.height() > screen->geometry().bottom())
            corner.setY(shownGlobal(*combo_, QPoint(0, 0)).y() - size.height());
        list.setGeometry(QRect(corner, size));
    }

    QComboBox* combo_;
};

} // namespace

bool WrappingProxy::focusNextPrevChild(bool next) {
    QWidget* before = widget()->focusWidget();
    if (QGraphicsProxyWidget::focusNextPrevChild(next) &&
        (scene()->focusItem() != this || widget()->focusWidget() != before))
        return true;
    for (QWidget* w = step(widget(), next); w != widget(); w = step(w, next))
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    return false;
}

void openComboListsOutside(QWidget& widget) {
    for (QComboBox* combo : widget.findChildren<QComboBox*>()) {
        if (combo->view()->window()->windowFlags() & Qt::BypassGraphicsProxyWidget) continue; // done before
        combo->setStyleSheet(combo->styleSheet() + QStringLiteral("QComboBox { combobox-popup: 0; }"));
        QWidget* list = combo->view()->window();
        list->setWindowFlag(Qt::BypassGraphicsProxyWidget);
        // Made after the content went into the scene, the list took on its hiding from the screen.
        list->setAttribute(Qt::WA_DontShowOnScreen, false);
        new ScaledComboList(combo);
    }
}

void focusControl(QWidget& control) {
    const QGraphicsProxyWidget* proxy = control.window()->graphicsProxyWidget();
    if (proxy && proxy->scene() && !proxy->scene()->views().isEmpty()) {
        proxy->scene()->views().constFirst()->setFocus(Qt::OtherFocusReason);
        proxy->scene()->setFocusItem(const_cast<QGraphicsProxyWidget*>(proxy), Qt::OtherFocusReason);
    }
    control.setFocus(Qt::OtherFocusReason);
}

ScaledHolder::ScaledHolder(QWidget* content, QWidget* parent, Keyboard keyboard)
    : QGraphicsView(parent), content_(content),
      proxy_(keyboard == Keyboard::Held ? new WrappingProxy : new QGraphicsProxyWidget), keyboard_(keyboard) {
    setObjectName(content->objectName() + QStringLiteral("holder"));
    if (keyboard == Keyboard::None) setFocusPolicy(Qt::NoFocus);
    setScene(new QGraphicsScene(this));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setStyleSheet(QStringLiteral("QGraphicsView { background: transparent; border: none; }"));
    viewport()->setAutoFillBackground(false);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Scaled by a fraction, a small change repainted alone leaves seams at the rounded edges of its
    // rectangle: the whole view is painted instead.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // The content keeps its parent, among whose children it is found, but becomes a window of its own
    // that shows only in the scene.
    const bool shown = !content->isHidden();
    content->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    content->setAttribute(Qt::WA_DontShowOnScreen);
    if (!content->autoFillBackground()) content->setAttribute(Qt::WA_TranslucentBackground);
    proxy_->setWidget(content);
    scene()->addItem(proxy_);
    openComboListsOutside(*content);
    content->installEventFilter(this);
    content->setVisible(shown);
    setVisible(shown);
    placeAt(QPoint(0, 0), 1.0);
}

void ScaledHolder::showEvent(QShowEvent* event) {
    QGraphicsView::showEvent(event);
    openComboListsOutside(*content_); // also those put on the content after it came
    // The view holds the focus beside the content's own control: screen readers name it after the
    // content, or its window.
    const QString name =
        content_->accessibleName().isEmpty() ? window()->windowTitle() : content_->accessibleName();
    setAccessibleName(name);
    viewport()->setAccessibleName(name);
}

ScaledHolder::~ScaledHolder() {
    if (content_) content_->removeEventFilter(this);
}

void ScaledHolder::place(const QRect& area, double scale, QPointF corner) {
    setGeometry(area);
    scene()->setSceneRect(QRectF(QPointF(0, 0), area.size()));
    proxy_->setScale(scale);
    proxy_->setPos(corner);
}

void ScaledHolder::placeAt(QPoint corner, double scale) {
    const QSize size(int(std::ceil(content_->width() * scale)), int(std::ceil(content_->height() * scale)));
    place(QRect(corner, size), scale);
}

void ScaledHolder::pin(BoardView& board, QPoint boardPos) {
    board_ = &board;
    boardPos_ = boardPos;
    board.installEventFilter(this);
    followBoard();
}

void ScaledHolder::followBoard() {
    const QRect scene = board_->sceneRect();
    const double scale = double(scene.width()) / board_->board().size().width();
    placeAt(scene.topLeft() +
                QPoint(int(std::lround(boardPos_.x() * scale)), int(std::lround(boardPos_.y() * scale))),
            scale);
}

double ScaledHolder::scale() const {
    return proxy_->scale();
}

void ScaledHolder::focusContent() {
    if (QWidget* control = content_->focusWidget()) {
        focusControl(*control);
        return;
    }
    setFocus(Qt::OtherFocusReason);
    scene()->setFocusItem(proxy_, Qt::OtherFocusReason);
}

bool ScaledHolder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == board_ && event->type() == QEvent::Resize) followBoard();
    // Shown or hidden by its own show() and hide(), also while the holder's window is hidden.
    const QEvent::Type type = event->type();
    if (watched == content_ && (type == QEvent::Show || type == QEvent::Hide ||
                                type == QEvent::ShowToParent || type == QEvent::HideToParent)) {
        const bool shown = !content_->isHidden();
        if (shown != !isHidden()) {
            setVisible(shown);
            if (shown) {
                raise();
                // Before the window first shows, the keyboard is kept for it here.
                if (keyboard_ != Keyboard::None && (isVisible() || !window()->isVisible())) focusContent();
            }
        }
    }
    return QGraphicsView::eventFilter(watched, event);
}

} // namespace mm
