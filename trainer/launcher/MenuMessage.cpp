/*
 * Encodes and decodes the socket messages between the menu and a game. encodeFrame and
 * encodeResult build the bytes one side writes. FrameReader buffers what the other side receives
 * and hands back whole frames or 4-byte results in the order they came. classify, resultOf,
 * replyText and parseReply give meaning to a frame's text.
 */
#include "MenuMessage.h"

#include <QtEndian>

namespace launcher {

namespace {

void appendLe32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

QByteArray encodeFrame(const QByteArray& text, quint32 tag) {
    QByteArray out;
    out.reserve(kFrameHeader + text.size() + 1);
    appendLe32(out, tag);
    // The length counts the closing zero byte: "closed" is sent with length 7.
    appendLe32(out, quint32(text.size() + 1));
    out.append(text);
    out.append('\0');
    return out;
}

QByteArray encodeResult(qint32 result) {
    QByteArray out;
    appendLe32(out, quint32(result));
    return out;
}

Message classify(const Frame& frame) {
    if (frame.tag != 0) return Message::WrongTag;
    const QByteArray lower = frame.text.toLower();
    // Any text holding "focussed", such as "game focussed", is Focussed, while "closed" must match
    // the whole text after lowering.
    if (lower.contains("focussed")) return Message::Focussed;
    if (lower == "closed") return Message::Closed;
    return Message::Other;
}

qint32 resultOf(Message message) {
    switch (message) {
    case Message::Focussed:
        return 300;
    case Message::Closed:
        return 400;
    case Message::Other:
        return 0;
    case Message::WrongTag:
        break;
    }
    return -1;
}

QByteArray replyText(qint64 userKey, QChar languageLetter) {
    return "OK>" + QByteArray::number(userKey) + '>' + languageLetter.toLatin1();
}

std::optional<Reply> parseReply(const QByteArray& text) {
    if (!text.startsWith("OK>")) return std::nullopt;
    const qsizetype mark = text.indexOf('>', 3);
    // Exactly one byte must follow the second '>': "OK>42>E" passes, while "OK>42>EN" and "OK>42"
    // do not.
    if (mark < 0 || mark + 2 != text.size()) return std::nullopt;
    bool ok = false;
    const qint64 key = text.mid(3, mark - 3).toLongLong(&ok);
    const char letter = text.at(mark + 1);
    // An empty or non-decimal key fails toLongLong, and with it the whole reply.
    if (!ok || !QChar::isLetter(uchar(letter))) return std::nullopt;
    return Reply{key, QChar(letter)};
}

FrameReader::Status FrameReader::takeFrame(Frame& frame) {
    if (buffer_.size() < kFrameHeader) return Status::NeedMore;
    const quint32 length = qFromLittleEndian<quint32>(buffer_.constData() + 4);
    // The length is checked before the body is waited for, so a length of 0 or above 4097 is
    // refused at once instead of buffered.
    if (length == 0 || length > kMaxFrameText + 1) return Status::Malformed;
    if (buffer_.size() < kFrameHeader + qsizetype(length)) return Status::NeedMore;
    const char* text = buffer_.constData() + kFrameHeader;
    if (text[length - 1] != '\0') return Status::Malformed;
    frame.tag = qFromLittleEndian<quint32>(buffer_.constData());
    // qstrnlen stops at the first zero byte, so anything after a zero inside the text is dropped
    // with the terminator.
    frame.text = QByteArray(text, qsizetype(qstrnlen(text, length)));
    // Only a Ready frame leaves the buffer; NeedMore and Malformed leave it as it was.
    buffer_.remove(0, kFrameHeader + qsizetype(length));
    return Status::Ready;
}

FrameReader::Status FrameReader::takeResult(qint32& result) {
    // These are the next four bytes, whatever they are, so the caller must know no frame lies
    // ahead of them.
    if (buffer_.size() < kResultSize) return Status::NeedMore;
    result = qFromLittleEndian<qint32>(buffer_.constData());
    buffer_.remove(0, kResultSize);
    return Status::Ready;
}

} // namespace launcher
