/*
 * Tests LayeredBoard, which stacks tagged picture layers over a background on a board of fixed
 * size, 800 x 600 when no size is given. Each layer has a place, an opacity from 0 to 255 and a
 * visibility. The board renders the stack in order, hit-tests the top visible layer by alpha,
 * emits changed with the board rectangle a change touches, and composes into a painter either over
 * one dirty rectangle or scaled to a scene. Helpers make filled pictures, compare colours within a
 * step of one, and read the rectangle of the last signal.
 */
#include "common/LayeredBoard.h"

#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

QImage filled(QSize size, QColor colour, QImage::Format format = QImage::Format_ARGB32) {
    QImage image(size, format);
    image.fill(colour);
    return image;
}

// Channels may differ by one through premultiplied rounding.
void expectColour(QRgb actual, QColor expected, const char* what) {
    EXPECT_NEAR(qRed(actual), expected.red(), 1) << what;
    EXPECT_NEAR(qGreen(actual), expected.green(), 1) << what;
    EXPECT_NEAR(qBlue(actual), expected.blue(), 1) << what;
}

QRect lastDirty(const QSignalSpy& spy) {
    // The dirty rectangle is the first argument of the last changed signal caught.
    return spy.last().at(0).toRect();
}

} // namespace

TEST(LayeredBoard, BlendsLayersInOrderWithAlphaTimesOpacity) {
    mm::LayeredBoard board;
    board.setBackground(filled({800, 600}, QColor(0, 0, 200)));
    board.addLayer(1, filled({100, 100}, QColor(255, 0, 0)), {0, 0});
    board.addLayer(2, filled({50, 50}, QColor(0, 255, 0, 128)), {80, 80});      // half alpha
    board.addLayer(3, filled({50, 50}, QColor(255, 255, 255)), {200, 200}, 51); // 20% opacity
    board.addLayer(4, filled({50, 50}, QColor(255, 255, 0)), {300, 300});
    // Layer 4 stays in the stack but hidden, so it neither draws nor covers the blue background.
    board.setLayerVisible(4, false);

    const QImage out = board.render();
    ASSERT_EQ(out.size(), QSize(800, 600));
    expectColour(out.pixel(10, 10), QColor(255, 0, 0), "opaque layer over background");
    // Green at alpha 128 over red gives red 255 × 127/255 = 127 and green 255 × 128/255 = 128.
    expectColour(out.pixel(90, 90), QColor(127, 128, 0), "half-alpha green over red");
    // Over the blue 200 background: blue 200 × 127/255 ≈ 99.6, accepted as 99 within the tolerance
    // of one; green is 128.
    expectColour(out.pixel(110, 110), QColor(0, 128, 99), "half-alpha green over background");
    // Opacity 51 is 20%: red and green are 255 × 0.2 = 51, and blue is 51 + 200 × 0.8 = 211.
    expectColour(out.pixel(210, 210), QColor(51, 51, 211), "white at opacity 51");
    expectColour(out.pixel(310, 310), QColor(0, 0, 200), "hidden layer");
    expectColour(out.pixel(500, 500), QColor(0, 0, 200), "background alone");
}

TEST(LayeredBoard, SmallBackgroundLeavesBlackAndLayersAreClippedToTheBoard) {
    mm::LayeredBoard board(QSize(249, 463));
    board.setBackground(filled({100, 100}, QColor(200, 200, 200)));
    // The 100 x 100 picture at (200, 440) reaches past the 249 x 463 board and is cut at its edge;
    // (248, 462) is the board's last pixel.
    board.addLayer(7, filled({100, 100}, QColor(255, 0, 0)), {200, 440});
    const QImage out = board.render();
    ASSERT_EQ(out.size(), QSize(249, 463));
    expectColour(out.pixel(50, 50), QColor(200, 200, 200), "background");
    // Only 100 x 100 of the board is background; the rest stays black.
    expectColour(out.pixel(150, 50), Qt::black, "outside the background");
    expectColour(out.pixel(248, 462), QColor(255, 0, 0), "layer reaching over the edge");
}

TEST(LayeredBoard, ConvertsAnyPictureKeepingItsAlpha) {
    QImage indexed(4, 1, QImage::Format_Indexed8);
    indexed.setColorTable({qRgba(0, 0, 0, 0), qRgba(255, 0, 0, 255), qRgba(0, 0, 255, 100)});
    indexed.setPixel(0, 0, 0);
    indexed.setPixel(1, 0, 1);
    indexed.setPixel(2, 0, 2);
    indexed.setPixel(3, 0, 1);
    const QImage rgb = filled({2, 2}, QColor(10, 20, 30), QImage::Format_RGB888);

    mm::LayeredBoard board;
    board.addLayer(1, indexed, {10, 10});
    board.addLayer(2, rgb, {20, 20});
    // Each layer picture is converted to premultiplied ARGB32; the indexed one goes through its
    // colour table, keeping each entry's alpha.
    EXPECT_EQ(board.layerImage(1).format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(board.alphaAt(1, {10, 10}), 0);
    EXPECT_EQ(board.alphaAt(1, {11, 10}), 255);
    EXPECT_EQ(board.alphaAt(1, {12, 10}), 100);
    EXPECT_EQ(board.alphaAt(2, {21, 21}), 255);
    // A picture without alpha comes out opaque, with its colours as they were.
    EXPECT_EQ(board.layerImage(2).pixel(1, 1), qRgb(10, 20, 30));
}

TEST(LayeredBoard, HitTestsPixelsOfVisibleLayersFromTheTop) {
    QImage ring = filled({40, 40}, QColor(255, 0, 0));
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            ring.setPixel(x, y, qRgba(0, 0, 0, 0)); // a transparent hole
    ring.setPixel(0, 0, qRgba(255, 0, 0, 4));       // nearly transparent corner

    mm::LayeredBoard board;
    board.addLayer(5, filled({100, 100}, Qt::white), {0, 0});
    board.addLayer(6, ring, {30, 30});
    // (35, 35) is (5, 5) in the ring, a red pixel.
    EXPECT_EQ(board.topLayerAt({35, 35}), 6);
    // (50, 50) is (20, 20) in the ring, inside the 20 x 20 hole, so the white layer below is hit.
    EXPECT_EQ(board.topLayerAt({50, 50}), 5) << "through the hole";
    EXPECT_EQ(board.topLayerAt({30, 30}), 6);
    // The corner's alpha of 4 counts with the default threshold but not with a minAlpha of 6.
    EXPECT_EQ(board.topLayerAt({30, 30}, 6), 5) << "below minAlpha";
    EXPECT_EQ(board.topLayerAt({150, 150}), std::nullopt);
    // (29, 29) lies just left of and above the ring's corner at (30, 30).
    EXPECT_EQ(board.alphaAt(6, {29, 29}), 0) << "outside the layer";
    EXPECT_EQ(board.alphaAt(99, {35, 35}), 0) << "unknown tag";

    // A layer at opacity 0 is passed over by the hit test as if it were hidden.
    board.setLayerOpacity(6, 0);
    EXPECT_EQ(board.topLayerAt({35, 35}), 5) << "invisible at opacity 0";
    board.setLayerOpacity(6, 255);
    board.setLayerVisible(6, false);
    EXPECT_EQ(board.topLayerAt({35, 35}), 5) << "hidden";
    EXPECT_EQ(board.alphaAt(6, {35, 35}), 255) << "alphaAt ignores visibility";
}

TEST(LayeredBoard, KeepsLayersByTagAndReplacesADuplicateOnTop) {
    mm::LayeredBoard board;
    board.addLayer(200, filled({10, 10}, Qt::red), {1, 2}, 0);
    board.addLayer(100, filled({10, 10}, Qt::green), {3, 4});
    board.addLayer(101, filled({10, 10}, Qt::blue), {5, 6});
    // Tags come back from the bottom of the stack to the top, in the order the layers were added.
    EXPECT_EQ(board.tags(), (QVector<int>{200, 100, 101}));

    // A second layer with tag 100 replaces the first and goes on top; its opacity of 300 is
    // clamped to 255.
    board.addLayer(100, filled({20, 30}, Qt::yellow), {7, 8}, 300);
    EXPECT_EQ(board.tags(), (QVector<int>{200, 101, 100}));
    EXPECT_EQ(board.layerRect(100), QRect(7, 8, 20, 30));
    EXPECT_EQ(board.layerOpacity(100), 255) << "clamped";
    EXPECT_EQ(board.layerOpacity(200), 0);

    // setLayerImage swaps the picture alone: the place in the stack and the opacity stay, and the
    // rectangle takes the new picture's size.
    board.setLayerImage(200, filled({5, 5}, Qt::black));
    // A layer may lie partly off the board, here to the left and below.
    board.moveLayer(200, {-3, 590});
    EXPECT_EQ(board.layerRect(200), QRect(-3, 590, 5, 5));
    EXPECT_EQ(board.layerOpacity(200), 0) << "opacity kept with a new picture";
    EXPECT_EQ(board.tags().first(), 200) << "place kept with a new picture";

    board.removeLayer(101);
    EXPECT_FALSE(board.hasLayer(101));
    EXPECT_EQ(board.tags(), (QVector<int>{200, 100}));

    // Unknown tags are harmless.
    board.removeLayer(42);
    board.moveLayer(42, {1, 1});
    board.setLayerOpacity(42, 10);
    board.setLayerVisible(42, true);
    board.setLayerImage(42, filled({1, 1}, Qt::red));
    // For an unknown tag the getters give a null picture, an empty rectangle and not visible.
    EXPECT_TRUE(board.layerImage(42).isNull());
    EXPECT_TRUE(board.layerRect(42).isEmpty());
    EXPECT_FALSE(board.isLayerVisible(42));
    EXPECT_EQ(board.tags().size(), 2);

    board.removeAllLayers();
    EXPECT_TRUE(board.tags().isEmpty());
}

TEST(LayeredBoard, ReportsOnlyTheChangedParts) {
    mm::LayeredBoard board;
    QSignalSpy spy(&board, &mm::LayeredBoard::changed);
    board.addLayer(1, filled({10, 10}, Qt::red), {100, 100});
    // Adding a layer reports its own rectangle.
    EXPECT_EQ(lastDirty(spy), QRect(100, 100, 10, 10));

    board.moveLayer(1, {105, 100});
    // A move of 5 reports one rectangle from (100, 100) to (115, 110), covering the old and new
    // places.
    EXPECT_EQ(lastDirty(spy), QRect(100, 100, 15, 10)) << "old and new place together";

    spy.clear();
    board.moveLayer(1, {700, 500});
    // The two places are far apart, so each is reported on its own rather than as one rectangle
    // spanning both.
    ASSERT_EQ(spy.size(), 2) << "far moves repaint two small parts";
    EXPECT_EQ(spy.at(0).at(0).toRect(), QRect(105, 100, 10, 10));
    EXPECT_EQ(spy.at(1).at(0).toRect(), QRect(700, 500, 10, 10));

    board.moveLayer(1, {702, 502});
    board.moveLayer(1, {795, 595});
    // At (795, 595) the 10 x 10 layer sticks out of the 800 x 600 board, so just its 5 x 5 inside
    // part is reported.
    EXPECT_EQ(lastDirty(spy), QRect(795, 595, 5, 5)) << "clipped to the board";

    spy.clear();
    board.setLayerVisible(1, false);
    board.setLayerOpacity(1, 30); // hidden: nothing to repaint
    board.setLayerVisible(1, false);
    board.moveLayer(1, {795, 595});
    // Only the hiding is reported; changing the opacity of a hidden layer, hiding it again and
    // moving it to where it already is change nothing on the board.
    EXPECT_EQ(spy.size(), 1);

    spy.clear();
    board.addLayer(2, filled({10, 10}, Qt::red), {-50, -50});
    board.moveLayer(2, {900, 0});
    // A 10 x 10 layer at (-50, -50) is wholly off the board, and so is its new place at x 900.
    EXPECT_EQ(spy.size(), 0) << "changes outside the board";

    board.setBackground(filled({800, 600}, Qt::white));
    // A new background reports the whole board.
    EXPECT_EQ(lastDirty(spy), QRect(0, 0, 800, 600));
}

// A picture with transparent margins changes only its drawn part of the board.
TEST(LayeredBoard, ReportsOnlyTheDrawnPartOfAPicture) {
    mm::LayeredBoard board;
    QImage cloud = filled({40, 30}, Qt::transparent);
    QPainter(&cloud).fillRect(QRect(5, 10, 20, 10), Qt::white);
    QSignalSpy spy(&board, &mm::LayeredBoard::changed);
    board.addLayer(1, cloud, {100, 100});
    // The drawn part is (5, 10, 20, 10) in the picture, so placed at (100, 100) the change is
    // (105, 110, 20, 10).
    EXPECT_EQ(lastDirty(spy), QRect(105, 110, 20, 10));
    board.moveLayer(1, {99, 100});
    // Moving one pixel left joins the drawn part's old and new places: x 104 to 125.
    EXPECT_EQ(lastDirty(spy), QRect(104, 110, 21, 10));
    board.setLayerOpacity(1, 100);
    // An opacity change repaints only the drawn part at the present place.
    EXPECT_EQ(lastDirty(spy), QRect(104, 110, 20, 10));
    EXPECT_EQ(board.layerRect(1), QRect(99, 100, 40, 30)) << "the layer keeps its whole picture";
}

// Scaled, the board keeps its scaled pictures until they change: a moved layer shows at its new
// scaled place, a new picture shows at once, and the background stays scaled.
TEST(LayeredBoard, ComposesScaledFromPicturesScaledOnce) {
    mm::LayeredBoard board;
    board.setBackground(filled({800, 600}, Qt::white));
    board.addLayer(1, filled({100, 100}, Qt::red), {100, 100});
    // A 1600 x 1200 scene scales the 800 x 600 board by 2.
    const QSize scene(1600, 1200);
    auto draw = [&] {
        QImage target = filled(scene, Qt::green, QImage::Format_RGB32);
        QPainter painter(&target);
        board.composeScaled(painter, QRect(QPoint(0, 0), scene), scene);
        return target;
    };
    QImage out = draw();
    // The layer at (100, 100) to (200, 200) covers (200, 200) to (400, 400) in the scene, so (250,
    // 250) is red and (190, 190) is background.
    expectColour(out.pixel(250, 250), Qt::red, "layer at twice its place");
    expectColour(out.pixel(190, 190), Qt::white, "scaled background");
    expectColour(out.pixel(1590, 1190), Qt::white, "background fills the scene");

    board.moveLayer(1, {300, 100});
    out = draw();
    expectColour(out.pixel(250, 250), Qt::white, "the old place");
    // Moved to (300, 100), the layer covers (600, 200) to (800, 400) in the scene.
    expectColour(out.pixel(650, 250), Qt::red, "the new place");

    board.setLayerImage(1, filled({100, 100}, Qt::blue));
    out = draw();
    expectColour(out.pixel(650, 250), Qt::blue, "the new picture");
    board.setBackground(filled({800, 600}, Qt::black));
    expectColour(draw().pixel(190, 190), Qt::black, "the new background");
}

TEST(LayeredBoard, ComposesOnlyTheDirtyPart) {
    mm::LayeredBoard board;
    board.setBackground(filled({800, 600}, Qt::white));
    board.addLayer(1, filled({100, 100}, Qt::red), {0, 0});
    QImage target = filled({800, 600}, Qt::green, QImage::Format_RGB32);
    QPainter painter(&target);
    // Only the dirty rectangle (50, 50) to (150, 150) is drawn; outside it the green target stays.
    board.compose(painter, QRect(50, 50, 100, 100));
    painter.end();
    expectColour(target.pixel(60, 60), Qt::red, "inside, layer");
    expectColour(target.pixel(120, 120), Qt::white, "inside, background");
    expectColour(target.pixel(10, 10), Qt::green, "outside the dirty part");
    expectColour(target.pixel(160, 160), Qt::green, "outside the dirty part");

    // The painter's opacity fades the whole board.
    target.fill(Qt::black);
    painter.begin(&target);
    // Half opacity over black halves each channel, so 255 becomes about 128.
    painter.setOpacity(0.5);
    board.compose(painter, board.rect());
    painter.end();
    expectColour(target.pixel(10, 10), QColor(128, 0, 0), "faded layer");
    expectColour(target.pixel(400, 400), QColor(128, 128, 128), "faded background");
}

// What lies beneath the opaque middle of a ball is skipped, and nothing else: the board looks the same
// as with the ball a shade short of opaque (nothing is skipped then), unscaled and scaled either way.
TEST(LayeredBoard, SkipsOnlyWhatAnOpaqueLayerHides) {
    QImage ball(90, 90, QImage::Format_ARGB32_Premultiplied);
    ball.fill(Qt::transparent);
    {
        QPainter painter(&ball);
        // Antialiasing leaves the ball's rim partly transparent while its middle is opaque.
        painter.setRenderHint(QPainter::Antialiasing);
        QRadialGradient shade(QPointF(30, 30), 60);
        shade.setColorAt(0, Qt::yellow);
        shade.setColorAt(1, Qt::darkBlue);
        painter.setBrush(shade);
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(3, 5, 80, 80));
    }
    QImage stripes(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            stripes.setPixel(x, y, qRgb(x % 256, (x + y) % 256, y % 256));
    mm::LayeredBoard board;
    board.setBackground(stripes);
    // A half-transparent green layer lies under the ball, so what shows through the rim must still
    // be drawn.
    board.addLayer(1, filled({120, 50}, QColor(0, 200, 0, 128)), {90, 120});
    board.addLayer(2, ball, {101, 97});
    // At opacity 180 this ball is not opaque anywhere, so nothing under it is skipped in either
    // image.
    board.addLayer(3, ball, {300, 203}, 180); // not wholly opaque: hides nothing
    auto composed = [&](QSize scene) {
        QImage target = filled(scene, Qt::magenta, QImage::Format_RGB32);
        QPainter painter(&target);
        board.composeScaled(painter, QRect(QPoint(0, 0), scene), scene);
        return target;
    };
    // Besides scale 1, these scenes scale by 1.28, about 1.71 and 0.7, so pixel edges fall between
    // board pixels.
    for (const QSize scene : {QSize(800, 600), QSize(1024, 768), QSize(1366, 1025), QSize(560, 420)}) {
        // At opacity 255 the ball's opaque middle hides what lies beneath it; at 254 nothing is
        // hidden and everything is drawn.
        board.setLayerOpacity(2, 255);
        const QImage skipping = composed(scene);
        board.setLayerOpacity(2, 254);
        const QImage drawingAll = composed(scene);
        int worst = 0;
        for (int y = 0; y < scene.height(); ++y)
            for (int x = 0; x < scene.width(); ++x) {
                const QRgb a = skipping.pixel(x, y), b = drawingAll.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        // The two images may differ by rounding alone, so at most 2 per channel is allowed at any
        // pixel.
        EXPECT_LE(worst, 2) << scene.width() << "x" << scene.height();
    }
}
