#pragma once

namespace store {

// Deletes the outside games' high-score files from the shared documents folder and the temporary
// folder; files that are not there are skipped.
void ClearGameHighscores();
// Deletes "times_tables.pro" and every ".tda" file of the data folder; the ".tdw" files stay.
// False, deleting nothing, when there is no "times_tables.pro"; else true when it is gone.
bool ClearResultHistory();
// Deletes "times_tables.stu"; true when it existed and is gone. Result files stay.
bool ClearAllUsers();

} // namespace store
