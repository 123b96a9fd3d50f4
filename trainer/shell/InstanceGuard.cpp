#include "InstanceGuard.h"

#include "common/Folders.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <sys/socket.h>
#include <unistd.h>

namespace shell {

namespace {
const QByteArray Request = "forward\n";
constexpr int WaitMs = 1000;

// Whether the process at the other end of a connected local socket runs as this user.
bool isOwnUser(const QLocalSocket& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::geteuid();
}

} // namespace

InstanceGuard::InstanceGuard(QString serverName, QObject* parent)
    : QObject(parent), name_(std::move(serverName)) {}

InstanceGuard::~InstanceGuard() = default;

QString InstanceGuard::defaultServerName() {
    const QString folder = mm::runtimeFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("tables-instance");
}

bool InstanceGuard::claim() {
    // Without a private folder the check cannot be made safely: this copy runs unguarded.
    if (name_.isEmpty()) return true;
    if (askRunningCopy()) return false;
    // Nobody answers: a name left by a copy that crashed may still block the socket file.
    QLocalServer::removeServer(name_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = server_->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            if (!isOwnUser(*peer)) {
                peer->abort();
                continue;
            }
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (peer->bytesAvailable() > 64) {
                    peer->abort();
                    return;
                }
                if (!peer->canReadLine()) return;
                if (peer->readLine() == Request) emit comeForward();
                peer->disconnectFromServer();
            });
        }
    });
    // Losing a race for the name to another copy starting at the same moment: defer to it.
    if (!server_->listen(name_)) return !askRunningCopy();
    return true;
}

bool InstanceGuard::askRunningCopy() {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(WaitMs)) return false;
    // Only a copy of this user is asked; anything else listening here is ignored (and replaced).
    if (!isOwnUser(socket)) return false;
    socket.write(Request);
    socket.waitForBytesWritten(WaitMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(WaitMs);
    return true;
}

} // namespace shell
