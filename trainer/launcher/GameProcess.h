#pragma once

#include <QObject>
#include <QProcessEnvironment>
#include <QStringList>

class QSocketNotifier;

namespace launcher {

// Starts an outside game detached from the trainer, so that the game goes on when the trainer ends
// and nothing of it is left to the trainer to end or release, and reports from the event loop its
// start, a failed start and the end of its process (watched through a Linux process descriptor). The
// game reads nothing and writes where the trainer writes.
class GameProcess : public QObject {
    Q_OBJECT
public:
    explicit GameProcess(QObject* parent = nullptr);
    ~GameProcess() override;

    // started() follows, then finished() when the process ends; or failedToStart().
    void start(const QString& program, const QStringList& arguments, const QString& folder,
               const QProcessEnvironment& environment);
    // The game's process id from its start to its end; 0 otherwise.
    qint64 processId() const { return pid_; }

signals:
    void started();
    void finished();
    void failedToStart();

private:
    void watch();
    void ended();
    void release();

    qint64 pid_ = 0;
    int pidfd_ = -1;
    QSocketNotifier* watcher_ = nullptr;
};

} // namespace launcher
