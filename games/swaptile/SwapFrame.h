#pragma once

#include <QColor>
#include <QWidget>

namespace swaptile {

// The colour of the outline around the two tiles of an exchange.
inline const QColor kExchange{Qt::red};

// The outline around the tiles under the pointer (black), the tiles being dragged over (white) or the
// two tiles of an exchange (red, and a double ring): a ring along the inside of its rectangle, edged in a
// contrasting colour so that it reads on every tile.
class SwapFrame : public QWidget {
public:
    explicit SwapFrame(QWidget* parent = nullptr);

    // Shows the ring around `area` (in the parent's coordinates) in a colour.
    void showAround(const QRect& area, const QColor& colour);
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};

} // namespace swaptile
