#pragma once

#include "common/ScreenTable.h"

namespace mm {

// Makes (or dresses) a game screen's controls: a button's picture gets the frame's hover looks, and a
// button with a text has the text written on its picture.
Controls buildScreen(QWidget* screen, const QList<Control>& table);

} // namespace mm
