#include "DialogLooks.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QScreen>

namespace mm {
namespace {

const QString kFrameName = QStringLiteral("dialogframe");

// A line round the dialog, drawn over its edge: where no window manager frames it, it would blend
// into the window below.
class DialogFrame : public QWidget {
public:
    explicit DialogFrame(QDialog& dialog) : QWidget(&dialog) {
        setObjectName(kFrameName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(QColor(0x1f, 0x4e, 0x79), 3));
        painter.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
};

void frame(QDialog& dialog) {
    QWidget* line = dialog.findChild<QWidget*>(kFrameName, Qt::FindDirectChildrenOnly);
    if (!line) line = new DialogFrame(dialog);
    line->setGeometry(dialog.rect());
    line->raise();
    line->show();
}

// Centred over the window the dialog belongs to (else the active window, else its screen), and
// wholly on that screen.
void centre(QDialog& dialog) {
    QWidget* owner = ownerWindow(dialog.parentWidget());
    if (!owner || !owner->isVisible()) owner = ownerWindow(QApplication::activeWindow());
    if (owner == &dialog || (owner && !owner->isVisible())) owner = nullptr;
    const QScreen* screen = owner ? owner->screen() : dialog.screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // A window is moved by its frame's corner. Before its first showing the window manager has not
    // told its frame: the window itself is centred over the owner's, not over the owner's frame (a
    // screen the size of the main window would sit half a title bar higher).
    const bool framed = dialog.frameGeometry() != dialog.geometry();
    QRect placed(QPoint(), framed ? dialog.frameGeometry().size() : dialog.size());
    if (owner)
        placed.moveCenter(framed ? owner->frameGeometry().center() : owner->geometry().center());
    else
        placed.moveCenter(area.center());
    if (area.isValid()) {
        placed.moveRight(std::min(placed.right(), area.right()));
        placed.moveBottom(std::min(placed.bottom(), area.bottom()));
        placed.moveLeft(std::max(placed.left(), area.left()));
        placed.moveTop(std::max(placed.top(), area.top()));
    }
    dialog.move(placed.topLeft());
}

// A dialog over a screen shown in a graphics scene opens as a window of its own, with the window
// manager's frame, title and icon: Qt puts it into the scene as it is made, under a frame of its own
// with Qt's logo and no title. Taken out before it is first shown (a screen put into a scene on
// purpose has a proxy of its own, not one inside another's).
void keepOutOfScene(QDialog& dialog) {
    QGraphicsProxyWidget* proxy = dialog.graphicsProxyWidget();
    if (!proxy || !proxy->parentItem()) return;
    proxy->setWidget(nullptr);
    delete proxy;
    // Not put back when it is given a parent again.
    dialog.overrideWindowFlags(dialog.windowFlags() | Qt::BypassGraphicsProxyWidget);
}

class DialogLooks : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Polish && type != QEvent::Show && type != QEvent::Resize) ||
            !watched->isWidgetType())
            return false;
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (!dialog || !dialog->isWindow()) return false;
        if (type == QEvent::Polish) {
            keepOutOfScene(*dialog);
            return false;
        }
        // A dialog may change its size while it is shown and laid out (a message box after its
        // text, the print dialog's options): its frame follows and it stays centred.
        if (type == QEvent::Show) {
            dressDialog(*dialog);
            return false;
        }
        if (QWidget* line = dialog->findChild<QWidget*>(kFrameName, Qt::FindDirectChildrenOnly))
            line->setGeometry(dialog->rect());
        if (dialog->isVisible()) centre(*dialog);
        return false;
    }
};

QString programTitle(const QString& own) {
    const QString program = QGuiApplication::applicationDisplayName();
    if (own.isEmpty()) return program;
    if (program.isEmpty() || own.contains(program)) return own;
    return own + QStringLiteral(" \u2014 ") + program;
}

} // namespace

void installDialogLooks() {
    static DialogLooks* looks = nullptr;
    if (looks || !qApp) return;
    looks = new DialogLooks(qApp);
    qApp->installEventFilter(looks);
}

QWidget* ownerWindow(QWidget* widget) {
    QWidget* window = widget ? widget->window() : nullptr;
    while (window && window->graphicsProxyWidget()) {
        const QGraphicsScene* scene = window->graphicsProxyWidget()->scene();
        const QList<QGraphicsView*> views = scene ? scene->views() : QList<QGraphicsView*>{};
        if (views.isEmpty()) break;
        window = views.first()->window();
    }
    return window;
}

void dressDialog(QDialog& dialog) {
    dialog.setWindowTitle(programTitle(dialog.windowTitle()));
    if (!QApplication::windowIcon().isNull()) dialog.setWindowIcon(QApplication::windowIcon());

    frame(dialog);
    centre(dialog);
}

} // namespace mm
