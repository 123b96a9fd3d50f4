#include "ProgParam.h"

#include "common/Cp1252.h"
#include "common/FileLookup.h"
#include "common/RegularFile.h"

namespace shell {

QChar languageFromProgParam(const QByteArray& text) {
    static const QString key = QStringLiteral("language=");
    QChar letter = 'E';
    const QStringList lines = mm::fromCp1252(text).split('\n');
    for (const QString& raw : lines) {
        const QString line = raw.toLower();
        const qsizetype at = line.indexOf(key);
        if (at < 0) continue;
        const qsizetype next = at + key.size();
        const QChar c = next < line.size() ? line[next] : QChar();
        letter = (c >= 'a' && c <= 'z') ? c.toUpper() : QChar('E');
    }
    return letter;
}

QChar readProgParamLanguage(const QString& folder) {
    const QString path = mm::findFileNoCase(folder, QStringLiteral("tt_progparam.ini"));
    if (path.isEmpty()) return 'E';
    const std::optional<QByteArray> text = mm::readRegularFile(path, 64 * 1024, mm::Links::Follow);
    return text ? languageFromProgParam(*text) : QChar('E');
}

} // namespace shell
