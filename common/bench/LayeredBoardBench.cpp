// Composing a full frame of a board with 11 layers, the size of the trainer's main menu.
#include "common/LayeredBoard.h"

#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// An ellipse that fills a transparent ARGB32 image, so each layer needs alpha blending at its
// edges and corners.
QImage picture(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawEllipse(image.rect()); // soft edges and transparent corners, like the real art
    return image;
}

void BM_ComposeFullFrameWith11Layers(benchmark::State& state) {
    mm::LayeredBoard board;
    QImage background(800, 600, QImage::Format_RGB32);
    background.fill(QColor(120, 200, 255));
    board.setBackground(background);
    // Each row is tag, width, height, x, y and opacity; the layer with tag 200 is drawn at 128 of
    // 255, and the layers overlap.
    const struct {
        int tag, w, h, x, y, opacity;
    } layers[] = {{200, 294, 170, 160, 145, 128}, {100, 222, 152, 120, 1, 255}, {101, 222, 130, 600, 1, 255},
                  {7, 132, 128, 605, 313, 255},   {3, 135, 80, 232, 448, 255},  {1, 165, 280, 284, 325, 255},
                  {2, 230, 180, 66, 385, 255},    {5, 230, 200, 503, 357, 255}, {4, 155, 100, 434, 478, 255},
                  {6, 43, 43, 98, 351, 255},      {300, 473, 589, 163, 11, 255}};
    // The hue comes from the tag, so tag 7 gets 259 degrees and each layer has its own colour.
    for (const auto& l : layers)
        board.addLayer(l.tag, picture({l.w, l.h}, QColor::fromHsv(l.tag * 37 % 360, 200, 230)), {l.x, l.y},
                       l.opacity);

    QImage target(800, 600, QImage::Format_RGB32);
    // Each iteration composes the whole board onto one reused 800 by 600 target, and DoNotOptimize
    // on its pixels keeps the drawing from being dropped.
    for (auto _ : state) {
        QPainter painter(&target);
        board.compose(painter, board.rect());
        // Ending the painter inside the loop finishes each frame before the next one starts.
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_ComposeFullFrameWith11Layers)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
