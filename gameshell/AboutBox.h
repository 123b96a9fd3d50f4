#pragma once

#include <QDialog>

class QLabel;

namespace mm {

struct GameParams;

// About a game program: its name and icon, the suite's version and licence, and the credits for the
// work of others the program ships (programCredits), in the program's language. Opens window-modal over the
// game and closes with OK or Escape.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    AboutBox(const GameParams& params, QWidget* parent);

    // Everything the box says, as plain text.
    QString text() const;

private:
    QLabel* title_ = nullptr;
    QLabel* facts_ = nullptr;
    QLabel* credits_ = nullptr;
};

} // namespace mm
