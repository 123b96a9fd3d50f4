#pragma once

#include "common/CalculatorModel.h"

#include <QLabel>
#include <vector>

namespace mm {
class LedLabel;
}

namespace targetsum {

// The on-screen calculator beside the board (`calculator_panel`): eighteen picture keys worked by the
// mouse and an eight-character seven-segment display. It only computes; it never touches the puzzle.
class CalculatorPanel : public QLabel {
    Q_OBJECT
public:
    static constexpr QSize kSize{149, 225};

    explicit CalculatorPanel(QWidget* parent = nullptr);

    // One key, by its code: the digits 0..9 and mm::CalculatorModel::Key.
    void CalculatorKey(int code);
    // The number the display shows.
    double ReadDisplay() const;
    // Shows or hides the pressed picture of the key with this tag.
    void ShowKeyOverlay(int tag, bool visible);
    // A key is pressed: its pressed picture shows and the key works. Released: the picture goes.
    void eenMouseDown(QWidget* key);
    void eenMouseUp(QWidget* key);
    // A new game: display "       0", nothing pending.
    void reset();

    mm::LedLabel* display() const { return display_; }
    const mm::CalculatorModel& model() const { return model_; }
    // The key control of a code (nullptr for an unknown code) and the pressed picture of a tag.
    QWidget* keyFor(int code) const;
    QLabel* overlayFor(int tag) const;

private:
    void showDisplay();

    mm::CalculatorModel model_;
    mm::LedLabel* display_ = nullptr;
    std::vector<QWidget*> keys_;
    std::vector<QLabel*> overlays_;
};

} // namespace targetsum
