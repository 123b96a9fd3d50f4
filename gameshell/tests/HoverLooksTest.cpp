#include "gameshell/HoverLooks.h"
#include "common/PictureButton.h"
#include "testsupport/Contrast.h"

#include <QLineF>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The most a hover frame's rings stand out from a background they are drawn on, sampled across the
// frame's left side at mid height.
double frameContrast(QRgb background) {
    const QImage frame = mm::hoverFrame({100, 32}, 16);
    QImage scene(frame.size(), QImage::Format_ARGB32);
    scene.fill(background);
    QPainter(&scene).drawImage(0, 0, frame);
    double best = 1;
    for (int x = 0; x < mm::kHoverMargin; ++x)
        best = std::max(best, mmtest::contrast(scene.pixel(x, scene.height() / 2), background));
    return best;
}

TEST(HoverLooks, FrameStandsOutOnLightAndDarkArt) {
    // Cream play area, white, sky, grass, the frame's own blue, dark board, black.
    for (QRgb background : {0xfff8e1u, 0xffffffu, 0x5ec8f7u, 0x4caf3au, 0x1c8fd6u, 0x203040u, 0x000000u}) {
        SCOPED_TRACE(background);
        EXPECT_GE(frameContrast(background | 0xff000000u), 3);
    }
}

// Share of the shown pixels whose hover look differs clearly (contrast 3:1 or more) from the normal one.
double clearlyChanged(const QPixmap& normal) {
    mm::PictureButton button;
    mm::setButtonLooks(&button, normal);
    button.setAttribute(Qt::WA_UnderMouse, true);
    const QImage hover = button.currentPicture().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage plain = normal.toImage().convertToFormat(QImage::Format_ARGB32);
    int shown = 0, changed = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            if (qAlpha(plain.pixel(x, y)) < 128) continue;
            ++shown;
            if (mmtest::contrast(plain.pixel(x, y), hover.pixel(x, y)) >= 3) ++changed;
        }
    return shown ? double(changed) / shown : 0;
}

TEST(HoverLooks, ButtonsChangeClearlyUnderThePointer) {
    // A pill-shaped orange button and a white card with a coloured border, as the games draw them.
    QPixmap pill(180, 56);
    pill.fill(Qt::transparent);
    {
        QPainter p(&pill);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0xff9f1c));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(2, 2, 176, 52), 26, 26);
    }
    QPixmap card(130, 140);
    card.fill(Qt::transparent);
    {
        QPainter p(&card);
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(0x4cc96b), 5));
        p.drawRoundedRect(QRectF(3, 3, 124, 134), 18, 18);
    }
    for (const QPixmap& normal : {pill, card})
        EXPECT_GE(clearlyChanged(normal), 0.05);
}

// The frame's small round pictures keep their symbol's shape under the pointer: the rings add no white
// around the white "-" and "x".
TEST(HoverLooks, SmallPicturesKeepTheirSymbol) {
    for (const char* name : {"minbut", "closebut"}) {
        SCOPED_TRACE(name);
        const QPixmap normal(QStringLiteral(":/gameshell/%1.png").arg(name));
        ASSERT_FALSE(normal.isNull());
        mm::PictureButton button;
        mm::setButtonLooks(&button, normal);
        button.setAttribute(Qt::WA_UnderMouse, true);
        const QImage hover = button.currentPicture().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage plain = normal.toImage().convertToFormat(QImage::Format_ARGB32);
        const auto white = [](QRgb c) { return qRed(c) > 235 && qGreen(c) > 235 && qBlue(c) > 235; };
        const QPointF centre = QRectF(plain.rect()).center();
        int added = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                if (QLineF(centre, QPointF(x + 0.5, y + 0.5)).length() < 0.3 * plain.width() &&
                    white(hover.pixel(x, y)) && !white(plain.pixel(x, y)))
                    ++added;
        EXPECT_EQ(added, 0);
        EXPECT_GE(clearlyChanged(normal), 0.05);
    }
}

// Columns of a picture in which some pixel differs from the blank it was made from.
std::pair<int, int> changedColumns(const QImage& blank, const QImage& captioned) {
    int first = -1, last = -1;
    for (int x = 0; x < blank.width(); ++x)
        for (int y = 0; y < blank.height(); ++y)
            if (blank.pixel(x, y) != captioned.pixel(x, y)) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

TEST(HoverLooks, CaptionsFitTheirPictureInAnyLanguage) {
    QPixmap blank(150, 44);
    blank.fill(QColor(0x1c8fd6));
    const QImage plain = blank.toImage().convertToFormat(QImage::Format_ARGB32);
    for (const QString& caption :
         {QStringLiteral("OK"), QStringLiteral("Vertoon die oplossing nou dadelik")}) {
        SCOPED_TRACE(caption.toStdString());
        const QImage shown =
            mm::withCaption(blank, caption, 20).toImage().convertToFormat(QImage::Format_ARGB32);
        const auto [first, last] = changedColumns(plain, shown);
        ASSERT_GE(first, 0);
        EXPECT_GE(first, 2); // inside the picture, centred
        EXPECT_LE(last, 147);
        EXPECT_LE(std::abs((first + last) - 149), 4);
    }
    // Only the area given is written on.
    const QImage left = mm::withCaption(blank, "7", 20, Qt::white, {0, 0, 40, 44}).toImage();
    EXPECT_LT(changedColumns(plain, left.convertToFormat(QImage::Format_ARGB32)).second, 40);

    mm::PictureButton button;
    mm::setButtonLooks(&button, blank, QStringLiteral("Nuwe spel"));
    EXPECT_EQ(button.text(), "Nuwe spel");
    EXPECT_EQ(button.accessibleName(), "Nuwe spel");
    EXPECT_EQ(button.size(), QSize(150, 44));
    EXPECT_NE(button.currentPicture().toImage().convertToFormat(QImage::Format_ARGB32), plain);
}

} // namespace
