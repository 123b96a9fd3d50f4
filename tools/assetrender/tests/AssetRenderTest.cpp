/*
 * Round-trip tests. Frames are encoded with encodeGif and decoded by Qt's GIF reader, then
 * compared pixel for pixel along with the loop count and delay. SvgAnimation frames are drawn with
 * QSvgRenderer, and pixels are checked where a shape should or should not be at a given moment.
 */
#include "tools/assetrender/GifWriter.h"
#include "tools/assetrender/SvgAnimation.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <gtest/gtest.h>

using namespace assetrender;

namespace {

// loops and delay are optional. delay ends up as the last frame's delay in milliseconds. Frames
// are converted to RGB32 so they compare equal to the RGB32 sources.
QList<QImage> decode(QByteArray gif, int* loops = nullptr, int* delay = nullptr) {
    QBuffer buffer(&gif);
    QImageReader reader(&buffer, "gif");
    QList<QImage> frames;
    if (loops) *loops = reader.loopCount();
    for (QImage frame; reader.read(&frame);) {
        if (delay) *delay = reader.nextImageDelay();
        frames.append(frame.convertToFormat(QImage::Format_RGB32));
    }
    return frames;
}

// Frames of up to 256 colours come back pixel for pixel, however long the code stream (noise fills the
// code table many times over).
TEST(Gif, FramesOfFewColoursComeBackExactly) {
    QList<QRgb> colours;
    // A fixed seed makes the colours and the noise the same on every run.
    QRandomGenerator random(5);
    for (int i = 0; i < 256; ++i)
        colours.append(qRgb(int(random.bounded(256)), int(random.bounded(256)), int(random.bounded(256))));
    QList<QImage> frames;
    for (int f = 0; f < 3; ++f) {
        QImage frame(301, 203, QImage::Format_RGB32);
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                frame.setPixel(x, y,
                               f == 1 ? colours[(x / 20 + y / 20) % 256] : colours[random.bounded(256)]);
        frames.append(frame);
    }
    int loops = 0, delay = 0;
    const QList<QImage> back = decode(encodeGif(frames, 10), &loops, &delay);
    ASSERT_EQ(back.size(), 3);
    for (int f = 0; f < 3; ++f)
        EXPECT_EQ(back[f], frames[f]) << "frame " << f;
    // Qt reports an endless loop as -1.
    EXPECT_EQ(loops, -1); // for ever
    // 10 hundredths come back as 100 ms.
    EXPECT_EQ(delay, 100);

    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(Qt::red);
    // A single pixel gives the shortest code stream: clear, one colour, end.
    EXPECT_EQ(decode(encodeGif({one}, 10)).value(0), one);
    EXPECT_TRUE(encodeGif({}, 10).isEmpty());
    // Frames of different sizes give nothing.
    EXPECT_TRUE(encodeGif({one, QImage(2, 1, QImage::Format_RGB32)}, 10).isEmpty());
}

TEST(Gif, PaletteOfManyColoursStaysClose) {
    // 256 x 64 distinct colours cannot fit in 256 entries, so only closeness within 24 per channel
    // is checked.
    QImage gradient(256, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x)
            gradient.setPixel(x, y, qRgb(x, y * 4, 255 - x));
    const QList<QImage> back = decode(encodeGif({gradient}, 10));
    ASSERT_EQ(back.size(), 1);
    int worst = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x) {
            const QRgb a = gradient.pixel(x, y), b = back[0].pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(worst, 24);
}

QImage draw(const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    // The drawing is 100 x 100, so user units match pixels.
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

TEST(SvgAnimation, TransformsAtEachMoment) {
    // A bar through the centre turning a quarter in the first half of each second, and a dot moving
    // right by 40 pixels over two seconds on top of its own place.
    const QByteArray svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <g transform="translate(50,50)">
    <rect x="-30" y="-3" width="60" height="6" fill="#ff0000">
      <animateTransform attributeName="transform" type="rotate" values="0;90;90" dur="1s" repeatCount="indefinite"/>
    </rect>
  </g>
  <circle cx="10" cy="10" r="4" fill="#0000ff" transform="translate(0,5)">
    <animateTransform attributeName="transform" type="translate" from="0" to="40" dur="2000ms" additive="sum"/>
  </circle>
</svg>)svg";
    const SvgAnimation animation(svg);
    ASSERT_TRUE(animation.isValid()) << animation.error().toStdString();
    // The longest duration, 2000 ms, sets the loop.
    EXPECT_EQ(animation.loopMs(), 2000);
    const auto red = [](const QImage& i, int x, int y) { return i.pixel(x, y) == qRgb(255, 0, 0); };
    const auto blue = [](const QImage& i, int x, int y) { return i.pixel(x, y) == qRgb(0, 0, 255); };

    const QImage start = draw(animation.frameAt(0));
    EXPECT_TRUE(red(start, 25, 50));
    EXPECT_FALSE(red(start, 50, 25));
    EXPECT_TRUE(blue(start, 10, 15));
    // The bar is at values[1] = 90 degrees. The dot is at 0.25 of its way from 0 to 40, which is
    // 10. Added after its own translate(0,5), that puts it at (20, 15).
    const QImage quarter = draw(animation.frameAt(500)); // 90 degrees; the dot 10 pixels on
    EXPECT_FALSE(red(quarter, 25, 50));
    EXPECT_TRUE(red(quarter, 50, 25));
    EXPECT_TRUE(blue(quarter, 20, 15));
    EXPECT_FALSE(blue(quarter, 10, 15));
    // The bar is halfway between 0 and 90, at 45 degrees. The dot is at 1250 / 2000 * 40 = 25, so
    // its x is 35.
    const QImage later = draw(animation.frameAt(1250)); // 45 degrees into the bar's second round
    EXPECT_TRUE(red(later, 35, 35));
    EXPECT_FALSE(red(later, 25, 50));
    EXPECT_TRUE(blue(later, 35, 15));
    EXPECT_FALSE(animation.frameAt(0).contains("animateTransform"));

    // skewX is not a supported type.
    EXPECT_FALSE(SvgAnimation(R"svg(<svg xmlns="http://www.w3.org/2000/svg"><rect>
      <animateTransform attributeName="transform" type="skewX" from="0" to="9" dur="1s"/></rect></svg>)svg")
                     .isValid());
    // The mismatched end tag makes the XML invalid.
    EXPECT_FALSE(SvgAnimation("<svg><rect></svg>").isValid());
    // No animations means nothing moves.
    EXPECT_EQ(SvgAnimation(R"svg(<svg xmlns="http://www.w3.org/2000/svg"/>)svg").loopMs(), 0);
}

} // namespace
