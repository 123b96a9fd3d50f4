/*
 * Wraps libgcrypt's Blowfish in ECB mode for blocks whose two 32-bit halves are stored
 * little-endian, and adds a padded payload format on top. The constructor initialises the library
 * once per process, opens a handle and sets the key, and keeps the handle only when both steps
 * succeed, so isValid also reports a rejected key. encrypt and decrypt share run, which byte-swaps
 * each word, runs the cipher in place over the whole blocks and swaps them back. encipherPayload
 * and decipherPayload add and strip the zero padding and its trailing count byte.
 */
#include "Blowfish.h"

#include <cstring>
#include <gcrypt.h>
#include <mutex>

namespace content {

namespace {

void initialiseGcrypt() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Setup runs only if the host program has not already finished libgcrypt initialisation,
        // so settings made elsewhere are kept.
        if (!gcry_control(GCRYCTL_INITIALIZATION_FINISHED_P)) {
            gcry_check_version(nullptr);
            gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
            gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        }
    });
}

// libgcrypt reads each half big-endian; our blocks hold little-endian halves.
void swapHalves(char* p, qsizetype blocksBytes) {
    for (qsizetype i = 0; i + 4 <= blocksBytes; i += 4) {
        std::swap(p[i], p[i + 3]);
        std::swap(p[i + 1], p[i + 2]);
    }
}

} // namespace

Blowfish::Blowfish(QByteArrayView key) {
    initialiseGcrypt();
    gcry_cipher_hd_t h = nullptr;
    if (gcry_cipher_open(&h, GCRY_CIPHER_BLOWFISH, GCRY_CIPHER_MODE_ECB, 0) != 0) return;
    if (gcry_cipher_setkey(h, key.data(), static_cast<size_t>(key.size())) != 0) {
        gcry_cipher_close(h);
        return;
    }
    handle_ = h;
}

Blowfish::~Blowfish() {
    if (handle_) gcry_cipher_close(static_cast<gcry_cipher_hd_t>(handle_));
}

void Blowfish::encrypt(QByteArray& data) const {
    run(data, true);
}
void Blowfish::decrypt(QByteArray& data) const {
    run(data, false);
}

void Blowfish::run(QByteArray& data, bool encrypting) const {
    // Only whole 8-byte blocks are processed: 13 bytes gives 8, and the last 5 bytes are left as
    // they are.
    const qsizetype whole = data.size() / 8 * 8;
    if (!handle_ || whole == 0) return;
    char* p = data.data();
    swapHalves(p, whole);
    auto h = static_cast<gcry_cipher_hd_t>(handle_);
    if (encrypting)
        gcry_cipher_encrypt(h, p, static_cast<size_t>(whole), nullptr, 0);
    else
        gcry_cipher_decrypt(h, p, static_cast<size_t>(whole), nullptr, 0);
    // Swapping back restores our little-endian word layout after gcrypt has worked on big-endian
    // halves.
    swapHalves(p, whole);
}

QByteArray encipherPayload(QByteArrayView plain, QByteArrayView key) {
    // The padding makes data plus count byte a multiple of 8. For 13 bytes: (8 - 14 % 8) % 8 = 2,
    // giving 13 + 2 + 1 = 16 bytes.
    const int padding = static_cast<int>((8 - (plain.size() + 1) % 8) % 8);
    QByteArray data = plain.toByteArray();
    data.append(padding, '\0');
    data.append(static_cast<char>(padding));
    Blowfish(key).encrypt(data);
    return data;
}

std::optional<QByteArray> decipherPayload(QByteArrayView enciphered, QByteArrayView key) {
    Blowfish cipher(key);
    if (!cipher.isValid() || enciphered.isEmpty()) return std::nullopt;
    QByteArray data = enciphered.toByteArray();
    cipher.decrypt(data);
    // The count is read after decryption, and data is not empty because enciphered was checked
    // above.
    const int padding = static_cast<std::uint8_t>(data.back());
    // This rejects a count that would consume more than the data holds, for example a count of 7
    // in 5 bytes.
    if (padding + 1 > data.size()) return std::nullopt;
    data.chop(padding + 1);
    return data;
}

} // namespace content
