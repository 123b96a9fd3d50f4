#pragma once

#include "LayeredBoard.h"

#include <QImage>
#include <QRegion>
#include <QTransform>
#include <QWidget>

namespace mm {

// Shows a LayeredBoard. Normally the view has exactly the board's size and widget coordinates are
// board coordinates, so child widgets (panels) are placed on it in board coordinates. Scaled to fit,
// it fills its own size with the board scaled evenly and centred on black (for full screen); child
// widgets are then not scaled (a ScaledHolder shows one scaled with the board). Stretched, it fills its own
// size in both directions.
//
// Mouse positions are reported in board coordinates. When scaled, moves over the black bars count as
// leaving the board and presses there are not reported; a release is always reported (it may lie
// outside the board) so that drags end.
class BoardView : public QWidget {
    Q_OBJECT
public:
    explicit BoardView(QWidget* parent = nullptr, QSize boardSize = LayeredBoard::defaultSize);

    LayeredBoard& board() { return board_; }
    const LayeredBoard& board() const { return board_; }

    void setScaledToFit(bool scaled);
    bool isScaledToFit() const { return scaled_; }
    // Stretched, the board fills the whole view, scaled in each direction on its own (a background
    // under a window that may change shape). It implies scaling; setScaledToFit(false) ends both.
    void setStretched(bool stretched);
    bool isStretched() const { return scaled_ && stretched_; }

    // Where the board is drawn in widget coordinates, and the mapping between the two.
    QRect sceneRect() const;
    // A scene of size `scene` scaled evenly to fit `area` and centred in it: where a scaled board lies.
    static QRect fitted(QSize scene, QSize area);
    QPoint toBoard(QPoint widgetPos) const;
    QRect toWidget(const QRect& boardRect) const;

    QSize sizeHint() const override { return board_.size(); }

signals:
    void boardMouseMove(QPoint boardPos);
    void boardMousePress(QPoint boardPos, Qt::MouseButton button);
    void boardMouseRelease(QPoint boardPos, Qt::MouseButton button);
    void boardLeave();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void boardChanged(const QRect& dirty);
    // Shown in a graphics scene (a screen in a frame), a change is repainted in the views' own pixels;
    // false when the board is not shown in one.
    bool updateInScene(const QRect& dirty);
    // Device pixels around a changed part that its repaint touches: a picture placed at a rounded
    // position and its smoothly scaled edge.
    static constexpr int ScaledReach = 2;
    // The board composed in the device's own pixels, also through a moved or scaling painter (a screen
    // shown in a scene): from pictures scaled once, so no frame scales a picture again, and in parts
    // that each lie in one rectangle of what the device repaints.
    void paintInDevicePixels(QPainter& painter, const QTransform& shown, const QRegion& region);
    void setInside(bool inside);

    LayeredBoard board_;
    bool scaled_ = false;
    bool stretched_ = false;
    bool inside_ = false;
};

} // namespace mm
