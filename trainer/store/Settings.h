#pragma once

namespace store {

class DataFolders;

// The trainer's three settings, kept as three bytes (0 off, else on) in "tables_settings.dat" in the
// settings folder. Settings not given by the file stay as they are; all are off at start-up.
struct TablesSettings {
    bool musicIntros = false;
    bool gameSounds = false;
    bool fullscreen = false;
};

// Reads the settings file: no file (or one that cannot be read, or that is not a regular file) turns
// all three on; otherwise each byte present sets its setting, missing bytes leave theirs unchanged and
// bytes after the third are ignored.
void LoadSettings(const DataFolders& folders, TablesSettings& settings);
// Writes exactly three bytes, replacing the file atomically; false when it cannot be written.
bool SaveSettings(const DataFolders& folders, const TablesSettings& settings);

} // namespace store
