#pragma once

#include <QAbstractButton>
#include <QRect>

namespace mm {

class BoardView;

// A place on a board that the keyboard and screen readers reach like a button: an invisible, focusable
// button over a board area (a menu hotspot, a ball), named by its text. Return, Enter and Space click
// it; the arrow keys move the focus to the previous or next enabled spot of the same board, round the
// ends. The mouse passes through it to the board, and the board's owner draws the focus look when
// focusChanged says so.
class BoardSpot : public QAbstractButton {
    Q_OBJECT
public:
    BoardSpot(BoardView* board, const QString& objectName, const QRect& boardArea);

    QRect boardArea() const { return area_; }
    // Where the spot lies in board coordinates; it follows the board's scaling.
    void setBoardArea(const QRect& area);

signals:
    void focusChanged(bool focused);

protected:
    void paintEvent(QPaintEvent*) override {}
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void focusNeighbour(bool next);

    BoardView* board_;
    QRect area_;
};

} // namespace mm
