#include "DataFolders.h"

#include "common/Folders.h"

namespace store {

DataFolders::DataFolders(QString shared) : shared_(std::move(shared)) {
    if (!shared_.isEmpty() && !shared_.endsWith(u'/')) shared_ += u'/';
}

DataFolders DataFolders::ofThisMachine() {
    return DataFolders(mm::sharedFolder());
}

QString DataFolders::WritableDataFolder() const {
    const QString data = DataFolder();
    if (mm::isRealFolder(data)) return data;
    // One level only: the shared folder itself must already exist. Another process creating it at the
    // same moment makes mkdir fail, and the folder is there all the same. A link in its place is
    // refused as a folder that cannot be made.
    if (mm::makeFolder(data.chopped(1)) || mm::isRealFolder(data)) return data;
    return SharedDocumentsFolder();
}

QString userFileName(qint64 key, const QString& extension) {
    const QString hex = QStringLiteral("%1").arg(quint64(key), 8, 16, QLatin1Char('0')).toUpper();
    return QStringLiteral("tables_") + hex + extension;
}

} // namespace store
