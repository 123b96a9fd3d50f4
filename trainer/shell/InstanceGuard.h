#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace shell {

// Lets one copy of the trainer run per user. The first copy listens on a local socket; a later
// start finds it there, asks it to come forward and then ends.
class InstanceGuard : public QObject {
    Q_OBJECT
public:
    explicit InstanceGuard(QString serverName = defaultServerName(), QObject* parent = nullptr);
    ~InstanceGuard() override;

    // The trainer's socket: a fixed name in the user's private runtime folder (mm::runtimeFolder()), so
    // that no other account can take it; empty when there is no such folder.
    static QString defaultServerName();

    // True when this is the only copy (it now listens), or when there is no name to guard; false when
    // another copy of this user answered and was asked to come forward. Peers of another user are
    // neither asked nor obeyed.
    bool claim();

signals:
    // Another start asked this copy to come forward.
    void comeForward();

private:
    bool askRunningCopy();

    QString name_;
    QLocalServer* server_ = nullptr;
};

} // namespace shell
