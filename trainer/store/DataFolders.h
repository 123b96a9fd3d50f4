#pragma once

#include <QString>

namespace store {

// Folders of the result store, found once at start-up and handed to whatever reads or writes them;
// every path ends in '/'.
class DataFolders {
public:
    // Over the machine-wide documents folder shared by every account (ending in '/'; empty when none).
    explicit DataFolders(QString shared);
    // This machine's folders: the shared documents folder is mm::sharedFolder().
    static DataFolders ofThisMachine();

    // The shared documents folder, empty when none.
    QString SharedDocumentsFolder() const { return shared_; }
    // SharedDocumentsFolder() + "TABLESDATA/"; relative to the current directory when there is no shared
    // folder. Readers and deleters use it as it is. A link in its place is never followed: the files in
    // it are opened without following the folder (common/RegularFile), so readers find nothing there.
    QString DataFolder() const { return shared_ + QStringLiteral("TABLESDATA/"); }
    // The data folder, created (one level) when missing; the shared documents folder when it cannot be
    // created or is a link. Used by every operation that appends to or creates a result file.
    QString WritableDataFolder() const;
    // The folder of the settings file. On Linux the same shared folder as the result files.
    QString AllUsersDocumentsFolder() const { return shared_; }

private:
    QString shared_;
};

// "tables_" + the key as upper-case two's-complement hex with at least 8 digits + extension
// (".tda" or ".tdw").
QString userFileName(qint64 key, const QString& extension);

} // namespace store
