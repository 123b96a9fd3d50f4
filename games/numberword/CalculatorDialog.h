#pragma once

#include "common/CalculatorModel.h"

#include <QDialog>
#include <vector>

class QAbstractButton;
class QPushButton;

namespace mm {
class LedLabel;
}

namespace numberword {

// The pocket calculator (`calculator`): a modal dialog with an eight-character display and the keys of
// a four-function calculator, worked with the mouse or the keyboard (digits, . , + - * x / % = Enter;
// C or Delete clears; Escape closes). It keeps its display between openings.
class CalculatorDialog : public QDialog {
    Q_OBJECT
public:
    explicit CalculatorDialog(QWidget* parent = nullptr);

    // One key by its code: the digits 0..9 and mm::CalculatorModel::Key.
    void press(int code);
    // The key of a code; nullptr for an unknown code.
    QAbstractButton* keyFor(int code) const;
    mm::LedLabel* display() const { return display_; }
    const mm::CalculatorModel& model() const { return model_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    mm::CalculatorModel model_;
    mm::LedLabel* display_ = nullptr;
    std::vector<std::pair<int, QPushButton*>> keys_;
};

} // namespace numberword
