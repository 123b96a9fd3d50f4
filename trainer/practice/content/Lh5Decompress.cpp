/*
 * Decodes lh5 data with the lhasa library. Its decoder pulls input through feed from a Source
 * cursor over the packed bytes and is read until exactly the requested length has been produced.
 */
#include "Lh5.h"

#include <algorithm>
#include <cstring>
#include <lhasa.h>

namespace content {

namespace {

struct Source {
    const char* next;
    size_t left;
};

// Near the end, feed returns fewer bytes than asked for; a return of 0 tells the decoder the input
// is exhausted.
size_t feed(void* buf, size_t len, void* user) {
    auto* src = static_cast<Source*>(user);
    const size_t n = std::min(len, src->left);
    if (n > 0) std::memcpy(buf, src->next, n);
    src->next += n;
    src->left -= n;
    return n;
}

} // namespace

std::optional<QByteArray> lh5Decompress(QByteArrayView packed, qsizetype length) {
    if (length < 0) return std::nullopt;
    // A zero length returns at once, without creating a decoder.
    if (length == 0) return QByteArray();
    static char kind[] = "-lh5-";
    Source src{packed.data(), static_cast<size_t>(packed.size())};
    LHADecoder* decoder =
        lha_decoder_new(lha_decoder_for_name(kind), feed, &src, static_cast<size_t>(length));
    if (!decoder) return std::nullopt;
    QByteArray out(length, Qt::Uninitialized);
    qsizetype done = 0;
    while (done < length) {
        // Output is requested in pieces of at most 64 KB.
        const size_t want = static_cast<size_t>(std::min<qsizetype>(length - done, 1 << 16));
        const size_t got = lha_decoder_read(decoder, reinterpret_cast<uint8_t*>(out.data() + done), want);
        // A return of 0 means the decoder can produce nothing more; if the total is still short,
        // the check below returns nothing.
        if (got == 0) break;
        done += static_cast<qsizetype>(got);
    }
    lha_decoder_free(decoder);
    if (done != length) return std::nullopt;
    return out;
}

} // namespace content
