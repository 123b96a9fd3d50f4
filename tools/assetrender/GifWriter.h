#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Animated GIF files (GIF89a) that loop forever: one palette of 256 colours made from all frames by
// median cut, every frame a full picture shown for the same time.
namespace assetrender {

// The GIF of the frames (all of one size; alpha is ignored), each shown for delayCs hundredths of a
// second. Empty when there are no frames or their sizes differ.
QByteArray encodeGif(const QList<QImage>& frames, int delayCs);

// Up to 256 colours standing for the colours of the pictures (median cut over their pixels).
QList<QRgb> medianCutPalette(const QList<QImage>& pictures, int colours = 256);

} // namespace assetrender
