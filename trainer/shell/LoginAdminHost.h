#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;
class TrainerHost;
namespace mm {
class BoardView;
}

namespace shell {

enum class MessageKind { Information, Warning };

// What the login, log-out, settings and admin panels need from the main window.
class LoginAdminHost {
public:
    virtual TrainerHost& trainer() = 0;

    // The menu board; the login panel and the cross-fade overlay are its children.
    virtual mm::BoardView& boardView() = 0;
    virtual void startClouds() = 0;
    virtual void stopClouds() = 0;
    // The caption cloud goes to alpha 0 and its fade and hold timers stop.
    virtual void clearCaption() = 0;

    // The current user, as shown under hotspot 7 and read by the other screens.
    virtual void setCurrentUser(const QString& name, qint64 key) = 0;
    // Logged in: every hotspot reacts; logged out: only Exit.
    virtual void markLoggedIn(bool loggedIn) = 0;

    // The shared overlay `darkpanel` over a capture of the window at opacity 50; the settings and
    // remove-name panels are its children. freshBackground: capture the window again, else keep the
    // background it had.
    virtual QWidget* overlay() = 0;
    virtual void showOverlay(bool freshBackground) = 0;
    virtual void hideOverlay() = 0;
    // The shared confirmation panel on the overlay, asking `question` with Yes and No; confirmMode
    // (1..4) tells what Yes does.
    virtual void showConfirmation(int confirmMode, const QString& question) = 0;
    virtual void hideConfirmation() = 0;

    // Fullscreen switched on or off in the settings.
    virtual void applyFullscreen(bool on) = 0;

    // A message box over the main window with one OK button; returns when it is closed.
    virtual void showMessage(const QString& text, MessageKind kind) = 0;

protected:
    ~LoginAdminHost() = default;
};

} // namespace shell
