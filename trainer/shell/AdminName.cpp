#include "AdminName.h"

#include "common/Cp1252.h"
#include "common/FileLookup.h"
#include "common/RegularFile.h"

namespace shell {

QString adminNameFromProgParam(const QByteArray& text) {
    static const QString key = QStringLiteral("adminname=");
    const QStringList lines = mm::fromCp1252(text).split('\n');
    for (const QString& raw : lines) {
        const QString line = raw.toLower();
        const qsizetype at = line.indexOf(key);
        if (at < 0) continue;
        const QString name = line.mid(at + key.size()).trimmed();
        if (!name.isEmpty()) return name;
    }
    return QStringLiteral("keeperbox");
}

QString readAdminName(const QString& folder) {
    const QString path = mm::findFileNoCase(folder, QStringLiteral("tt_progparam.ini"));
    const std::optional<QByteArray> text =
        path.isEmpty() ? std::nullopt : mm::readRegularFile(path, 64 * 1024, mm::Links::Follow);
    return adminNameFromProgParam(text.value_or(QByteArray()));
}

} // namespace shell
