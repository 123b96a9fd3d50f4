#pragma once

namespace mm {

// A plain container (a QWidget or QFrame holding other controls, a panel shown in a scene) without an
// accessible name of its own is named for screen readers after its nearest named ancestor: the
// ancestor's accessible name or its window's title, else the program's display name. Screen readers
// then never meet a nameless container on the way to a control. Installed for the whole program by
// startGuiApplication.
void installContainerNames();

} // namespace mm
