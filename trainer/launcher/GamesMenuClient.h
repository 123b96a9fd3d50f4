#pragma once

#include "MenuMessage.h"

#include <QLocalSocket>
#include <QObject>

namespace launcher {

// An outside game's end of the messages with the games menu that started it: it connects to the socket
// named in MM_GAMESMENU_SOCKET and sends "focussed" and "closed". Without that name (the game was
// started by hand) it does nothing.
class GamesMenuClient : public QObject {
    Q_OBJECT
public:
    explicit GamesMenuClient(QObject* parent = nullptr);

    bool hasMenu() const { return !name_.isEmpty(); }
    // Sends "focussed"; replied() follows when the menu answers.
    void sendFocussed();
    // Sends "closed" and waits at most timeoutMs for the menu's answer, for a game that is ending.
    // Returns the menu's result, or nullopt when none came.
    std::optional<qint32> sendClosed(int timeoutMs = 1000);

signals:
    // The menu's reply to "focussed": who plays and in which language.
    void replied(qint64 userKey, QChar languageLetter);

private:
    bool ensureConnected(int timeoutMs);
    void read();

    QString name_;
    QLocalSocket socket_;
    FrameReader reader_;
    bool awaitingReply_ = false;
};

} // namespace launcher
