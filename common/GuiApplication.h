#pragma once

#include <QApplication>
#include <memory>

namespace mm {

// Creates the program's application object. Where no display answers, Qt would report it in several
// lines and abort; instead the program prints "<program>: no display is reachable; start it from a
// desktop session." on standard error and ends with exit code 1. Qt's platform chatter while connecting
// is kept off the terminal; later messages go to the usual handler. The program's desktop entry is
// <MM_APP_ID>.<program>; its dialogs are dressed as the program's own (DialogLooks.h) and its plain
// containers are named for screen readers (ContainerNames.h). With MM_END_AFTER_MS=<n> in the
// environment (for checks of an installed suite) the program closes its windows and ends with exit code 0
// n milliseconds after its start.
std::unique_ptr<QApplication> startGuiApplication(int& argc, char** argv, const char* program);

} // namespace mm
