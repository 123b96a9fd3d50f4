/*
 * Encodes frames as an animated GIF. A palette is built by median cut over every pixel of every
 * frame and padded to 256 entries. Each pixel is mapped to its nearest entry by a weighted
 * distance, cached per colour. Each frame's indices are then LZW-compressed into length-prefixed
 * sub-blocks. Each Box is a subrange of one shared pixel vector. A split reorders pixels only
 * inside the box's range, so boxes stay disjoint.
 */
#include "GifWriter.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

namespace assetrender {
namespace {

// Little-endian, as every 16-bit GIF field is.
void put16(QByteArray& out, int v) {
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

// Variable-width codes packed from the least significant bit, written in sub-blocks of up to 255 bytes.
class CodeWriter {
public:
    explicit CodeWriter(QByteArray& out) : out_(out) {}
    // The new code goes above the bits already held. With 5 bits held, a 9-bit code makes 14: one
    // byte goes out and 6 bits stay. At most 7 + 12 bits are ever held, which fits in 32.
    void put(int code, int width) {
        bits_ |= quint32(code) << count_;
        count_ += width;
        while (count_ >= 8) {
            byte(char(bits_ & 0xff));
            bits_ >>= 8;
            count_ -= 8;
        }
    }
    // Pads the leftover bits into a final byte. After the last block, a zero-length block ends the
    // image data.
    void finish() {
        if (count_ > 0) byte(char(bits_ & 0xff));
        flushBlock();
        out_.append('\0');
    }

private:
    void byte(char b) {
        block_.append(b);
        // A block's length is written in one byte, so it holds at most 255 bytes.
        if (block_.size() == 255) flushBlock();
    }
    void flushBlock() {
        if (block_.isEmpty()) return;
        out_.append(char(block_.size()));
        out_.append(block_);
        block_.clear();
    }
    QByteArray& out_;
    QByteArray block_;
    quint32 bits_ = 0;
    int count_ = 0;
};

// LZW with 8-bit colour indices: a clear code first, and again whenever the 12-bit table is full.
void writeLzw(QByteArray& out, const std::vector<uchar>& indices) {
    // Codes 0 to 255 are the colours themselves, and new strings start at 258. 4095 is the largest
    // 12-bit code.
    constexpr int kClear = 256, kEnd = 257, kFirst = 258, kMax = 4095;
    // The minimum code size: 8-bit indices.
    out.append(char(8));
    CodeWriter codes(out);
    std::unordered_map<quint32, int> table;
    // Codes up to 257 already need 9 bits.
    int width = 9, last = kEnd; // the last code assigned
    codes.put(kClear, width);
    // indices must not be empty; encodeGif only passes frames of non-empty size.
    int current = indices.front();
    for (size_t i = 1; i < indices.size(); ++i) {
        // The prefix code, at most 4095, shifted above the next 8-bit index gives a distinct key
        // for each string.
        const quint32 key = quint32(current) << 8 | indices[i];
        if (const auto found = table.find(key); found != table.end()) {
            current = found->second;
            continue;
        }
        codes.put(current, width);
        table.emplace(key, ++last);
        // The width grows once the assigned code reaches the current limit: assigning 512 at width
        // 9 makes the following codes 10 bits wide.
        if (last >= (1 << width) && width < 12) ++width;
        // When code 4095 is taken, a clear code goes out at width 12. The table then restarts at
        // 258 with width 9.
        if (last == kMax) {
            codes.put(kClear, width);
            table.clear();
            width = 9;
            last = kFirst - 1;
        }
        current = indices[i];
    }
    codes.put(current, width);
    codes.put(kEnd, width);
    codes.finish();
}

// A range [begin, end) of the pixel vector, with the channel of widest spread and that spread (hi
// - lo).
struct Box {
    std::vector<QRgb>::iterator begin, end;
    int channel = 0; // 0 red, 1 green, 2 blue: the widest
    int range = 0;
};

int channelOf(QRgb c, int channel) {
    return channel == 0 ? qRed(c) : channel == 1 ? qGreen(c) : qBlue(c);
}

Box measured(std::vector<QRgb>::iterator begin, std::vector<QRgb>::iterator end) {
    Box box{begin, end};
    for (int ch = 0; ch < 3; ++ch) {
        int lo = 255, hi = 0;
        for (auto it = begin; it != end; ++it) {
            lo = std::min(lo, channelOf(*it, ch));
            hi = std::max(hi, channelOf(*it, ch));
        }
        // ch == 0 always sets a first channel; a tie keeps the earlier channel. max(..., 0) guards
        // an empty range, where lo would stay 255 and hi 0.
        if (hi - lo > box.range || ch == 0) {
            box.range = std::max(hi - lo, 0);
            box.channel = ch;
        }
    }
    return box;
}

// The palette entry nearest to each colour, remembered per colour.
class Mapper {
public:
    explicit Mapper(const QList<QRgb>& palette) : palette_(palette) {}
    uchar index(QRgb c) {
        const auto [at, added] = cache_.try_emplace(c & 0xffffffu, uchar(0));
        if (added) at->second = uchar(nearest(c));
        return at->second;
    }

private:
    int nearest(QRgb c) const {
        int best = 0, bestDistance = INT_MAX;
        for (int i = 0; i < palette_.size(); ++i) {
            const int dr = qRed(c) - qRed(palette_[i]), dg = qGreen(c) - qGreen(palette_[i]),
                      db = qBlue(c) - qBlue(palette_[i]);
            // Green counts most and blue least: a difference of 10 costs 300 in red, 400 in green
            // and 200 in blue.
            const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            // Strict < keeps the lowest index among equally near entries.
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        return best;
    }
    const QList<QRgb>& palette_;
    std::unordered_map<QRgb, uchar> cache_;
};

} // namespace

QList<QRgb> medianCutPalette(const QList<QImage>& pictures, int colours) {
    std::vector<QRgb> pixels;
    for (const QImage& picture : pictures) {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x)
                pixels.push_back(line[x] | 0xff000000u);
        }
    }
    if (pixels.empty()) return {};
    std::vector<Box> boxes{measured(pixels.begin(), pixels.end())};
    // Each split adds one box, until the count reaches `colours` or every box holds a single
    // colour.
    while (int(boxes.size()) < colours) {
        // Split the box with the widest colour range that still holds more than one colour.
        auto widest = std::max_element(boxes.begin(), boxes.end(),
                                       [](const Box& a, const Box& b) { return a.range < b.range; });
        if (widest->range == 0) break;
        const Box box = *widest;
        // At the median value, so that both halves hold pixels and no colour lies in both.
        const auto median = box.begin + (box.end - box.begin) / 2;
        std::nth_element(box.begin, median, box.end, [&](QRgb a, QRgb b) {
            return channelOf(a, box.channel) < channelOf(b, box.channel);
        });
        const int m = channelOf(*median, box.channel);
        auto middle =
            std::partition(box.begin, box.end, [&](QRgb c) { return channelOf(c, box.channel) < m; });
        // When the median value is the smallest in the box, nothing lies below it, so the split
        // moves to <= m. Red values 5 5 5 9 give a median of 5, an empty lower part, then 5 5 5 |
        // 9.
        if (middle == box.begin)
            middle =
                std::partition(box.begin, box.end, [&](QRgb c) { return channelOf(c, box.channel) <= m; });
        *widest = measured(box.begin, middle);
        boxes.push_back(measured(middle, box.end));
    }
    QList<QRgb> palette;
    for (const Box& box : boxes) {
        qint64 r = 0, g = 0, b = 0;
        const qint64 n = box.end - box.begin;
        for (auto it = box.begin; it != box.end; ++it) {
            r += qRed(*it);
            g += qGreen(*it);
            b += qBlue(*it);
        }
        // A rounded mean per channel: three pixels summing to 10 give (10 + 1) / 3 = 3. n is never
        // 0, because both halves of a split hold pixels.
        palette.append(qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n)));
    }
    return palette;
}

QByteArray encodeGif(const QList<QImage>& frames, int delayCs) {
    if (frames.isEmpty()) return {};
    const QSize size = frames.front().size();
    // Width and height are written in 16 bits.
    if (size.isEmpty() || size.width() > 65535 || size.height() > 65535) return {};
    for (const QImage& f : frames)
        if (f.size() != size) return {};

    QList<QRgb> palette = medianCutPalette(frames);
    // Padded with black so the table matches the 256-entry size declared in the header.
    palette.resize(256, qRgb(0, 0, 0));
    QByteArray out("GIF89a");
    put16(out, size.width());
    put16(out, size.height());
    out.append(char(0xf7)); // a global table of 256 colours of 8 bits
    out.append('\0');       // background colour
    out.append('\0');       // no aspect ratio
    for (const QRgb c : palette) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    // Loop for ever.
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16);
    // A loop count of 0 means endless, followed by the block terminator.
    put16(out, 0);
    out.append('\0');

    Mapper mapper(palette);
    // Allocated once and reused: every frame has the same size, so each frame overwrites every
    // entry.
    std::vector<uchar> indices(size_t(size.width()) * size_t(size.height()));
    for (const QImage& frame : frames) {
        const QImage rgb = frame.convertToFormat(QImage::Format_RGB32);
        size_t i = 0;
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x)
                indices[i++] = mapper.index(line[x]);
        }
        out.append("\x21\xf9\x04\x04", 4); // graphic control: keep the frame, no transparency
        // The delay is in hundredths of a second.
        put16(out, delayCs);
        out.append('\0');
        out.append('\0');
        out.append(char(0x2c)); // image descriptor: the whole screen, no table of its own
        put16(out, 0);
        put16(out, 0);
        put16(out, size.width());
        put16(out, size.height());
        // No local table, not interlaced.
        out.append('\0');
        writeLzw(out, indices);
    }
    // The trailer that ends the file.
    out.append(char(0x3b));
    return out;
}

} // namespace assetrender
