/*
 * Checks the launcher's frame format from both ends. encodeFrame writes a little-endian tag and
 * length, then the text and a zero byte. FrameReader buffers appended bytes and returns Ready with
 * a whole frame, NeedMore, or Malformed. classify sorts a frame into a Message, and resultOf maps
 * that Message to the number sent back. replyText and parseReply carry the player key and the
 * language letter.
 */
#include "trainer/launcher/MenuMessage.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace launcher;

namespace {

// Builds a bare eight-byte header, tag then length, to make frames that encodeFrame would never
// produce.
QByteArray header(quint32 tag, quint32 length) {
    QByteArray out(8, '\0');
    qToLittleEndian(tag, out.data());
    qToLittleEndian(length, out.data() + 4);
    return out;
}

} // namespace

TEST(MenuMessage, FramesAreReadBackInPiecesAndClassified) {
    struct Case {
        quint32 tag;
        QByteArray text;
        Message message;
        qint32 result;
    };
    // Matching ignores case and finds the word inside longer text. Empty or unknown text is Other
    // with result 0, and any tag other than 0 gives WrongTag and -1, whatever the text.
    const Case cases[] = {
        {0, "focussed", Message::Focussed, 300}, {0, "Game FOCUSSED!", Message::Focussed, 300},
        {0, "closed", Message::Closed, 400},     {0, "CLOSED", Message::Closed, 400},
        {0, "bye", Message::Other, 0},           {0, "", Message::Other, 0},
        {7, "focussed", Message::WrongTag, -1},
    };
    QByteArray stream;
    for (const Case& c : cases)
        stream += encodeFrame(c.text, c.tag);
    EXPECT_EQ(encodeFrame("closed").toHex(), "0000000007000000636c6f73656400");

    // Byte by byte: every frame comes out whole, in order, and nothing before it is complete.
    FrameReader reader;
    size_t next = 0;
    // Feeding one byte at a time proves that every prefix of a frame reads as NeedMore, never
    // Malformed, and that frames come out in order.
    for (char byte : stream) {
        reader.append(QByteArray(1, byte));
        Frame frame;
        const auto status = reader.takeFrame(frame);
        ASSERT_NE(status, FrameReader::Status::Malformed);
        if (status == FrameReader::Status::NeedMore) continue;
        ASSERT_LT(next, std::size(cases));
        const Case& c = cases[next++];
        EXPECT_EQ(frame.tag, c.tag);
        EXPECT_EQ(frame.text, c.text);
        EXPECT_EQ(classify(frame), c.message) << c.text.constData();
        EXPECT_EQ(resultOf(classify(frame)), c.result);
    }
    EXPECT_EQ(next, std::size(cases));
    // Nothing is left buffered after the last frame.
    EXPECT_FALSE(reader.holdsPartial());
}

TEST(MenuMessage, MalformedAndUnfinishedFrames) {
    struct Case {
        const char* what;
        QByteArray bytes;
        FrameReader::Status status;
    };
    // The length counts the text plus its zero byte, so kMaxFrameText letters fit and
    // kMaxFrameText + 2 is one too many. A zero length lacks even the terminator.
    const Case cases[] = {
        {"huge length", header(0, 0xFFFFFFF0u), FrameReader::Status::Malformed},
        {"one byte too long", header(0, kMaxFrameText + 2), FrameReader::Status::Malformed},
        {"empty frame", header(0, 0), FrameReader::Status::Malformed},
        {"no zero byte", header(0, 6) + "closed", FrameReader::Status::Malformed},
        {"garbage", QByteArray::fromHex("deadbeefcafebabe0102030405"), FrameReader::Status::Malformed},
        {"header cut", header(0, 9).left(6), FrameReader::Status::NeedMore},
        {"text cut", encodeFrame("focussed").chopped(1), FrameReader::Status::NeedMore},
        {"longest text", encodeFrame(QByteArray(int(kMaxFrameText), 'x')), FrameReader::Status::Ready},
    };
    for (const Case& c : cases) {
        FrameReader reader;
        reader.append(c.bytes);
        Frame frame;
        EXPECT_EQ(reader.takeFrame(frame), c.status) << c.what;
    }
    // A zero byte inside the text ends it.
    FrameReader reader;
    // The declared length of 8 covers bytes after the first zero, but those are not part of the
    // text.
    reader.append(header(0, 8) + QByteArray("clo\0sed\0", 8));
    Frame frame;
    ASSERT_EQ(reader.takeFrame(frame), FrameReader::Status::Ready);
    EXPECT_EQ(frame.text, "clo");
}

TEST(MenuMessage, ReplyAndResultRoundTrip) {
    // The extremes 0 and -1 and the smallest qint64 check that the key's sign and full range
    // survive the text form.
    for (qint64 key : {qint64(0), qint64(48879), qint64(-1), std::numeric_limits<qint64>::min()}) {
        for (QChar letter : {QChar('E'), QChar('A')}) {
            const auto reply = parseReply(replyText(key, letter));
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->userKey, key);
            EXPECT_EQ(reply->languageLetter, letter);
        }
    }
    EXPECT_EQ(replyText(-5, 'A'), "OK>-5>A");
    // Each is rejected: missing fields, a letter part that is two characters or a digit, a
    // non-numeric key, or a prefix other than OK.
    for (const char* bad : {"", "OK>", "OK>12>", "OK>12>EA", "OK>x>E", "NO>12>E", "OK>12>5"})
        EXPECT_FALSE(parseReply(bad)) << bad;

    FrameReader reader;
    // One whole result and half of another; takeResult keeps the two loose bytes until the rest is
    // appended.
    reader.append(encodeResult(-1) + encodeResult(400).left(2));
    qint32 result = 0;
    ASSERT_EQ(reader.takeResult(result), FrameReader::Status::Ready);
    EXPECT_EQ(result, -1);
    EXPECT_EQ(reader.takeResult(result), FrameReader::Status::NeedMore);
    reader.append(encodeResult(400).mid(2));
    ASSERT_EQ(reader.takeResult(result), FrameReader::Status::Ready);
    EXPECT_EQ(result, 400);
}
