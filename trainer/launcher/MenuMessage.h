#pragma once

#include <QByteArray>
#include <QChar>
#include <QtGlobal>
#include <optional>

namespace launcher {

// The messages between the games menu and a running outside game over a local socket. A frame is a
// u32 tag and a u32 length, both little-endian, then `length` bytes of text ending in a zero byte. The
// menu answers every frame it accepts with an i32 result; "focussed" is answered first with a reply
// frame ("OK>" + user key + ">" + language letter) and then with the result.

// Frames with more text than this are refused.
inline constexpr quint32 kMaxFrameText = 4096;
inline constexpr int kFrameHeader = 8;
inline constexpr int kResultSize = 4;

// What a received frame says, with the result the menu answers.
enum class Message {
    Focussed, // the text holds "focussed" (in any letter case): 300
    Closed,   // the text is "closed": 400
    Other,    // any other text, which also means the game is closing: 0
    WrongTag, // the tag is not 0; answered -1 and otherwise ignored
};

struct Frame {
    quint32 tag = 0;
    QByteArray text; // without the closing zero byte
};

QByteArray encodeFrame(const QByteArray& text, quint32 tag = 0);
QByteArray encodeResult(qint32 result);

Message classify(const Frame& frame);
qint32 resultOf(Message message);

// The text of the reply to "focussed".
QByteArray replyText(qint64 userKey, QChar languageLetter);

// The user key and language letter of a reply text; nullopt unless it is "OK>" + a decimal key + ">" +
// one letter.
struct Reply {
    qint64 userKey = 0;
    QChar languageLetter;
};
std::optional<Reply> parseReply(const QByteArray& text);

// Collects the bytes of a stream and takes whole frames and results out of it.
class FrameReader {
public:
    enum class Status {
        NeedMore,  // the next frame or result is not complete yet
        Ready,     // one was taken out
        Malformed, // the stream cannot be read on: a length above kMaxFrameText, or no closing zero byte
    };

    void append(const QByteArray& bytes) { buffer_.append(bytes); }
    Status takeFrame(Frame& frame);
    Status takeResult(qint32& result);
    // Bytes of an unfinished frame or result are waiting.
    bool holdsPartial() const { return !buffer_.isEmpty(); }

private:
    QByteArray buffer_;
};

} // namespace launcher
