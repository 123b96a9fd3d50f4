// Feeds arbitrary bytes to the container reader: as a whole container file and, selected by the first
// byte, past the cipher as a compressed payload ('!') or a plain stream collection ('#'); '=' checks
// that our lh5 compressor's output decodes back to its input.
#include "trainer/practice/content/Blowfish.h"
#include "trainer/practice/content/ContentContainer.h"
#include "trainer/practice/content/ContentKeys.h"
#include "trainer/practice/content/Lh5.h"
#include "trainer/practice/content/PackedStreams.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString path = QDir::tempPath() + QStringLiteral("/ecf-fuzz-%1.ecf").arg(getpid());
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArrayView rest = bytes.isEmpty() ? QByteArrayView() : QByteArrayView(bytes).sliced(1);
    if (!bytes.isEmpty() && bytes[0] == '!') { // a compressed payload (length and lh5 data)
        QByteArray packed("&*");
        packed.append(content::encipherPayload(rest, content::streamKey()));
        content::unpackStreams(packed, content::streamKey());
        return 0;
    }
    if (!bytes.isEmpty() && bytes[0] == '#') { // a plain stream collection
        content::unpackStreams(QByteArray("--") + rest.toByteArray(), content::streamKey());
        return 0;
    }
    if (!bytes.isEmpty() && bytes[0] == '=') { // our compressor must give back what it was given
        const auto back = content::lh5Decompress(content::lh5Compress(rest), rest.size());
        if (!back || *back != rest) __builtin_trap();
        return 0;
    }
    QFile::remove(path); // a new file each time: a truncated one may be flushed to disk on close
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return 0;
    f.close();
    const content::ContainerIndex index = content::readContainerIndex(path);
    int tried = 0;
    for (const content::ContainerEntryInfo& e : index.entries) {
        if (++tried > 4) break;
        content::ReadContainerEntry(path, e.name);
    }
    content::ReadContainerEntry(path, QStringLiteral("7x3.wav"));
    return 0;
}
