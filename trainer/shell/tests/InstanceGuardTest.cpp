#include "trainer/shell/InstanceGuard.h"
#include "testsupport/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(InstanceGuard, SecondStartBringsTheFirstForward) {
    const QString name = mmtest::tempDir() + "/guard-test";
    shell::InstanceGuard first(name);
    QSignalSpy forward(&first, &shell::InstanceGuard::comeForward);
    ASSERT_TRUE(first.claim());

    shell::InstanceGuard second(name);
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(forward.wait(2000));
    EXPECT_EQ(forward.count(), 1);

    shell::InstanceGuard third(name); // asks again, still the first answers
    EXPECT_FALSE(third.claim());
    EXPECT_TRUE(forward.wait(2000));
}

TEST(InstanceGuard, ALeftOverSocketFileDoesNotBlockTheStart) {
    const QString name = mmtest::tempDir() + "/guard-stale";
    ASSERT_TRUE(mmtest::writeFile(name, ""));
    shell::InstanceGuard guard(name);
    EXPECT_TRUE(guard.claim());
}

TEST(InstanceGuard, DefaultNameLivesInThePrivateRuntimeFolder) {
    EXPECT_EQ(shell::InstanceGuard::defaultServerName(),
              QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")) + "/multiply-meadow/tables-instance");
}

// Without a private folder there is no safe name: the trainer starts unguarded.
TEST(InstanceGuard, NoNameNoGuard) {
    shell::InstanceGuard guard{QString()};
    EXPECT_TRUE(guard.claim());
    shell::InstanceGuard again{QString()};
    EXPECT_TRUE(again.claim());
}

namespace {

// Runs body in a child process as another account; its output comes back through a pipe.
class OtherAccount {
public:
    template <typename Body> explicit OtherAccount(Body body) {
        int ends[2];
        if (::pipe(ends) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ends[0]);
            ::alarm(10);
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
            body(ends[1]);
            ::_exit(0);
        }
        ::close(ends[1]);
        out_ = ends[0];
    }
    ~OtherAccount() {
        if (out_ >= 0) ::close(out_);
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
    }
    bool started() const { return pid_ > 0; }
    // Everything the child wrote, once it has ended.
    QByteArray output() {
        QByteArray all;
        char buffer[256];
        ssize_t n;
        while ((n = ::read(out_, buffer, sizeof buffer)) > 0)
            all.append(buffer, n);
        return all;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
};

// A folder that every account may enter, for a socket that another account can reach.
QString folderForAll() {
    const QString dir = mmtest::scratchDir() + "/open";
    for (const QString& level : {mmtest::scratchDir() + "/..", mmtest::scratchDir()})
        ::chmod(QFile::encodeName(level).constData(), 0711);
    QDir().mkdir(dir);
    ::chmod(QFile::encodeName(dir).constData(), 0777);
    return dir;
}

sockaddr_un addressOf(const QString& name) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(name).constData(), sizeof address.sun_path);
    return address;
}

} // namespace

// The name of another account (a stranger listening in a folder both may enter): the trainer starts
// and the stranger is told nothing.
TEST(InstanceGuard, AStrangerListeningIsNotAsked) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another account";
    const QString name = folderForAll() + "/guard";
    const sockaddr_un address = addressOf(name);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    OtherAccount stranger([&](int out) {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(s, 4) != 0)
            ::_exit(3);
        (void)::write(ready[1], "r", 1);
        const int peer = ::accept(s, nullptr, nullptr);
        char buffer[64];
        const ssize_t n = ::read(peer, buffer, sizeof buffer);
        if (n > 0) (void)::write(out, buffer, size_t(n));
    });
    ASSERT_TRUE(stranger.started());
    ::close(ready[1]);
    char r;
    ASSERT_EQ(::read(ready[0], &r, 1), 1) << "the stranger listens";
    ::close(ready[0]);

    shell::InstanceGuard guard(name);
    EXPECT_TRUE(guard.claim());
    EXPECT_EQ(stranger.output(), QByteArray());
}

// A stranger who reaches the socket is not obeyed.
TEST(InstanceGuard, AStrangerCannotCallTheTrainerForward) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another account";
    const QString name = folderForAll() + "/guard";
    shell::InstanceGuard guard(name);
    QSignalSpy forward(&guard, &shell::InstanceGuard::comeForward);
    ASSERT_TRUE(guard.claim());
    ASSERT_EQ(::chmod(QFile::encodeName(name).constData(), 0777), 0);
    const sockaddr_un address = addressOf(name);
    OtherAccount stranger([&](int out) {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) ::_exit(3);
        // The trainer may hang up first: no SIGPIPE, the stranger still reports that it tried.
        (void)::send(s, "forward\n", 8, MSG_NOSIGNAL);
        (void)::write(out, "sent", 4);
        char c;
        (void)::read(s, &c, 1); // until the trainer hangs up
    });
    ASSERT_TRUE(stranger.started());
    EXPECT_FALSE(forward.wait(1000));
    EXPECT_EQ(stranger.output(), QByteArray("sent"));
}
