#pragma once

#include <QString>

class QWidget;
namespace mm {
class PictureButton;
}

namespace shell {

// The round buttons of the login and settings panels, in the look of the menu's Yes and back buttons:
// a green tick for OK and a blue arrow for Back. accessibleText names the button.
mm::PictureButton* makeTickButton(QWidget* parent, const QString& objectName, const QString& accessibleText);
mm::PictureButton* makeBackButton(QWidget* parent, const QString& objectName, const QString& accessibleText);

} // namespace shell
