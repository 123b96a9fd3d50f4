#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace content {

// Blowfish (16 rounds, standard tables and key schedule) in ECB mode on 8-byte blocks whose two 32-bit
// halves are little-endian words, the first word being the left half. A trailing part shorter than a
// block is left as it is.
class Blowfish {
public:
    explicit Blowfish(QByteArrayView key);
    ~Blowfish();
    Blowfish(const Blowfish&) = delete;
    Blowfish& operator=(const Blowfish&) = delete;

    bool isValid() const { return handle_ != nullptr; }
    void encrypt(QByteArray& data) const;
    void decrypt(QByteArray& data) const;

private:
    void run(QByteArray& data, bool encrypting) const;

    void* handle_ = nullptr;
};

// The enciphered payload of a packed stream collection: the data, then padding bytes and a count byte
// giving how many padding bytes precede it, enciphered whole.
QByteArray encipherPayload(QByteArrayView plain, QByteArrayView key);
// The reverse; nothing when the key is unusable or the padding count does not fit the data.
std::optional<QByteArray> decipherPayload(QByteArrayView enciphered, QByteArrayView key);

} // namespace content
