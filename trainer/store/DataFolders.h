#pragma once

#include <QString>

namespace store {

// Folders of the result store; every path ends in '/'.
// The machine-wide documents folder shared by every account: mm::sharedFolder(), empty when none.
QString SharedDocumentsFolder();
// SharedDocumentsFolder() + "TABLESDATA/"; relative to the current directory when there is no shared
// folder. Readers and deleters use it as it is. A link in its place is never followed: the files in it
// are opened without following the folder (common/RegularFile), so readers find nothing there.
QString DataFolder();
// The data folder, created (one level) when missing; the shared documents folder when it cannot be
// created or is a link. Used by every operation that appends to or creates a result file.
QString WritableDataFolder();
// The folder of the settings file. On Linux the same shared folder as the result files.
QString AllUsersDocumentsFolder();

// "tables_" + the key as upper-case two's-complement hex with at least 8 digits + extension
// (".tda" or ".tdw").
QString UserFileName(qint64 key, const QString& extension);

} // namespace store
