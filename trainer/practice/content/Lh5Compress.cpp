/*
 * Produces lh5 bit streams. parse turns the input into literal and match tokens, using a
 * hash-chain MatchFinder with one-step lazy matching. lh5Compress then writes the tokens in blocks
 * of up to kBlockTokens tokens. For each block, writeBlock counts symbol frequencies and builds
 * length-limited Huffman trees through codeLengths and canonicalCodes. It writes the token count,
 * the code-length tree, the run-coded literal/length lengths, the distance tree and then every
 * token. All output goes through one BitWriter, which packs bits most significant first and pads
 * the last byte with zeros.
 */
#include "Lh5.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <queue>
#include <vector>

namespace content {

namespace {

constexpr int kWindow = 1 << 13; // 8 KB dictionary
constexpr int kMaxDistance = kWindow - 1;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 256;
constexpr int kFarForShortMatch = 4096; // a 3-byte match further back costs more than its literals
constexpr int kMaxChain = 96;
// A match this long ends the chain walk in find and skips the lazy look-ahead in parse.
constexpr int kNiceMatch = 128;
constexpr int kHashBits = 15;

// 256 literals plus 254 match lengths from 3 to 256.
constexpr int kNC = 256 + kMaxMatch - kMinMatch + 1; // literals and match lengths: 510
// A class is the bit length of distance - 1. That value is below 8192, so it needs at most 13
// bits, giving classes 0 to 13.
constexpr int kNP = 14;                              // distance classes
constexpr int kNT = 19;                              // code-length codes
constexpr int kCBits = 9, kPBits = 4, kTBits = 5;
constexpr int kMaxCodeLength = 16;
// The block's token count is written in 16 bits, and 16384 fits.
constexpr int kBlockTokens = 16384;

struct Token {
    std::uint16_t code;     // 0..255 literal, 256.. match of length code - 256 + 3
    std::uint16_t distance; // match distance - 1
};

class BitWriter {
public:
    // Writes the low count bits of value, most significant first: put(3, 5) appends 1, 0, 1.
    void put(int count, std::uint32_t value) {
        for (int i = count - 1; i >= 0; --i) {
            acc_ = static_cast<std::uint8_t>((acc_ << 1) | ((value >> i) & 1));
            if (++filled_ == 8) {
                out_.append(static_cast<char>(acc_));
                acc_ = 0;
                filled_ = 0;
            }
        }
    }
    QByteArray finish() {
        // Zero bits fill the last partial byte.
        if (filled_ > 0) put(8 - filled_, 0);
        return out_;
    }

private:
    QByteArray out_;
    std::uint8_t acc_ = 0;
    int filled_ = 0;
};

// Huffman code lengths of at most kMaxCodeLength bits; unused symbols get 0. At least two symbols must
// be used.
std::vector<int> codeLengths(std::vector<std::uint32_t> freq) {
    const int n = static_cast<int>(freq.size());
    std::vector<int> lengths(n, 0);
    for (;;) {
        struct Node {
            std::uint64_t weight;
            int index;
        };
        auto heavier = [](const Node& a, const Node& b) {
            // Ties are broken by index, so the tree shape, and therefore the output, does not
            // depend on the heap's ordering of equal weights.
            return a.weight != b.weight ? a.weight > b.weight : a.index > b.index;
        };
        std::priority_queue<Node, std::vector<Node>, decltype(heavier)> heap(heavier);
        // Internal nodes are numbered from n. At most n - 1 merges happen, so 2n slots suffice.
        std::vector<int> parent(2 * n, -1);
        for (int i = 0; i < n; ++i)
            if (freq[i] > 0) heap.push({freq[i], i});
        int next = n;
        while (heap.size() > 1) {
            const Node a = heap.top();
            heap.pop();
            const Node b = heap.top();
            heap.pop();
            parent[a.index] = parent[b.index] = next;
            heap.push({a.weight + b.weight, next++});
        }
        int longest = 0;
        for (int i = 0; i < n; ++i) {
            // A symbol's code length is the number of its ancestors in the merge tree.
            int depth = 0;
            if (freq[i] > 0)
                for (int p = parent[i]; p != -1; p = parent[p])
                    ++depth;
            lengths[i] = depth;
            longest = std::max(longest, depth);
        }
        if (longest <= kMaxCodeLength) return lengths;
        for (auto& f : freq)
            if (f > 0) f = (f + 1) / 2; // flatten the weights and build again
    }
}

// Canonical codes: shorter codes first, symbols in order within one length.
std::vector<std::uint32_t> canonicalCodes(const std::vector<int>& lengths) {
    std::array<std::uint32_t, kMaxCodeLength + 2> count{}, start{};
    for (int l : lengths)
        ++count[l];
    // Symbols of length 0 are unused and take no part in code assignment.
    count[0] = 0;
    std::uint32_t code = 0;
    for (int l = 1; l <= kMaxCodeLength; ++l) {
        start[l] = code;
        // With lengths {1, 2, 2}: start[1] = 0, then code = 2 and start[2] = 2, so the codes are
        // 0, 10 and 11.
        code = (code + count[l]) << 1;
    }
    std::vector<std::uint32_t> codes(lengths.size(), 0);
    for (size_t i = 0; i < lengths.size(); ++i)
        if (lengths[i] > 0) codes[i] = start[lengths[i]]++;
    return codes;
}

struct Tree {
    std::vector<int> lengths;
    std::vector<std::uint32_t> codes;
    int single = -1; // the only symbol in use (written with a zero-length code), or -1
};

Tree makeTree(const std::vector<std::uint32_t>& freq) {
    Tree t;
    int used = 0, last = 0;
    for (size_t i = 0; i < freq.size(); ++i)
        if (freq[i] > 0) ++used, last = static_cast<int>(i);
    // Huffman needs two symbols, so a tree with zero or one used symbol is sent as that symbol
    // alone. With no symbols used, last stays 0.
    if (used <= 1) {
        t.single = last;
        t.lengths.assign(freq.size(), 0);
        t.codes.assign(freq.size(), 0);
        return t;
    }
    t.lengths = codeLengths(freq);
    t.codes = canonicalCodes(t.lengths);
    return t;
}

void putSymbol(BitWriter& w, const Tree& t, int symbol) {
    // A single-symbol tree writes no bits; the reader learns the symbol from the tree header.
    if (t.single < 0) w.put(t.lengths[symbol], t.codes[symbol]);
}

// The bit length of p: 0 gives 0, 1 gives 1, 5 gives 3.
int distanceClass(int p) {
    int bits = 0;
    while (p > 0)
        ++bits, p >>= 1;
    return bits;
}

// Writes a tree of code lengths directly (distance and code-length trees).
void putLengths(BitWriter& w, const Tree& t, int countBits, int special) {
    // A zero count followed by a symbol marks a one-symbol tree.
    if (t.single >= 0) {
        w.put(countBits, 0);
        w.put(countBits, static_cast<std::uint32_t>(t.single));
        return;
    }
    int n = static_cast<int>(t.lengths.size());
    while (n > 0 && t.lengths[n - 1] == 0)
        --n;
    w.put(countBits, static_cast<std::uint32_t>(n));
    int i = 0;
    while (i < n) {
        const int k = t.lengths[i++];
        // Lengths up to 6 take 3 bits. Longer lengths are written as k - 3 bits of ones ending in
        // a zero, for example 8 becomes 11110.
        if (k <= 6)
            w.put(3, static_cast<std::uint32_t>(k));
        else
            w.put(k - 3, (1u << (k - 3)) - 2);
        // After the entry at index special - 1, a 2-bit count gives how many zero lengths follow,
        // up to index 6. Passing -1 turns this off for the distance tree.
        if (i == special) {
            int zeros = 0;
            while (i < 6 && i < n && t.lengths[i] == 0)
                ++i, ++zeros;
            w.put(2, static_cast<std::uint32_t>(zeros));
        }
    }
}

// Runs of the literal/length code lengths as code-length symbols (with their extra bits).
template <typename Sink> void forEachLengthSymbol(const std::vector<int>& lengths, Sink sink) {
    int n = static_cast<int>(lengths.size());
    while (n > 0 && lengths[n - 1] == 0)
        --n;
    int i = 0;
    while (i < n) {
        const int k = lengths[i++];
        if (k != 0) {
            // A nonzero length k is sent as symbol k + 2, because symbols 0 to 2 describe zero
            // runs.
            sink(k + 2, 0, 0);
            continue;
        }
        int run = 1;
        while (i < n && lengths[i] == 0)
            ++i, ++run;
        // Runs of 1 or 2 zeros are sent as plain zeros, runs of 3 to 18 as symbol 1 with 4 bits of
        // run - 3, and runs of 20 or more as symbol 2 with 9 bits of run - 20. For example, a run
        // of 25 becomes symbol 2 with extra 5.
        if (run <= 2) {
            for (int j = 0; j < run; ++j)
                sink(0, 0, 0);
        } else if (run <= 18) {
            sink(1, 4, run - 3);
        } else if (run == 19) {
            sink(0, 0, 0);
            sink(1, 4, 15);
        } else {
            sink(2, kCBits, run - 20);
        }
    }
}

void writeBlock(BitWriter& w, const Token* tokens, int count) {
    std::vector<std::uint32_t> cFreq(kNC, 0), pFreq(kNP, 0);
    for (int i = 0; i < count; ++i) {
        ++cFreq[tokens[i].code];
        // Distance classes are counted only for match tokens, since literals carry no distance.
        if (tokens[i].code >= 256) ++pFreq[distanceClass(tokens[i].distance)];
    }
    const Tree c = makeTree(cFreq);
    const Tree p = makeTree(pFreq);
    w.put(16, static_cast<std::uint32_t>(count));
    // A one-symbol literal/length tree is sent as a zero-count code-length tree, then a zero count
    // and the symbol in 9 bits each.
    if (c.single >= 0) {
        w.put(kTBits, 0);
        w.put(kTBits, 0);
        w.put(kCBits, 0);
        w.put(kCBits, static_cast<std::uint32_t>(c.single));
    } else {
        std::vector<std::uint32_t> tFreq(kNT, 0);
        // A first pass only counts the code-length symbols so their tree exists before writing;
        // the second pass below emits the same sequence.
        forEachLengthSymbol(c.lengths, [&](int sym, int, int) { ++tFreq[sym]; });
        const Tree t = makeTree(tFreq);
        putLengths(w, t, kTBits, 3);
        int n = kNC;
        while (n > 0 && c.lengths[n - 1] == 0)
            --n;
        // The count matches forEachLengthSymbol's trimming of trailing zero lengths.
        w.put(kCBits, static_cast<std::uint32_t>(n));
        forEachLengthSymbol(c.lengths, [&](int sym, int extraBits, int extra) {
            putSymbol(w, t, sym);
            if (extraBits > 0) w.put(extraBits, static_cast<std::uint32_t>(extra));
        });
    }
    putLengths(w, p, kPBits, -1);
    for (int i = 0; i < count; ++i) {
        const Token& tk = tokens[i];
        putSymbol(w, c, tk.code);
        if (tk.code < 256) continue;
        const int cls = distanceClass(tk.distance);
        putSymbol(w, p, cls);
        // Classes 0 and 1 fix the value fully. Otherwise the low cls - 1 bits follow and the top
        // bit is implied: distance - 1 = 5 (101) gives class 3 and extra bits 01.
        if (cls > 1) w.put(cls - 1, tk.distance & ((1u << (cls - 1)) - 1));
    }
}

class MatchFinder {
public:
    explicit MatchFinder(QByteArrayView data)
        : data_(reinterpret_cast<const std::uint8_t*>(data.data())), size_(static_cast<int>(data.size())),
          head_(1 << kHashBits, -1), prev_(kWindow, -1) {}

    // Adds position pos to the dictionary.
    void insert(int pos) {
        if (pos + kMinMatch > size_) return;
        const int h = hash(pos);
        // prev_ is indexed by position modulo the window, so a slot is overwritten after 8192
        // positions. find relies on this when it stops on distance or on a link that is not older.
        prev_[pos & (kWindow - 1)] = head_[h];
        head_[h] = pos;
    }

    // The longest match for pos among the positions inserted so far (pos itself not yet inserted).
    void find(int pos, int& bestLength, int& bestDistance) const {
        bestLength = 0;
        bestDistance = 0;
        // A match is capped at 256 bytes and at the bytes remaining in the input.
        const int limit = std::min(kMaxMatch, size_ - pos);
        if (limit < kMinMatch) return;
        int cand = head_[hash(pos)];
        for (int chain = 0; cand >= 0 && chain < kMaxChain; ++chain) {
            const int distance = pos - cand;
            // Chains run newest first, so every later candidate would be even further away.
            if (distance > kMaxDistance) break;
            // A candidate can only beat bestLength if it also matches at that offset, so other
            // candidates are skipped cheaply.
            if (data_[cand + bestLength] == data_[pos + bestLength]) {
                int len = 0;
                while (len < limit && data_[cand + len] == data_[pos + len])
                    ++len;
                if (len > bestLength) {
                    bestLength = len;
                    bestDistance = distance;
                    if (len >= kNiceMatch || len == limit) break;
                }
            }
            const int older = prev_[cand & (kWindow - 1)];
            // A slot reused by a newer position yields an index at or after cand; following it
            // would revisit or skip the wrong positions.
            if (older >= cand) break;
            cand = older;
        }
        if (bestLength < kMinMatch || (bestLength == kMinMatch && bestDistance > kFarForShortMatch))
            bestLength = 0;
    }

private:
    int hash(int pos) const {
        // Reads three bytes from pos. insert checks this, and find returns before hashing when
        // fewer than 3 bytes remain.
        return ((data_[pos] << 10) ^ (data_[pos + 1] << 5) ^ data_[pos + 2]) & ((1 << kHashBits) - 1);
    }

    const std::uint8_t* data_;
    int size_;
    std::vector<int> head_;
    std::vector<int> prev_;
};

std::vector<Token> parse(QByteArrayView data) {
    std::vector<Token> tokens;
    tokens.reserve(static_cast<size_t>(data.size() / 2 + 1));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(data.data());
    const int size = static_cast<int>(data.size());
    MatchFinder finder(data);
    int pos = 0;
    int length = 0, distance = 0;
    // find is called before insert, so a position never matches itself.
    finder.find(pos, length, distance);
    while (pos < size) {
        if (length == 0) {
            tokens.push_back({bytes[pos], 0});
            finder.insert(pos++);
            if (pos < size) finder.find(pos, length, distance);
            continue;
        }
        // Lazy evaluation: a longer match one byte on wins over this one.
        finder.insert(pos);
        int nextLength = 0, nextDistance = 0;
        if (length < kNiceMatch && pos + 1 < size) finder.find(pos + 1, nextLength, nextDistance);
        if (nextLength > length) {
            // The literal at pos is emitted, and the better match becomes current for pos + 1. The
            // next iteration inserts that position and looks one byte further ahead again.
            tokens.push_back({bytes[pos], 0});
            ++pos;
            length = nextLength;
            distance = nextDistance;
            continue;
        }
        tokens.push_back(
            {static_cast<std::uint16_t>(256 + length - kMinMatch), static_cast<std::uint16_t>(distance - 1)});
        // pos itself was inserted above; the remaining bytes of the match are added here so later
        // matches can reach them.
        for (int i = 1; i < length; ++i)
            finder.insert(pos + i);
        pos += length;
        if (pos < size) finder.find(pos, length, distance);
    }
    return tokens;
}

} // namespace

QByteArray lh5Compress(QByteArrayView data) {
    const std::vector<Token> tokens = parse(data);
    BitWriter w;
    for (size_t start = 0; start < tokens.size(); start += kBlockTokens) {
        const int count = static_cast<int>(std::min<size_t>(kBlockTokens, tokens.size() - start));
        writeBlock(w, tokens.data() + start, count);
    }
    return w.finish();
}

} // namespace content
