#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace mm {

// A button drawn from pictures: normal, hover, pressed and disabled looks. A look that is not given
// shows the normal picture; without a disabled picture the normal one is shown greyed. The button
// takes the normal picture's size, shows a pointing hand over it, takes keyboard focus (Space, Enter
// and Return click it) and draws a focus ring while focused. Like every button it clicks only when
// enabled. Its accessible name is its text, or its tool tip when it has no text.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setPictures(const QPixmap& normal, const QPixmap& hover = {}, const QPixmap& pressed = {},
                     const QPixmap& disabled = {});

    // The picture the button shows in its current state.
    QPixmap currentPicture() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    QPixmap normal_, hover_, pressed_, disabled_;
};

} // namespace mm
