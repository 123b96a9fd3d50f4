#pragma once

class QDialog;
class QWidget;

namespace mm {

// Makes every dialog window of the program its own, wherever it is made (our message boxes and Qt's
// print, page set-up and file dialogs with the questions they ask): as it is shown it gets the
// program's name in its title (after its own title, or alone when it has none) and the program's icon,
// a frame of its own that shows also where no window manager draws one, and its place centred over the
// window it belongs to (dressDialog); over a screen shown in a graphics scene, a window of its own, not
// one drawn inside the scene. Installed for the whole program by startGuiApplication.
void installDialogLooks();

// The same for one dialog, now.
void dressDialog(QDialog& dialog);

// The window a dialog of `widget` is shown over: its top-level window, or for a screen shown inside
// another window's scene (a QGraphicsView), that window.
QWidget* ownerWindow(QWidget* widget);

} // namespace mm
