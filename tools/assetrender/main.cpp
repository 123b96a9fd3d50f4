// mm_assetrender <in.svg> <out.png|out.jpg> <width> <height>
// Renders the whole SVG scaled to exactly width x height pixels. PNG keeps the alpha channel; JPEG is
// drawn over white at quality 92.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: mm_assetrender <in.svg> <out.png|out.jpg> <width> <height>\n");
        return 2;
    }
    bool okW = false, okH = false;
    const int w = args[3].toInt(&okW), h = args[4].toInt(&okH);
    if (!okW || !okH || w <= 0 || h <= 0 || w > 20000 || h > 20000) {
        std::fprintf(stderr, "mm_assetrender: bad size %s x %s\n", qPrintable(args[3]), qPrintable(args[4]));
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "mm_assetrender: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    const bool jpeg = args[2].endsWith(".jpg", Qt::CaseInsensitive);
    QImage image(w, h, jpeg ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(jpeg ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    svg.render(&painter, QRectF(0, 0, w, h));
    painter.end();
    if (!image.save(args[2], jpeg ? "JPG" : "PNG", jpeg ? 92 : -1)) {
        std::fprintf(stderr, "mm_assetrender: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
