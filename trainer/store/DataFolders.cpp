#include "DataFolders.h"

#include "common/Folders.h"

namespace store {

QString SharedDocumentsFolder() {
    return mm::sharedFolder();
}

QString DataFolder() {
    return SharedDocumentsFolder() + QStringLiteral("TABLESDATA/");
}

QString WritableDataFolder() {
    const QString data = DataFolder();
    if (mm::isRealFolder(data)) return data;
    // One level only: the shared folder itself must already exist. Another process creating it at the
    // same moment makes mkdir fail, and the folder is there all the same. A link in its place is
    // refused as a folder that cannot be made.
    if (mm::makeFolder(data.chopped(1)) || mm::isRealFolder(data)) return data;
    return SharedDocumentsFolder();
}

QString AllUsersDocumentsFolder() {
    return mm::sharedFolder();
}

QString UserFileName(qint64 key, const QString& extension) {
    const QString hex = QStringLiteral("%1").arg(quint64(key), 8, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("tables_") + hex + extension;
}

} // namespace store
