#include "PanelButtons.h"

#include "PictureButton.h"

namespace shell {
namespace {

mm::PictureButton* makeButton(QWidget* parent, const QString& objectName, const QString& picture,
                              const QString& accessibleText) {
    auto* button = new mm::PictureButton(parent);
    button->setObjectName(objectName);
    const QString base = QStringLiteral(":/login/") + picture;
    button->setPictures(QPixmap(base + ".png"), QPixmap(base + "_hover.png"), QPixmap(base + "_down.png"));
    button->setToolTip(accessibleText);
    button->resize(button->sizeHint());
    return button;
}

} // namespace

mm::PictureButton* makeTickButton(QWidget* parent, const QString& objectName, const QString& accessibleText) {
    return makeButton(parent, objectName, QStringLiteral("yesbut"), accessibleText);
}

mm::PictureButton* makeBackButton(QWidget* parent, const QString& objectName, const QString& accessibleText) {
    return makeButton(parent, objectName, QStringLiteral("backbut"), accessibleText);
}

} // namespace shell
