#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace lexiduel {

constexpr int kBoardSize = 45;
constexpr int kLetterCount = 30;
constexpr char kEmpty = ' ';

// The 30 letters in Windows-1252: 'a'..'z', then ê, ë, ô, ö. Letter number i (1..30) is
// kAlphabet[i - 1].
constexpr std::array<unsigned char, kLetterCount> kAlphabet = {
    'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l',  'm',  'n',  'o',
    'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z', 0xEA, 0xEB, 0xF4, 0xF6};

namespace detail {
constexpr std::array<std::uint8_t, 256> makeLetterNumbers() {
    std::array<std::uint8_t, 256> numbers{};
    for (int i = 0; i < kLetterCount; ++i)
        numbers[kAlphabet[std::size_t(i)]] = std::uint8_t(i + 1);
    return numbers;
}
constexpr std::array<std::uint8_t, 256> kLetterNumbers = makeLetterNumbers();
} // namespace detail

// Letter number 1..30 of a Windows-1252 byte; 0 for any byte outside the alphabet.
constexpr int letterNumber(char byte) {
    return detail::kLetterNumbers[static_cast<unsigned char>(byte)];
}

// The Windows-1252 byte of letter number 1..30.
constexpr char letterByte(int number) {
    return static_cast<char>(kAlphabet[std::size_t(number - 1)]);
}

constexpr bool onBoard(int row, int column) {
    return row >= 0 && row < kBoardSize && column >= 0 && column < kBoardSize;
}

} // namespace lexiduel
