#pragma once

#include <QPixmap>

namespace mm {

class PictureButton;

// Gives a picture button its normal look and, made from it, a brighter hover look and a pressed look
// shifted down by two pixels; the disabled look is the button's own greyed one.
void setButtonLooks(PictureButton* button, const QPixmap& normal);

} // namespace mm
