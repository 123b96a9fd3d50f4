#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>

namespace mm {

// The keyboard cursor of a play area: a cell of a grid of columns x rows (a peg game is a grid of
// one row) with a focus frame drawn round it while it has the keyboard focus. It lies over its play
// area, lets the mouse through, and is the focused control screen readers see: its accessible name
// is the game's description of the cell ("row 2, column 3: 7", "peg 1: 4 discs"), renewed and
// announced as the cursor moves.
//
// Arrow keys move it (to the nearest usable cell that way when the game says which cells are usable),
// Return or Space (unless setSpaceTyped) emits selected(cell), Escape drops a held cell and emits
// cancelled(cell), Shift with an arrow emits shifted(cell, step) where a game listens for it (else it moves).
// Other keys go on to the form. The cursor never picks anything itself: the game decides what a selection
// does and calls hold(cell) when something is picked up (drawn dashed) and release() when it is put down.
//
//   cursor_ = new mm::KeyCursor(playArea);
//   cursor_->setGrid(5, 5);
//   cursor_->setCellRect([this](QPoint c) { return cellRect(c); });          // play-area coordinates
//   cursor_->setDescription([this](QPoint c) { return tr("row %1, column %2: %3")...; });
//   cursor_->setUsable([this](QPoint c) { return isBlank(c); });             // optional
//   connect(cursor_, &mm::KeyCursor::selected, this, [this](QPoint c) {
//       if (!cursor_->held()) { if (canPick(c)) cursor_->hold(c); }
//       else { drop(*cursor_->held(), c); cursor_->release(); }
//   });
//   setPlayFocus(cursor_);                                // the frame gives it the keys after a panel
//   ... after any change to what the cells hold: cursor_->refresh();
class KeyCursor : public QWidget {
    Q_OBJECT
public:
    explicit KeyCursor(QWidget* playArea);

    void setGrid(int columns, int rows);
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    // Where a cell lies in the play area's coordinates.
    void setCellRect(std::function<QRect(QPoint)> rect);
    // What the cell is and holds, for screen readers.
    void setDescription(std::function<QString(QPoint)> describe);
    // Which cells the cursor may stand on; every cell when not set.
    void setUsable(std::function<bool(QPoint)> usable);
    // Space goes on to the form as a typed key (a game that types blanks) instead of selecting.
    void setSpaceTyped(bool typed) { spaceTyped_ = typed; }

    QPoint cell() const { return cell_; }
    // Puts the cursor on a cell (kept inside the grid); announces it when it changed.
    void setCell(QPoint cell);
    // The cell picked up, while one is held.
    std::optional<QPoint> held() const { return held_; }
    void hold(QPoint cell);
    void release();
    // What the cells hold has changed: the description is read again and the frame redrawn.
    void refresh();
    // Moves one step (dx, dy) as the arrow keys do; returns whether the cursor moved.
    bool step(QPoint direction);

signals:
    void moved(QPoint cell);
    void selected(QPoint cell);
    void cancelled(QPoint heldCell);
    void shifted(QPoint cell, QPoint direction);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool usable(QPoint cell) const;
    void announce();

    int columns_ = 1;
    int rows_ = 1;
    QPoint cell_;
    std::optional<QPoint> held_;
    std::function<QRect(QPoint)> rect_;
    std::function<QString(QPoint)> describe_;
    std::function<bool(QPoint)> usable_;
    bool spaceTyped_ = false;
};

} // namespace mm
