#include "ScreenFrame.h"

#include "common/BoardView.h"
#include "common/ScaledHolder.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QVBoxLayout>

namespace host {

int ScreenFrame::run(QDialog& screen, QWidget& mainWindow) {
    QWidget* owner = screen.parentWidget();
    const Qt::WindowFlags flags = screen.windowFlags();
    screen.setParent(nullptr, flags); // only a widget without a parent can be embedded
    int result = QDialog::Rejected;
    {
        ScreenFrame frame(screen, mainWindow);
        result = frame.exec();
    }
    screen.setParent(owner, flags);
    return result;
}

ScreenFrame::ScreenFrame(QDialog& screen, QWidget& mainWindow)
    : QDialog(&mainWindow), screen_(&screen), scene_(new QGraphicsScene(this)),
      view_(new QGraphicsView(this)), fullScreen_(mainWindow.isFullScreen()) {
    setObjectName(QStringLiteral("screenframe"));
    setWindowTitle(screen.windowTitle());

    view_->setScene(scene_);
    // The view holds the focus beside the screen's own control: screen readers name it after the screen.
    view_->setAccessibleName(screen.windowTitle());
    view_->viewport()->setAccessibleName(screen.windowTitle());
    view_->setFrameShape(QFrame::NoFrame);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The screen covers its part of the view: only the bars around it are filled (black), not every
    // repainted part first.
    view_->viewport()->setAutoFillBackground(false);
    view_->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    view_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                          QPainter::SmoothPixmapTransform);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    proxy_ = new mm::WrappingProxy;
    proxy_->setWidget(&screen);
    scene_->addItem(proxy_);
    mm::openComboListsOutside(screen);
    const QRect main = mainWindow.geometry();
    const QSize size = screen.size();
    if (fullScreen_) {
        // Full screen on the main window's screen like the main window: the same size, so the same scene.
        // Scaled by a fraction, a small change (a moving arrow) repainted alone leaves seams at the
        // rounded edges of its rectangle: the whole view is painted instead, unless the screen draws
        // in the device's own pixels.
        view_->setViewportUpdateMode(screen.property(PartialRepaints).toBool()
                                         ? QGraphicsView::MinimalViewportUpdate
                                         : QGraphicsView::FullViewportUpdate);
        setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
        setGeometry(main);
        setWindowState(windowState() | Qt::WindowFullScreen);
    } else {
        // A screen without a window frame of its own (a splash) gets none here either.
        if (screen.windowFlags() & Qt::FramelessWindowHint)
            setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
        setFixedSize(size);
        setGeometry(QRect(QPoint(main.x() + (main.width() - size.width()) / 2,
                                 main.y() + (main.height() - size.height()) / 2),
                          size));
    }
    placeScreen();
    connect(&screen, &QDialog::finished, this, [this](int result) { QDialog::done(result); });
    screen.show();
    focusScreen();
    // A dialog over the screen (the print dialog) is shown inside the scene; when it goes, the keyboard
    // goes back into the screen.
    connect(scene_, &QGraphicsScene::focusItemChanged, this, [this](QGraphicsItem* now) {
        if (!now && isActiveWindow())
            QMetaObject::invokeMethod(this, &ScreenFrame::focusScreen, Qt::QueuedConnection);
    });
}

void ScreenFrame::focusScreen() {
    view_->setFocus(Qt::ActiveWindowFocusReason);
    scene_->setFocusItem(proxy_, Qt::ActiveWindowFocusReason);
    if (QWidget* control = screen_->focusWidget()) control->setFocus(Qt::ActiveWindowFocusReason);
}

bool ScreenFrame::event(QEvent* event) {
    // Shown, or back from a dialog over the screen (a message, the print dialog): the keyboard goes back
    // into it once the activation has reached the view and its scene.
    if (event->type() == QEvent::WindowActivate)
        QMetaObject::invokeMethod(this, &ScreenFrame::focusScreen, Qt::QueuedConnection);
    return QDialog::event(event);
}

ScreenFrame::~ScreenFrame() {
    // The screen belongs to whoever opened it: take it back out of the scene before the scene goes.
    proxy_->setWidget(nullptr);
}

void ScreenFrame::placeScreen() {
    const QSize area = fullScreen_ ? size() : screen_->size();
    const QRect scene = mm::BoardView::fitted(screen_->size(), area);
    scene_->setSceneRect(QRectF(QPointF(0, 0), area));
    proxy_->setScale(double(scene.width()) / screen_->width());
    proxy_->setPos(scene.topLeft());
    qDeleteAll(bars_);
    bars_.clear();
    for (const QRect& bar : QRegion(QRect(QPoint(0, 0), area)) - QRegion(scene)) {
        bars_.append(scene_->addRect(bar, Qt::NoPen, Qt::black));
        bars_.last()->setZValue(-1);
    }
}

void ScreenFrame::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeScreen();
}

QRect ScreenFrame::screenRect() const {
    const QRectF shown = proxy_->sceneBoundingRect();
    return QRect(view_->mapTo(this, view_->mapFromScene(shown.topLeft())), shown.size().toSize());
}

void ScreenFrame::reject() {
    screen_->reject();
}

void ScreenFrame::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (screen_->isVisible()) screen_->reject();
}

} // namespace host
