#include "InstanceGuard.h"

#include "common/Folders.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

namespace shell {

namespace {
const QByteArray Request = "forward\n";
constexpr int WaitMs = 1000;
} // namespace

InstanceGuard::InstanceGuard(QString serverName, QObject* parent)
    : QObject(parent), name_(std::move(serverName)) {}

InstanceGuard::~InstanceGuard() = default;

QString InstanceGuard::defaultServerName() {
    const QString folder = mm::tempFolder();
    if (!folder.isEmpty()) return folder + QStringLiteral("tables-instance");
    return QStringLiteral("multiply-meadow-tables-%1").arg(getuid());
}

bool InstanceGuard::claim() {
    if (askRunningCopy()) return false;
    // Nobody answers: a name left by a copy that crashed may still block the socket file.
    QLocalServer::removeServer(name_);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = server_->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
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
    socket.write(Request);
    socket.waitForBytesWritten(WaitMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(WaitMs);
    return true;
}

} // namespace shell
