#include "trainer/practice/content/Blowfish.h"
#include "trainer/practice/content/EntryChecksum.h"

#include <gtest/gtest.h>

using namespace content;

namespace {

// Published Blowfish vectors are written with big-endian halves; ours are little-endian.
QByteArray swapHalves(QByteArray bytes) {
    for (qsizetype i = 0; i + 4 <= bytes.size(); i += 4) {
        std::swap(bytes[i], bytes[i + 3]);
        std::swap(bytes[i + 1], bytes[i + 2]);
    }
    return bytes;
}

} // namespace

TEST(EntryChecksum, KnownInputs) {
    // {1,2,3}: 6 + E (1 + 3) + O (0 - 2 = 254).
    EXPECT_EQ(entryChecksum(QByteArray("\x01\x02\x03")), 264u);
    EXPECT_EQ(entryChecksum(QByteArray()), 0u);
    // 1024 bytes of 255 (E and O cancel to 0 each), then a chunk of one byte 255: 261120 + 255 + 255.
    EXPECT_EQ(entryChecksum(QByteArray(1025, '\xff')), 261630u);
    // Only the even/odd split restarts at a chunk; 1026 bytes of 1: 1026 + (0 + 0) + (1 + 255).
    EXPECT_EQ(entryChecksum(QByteArray(1026, '\x01')), 1026u + 0u + 256u);
}

TEST(Blowfish, PublishedVectorsWithLittleEndianHalves) {
    struct Vector {
        const char* key;
        const char* plain;
        const char* cipher;
    };
    const Vector vectors[] = {
        {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
        {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
        {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
        {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
        // A 20-byte key, the length of our stream key.
        {"F0E1D2C3B4A5968778695A4B3C2D1E0F00112233", "FEDCBA9876543210", "10851C0E3858DA9F"},
    };
    for (const Vector& v : vectors) {
        const Blowfish bf(QByteArray::fromHex(v.key));
        ASSERT_TRUE(bf.isValid());
        QByteArray data = swapHalves(QByteArray::fromHex(v.plain));
        bf.encrypt(data);
        EXPECT_EQ(swapHalves(data).toHex().toUpper(), QByteArray(v.cipher)) << v.key;
        bf.decrypt(data);
        EXPECT_EQ(swapHalves(data), QByteArray::fromHex(v.plain));
    }
}

TEST(Blowfish, TrailingShortPartStaysAsItIs) {
    const Blowfish bf(QByteArray("twenty-character-key"));
    QByteArray data("0123456789ABCDEFxyz");
    bf.encrypt(data);
    EXPECT_NE(data.left(16), QByteArray("0123456789ABCDEF"));
    EXPECT_EQ(data.right(3), QByteArray("xyz"));
}

TEST(Blowfish, PayloadPaddingRoundTripsAndBadCountsAreRefused) {
    const QByteArray key("twenty-character-key");
    for (int n = 0; n <= 17; ++n) {
        const QByteArray plain(n, 'q');
        const QByteArray enciphered = encipherPayload(plain, key);
        EXPECT_EQ(enciphered.size() % 8, 0);
        const auto back = decipherPayload(enciphered, key);
        ASSERT_TRUE(back.has_value()) << n;
        EXPECT_EQ(*back, plain);
    }
    // A short payload is not enciphered at all: its last byte is the count itself.
    EXPECT_EQ(decipherPayload(QByteArray("ab\x01", 3), key), QByteArray("a"));
    EXPECT_FALSE(decipherPayload(QByteArray("ab\x05", 3), key).has_value());
    EXPECT_FALSE(decipherPayload(QByteArray(), key).has_value());
}
