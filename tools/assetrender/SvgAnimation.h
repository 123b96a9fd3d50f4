#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

// Still pictures of an animated SVG drawing for an animated GIF. The drawing moves with
// <animateTransform> elements (type rotate, translate or scale; values="a;b;..." or from and to; dur in
// s or ms; additive="sum" adds to the element's own transform, otherwise it is replaced), each
// repeating from time 0 for ever.
namespace assetrender {

class SvgAnimation {
public:
    explicit SvgAnimation(const QByteArray& svg);

    bool isValid() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    // The longest animation in milliseconds; 0 when nothing moves.
    int loopMs() const;
    // The drawing at a moment, every animation at its place then, without animation elements.
    QByteArray frameAt(int ms) const;

private:
    struct Animation {
        QString type;
        std::vector<std::vector<double>> values;
        int durMs = 0;
        bool sum = false;
    };
    // The animations of each element, by the element's place in document order.
    QList<QList<Animation>> animations_;
    QByteArray svg_;
    QString error_;
};

} // namespace assetrender
