// Feeds arbitrary bytes to the container reader: as a whole container file, and (to reach the lh5
// decoder and the stream collection past the cipher) as the deciphered payload of a packed collection.
#include "Blowfish.h"
#include "ContentContainer.h"
#include "ContentKeys.h"
#include "PackedStreams.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString path = QDir::tempPath() + QStringLiteral("/ecf-fuzz-%1.ecf").arg(getpid());
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (!bytes.isEmpty() && bytes[0] == '!') {
        QByteArray packed("&*");
        packed.append(tables::encipherPayload(QByteArrayView(bytes).sliced(1), tables::streamKey()));
        tables::unpackStreams(packed, tables::streamKey());
        return 0;
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) return 0;
    f.close();
    const tables::ContainerIndex index = tables::readContainerIndex(path);
    int tried = 0;
    for (const tables::ContainerEntryInfo& e : index.entries) {
        if (++tried > 4) break;
        tables::ReadContainerEntry(path, e.name);
    }
    tables::ReadContainerEntry(path, QStringLiteral("7x3.wav"));
    return 0;
}
