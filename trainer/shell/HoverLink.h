#pragma once

#include <QLabel>

namespace shell {

// A text link on a panel: underlined while the mouse is over it (the panel removes the underline
// from its other links through hovered()), clicked with the mouse or with Space/Enter when it has
// the focus; the arrow keys move the focus on like Tab and Shift+Tab. A disabled link is grey and does
// not react.
class HoverLink : public QLabel {
    Q_OBJECT
public:
    HoverLink(const QString& objectName, int tag, QWidget* parent);

    int tag() const { return tag_; }
    void setUnderlined(bool on);
    bool underlined() const;
    void setLinkText(const QString& text);

signals:
    void hovered(int tag);
    void clicked(int tag);

protected:
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    int tag_ = 0;
};

} // namespace shell
