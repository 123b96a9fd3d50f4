#pragma once

#include <QImage>
#include <QWidget>

namespace shell {

// `fadepanel`: a picture laid over the whole board at an opacity, for the cross-fades of log-in and
// log-out. The picture is scaled to the panel.
class FadePanel : public QWidget {
    Q_OBJECT
public:
    explicit FadePanel(QWidget* parent);

    void setPicture(const QImage& picture);
    void setOpacity(int opacity); // 0..255
    int opacity() const { return opacity_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage picture_;
    int opacity_ = 255;
};

} // namespace shell
