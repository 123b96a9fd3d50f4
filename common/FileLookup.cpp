#include "FileLookup.h"

#include <QDir>
#include <QFileInfo>

namespace mm {

QString findFileNoCase(const QString& folder, const QString& name) {
    if (name.isEmpty() || name.contains('/')) return {};
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(name)).isFile()) return dir.filePath(name);
    const auto entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return {};
}

} // namespace mm
