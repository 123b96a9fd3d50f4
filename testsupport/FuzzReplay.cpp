// Runs a fuzz target (its LLVMFuzzerTestOneInput) without libFuzzer: over every seed file given (files
// or folders) and over a bounded number of deterministic mutations of each (bit flips, cuts, repeated
// and random runs), so every build's tests exercise the reader on hostile bytes too.
// Usage: <program> [--mutations N] seed...   (N mutations per seed, 2500 when not given)
// An input that crashes the target is saved as crash-input in the current folder first.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

const QByteArray* current = nullptr;

// Saves the input being run, then lets the signal end the program as it would have.
void saveCrashInput(int signal) {
    if (current) {
        const int fd = ::open("crash-input", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd >= 0) {
            (void)!::write(fd, current->constData(), size_t(current->size()));
            ::close(fd);
        }
        static const char note[] = "fuzz replay: the crashing input is in crash-input\n";
        (void)!::write(2, note, sizeof note - 1);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void run(const QByteArray& bytes) {
    current = &bytes;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           std::size_t(bytes.size()));
    current = nullptr;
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
    const QByteArray program = QFileInfo(QFile::decodeName(argv[0])).fileName().toLocal8Bit();
    int mutations = 2500;
    QList<QByteArray> seeds;
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--mutations" && i + 1 < argc) {
            mutations = QByteArray(argv[++i]).toInt();
            continue;
        }
        const QFileInfo info(QFile::decodeName(argv[i]));
        const QFileInfoList files =
            info.isDir() ? QDir(info.filePath()).entryInfoList(QDir::Files, QDir::Name) : QFileInfoList{info};
        for (const QFileInfo& file : files) {
            QFile f(file.filePath());
            if (f.open(QIODevice::ReadOnly)) seeds.append(f.readAll());
        }
    }
    if (seeds.isEmpty()) {
        std::fprintf(stderr, "%s: no seed files\n", program.constData());
        return 2;
    }
    for (const int signal : {SIGILL, SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGTRAP})
        std::signal(signal, saveCrashInput);
    std::mt19937 rng(20091205);
    int runs = 0;
    for (const QByteArray& seed : seeds) {
        run(seed);
        QByteArray current = seed;
        for (int i = 0; i < mutations; ++i, ++runs) {
            current = (i % 8 == 0) ? mutate(seed, rng) : mutate(current, rng);
            run(current);
        }
    }
    std::printf("%s: %lld seeds, %d mutated inputs, no crash\n", program.constData(), qlonglong(seeds.size()),
                runs);
    return 0;
}
