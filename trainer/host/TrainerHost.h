#pragma once

#include "Sound.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

class QDialog;
class QWidget;
namespace mm {
class RetryingAppender;
}
namespace store {
class DataFolders;
struct TablesSettings;
} // namespace store

// The main window's state and services that every screen of the trainer reads. Screens take a
// TrainerHost& when they are built; the main menu (Tmenuform) implements it.
class TrainerHost {
public:
    // 'E' English or 'A' Afrikaans, chosen once at start-up.
    virtual QChar languageLetter() const = 0;
    // The current user: name as shown, key in the result store (0 before the first login).
    virtual QString userName() const = 0;
    virtual qint64 userKey() const = 0;
    // The three settings in memory (music intros, game sounds, fullscreen).
    virtual store::TablesSettings& settings() = 0;
    // The folders of the result store and the settings file, found once at start-up.
    virtual const store::DataFolders& dataFolders() const = 0;
    // The folder of the program's executable and data files, ending in '/'.
    virtual QString programFolder() const = 0;
    // The window that modal screens belong to.
    virtual QWidget* mainWindow() = 0;
    // Shows a screen modally as part of the main window's scene (centred on it in a window, scaled
    // with the menu full screen; see ScreenFrame) and returns its result when it has finished.
    virtual int openScreen(QDialog& screen) = 0;

    // Where the results of a session go: appended at once, or held in memory while someone else holds
    // the data folder's lock and appended when it comes free (kept over a restart).
    virtual mm::RetryingAppender& resultWriter() = 0;

    // Plays the sound effect when game sounds are on and the table holds it; else does nothing.
    virtual void PlaySound(Sound sound) = 0;

    // The intro tune: pause, stop, and rewind + play (which plays only when music intros are on).
    virtual void pauseMusic() = 0;
    virtual void stopMusic() = 0;
    virtual void rewindAndPlayMusic() = 0;
    // Plays the stopped intro tune on from where it stopped, when music intros are on.
    virtual void resumeMusic() = 0;

protected:
    ~TrainerHost() = default;
};
