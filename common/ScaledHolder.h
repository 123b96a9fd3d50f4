#pragma once

#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QPointer>

namespace mm {

class BoardView;

// Holds a widget in a graphics scene. Tab past the widget's last control goes round to its first, and
// Shift+Tab the other way, as in a window of its own.
class WrappingProxy : public QGraphicsProxyWidget {
protected:
    bool focusNextPrevChild(bool next) override;
};

// The lists of the combo boxes in `widget`, a widget shown in a scene, open as windows of their own below
// the box, a few entries high with a scroll bar: inside the scene, a list opened around its current entry
// would run past the view's edges, cut off and out of reach of the mouse and the wheel. The lists grow
// with the scene's scale. Boxes done before are left as they are.
void openComboListsOutside(QWidget& widget);

// Gives the keyboard to `control`; when it is shown in a graphics scene, also to the view that shows it.
void focusControl(QWidget& control);

// Shows a widget laid out in board pixels over its parent, scaled with the board (full screen). The
// widget is drawn through a graphics scene, so its text and outlines are drawn at the larger size and
// stay sharp, and the mouse hits the scaled controls. The holder shows and hides with the widget and is
// clear where the widget does not paint.
class ScaledHolder : public QGraphicsView {
    Q_OBJECT
public:
    // None: the content is only looked at. Shown: the holder takes the keyboard whenever the content
    // shows, and Tab goes on from its last control to the parent's next. Held: the same, but Tab goes
    // round the content's own controls.
    enum class Keyboard { None, Shown, Held };
    // Takes `content` into the scene.
    ScaledHolder(QWidget* content, QWidget* parent, Keyboard keyboard);
    ~ScaledHolder() override;

    // Covers `area` of the parent and shows the content scaled by `scale` with its corner at `corner`
    // within the area.
    void place(const QRect& area, double scale, QPointF corner = {});
    // Covers the content's scaled rectangle, its corner at `corner` in the parent.
    void placeAt(QPoint corner, double scale);
    // Keeps the content's corner at `boardPos` on `board`, the parent, scaled as the board is drawn.
    void pin(BoardView& board, QPoint boardPos);
    // The keyboard goes to the content's own focused control.
    void focusContent();

    QWidget* content() const { return content_; }
    double scale() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void followBoard();

    QPointer<QWidget> content_;
    QGraphicsProxyWidget* proxy_;
    Keyboard keyboard_;
    BoardView* board_ = nullptr;
    QPoint boardPos_;
};

} // namespace mm
