#pragma once

#include <QByteArray>
#include <cstdint>

namespace content {

// Properties of our shipped content files, shared by the packer and the reader: every byte of a stored
// entry is XORed with kScrambleByte, and every packed stream collection is enciphered with this
// 20-character Blowfish key. They obscure the content files; they protect no secret.
inline constexpr std::uint8_t kScrambleByte = 0x5A;
inline constexpr char kStreamKeyText[] = "MeadowSeeds*7x8=56!#";
static_assert(sizeof(kStreamKeyText) - 1 == 20, "the stream key has 20 characters");

inline QByteArray streamKey() {
    return QByteArray(kStreamKeyText, sizeof(kStreamKeyText) - 1);
}

} // namespace content
