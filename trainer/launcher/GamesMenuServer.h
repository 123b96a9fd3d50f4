#pragma once

#include "MenuMessage.h"

#include <QChar>
#include <QLocalServer>
#include <QObject>
#include <memory>
#include <vector>

class QLocalSocket;
class QTimer;

namespace launcher {

// The games menu's end of the messages with a running outside game: a local socket in a folder only
// this user can enter, named to the game in MM_GAMESMENU_SOCKET. Every frame is answered at once;
// a frame that is malformed, too long or not complete within PartialFrameMs ends its connection, and so
// does a connection whose first frame is not complete within PartialFrameMs of connecting.
// Nothing here ever waits for a game.
class GamesMenuServer : public QObject {
    Q_OBJECT
public:
    static constexpr const char* EnvironmentName = "MM_GAMESMENU_SOCKET";
    static constexpr int PartialFrameMs = 2000;
    static constexpr int MaxClients = 4;
    static constexpr qint64 MaxUnsent = 64 * 1024;

    explicit GamesMenuServer(QObject* parent = nullptr);
    ~GamesMenuServer() override;

    // Listens on a new name in the per-user temporary folder; false when that cannot be had.
    bool listen();
    // Closes the server and every connection.
    void close();
    bool isListening() const { return server_.isListening(); }
    // The full name of the socket, for MM_GAMESMENU_SOCKET.
    QString socketName() const { return server_.fullServerName(); }
    int connectionCount() const { return int(clients_.size()); }

    // Who plays and in which language: the reply to "focussed".
    void setPlayer(qint64 userKey, QChar languageLetter);
    // How long a started frame may take to arrive whole (PartialFrameMs unless changed).
    void setPartialFrameMs(int ms) { partialFrameMs_ = ms; }

signals:
    void focussed();
    // "closed" or another text: the game is closing.
    void closing();

private:
    struct Client;
    void accept();
    void read(Client* client);
    void drop(Client* client);

    QLocalServer server_;
    std::vector<std::unique_ptr<Client>> clients_;
    qint64 userKey_ = 0;
    QChar letter_ = 'E';
    int partialFrameMs_ = PartialFrameMs;
};

} // namespace launcher
