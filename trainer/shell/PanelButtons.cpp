/*
 * Builds the round picture buttons of the panels from resource pictures. makeRoundButton loads a
 * base name's normal, hover and pressed pictures and sizes the button to them; the tick and Back
 * makers call it with a fixed base name and set the given text as the tooltip.
 */
#include "PanelButtons.h"

#include "common/PictureButton.h"

namespace shell {
namespace {

mm::PictureButton* makeButton(QWidget* parent, const QString& objectName, const QString& picture,
                              const QString& accessibleText) {
    mm::PictureButton* button = makeRoundButton(parent, objectName, picture);
    button->setToolTip(accessibleText);
    return button;
}

} // namespace

mm::PictureButton* makeRoundButton(QWidget* parent, const QString& objectName, const QString& picture) {
    auto* button = new mm::PictureButton(parent);
    button->setObjectName(objectName);
    // For picture "backbut" the three pictures are ":/buttons/backbut.png",
    // ":/buttons/backbut_hover.png" and ":/buttons/backbut_down.png".
    const QString base = QStringLiteral(":/buttons/") + picture;
    button->setPictures(QPixmap(base + ".png"), QPixmap(base + "_hover.png"), QPixmap(base + "_down.png"));
    // The button takes the size it reports for its pictures, so callers only move it.
    button->resize(button->sizeHint());
    return button;
}

mm::PictureButton* makeTickButton(QWidget* parent, const QString& objectName, const QString& accessibleText) {
    return makeButton(parent, objectName, QStringLiteral("yesbut"), accessibleText);
}

mm::PictureButton* makeBackButton(QWidget* parent, const QString& objectName, const QString& accessibleText) {
    return makeButton(parent, objectName, QStringLiteral("backbut"), accessibleText);
}

} // namespace shell
