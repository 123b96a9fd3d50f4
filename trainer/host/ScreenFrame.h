#pragma once

#include <QDialog>
#include <QList>
#include <QRect>

class QGraphicsProxyWidget;
class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsView;

namespace host {

// How the main window shows a trainer screen (the worksheet, the chart, the reports, the games menu):
// modally, as part of the main window's 800 x 600 scene. In a window the screen is a window of its own
// size centred on the main window (frameless when the screen is). Full screen, a frame covers the main window
// and shows the screen scaled evenly into the same rectangle as the menu's scaled board, with black bars
// around it, so no window of another size shows through.
class ScreenFrame : public QDialog {
    Q_OBJECT
public:
    // Shows `screen` until it finishes and returns its result. The screen keeps its parent and is not
    // deleted.
    static int run(QDialog& screen, QWidget& mainWindow);
    // A screen whose moving parts all draw in the device's own pixels when scaled (mm::BoardView) sets
    // this property to true: full screen, only what changed is then painted again, not the whole view.
    static constexpr const char* PartialRepaints = "screenFramePartialRepaints";

    QDialog* screen() const { return screen_; }
    // Where the screen is shown, in this frame's coordinates.
    QRect screenRect() const;

protected:
    // Escape and the window's close button go to the screen, which decides how it leaves.
    void reject() override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ScreenFrame(QDialog& screen, QWidget& mainWindow);
    ~ScreenFrame() override;
    void placeScreen();
    // The keyboard goes to the screen's own focused control.
    void focusScreen();

    QDialog* screen_ = nullptr;
    QGraphicsScene* scene_ = nullptr;
    QGraphicsView* view_ = nullptr;
    QGraphicsProxyWidget* proxy_ = nullptr;
    QList<QGraphicsRectItem*> bars_; // black, around the screen when it is scaled
    bool fullScreen_ = false;
};

} // namespace host
