#include "LayeredBoard.h"

#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace mm {

namespace {

// Pixel-by-pixel conversion to premultiplied ARGB, the format QPainter blends fastest.
QImage toLayerImage(const QImage& picture) {
    if (picture.isNull()) return QImage();
    QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1); // one picture pixel is one board pixel
    return image;
}

int clampOpacity(int opacity) {
    return std::clamp(opacity, 0, 255);
}

// The bounding rectangle of the pixels with any alpha; transparent margins need no drawing.
QRect drawnPart(const QImage& image) {
    if (image.isNull() || !image.hasAlphaChannel()) return image.rect();
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Whether every pixel of the rectangle is wholly opaque.
bool opaque(const QImage& image, const QRect& r) {
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            if (qAlpha(line[x]) != 255) return false;
    }
    return true;
}

// A wholly opaque rectangle about the middle of the drawn part, for skipping what lies beneath: for a
// round ball about the square inside its circle. Empty when the middle is not opaque.
QRect opaqueCore(const QImage& image, const QRect& drawn) {
    if (image.isNull() || !image.hasAlphaChannel()) return image.rect();
    QSizeF half = QSizeF(drawn.size()) * 0.35; // a square inside a circle reaches 0.354 of its width out
    for (int tries = 0; tries < 4; ++tries, half *= 0.7) {
        const QPointF centre = QRectF(drawn).center();
        const QRect core = QRectF(centre - QPointF(half.width(), half.height()), half * 2).toRect() & drawn;
        if (core.width() < 8 || core.height() < 8) break;
        if (opaque(image, core)) return core;
    }
    return QRect();
}

// A board rectangle scaled out to the whole scene pixels it touches, and in to those it surely fills.
QRect scaledOut(const QRect& r, double sx, double sy) {
    return QRect(QPoint(int(std::floor(r.left() * sx)), int(std::floor(r.top() * sy))),
                 QPoint(int(std::ceil((r.right() + 1) * sx)), int(std::ceil((r.bottom() + 1) * sy))));
}

QRect scaledIn(const QRect& r, double sx, double sy) {
    // Smooth scaling mixes up to a scaled pixel of the outside in, and the scaled picture's own size is
    // rounded: keep that far and one pixel more away from the edge.
    const int margin = int(std::ceil(std::max(sx, sy))) + 1;
    return QRect(
               QPoint(int(std::ceil(r.left() * sx)), int(std::ceil(r.top() * sy))),
               QPoint(int(std::floor((r.right() + 1) * sx)) - 1, int(std::floor((r.bottom() + 1) * sy)) - 1))
        .adjusted(margin, margin, -margin, -margin);
}

} // namespace

LayeredBoard::LayeredBoard(QSize size, QObject* parent) : QObject(parent), size_(size) {}

void LayeredBoard::setBackground(const QImage& picture) {
    // Opaque: any transparency in the picture shows the board's black.
    background_ = toLayerImage(picture).convertToFormat(QImage::Format_RGB32);
    markDirty(rect());
}

void LayeredBoard::addLayer(int tag, const QImage& picture, QPoint pos, int opacity) {
    removeLayer(tag);
    Layer layer;
    layer.tag = tag;
    setImage(layer, picture);
    layer.pos = pos;
    layer.opacity = clampOpacity(opacity);
    layers_.append(layer);
    markDirty(layer.drawnRect());
}

void LayeredBoard::removeLayer(int tag) {
    scaled_.layers.remove(tag);
    for (auto it = layers_.begin(); it != layers_.end(); ++it) {
        if (it->tag == tag) {
            const QRect r = it->drawnRect();
            layers_.erase(it);
            markDirty(r);
            return;
        }
    }
}

void LayeredBoard::removeAllLayers() {
    scaled_.layers.clear();
    if (layers_.isEmpty()) return;
    QRect r;
    for (const Layer& l : layers_)
        r |= l.drawnRect();
    layers_.clear();
    markDirty(r);
}

bool LayeredBoard::hasLayer(int tag) const {
    return find(tag) != nullptr;
}

QVector<int> LayeredBoard::tags() const {
    QVector<int> result;
    result.reserve(layers_.size());
    for (const Layer& l : layers_)
        result.append(l.tag);
    return result;
}

QImage LayeredBoard::layerImage(int tag) const {
    const Layer* l = find(tag);
    return l ? l->image : QImage();
}

void LayeredBoard::setLayerImage(int tag, const QImage& picture) {
    Layer* l = find(tag);
    if (!l) return;
    const QRect before = l->drawnRect();
    setImage(*l, picture);
    markDirty(before | l->drawnRect());
}

void LayeredBoard::moveLayer(int tag, QPoint topLeft) {
    Layer* l = find(tag);
    if (!l || l->pos == topLeft) return;
    const QRect before = l->drawnRect();
    l->pos = topLeft;
    // Two small moves in far corners would make a needlessly large union; repaint both parts.
    if (before.intersects(l->drawnRect())) {
        markDirty(before | l->drawnRect());
    } else {
        markDirty(before);
        markDirty(l->drawnRect());
    }
}

QPoint LayeredBoard::layerPos(int tag) const {
    const Layer* l = find(tag);
    return l ? l->pos : QPoint();
}

QRect LayeredBoard::layerRect(int tag) const {
    const Layer* l = find(tag);
    return l ? l->rect() : QRect();
}

void LayeredBoard::setLayerOpacity(int tag, int opacity) {
    Layer* l = find(tag);
    opacity = clampOpacity(opacity);
    if (!l || l->opacity == opacity) return;
    l->opacity = opacity;
    if (l->visible) markDirty(l->drawnRect());
}

int LayeredBoard::layerOpacity(int tag) const {
    const Layer* l = find(tag);
    return l ? l->opacity : 0;
}

void LayeredBoard::setLayerVisible(int tag, bool visible) {
    Layer* l = find(tag);
    if (!l || l->visible == visible) return;
    l->visible = visible;
    markDirty(l->drawnRect());
}

bool LayeredBoard::isLayerVisible(int tag) const {
    const Layer* l = find(tag);
    return l && l->visible;
}

int LayeredBoard::alphaAt(int tag, QPoint boardPoint) const {
    const Layer* l = find(tag);
    if (!l || !l->rect().contains(boardPoint)) return 0;
    return qAlpha(l->image.pixel(boardPoint - l->pos));
}

std::optional<int> LayeredBoard::topLayerAt(QPoint boardPoint, int minAlpha) const {
    for (auto it = layers_.crbegin(); it != layers_.crend(); ++it) {
        if (!it->visible || it->opacity == 0 || !it->rect().contains(boardPoint)) continue;
        if (qAlpha(it->image.pixel(boardPoint - it->pos)) >= minAlpha) return it->tag;
    }
    return std::nullopt;
}

void LayeredBoard::compose(QPainter& painter, const QRect& dirty) const {
    composeArea(painter, dirty & rect(), size_);
}

void LayeredBoard::composeScaled(QPainter& painter, const QRect& dirty, QSize scene) const {
    if (scene == size_) {
        compose(painter, dirty);
        return;
    }
    composeArea(painter, dirty & QRect(QPoint(0, 0), scene), scene);
}

void LayeredBoard::composeArea(QPainter& painter, const QRect& area, QSize scene) const {
    if (area.isEmpty()) return;
    if (painter.opacity() < 1.0) {
        // The board fades as one picture, so layers do not show through each other.
        QImage part(area.size(), QImage::Format_RGB32);
        QPainter partPainter(&part);
        partPainter.translate(-area.topLeft());
        composeArea(partPainter, area, scene);
        partPainter.end();
        painter.drawImage(area.topLeft(), part);
        return;
    }
    const bool own = scene == size_;
    const double sx = double(scene.width()) / size_.width(), sy = double(scene.height()) / size_.height();
    // Where each layer is drawn in the scene and what of the area it hides, from the top down: what a
    // wholly opaque layer's core covers is not drawn beneath it.
    struct Drawn {
        const Layer* layer;
        QImage image; // a shared copy: the scaled pictures' cache may move its own
        QPoint pos;
        QRegion parts;
    };
    QVector<Drawn> drawn;
    QRegion hidden;
    for (auto l = layers_.crbegin(); l != layers_.crend(); ++l) {
        if (!l->visible || l->opacity == 0 || l->drawn.isEmpty()) continue;
        const QImage& image = own ? l->image : scaledLayer(*l, scene);
        const QPoint pos = own ? l->pos : QPoint(qRound(l->pos.x() * sx), qRound(l->pos.y() * sy));
        // Only the drawn part: the transparent margins would blend to nothing.
        const QRect part = (scaledOut(l->drawn, sx, sy) & image.rect()).translated(pos) & area;
        if (part.isEmpty()) continue;
        const QRegion parts = QRegion(part) - hidden;
        if (parts.isEmpty()) continue;
        drawn.append({&*l, image, pos, parts});
        if (l->opacity == 255 && !l->core.isEmpty())
            hidden += (own ? l->core : scaledIn(l->core, sx, sy)).translated(pos) & area;
    }
    painter.save();
    // Pictures are drawn unscaled: without smoothing and with only the device's own repaint area still
    // clipping, a single rectangle, they blend on this thread, where a smoothing painter or a clip of
    // many rectangles hands their rows to worker threads.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setClipRect(area, Qt::ReplaceClip);
    const QImage& background = own ? background_ : scaledBackground(scene);
    for (const QRect& r : QRegion(area) - hidden) {
        const QRect bgPart = r & background.rect();
        if (bgPart != r) painter.fillRect(r, Qt::black);
        if (!bgPart.isEmpty()) painter.drawImage(bgPart.topLeft(), background, bgPart);
    }
    for (auto d = drawn.crbegin(); d != drawn.crend(); ++d) {
        painter.setOpacity(d->layer->opacity / 255.0);
        for (const QRect& r : d->parts)
            painter.drawImage(r.topLeft(), d->image, r.translated(-d->pos));
    }
    painter.restore();
}

const QImage& LayeredBoard::scaledBackground(QSize scene) const {
    if (scaled_.scene != scene) scaled_ = ScaledPictures{scene, 0, QImage(), {}};
    if (scaled_.backgroundKey != background_.cacheKey() || scaled_.background.isNull()) {
        scaled_.backgroundKey = background_.cacheKey();
        const QSize size(qRound(background_.width() * double(scene.width()) / size_.width()),
                         qRound(background_.height() * double(scene.height()) / size_.height()));
        scaled_.background = background_.isNull()
                                 ? QImage()
                                 : background_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return scaled_.background;
}

const QImage& LayeredBoard::scaledLayer(const Layer& layer, QSize scene) const {
    if (scaled_.scene != scene) scaled_ = ScaledPictures{scene, 0, QImage(), {}};
    QVector<QPair<qint64, QImage>>& looks = scaled_.layers[layer.tag];
    const qint64 key = layer.image.cacheKey();
    const auto found =
        std::find_if(looks.begin(), looks.end(), [key](const auto& look) { return look.first == key; });
    if (found != looks.end()) {
        std::rotate(looks.begin(), found, found + 1);
    } else {
        const QSize size(qRound(layer.image.width() * double(scene.width()) / size_.width()),
                         qRound(layer.image.height() * double(scene.height()) / size_.height()));
        if (looks.size() == ScaledLooksPerLayer) looks.removeLast();
        looks.prepend({key, layer.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)});
    }
    return looks.first().second;
}

QImage LayeredBoard::render() const {
    QImage image(size_, QImage::Format_RGB32);
    QPainter painter(&image);
    compose(painter, rect());
    painter.end();
    return image;
}

LayeredBoard::Layer* LayeredBoard::find(int tag) {
    for (Layer& l : layers_)
        if (l.tag == tag) return &l;
    return nullptr;
}

const LayeredBoard::Layer* LayeredBoard::find(int tag) const {
    for (const Layer& l : layers_)
        if (l.tag == tag) return &l;
    return nullptr;
}

void LayeredBoard::setImage(Layer& layer, const QImage& picture) {
    layer.image = toLayerImage(picture);
    const qint64 key = layer.image.cacheKey();
    auto& looks = layer.looks;
    const auto found =
        std::find_if(looks.begin(), looks.end(), [key](const Layer::Look& look) { return look.key == key; });
    if (found != looks.end()) {
        std::rotate(looks.begin(), found, found + 1);
    } else {
        if (looks.size() == ScaledLooksPerLayer) looks.removeLast();
        const QRect drawn = drawnPart(layer.image);
        looks.prepend({key, drawn, opaqueCore(layer.image, drawn)});
    }
    layer.drawn = looks.first().drawn;
    layer.core = looks.first().core;
}

void LayeredBoard::markDirty(const QRect& r) {
    const QRect visible = r & rect();
    if (!visible.isEmpty()) emit changed(visible);
}

} // namespace mm
