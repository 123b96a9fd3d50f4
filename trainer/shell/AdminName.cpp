#include "AdminName.h"

#include "Cp1252.h"

#include <QFile>

namespace shell {

QString readAdminName(const QString& programFolder) {
    QFile file(programFolder + QStringLiteral("tt_progparam.ini"));
    if (file.open(QIODevice::ReadOnly)) {
        const QString key = QStringLiteral("adminname=");
        while (!file.atEnd()) {
            const QString line = mm::fromCp1252(file.readLine(4096)).toLower();
            const qsizetype at = line.indexOf(key);
            if (at < 0) continue;
            const QString name = line.mid(at + key.size()).trimmed();
            if (!name.isEmpty()) return name;
        }
    }
    return QString::fromLatin1(kDefaultAdminName);
}

} // namespace shell
