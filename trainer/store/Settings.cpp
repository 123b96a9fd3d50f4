#include "Settings.h"

#include "AtomicFile.h"
#include "DataFolders.h"
#include "common/Folders.h"

#include <QFileInfo>

namespace store {
namespace {

QString settingsPath() {
    return AllUsersDocumentsFolder() + QStringLiteral("tables_settings.dat");
}

} // namespace

void LoadSettings(TablesSettings& settings) {
    const auto file = mm::openNoFollow(settingsPath(), QIODevice::ReadOnly);
    if (!file || !QFileInfo(settingsPath()).isFile()) {
        settings = {true, true, true};
        return;
    }
    const QByteArray bytes = file->read(3);
    bool* flags[] = {&settings.musicIntros, &settings.gameSounds, &settings.fullscreen};
    for (qsizetype i = 0; i < bytes.size(); ++i)
        *flags[i] = bytes[i] != 0;
}

bool SaveSettings(const TablesSettings& settings) {
    QByteArray bytes(3, '\0');
    bytes[0] = char(settings.musicIntros);
    bytes[1] = char(settings.gameSounds);
    bytes[2] = char(settings.fullscreen);
    return WriteFileAtomically(settingsPath(), settingsPath() + QStringLiteral(".tmp"), bytes);
}

} // namespace store
