#include "GameProcess.h"

#include <QProcess>
#include <QSocketNotifier>
#include <sys/syscall.h>
#include <unistd.h>

namespace launcher {

GameProcess::GameProcess(QObject* parent) : QObject(parent) {}

GameProcess::~GameProcess() {
    release();
}

void GameProcess::start(const QString& program, const QStringList& arguments, const QString& folder,
                        const QProcessEnvironment& environment) {
    release();
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        QMetaObject::invokeMethod(this, &GameProcess::failedToStart, Qt::QueuedConnection);
        return;
    }
    pid_ = pid;
    // Taken at once, so that the descriptor names the game even if its id is reused after its end; a
    // game already gone has none and is reported ended.
    pidfd_ = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
    QMetaObject::invokeMethod(this, &GameProcess::watch, Qt::QueuedConnection);
}

void GameProcess::watch() {
    emit started();
    if (pidfd_ < 0) {
        ended();
        return;
    }
    // The descriptor becomes readable when the process ends.
    watcher_ = new QSocketNotifier(pidfd_, QSocketNotifier::Read, this);
    connect(watcher_, &QSocketNotifier::activated, this, &GameProcess::ended);
}

void GameProcess::ended() {
    release();
    emit finished();
}

void GameProcess::release() {
    delete watcher_;
    watcher_ = nullptr;
    if (pidfd_ >= 0) ::close(pidfd_);
    pidfd_ = -1;
    pid_ = 0;
}

} // namespace launcher
