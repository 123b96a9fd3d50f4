#include "DataFolders.h"

#include "common/Folders.h"

#include <QFileInfo>

namespace store {

QString SharedDocumentsFolder() {
    return mm::sharedFolder();
}

QString DataFolder() {
    return SharedDocumentsFolder() + QStringLiteral("TABLESDATA/");
}

QString WritableDataFolder() {
    const QString data = DataFolder();
    if (QFileInfo(data).isDir()) return data;
    // One level only: the shared folder itself must already exist. Another process creating it at the
    // same moment makes mkdir fail, and the folder is there all the same.
    if (mm::makeFolder(data.chopped(1)) || QFileInfo(data).isDir()) return data;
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
