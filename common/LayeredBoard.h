#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>
#include <optional>

class QPainter;

namespace mm {

// A picture board: a background picture with tagged picture layers drawn over it in creation order.
// Every layer is kept as 32-bit ARGB (premultiplied) and drawn alpha-blended at its own opacity, so a
// pixel of a layer covers the board by (its alpha x the layer's opacity / 255). Layers may lie partly
// or wholly outside the board; what is outside is not drawn.
//
// Every change emits changed() with the board rectangle that needs drawing again, so a view repaints
// only that part.
class LayeredBoard : public QObject {
    Q_OBJECT
public:
    static constexpr QSize defaultSize{800, 600};

    explicit LayeredBoard(QSize size = defaultSize, QObject* parent = nullptr);

    QSize size() const { return size_; }
    QRect rect() const { return QRect(QPoint(0, 0), size_); }

    // The background is drawn at (0, 0) unscaled; board parts it does not cover are black.
    void setBackground(const QImage& picture);
    const QImage& background() const { return background_; }

    // Adds a layer on top of all others. A layer with the same tag is removed first, so the new one
    // goes on top. Any picture is converted to 32-bit ARGB pixel by pixel, keeping its alpha.
    // The opacity is clamped to 0..255.
    void addLayer(int tag, const QImage& picture, QPoint pos, int opacity = 255);
    void removeLayer(int tag);
    void removeAllLayers();

    bool hasLayer(int tag) const;
    // The tags from the lowest layer to the top one.
    QVector<int> tags() const;

    // The layer's picture (converted to ARGB32_Premultiplied); a null image for an unknown tag.
    QImage layerImage(int tag) const;
    // Replaces the layer's picture, keeping its place, opacity and visibility. Unknown tags are ignored.
    void setLayerImage(int tag, const QImage& picture);

    void moveLayer(int tag, QPoint topLeft);
    QPoint layerPos(int tag) const;
    // The layer's rectangle in board coordinates; empty for an unknown tag.
    QRect layerRect(int tag) const;

    void setLayerOpacity(int tag, int opacity);
    int layerOpacity(int tag) const;

    void setLayerVisible(int tag, bool visible);
    bool isLayerVisible(int tag) const;

    // The alpha (0..255) of the layer's own pixel at a board point; 0 outside the layer or for an
    // unknown tag. The layer's opacity and visibility do not count.
    int alphaAt(int tag, QPoint boardPoint) const;

    // The tag of the topmost visible layer with an opacity above 0 whose own pixel at the point has an
    // alpha of at least minAlpha; nullopt when there is none.
    std::optional<int> topLayerAt(QPoint boardPoint, int minAlpha = 1) const;

    // Draws the part `dirty` of the board (board coordinates) with the painter, which must be set up so
    // that board coordinates map to where the board is drawn. The painter's opacity fades the whole
    // board over what is already there. The painter's own clip gives way to `dirty`.
    void compose(QPainter& painter, const QRect& dirty) const;
    // The same with the board scaled to `scene` (dirty in scene coordinates): the background and each
    // layer picture are scaled smoothly once and kept until they change, and each layer is placed at
    // its scaled, rounded position, so that moving or fading a layer scales nothing.
    void composeScaled(QPainter& painter, const QRect& dirty, QSize scene) const;
    // The whole board as an RGB32 picture.
    QImage render() const;

signals:
    void changed(const QRect& dirty);

private:
    struct Layer {
        int tag = 0;
        QImage image;
        QRect drawn; // the part of the image with any alpha, in image coordinates
        QRect core;  // a part of the image that is wholly opaque (maybe empty), in image coordinates
        // The drawn parts and cores of the layer's last few pictures, by cache key.
        struct Look {
            qint64 key;
            QRect drawn, core;
        };
        QVector<Look> looks;
        QPoint pos;
        int opacity = 255;
        bool visible = true;
        QRect rect() const { return QRect(pos, image.size()); }
        // What the layer can change on the board: its pixels with any alpha.
        QRect drawnRect() const { return drawn.translated(pos); }
    };

    // A layer keeps the scaled forms and drawn parts of its last few pictures, so that a layer going
    // round a few looks (a pulsing ball) scales and looks over each look once.
    static constexpr int ScaledLooksPerLayer = 6;
    // The scaled pictures of composeScaled, each with the cache key of the picture it was made from.
    struct ScaledPictures {
        QSize scene;
        qint64 backgroundKey = 0;
        QImage background;
        QHash<int, QVector<QPair<qint64, QImage>>> layers; // by tag, the last used first
    };

    Layer* find(int tag);
    const Layer* find(int tag) const;
    void markDirty(const QRect& r);
    static void setImage(Layer& layer, const QImage& picture);
    // Draws `area` (in the coordinates of a board of size `scene`) from the own or the scaled pictures.
    void composeArea(QPainter& painter, const QRect& area, QSize scene) const;
    const QImage& scaledBackground(QSize scene) const;
    const QImage& scaledLayer(const Layer& layer, QSize scene) const;

    QSize size_;
    QImage background_;
    QVector<Layer> layers_;
    mutable ScaledPictures scaled_;
};

} // namespace mm
