/*
 * The game's side of the menu socket. ensureConnected() connects on first use with a blocking
 * wait. sendFocussed() writes a frame and lets read() pick up the reply frame when it arrives.
 * sendClosed() blocks on the same socket until the result 400 arrives or its deadline runs out.
 * Both paths share reader_ and awaitingReply_, which decide whether the next buffered bytes are
 * read as a frame or as a 4-byte result.
 */
#include "GamesMenuClient.h"

#include "GamesMenuServer.h"

#include <QDeadlineTimer>

namespace launcher {

GamesMenuClient::GamesMenuClient(QObject* parent)
    : QObject(parent), name_(qEnvironmentVariable(GamesMenuServer::EnvironmentName)) {
    connect(&socket_, &QLocalSocket::readyRead, this, &GamesMenuClient::read);
}

bool GamesMenuClient::ensureConnected(int timeoutMs) {
    if (name_.isEmpty()) return false;
    if (socket_.state() == QLocalSocket::ConnectedState) return true;
    socket_.connectToServer(name_);
    return socket_.waitForConnected(timeoutMs);
}

void GamesMenuClient::sendFocussed() {
    if (!ensureConnected(1000)) return;
    awaitingReply_ = true;
    socket_.write(encodeFrame("focussed"));
    socket_.flush();
}

void GamesMenuClient::read() {
    reader_.append(socket_.readAll());
    // Only the one reply frame to "focussed" is taken here; the results that follow it stay in
    // reader_ for sendClosed().
    while (awaitingReply_) {
        Frame frame;
        if (reader_.takeFrame(frame) != FrameReader::Status::Ready) return;
        awaitingReply_ = false;
        if (const auto reply = parseReply(frame.text)) emit replied(reply->userKey, reply->languageLetter);
    }
}

std::optional<qint32> GamesMenuClient::sendClosed(int timeoutMs) {
    // Writing and waiting share this deadline, so they use only the time connecting left over.
    const QDeadlineTimer deadline(timeoutMs);
    if (!ensureConnected(timeoutMs)) return std::nullopt;
    socket_.write(encodeFrame("closed"));
    if (!socket_.waitForBytesWritten(int(deadline.remainingTime()))) return std::nullopt;
    // Answers to earlier frames may still be waiting before this one's.
    for (;;) {
        read();
        qint32 result = 0;
        // While a reply frame is still awaited the buffered bytes are frames, not results. Any
        // result other than 400, such as the 300 left from "focussed", is skipped.
        if (!awaitingReply_ && reader_.takeResult(result) == FrameReader::Status::Ready) {
            if (result == resultOf(Message::Closed)) return result;
            continue;
        }
        if (!socket_.waitForReadyRead(int(deadline.remainingTime()))) return std::nullopt;
    }
}

} // namespace launcher
