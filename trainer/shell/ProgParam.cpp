/*
 * Reads the language and other keys out of the start-up files. readProgParams gathers the texts in
 * the order they count, progParamValue finds a key in one text, and chooseTrainerLanguage takes
 * the command line's letter first, then the first text that sets "language=", then the locale.
 */
#include "ProgParam.h"

#include "common/CommandLine.h"
#include "common/Cp1252.h"
#include "common/FileLookup.h"
#include "common/RegularFile.h"

namespace shell {

std::optional<QString> progParamValue(const QByteArray& text, const QString& key) {
    const QString keyed = key + u'=';
    std::optional<QString> value;
    const QStringList lines = mm::fromCp1252(text).split('\n');
    for (const QString& raw : lines) {
        // The whole line is lower-cased, so the key matches in any case and the value comes back
        // lower-cased too.
        const QString line = raw.toLower();
        const QString start = line.trimmed();
        if (start.startsWith(u';') || start.startsWith(u'#')) continue;
        // The key may stand anywhere in the line, and a later matching line overwrites an earlier
        // one. The value is not trimmed.
        const qsizetype at = line.indexOf(keyed);
        if (at >= 0) value = line.mid(at + keyed.size());
    }
    return value;
}

std::optional<QChar> languageFromProgParam(const QByteArray& text) {
    const std::optional<QString> value = progParamValue(text, QStringLiteral("language"));
    if (!value) return std::nullopt;
    const QChar c = value->isEmpty() ? QChar() : value->at(0);
    // "language=afrikaans" gives 'a' and so 'A'; "language=" gives an empty value and so 'E';
    // "language=1" gives 'E'.
    return (c >= 'a' && c <= 'z') ? c.toUpper() : QChar('E');
}

std::vector<QByteArray> readProgParams(const QString& systemFile, const QString& folder) {
    std::vector<QByteArray> texts;
    // The system file comes first, so it is first in the vector and wins in chooseTrainerLanguage.
    // An empty path is skipped, and a read that yields nothing leaves that file out.
    for (const QString& path : {systemFile, mm::findFileNoCase(folder, QStringLiteral("tt_progparam.ini"))}) {
        if (path.isEmpty()) continue;
        if (std::optional<QByteArray> text = mm::readRegularFile(path, 64 * 1024, mm::Links::Follow))
            texts.push_back(std::move(*text));
    }
    return texts;
}

QChar chooseTrainerLanguage(std::optional<QChar> option, const std::vector<QByteArray>& progParams) {
    if (option) return *option;
    for (const QByteArray& text : progParams)
        if (const std::optional<QChar> letter = languageFromProgParam(text)) return *letter;
    // Reached only when neither the option nor any text has a "language=" line.
    return mm::localeLanguage();
}

std::optional<QChar> languageOptionLetter(const QString& value) {
    // The value is matched whole after lower-casing, so "AF" counts but "afr" does not.
    const QString v = value.toLower();
    if (v == QLatin1String("af") || v == QLatin1String("afrikaans")) return QChar('A');
    if (v == QLatin1String("en") || v == QLatin1String("english")) return QChar('E');
    return std::nullopt;
}

} // namespace shell
