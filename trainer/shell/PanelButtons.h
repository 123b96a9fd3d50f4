#pragma once

#include <QString>

class QWidget;
namespace mm {
class PictureButton;
}

namespace shell {

// The round picture buttons of the main window's panels; picture is "yesbut", "nobut" or "backbut".
mm::PictureButton* makeRoundButton(QWidget* parent, const QString& objectName, const QString& picture);

// The login and settings panels' OK (the green tick) and Back buttons; accessibleText names the button.
mm::PictureButton* makeTickButton(QWidget* parent, const QString& objectName, const QString& accessibleText);
mm::PictureButton* makeBackButton(QWidget* parent, const QString& objectName, const QString& accessibleText);

} // namespace shell
