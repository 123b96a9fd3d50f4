#pragma once

#include <QDialog>

class QLabel;

namespace mm {

// How to play a game: its own words (rich text), then its own keys and the keys every game shares,
// over the game window with one OK button. Escape, Return or F1 close it.
class HowToPlayBox : public QDialog {
    Q_OBJECT
public:
    HowToPlayBox(const QString& title, const QString& text, const QStringList& keys, QWidget* parent);

    // Everything the page says, as plain text.
    QString text() const;

private:
    QLabel* text_ = nullptr;
    QLabel* keys_ = nullptr;
};

} // namespace mm
