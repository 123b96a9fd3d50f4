#include "LayeredBoard.h"

#include <QPainter>
#include <algorithm>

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
    layer.image = toLayerImage(picture);
    layer.pos = pos;
    layer.opacity = clampOpacity(opacity);
    layers_.append(layer);
    markDirty(layer.rect());
}

void LayeredBoard::removeLayer(int tag) {
    for (auto it = layers_.begin(); it != layers_.end(); ++it) {
        if (it->tag == tag) {
            const QRect r = it->rect();
            layers_.erase(it);
            markDirty(r);
            return;
        }
    }
}

void LayeredBoard::removeAllLayers() {
    if (layers_.isEmpty()) return;
    QRect r;
    for (const Layer& l : layers_)
        r |= l.rect();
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
    const QRect before = l->rect();
    l->image = toLayerImage(picture);
    markDirty(before | l->rect());
}

void LayeredBoard::moveLayer(int tag, QPoint topLeft) {
    Layer* l = find(tag);
    if (!l || l->pos == topLeft) return;
    const QRect before = l->rect();
    l->pos = topLeft;
    // Two small moves in far corners would make a needlessly large union; repaint both parts.
    if (before.intersects(l->rect())) {
        markDirty(before | l->rect());
    } else {
        markDirty(before);
        markDirty(l->rect());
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
    if (l->visible) markDirty(l->rect());
}

int LayeredBoard::layerOpacity(int tag) const {
    const Layer* l = find(tag);
    return l ? l->opacity : 0;
}

void LayeredBoard::setLayerVisible(int tag, bool visible) {
    Layer* l = find(tag);
    if (!l || l->visible == visible) return;
    l->visible = visible;
    markDirty(l->rect());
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
    const QRect area = dirty & rect();
    if (area.isEmpty()) return;
    if (painter.opacity() < 1.0) {
        // The board fades as one picture, so layers do not show through each other.
        QImage part(area.size(), QImage::Format_RGB32);
        QPainter partPainter(&part);
        partPainter.translate(-area.topLeft());
        compose(partPainter, area);
        partPainter.end();
        painter.drawImage(area.topLeft(), part);
        return;
    }
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    const QRect bgArea = area & background_.rect();
    if (bgArea != area) painter.fillRect(area, Qt::black);
    if (!bgArea.isEmpty()) painter.drawImage(bgArea.topLeft(), background_, bgArea);
    for (const Layer& l : layers_) {
        if (!l.visible || l.opacity == 0 || l.image.isNull()) continue;
        const QRect part = l.rect() & area;
        if (part.isEmpty()) continue;
        painter.setOpacity(l.opacity / 255.0);
        painter.drawImage(part.topLeft(), l.image, part.translated(-l.pos));
    }
    painter.restore();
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

void LayeredBoard::markDirty(const QRect& r) {
    const QRect visible = r & rect();
    if (!visible.isEmpty()) emit changed(visible);
}

} // namespace mm
