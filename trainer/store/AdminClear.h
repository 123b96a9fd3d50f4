#pragma once

namespace store {

class DataFolders;

// What an admin clear did.
enum class ClearOutcome {
    Cleared,        // the files were there and are gone
    NothingToClear, // there was nothing to delete
    Failed,         // a file is still there (write-protected folder, in use, ...)
};

// Deletes the outside games' high-score files from the shared documents folder and the temporary
// folder; files that are not there are skipped. Every clear works inside the real folder only: a link
// in place of a folder is not followed (nothing is found there), a link in place of a file is removed
// itself.
ClearOutcome ClearGameHighscores(const DataFolders& folders);
// Deletes "times_tables.pro" and every answer file ("tables_" + key + ".tda") of the data folder; the
// ".tdw" files and any other name stay. Without a "times_tables.pro" nothing is deleted; Failed when it
// is still there afterwards.
ClearOutcome ClearResultHistory(const DataFolders& folders);
// Deletes "times_tables.stu"; result files stay.
ClearOutcome ClearAllUsers(const DataFolders& folders);

} // namespace store
