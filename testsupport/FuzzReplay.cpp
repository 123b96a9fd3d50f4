// Runs the container fuzz target without libFuzzer: over every seed file given (files or folders) and
// over a bounded number of deterministic mutations of each (bit flips, cuts, repeated and random
// runs), so the default build's tests exercise the reader on hostile bytes too.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>
#include <random>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void run(const QByteArray& bytes) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           std::size_t(bytes.size()));
}

QByteArray mutate(QByteArray bytes, std::mt19937& rng) {
    const auto pick = [&rng](qsizetype n) { return qsizetype(rng() % std::uint32_t(qMax<qsizetype>(n, 1))); };
    switch (rng() % 4) {
    case 0: // flip a few bits
        for (int i = 0, n = 1 + int(rng() % 8); i < n && !bytes.isEmpty(); ++i)
            bytes[pick(bytes.size())] ^= char(1u << (rng() % 8));
        break;
    case 1: // cut the tail
        bytes.truncate(pick(bytes.size() + 1));
        break;
    case 2: // repeat a slice in place
        if (!bytes.isEmpty()) {
            const qsizetype at = pick(bytes.size());
            bytes.insert(at, bytes.mid(at, 1 + pick(64)));
        }
        break;
    default: // overwrite a run with random bytes
        for (qsizetype i = pick(bytes.size()), n = 1 + pick(32); n > 0 && i < bytes.size(); ++i, --n)
            bytes[i] = char(rng());
        break;
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv) {
    QList<QByteArray> seeds;
    for (int i = 1; i < argc; ++i) {
        const QFileInfo info(QFile::decodeName(argv[i]));
        const QFileInfoList files =
            info.isDir() ? QDir(info.filePath()).entryInfoList(QDir::Files, QDir::Name) : QFileInfoList{info};
        for (const QFileInfo& file : files) {
            QFile f(file.filePath());
            if (f.open(QIODevice::ReadOnly)) seeds.append(f.readAll());
        }
    }
    if (seeds.isEmpty()) {
        std::fprintf(stderr, "container_fuzz_replay: no seed files\n");
        return 2;
    }
    std::mt19937 rng(20091205);
    int runs = 0;
    for (const QByteArray& seed : seeds) {
        run(seed);
        QByteArray current = seed;
        for (int i = 0; i < 2500; ++i, ++runs) {
            current = (i % 8 == 0) ? mutate(seed, rng) : mutate(current, rng);
            run(current);
        }
    }
    std::printf("container_fuzz_replay: %lld seeds, %d mutated inputs, no crash\n", qlonglong(seeds.size()),
                runs);
    return 0;
}
