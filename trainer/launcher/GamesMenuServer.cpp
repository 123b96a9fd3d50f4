/*
 * The menu's listening end. accept() takes each new game connection into a Client with its own
 * FrameReader and single-shot deadline. read() answers every whole frame at once and signals
 * focussed() or closing() only afterwards. drop() removes a client on disconnect, timeout,
 * malformed input or too much unsent output. clients_ owns the clients, and the lambdas hold raw
 * Client pointers, so drop() cuts the socket's connections to this object before the client goes.
 */
#include "GamesMenuServer.h"

#include "common/Folders.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QTimer>

namespace launcher {

struct GamesMenuServer::Client {
    QLocalSocket* socket;
    FrameReader reader;
    QTimer deadline; // the first frame, and then every started one, must be complete before it fires
    bool spoke = false;
};

GamesMenuServer::GamesMenuServer(QObject* parent) : QObject(parent), server_(this) {
    // UserAccessOption restricts the socket to the user running the trainer.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &GamesMenuServer::accept);
}

GamesMenuServer::~GamesMenuServer() {
    close();
}

bool GamesMenuServer::listen() {
    if (server_.isListening()) return true;
    const QString folder = mm::runtimeFolder();
    if (folder.isEmpty()) return false;
    // The process id gives each running trainer its own name in the runtime folder, such as
    // gamesmenu-1234.
    const QString name = folder + QStringLiteral("gamesmenu-%1").arg(QCoreApplication::applicationPid());
    QLocalServer::removeServer(name); // left behind by a trainer that crashed
    return server_.listen(name);
}

void GamesMenuServer::close() {
    server_.close();
    while (!clients_.empty())
        drop(clients_.back().get());
}

void GamesMenuServer::setPlayer(qint64 userKey, QChar languageLetter) {
    userKey_ = userKey;
    letter_ = languageLetter;
}

void GamesMenuServer::accept() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        // Past MaxClients (4), a new connection is aborted at once and never enters clients_.
        if (int(clients_.size()) >= MaxClients) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        auto client = std::make_unique<Client>();
        Client* c = client.get();
        c->socket = socket;
        c->deadline.setSingleShot(true);
        // partialFrameMs_ is read here, so setPartialFrameMs() affects only connections accepted
        // later.
        c->deadline.setInterval(partialFrameMs_);
        // The deadline lives inside the Client, so its connection ends when the Client is
        // destroyed.
        connect(&c->deadline, &QTimer::timeout, this, [this, c] { drop(c); });
        connect(socket, &QLocalSocket::readyRead, this, [this, c] { read(c); });
        connect(socket, &QLocalSocket::disconnected, this, [this, c] { drop(c); });
        clients_.push_back(std::move(client));
        // A connection that says nothing would hold a place a real game needs.
        c->deadline.start();
        // Bytes that came before readyRead was connected would otherwise wait until more arrive.
        if (socket->bytesAvailable() > 0) read(c);
    }
}

void GamesMenuServer::read(Client* c) {
    c->reader.append(c->socket->readAll());
    std::vector<Message> received;
    for (Frame frame;;) {
        const FrameReader::Status status = c->reader.takeFrame(frame);
        if (status == FrameReader::Status::NeedMore) break;
        if (status == FrameReader::Status::Malformed) {
            drop(c);
            // Nulling c keeps the code below from touching the dropped client.
            c = nullptr;
            break;
        }
        const Message message = classify(frame);
        // For "focussed" the reply frame goes out before the result, the order GamesMenuClient
        // reads them in.
        if (message == Message::Focussed) c->socket->write(encodeFrame(replyText(userKey_, letter_)));
        c->socket->write(encodeResult(resultOf(message)));
        received.push_back(message);
        c->spoke = true;
        // MaxUnsent is 64 KiB of answers queued but not yet taken by the game.
        if (c->socket->bytesToWrite() > MaxUnsent) { // a peer that never reads its answers
            drop(c);
            c = nullptr;
            break;
        }
    }
    if (c) {
        // The deadline stops only once the client has sent a whole frame and holds no partial one.
        // Otherwise it keeps running, or starts again for a new partial frame. Its time is never
        // reset by new bytes, so a frame must be complete within partialFrameMs_ of when the timer
        // started.
        if (c->spoke && !c->reader.holdsPartial())
            c->deadline.stop();
        else if (!c->deadline.isActive())
            c->deadline.start();
    }
    // Signalled last: a handler may close the server and with it this connection.
    for (Message message : received) {
        // WrongTag frames have been answered -1 and raise no signal.
        if (message == Message::Focussed)
            emit focussed();
        else if (message != Message::WrongTag)
            emit closing();
    }
}

// A pointer not in clients_ is ignored, so dropping the same client twice does nothing.
void GamesMenuServer::drop(Client* client) {
    for (auto it = clients_.begin(); it != clients_.end(); ++it) {
        if (it->get() != client) continue;
        std::unique_ptr<Client> owned = std::move(*it);
        clients_.erase(it);
        // Cutting these connections first keeps abort()'s disconnected signal from reaching the
        // lambdas that capture this client.
        owned->socket->disconnect(this);
        owned->socket->abort();
        // deleteLater, because drop() may run inside one of this socket's own signals.
        owned->socket->deleteLater();
        return;
    }
}

} // namespace launcher
