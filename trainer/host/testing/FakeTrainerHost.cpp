/*
 * Shows a screen as the test configures: framed over a main window, else a plain modal exec.
 */
#include "trainer/host/testing/FakeTrainerHost.h"

#include "trainer/host/ScreenFrame.h"

namespace host {

int FakeTrainerHost::openScreen(QDialog& screen) {
    // Framed is honoured only when a main window is set; otherwise the screen falls back to exec.
    if (screens == Screens::Framed && main) return ScreenFrame::run(screen, *main);
    return screen.exec();
}

} // namespace host
