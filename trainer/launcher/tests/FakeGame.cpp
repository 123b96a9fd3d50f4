// A stand-in outside game for the games menu tests. It runs the steps of FAKE_GAME_SCRIPT in order and
// writes what it learnt to the file FAKE_GAME_LOG, one fact a line: "arg:" and each argument, "cwd:"
// and its folder, "reply:" and the menu's reply to focussed, "closed:" and the menu's result.
// Steps, comma separated: focussed, closed, wait:<ms>, crash, exit:<code>, hang.
#include "trainer/launcher/GamesMenuClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <cstdlib>

namespace {

void waitMs(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QFile log(qEnvironmentVariable("FAKE_GAME_LOG"));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)) return 90;
    auto note = [&log](const QString& line) {
        log.write(line.toUtf8() + '\n');
        log.flush();
    };
    for (const QString& arg : QCoreApplication::arguments().mid(1))
        note("arg:" + arg);
    note("cwd:" + QDir::currentPath());

    launcher::GamesMenuClient menu;
    bool replied = false;
    QObject::connect(&menu, &launcher::GamesMenuClient::replied, [&](qint64 key, QChar letter) {
        note(QStringLiteral("reply:OK>%1>%2").arg(key).arg(letter));
        replied = true;
    });
    for (const QString& step : qEnvironmentVariable("FAKE_GAME_SCRIPT").split(',', Qt::SkipEmptyParts)) {
        if (step == "focussed") {
            menu.sendFocussed();
            for (int i = 0; i < 300 && !replied; ++i)
                waitMs(10);
        } else if (step == "closed") {
            const auto result = menu.sendClosed(3000);
            note("closed:" + (result ? QString::number(*result) : QStringLiteral("none")));
        } else if (step.startsWith("wait:")) {
            waitMs(step.mid(5).toInt());
        } else if (step == "crash") {
            std::abort();
        } else if (step.startsWith("exit:")) {
            return step.mid(5).toInt();
        } else if (step == "hang") {
            QEventLoop().exec();
        }
    }
    return 0;
}
