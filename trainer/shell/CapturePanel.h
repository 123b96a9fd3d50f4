#pragma once

#include <QPixmap>
#include <QWidget>

namespace mm {
class ScaledHolder;
}

namespace shell {

// A full-window overlay: a capture of the window drawn at a low opacity over black, with the panel's
// controls on an 800 x 600 stage in the board's own coordinates, scaled and centred as the board is
// drawn. Tab and Shift+Tab stay among the stage's controls, round the ends.
class CapturePanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int CaptureOpacity = 50; // of 255

    explicit CapturePanel(QWidget* window);

    // Captures the window as the background, then covers it and shows the panel.
    void showOverWindow();
    // Covers the window again and shows the panel on the background it already has.
    void showAgain();
    QWidget* stage() const { return stage_; }
    const QPixmap& capture() const { return capture_; }
    // Where the stage is shown, in this panel's coordinates.
    QRect stageRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* stage_ = nullptr;
    mm::ScaledHolder* holder_ = nullptr;
    QPixmap capture_;
};

} // namespace shell
