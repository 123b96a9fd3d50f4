#pragma once

#include <QWidget>

namespace sumfire {

// The time left for a question, drawn as a fuse that burns down from right to left with a spark at
// its end.
class FuseBar : public QWidget {
    Q_OBJECT
public:
    explicit FuseBar(QWidget* parent = nullptr);
    // 1 at the start of a question, 0 when the time has run out.
    void setLeft(double fraction);
    double left() const { return left_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double left_ = 1.0;
};

} // namespace sumfire
