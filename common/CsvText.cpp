/*
 * Builds comma-separated text for spreadsheets: csvDocument quotes each field through csvField and
 * ends every row with CR LF. csvText is not called here; it is applied to typed texts before they
 * are put into rows.
 */
#include "CsvText.h"

#include <algorithm>

namespace mm {

QString csvField(const QString& value) {
    static const QString special = QStringLiteral(",\"\r\n");
    const bool quoted = std::any_of(value.begin(), value.end(), [](QChar c) { return special.contains(c); });
    if (!quoted) return value;
    QString doubled = value;
    // For example, a"b becomes "a""b".
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

QString csvText(const QString& value) {
    static const QString formulaStart = QStringLiteral("=+-@\t\r");
    // "-5" becomes "'-5"; an empty text is returned as it is.
    if (!value.isEmpty() && formulaStart.contains(value.front())) return u'\'' + value;
    return value;
}

QByteArray csvDocument(const std::vector<QStringList>& rows) {
    QString text;
    for (const QStringList& row : rows) {
        QStringList fields;
        fields.reserve(row.size());
        for (const QString& value : row)
            fields.append(csvField(value));
        text += fields.join(u',') + QStringLiteral("\r\n");
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace mm
