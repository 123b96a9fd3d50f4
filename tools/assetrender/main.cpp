// mm_assetrender <in.svg> <out.png|out.jpg|out.gif> <width> <height>
// Renders the whole SVG scaled to exactly width x height pixels. PNG keeps the alpha channel; JPEG is
// drawn over white at quality 92; a GIF is the drawing's animation (see SvgAnimation.h) at 10 pictures
// a second, drawn over white, looping for ever.
#include "GifWriter.h"
#include "SvgAnimation.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

namespace {

// 100 ms per picture is 10 pictures a second, written as a delay of 10 hundredths.
constexpr int kFrameMs = 100;

QImage render(QSvgRenderer& svg, int w, int h, bool opaque) {
    // Opaque pictures go over white without alpha; the others start fully transparent.
    QImage image(w, h, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(opaque ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    svg.render(&painter, QRectF(0, 0, w, h));
    return image;
}

int writeGif(const QString& in, const QString& out, int w, int h) {
    QFile file(in);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "mm_assetrender: cannot read %s\n", qPrintable(in));
        return 1;
    }
    const assetrender::SvgAnimation animation(file.readAll());
    if (!animation.isValid()) {
        std::fprintf(stderr, "mm_assetrender: %s: %s\n", qPrintable(in), qPrintable(animation.error()));
        return 1;
    }
    QList<QImage> frames;
    // Rounds loopMs up to whole pictures, with at least one: 2000 ms gives 20 pictures at 0, 100,
    // ..., 1900; 250 ms gives 3.
    const int count = std::max(1, (animation.loopMs() + kFrameMs - 1) / kFrameMs);
    for (int i = 0; i < count; ++i) {
        // Each picture is a fresh document with the transforms of that moment written in.
        QSvgRenderer svg(animation.frameAt(i * kFrameMs));
        if (!svg.isValid()) {
            std::fprintf(stderr, "mm_assetrender: cannot draw %s\n", qPrintable(in));
            return 1;
        }
        frames.append(render(svg, w, h, true));
    }
    QSaveFile gif(out);
    // QSaveFile replaces the target only on commit, so a failed write leaves any earlier file in
    // place.
    if (!gif.open(QIODevice::WriteOnly) || gif.write(assetrender::encodeGif(frames, kFrameMs / 10)) < 0 ||
        !gif.commit()) {
        std::fprintf(stderr, "mm_assetrender: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Set unconditionally, so no display is ever needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts as the first argument.
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: mm_assetrender <in.svg> <out.png|out.jpg|out.gif> <width> <height>\n");
        return 2;
    }
    bool okW = false, okH = false;
    const int w = args[3].toInt(&okW), h = args[4].toInt(&okH);
    if (!okW || !okH || w <= 0 || h <= 0 || w > 20000 || h > 20000) {
        std::fprintf(stderr, "mm_assetrender: bad size %s x %s\n", qPrintable(args[3]), qPrintable(args[4]));
        return 2;
    }
    // The GIF path reads the file itself, because it must rewrite the SVG for every picture.
    if (args[2].endsWith(".gif", Qt::CaseInsensitive)) return writeGif(args[1], args[2], w, h);
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "mm_assetrender: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    // Any output other than .gif or .jpg is written as PNG, keeping alpha.
    const bool jpeg = args[2].endsWith(".jpg", Qt::CaseInsensitive);
    const QImage image = render(svg, w, h, jpeg);
    if (!image.save(args[2], jpeg ? "JPG" : "PNG", jpeg ? 92 : -1)) {
        std::fprintf(stderr, "mm_assetrender: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
