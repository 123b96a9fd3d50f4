/*
 * Checks BoardView, the widget that shows a LayeredBoard. It covers a fixed size at 1:1,
 * letterboxed and stretched scaling, mapping mouse positions back to board coordinates, and
 * repainting only the area a moved layer covered and now covers. Pixels are checked on images
 * taken with grab(), and paint regions are collected by an event filter on the view.
 */
#include "common/BoardView.h"

#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A solid ARGB32 image of one colour, used as a background or a layer.
QImage filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// Records the regions the view is asked to paint.
class PaintRecorder : public QObject {
public:
    QRegion painted;
    // Adds each paint region the view receives to painted; returning false lets the view still
    // paint.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

} // namespace

TEST(BoardView, ShowsTheBoardAtItsSizeAndReportsMouseInBoardCoordinates) {
    mm::BoardView view;
    view.board().setBackground(filled({800, 600}, QColor(0, 128, 0)));
    view.board().addLayer(1, filled({20, 20}, Qt::red), {100, 100});
    EXPECT_EQ(view.size(), QSize(800, 600));
    // Equal minimum and maximum sizes mean the unscaled view cannot be resized.
    EXPECT_EQ(view.minimumSize(), view.maximumSize());

    const QImage shot = view.grab().toImage();
    EXPECT_EQ(shot.pixel(110, 110), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(10, 10), qRgb(0, 128, 0));

    QSignalSpy press(&view, &mm::BoardView::boardMousePress);
    QSignalSpy release(&view, &mm::BoardView::boardMouseRelease);
    // One click gives a press and a release at the same point, and at 1:1 board coordinates equal
    // widget coordinates.
    QTest::mouseClick(&view, Qt::RightButton, {}, QPoint(15, 25));
    ASSERT_EQ(press.size(), 1);
    EXPECT_EQ(press.at(0).at(0).toPoint(), QPoint(15, 25));
    EXPECT_EQ(press.at(0).at(1).value<Qt::MouseButton>(), Qt::RightButton);
    ASSERT_EQ(release.size(), 1);
    EXPECT_EQ(release.at(0).at(0).toPoint(), QPoint(15, 25));
}

TEST(BoardView, ScaledToFitLetterboxesAndMapsTheMouse) {
    mm::BoardView view;
    view.board().setBackground(filled({800, 600}, Qt::white));
    view.board().addLayer(1, filled({400, 300}, Qt::blue), {400, 300});
    view.setScaledToFit(true);
    view.resize(1600, 1000); // the scene becomes 1333 x 1000, centred
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The scale is 1000 / 600, so the 800-wide board becomes 1333 wide, leaving (1600 - 1333) / 2
    // = 133 pixels of bar on each side.
    EXPECT_EQ(view.sceneRect(), QRect(133, 0, 1333, 1000));

    const QImage shot = view.grab().toImage();
    EXPECT_EQ(shot.pixel(60, 500), qRgb(0, 0, 0)) << "left bar";
    EXPECT_EQ(shot.pixel(1540, 500), qRgb(0, 0, 0)) << "right bar";
    // Widget (400, 300) maps to board (160, 180), which is white background to the left of the
    // blue layer.
    EXPECT_EQ(shot.pixel(400, 300), qRgb(255, 255, 255));
    // Widget (1200, 800) maps to board (640, 480), inside the blue layer that covers 400..800 by
    // 300..600.
    EXPECT_EQ(shot.pixel(1200, 800), qRgb(0, 0, 255)) << "layer scaled with the board";

    QSignalSpy move(&view, &mm::BoardView::boardMouseMove);
    QSignalSpy press(&view, &mm::BoardView::boardMousePress);
    QSignalSpy leave(&view, &mm::BoardView::boardLeave);
    QTest::mouseMove(&view, QPoint(800, 500));
    ASSERT_FALSE(move.isEmpty());
    // (800 - 133) / 1.667 and 500 / 1.667 round to board (400, 300).
    EXPECT_EQ(move.last().at(0).toPoint(), QPoint(400, 300));
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(133, 999));
    ASSERT_EQ(press.size(), 1);
    // The left edge of the scene on its bottom row maps to board x 0 and the last board row, 599.
    EXPECT_EQ(press.last().at(0).toPoint(), QPoint(0, 599));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(133, 999));

    const int moves = move.size();
    // x 20 lies in the left bar, outside the scene, which starts at 133.
    QTest::mouseMove(&view, QPoint(20, 500));
    EXPECT_EQ(leave.size(), 1) << "moving onto a bar leaves the board";
    EXPECT_EQ(move.size(), moves);
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(20, 500));
    EXPECT_EQ(press.size(), 1) << "presses on a bar are not reported";
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(20, 500));

    view.setScaledToFit(false);
    EXPECT_EQ(view.size(), QSize(800, 600));
    // Turning scaling off brings back 800 by 600 and the identity mapping.
    EXPECT_EQ(view.toBoard({20, 500}), QPoint(20, 500));
}

TEST(BoardView, StretchedFillsTheViewInBothDirections) {
    mm::BoardView view;
    view.board().setBackground(filled({800, 600}, Qt::white));
    view.board().addLayer(1, filled({400, 300}, Qt::blue), {400, 300});
    view.setStretched(true);
    view.resize(1600, 900);
    // Stretched, the scale is 2 across and 1.5 down, with no bars.
    EXPECT_EQ(view.sceneRect(), QRect(0, 0, 1600, 900));
    const QImage shot = view.grab().toImage();
    EXPECT_EQ(shot.pixel(5, 450), qRgb(255, 255, 255)) << "no bars";
    // (1590, 890) maps to board (795, 593), inside the blue layer.
    EXPECT_EQ(shot.pixel(1590, 890), qRgb(0, 0, 255));
    // (790, 440) maps to board (395, 293), just above and to the left of the layer.
    EXPECT_EQ(shot.pixel(790, 440), qRgb(255, 255, 255));
    // 1200 / 2 = 600 and 450 / 1.5 = 300.
    EXPECT_EQ(view.toBoard({1200, 450}), QPoint(600, 300));
    view.setScaledToFit(false);
    // Turning scaled-to-fit off also clears stretching.
    EXPECT_FALSE(view.isStretched());
    EXPECT_EQ(view.size(), QSize(800, 600));
}

TEST(BoardView, RepaintsOnlyWhatChanged) {
    for (bool scaled : {false, true}) {
        mm::BoardView view;
        view.board().setBackground(filled({800, 600}, Qt::white));
        view.board().addLayer(1, filled({20, 20}, Qt::red), {100, 100});
        view.setScaledToFit(scaled);
        if (scaled) view.resize(1600, 1200);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        // Handles the first full paint before the recorder is installed, so only the repaint
        // caused by the move is recorded.
        QCoreApplication::processEvents();

        PaintRecorder recorder;
        view.installEventFilter(&recorder);
        view.board().moveLayer(1, {110, 100});
        QTRY_VERIFY_WITH_TIMEOUT(!recorder.painted.isEmpty(), 2000);
        // Unscaled, the old rect at 100..120 and the new one at 110..130 merge into 30 by 20;
        // scaled by 2, the expected rect is that union, 200..260 by 200..240, with a one-pixel
        // border.
        const QRect expected = scaled ? QRect(199, 199, 62, 42) : QRect(100, 100, 30, 20);
        EXPECT_EQ(recorder.painted.boundingRect(), expected) << "scaled " << scaled;
        // The sampled point lies in the layer's new position, at 1:1 or doubled.
        EXPECT_EQ(view.grab().toImage().pixel(scaled ? 250 : 125, scaled ? 210 : 105), qRgb(255, 0, 0));
    }
}
