/*
 * Reads and writes the trainer's three settings as one byte each in "tables_settings.dat" of the
 * all-users documents folder. Loading reads the file through mm::readRegularFile with a limit of 3
 * and maps each byte to a flag by its position. Saving writes all three bytes through a ".tmp"
 * companion with writeFileAtomically.
 */
#include "Settings.h"

#include "AtomicFile.h"
#include "DataFolders.h"
#include "common/RegularFile.h"

namespace store {
namespace {

QString settingsPath(const DataFolders& folders) {
    return folders.AllUsersDocumentsFolder() + QStringLiteral("tables_settings.dat");
}

} // namespace

void LoadSettings(const DataFolders& folders, TablesSettings& settings) {
    const std::optional<QByteArray> bytes = mm::readRegularFile(settingsPath(folders), 3);
    if (!bytes) {
        settings = {true, true, true};
        return;
    }
    bool* flags[] = {&settings.musicIntros, &settings.gameSounds, &settings.fullscreen};
    // Byte i sets flag i, so a one-byte file sets musicIntros only.
    for (qsizetype i = 0; i < bytes->size(); ++i)
        *flags[i] = bytes->at(i) != 0;
}

bool SaveSettings(const DataFolders& folders, const TablesSettings& settings) {
    QByteArray bytes(3, '\0');
    bytes[0] = char(settings.musicIntros);
    bytes[1] = char(settings.gameSounds);
    bytes[2] = char(settings.fullscreen);
    const QString path = settingsPath(folders);
    return writeFileAtomically(path, path + QStringLiteral(".tmp"), bytes);
}

} // namespace store
