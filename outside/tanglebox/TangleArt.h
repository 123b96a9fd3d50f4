#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPixmap>
#include <QWidget>
#include <vector>

namespace tanglebox {

inline constexpr QSize kCardSize{190, 64};

// A playroom wall and the open wooden box with its two rows of pegs, 800 x 600.
QImage boxPicture();
// A card with a question or an answer: plain, lit under the pointer, pressed, chosen (the end of a
// string in the hand) or tied (its string fastened).
enum class CardLook { Normal, Hover, Down, Chosen, Tied };
QPixmap cardPicture(const QString& text, CardLook look);
// The colour of the string of question q.
QColor stringColour(int question);

// The strings across the box: those tied, the one in the hand and one snapping back.
class StringsView : public QWidget {
public:
    struct String {
        QLineF line;
        QColor colour;
    };
    explicit StringsView(QWidget* parent = nullptr);
    void setStrings(std::vector<String> strings);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<String> strings_;
};

} // namespace tanglebox
