/*
 * Returns the first non-empty trimmed adminname value among the texts, in their given order, else
 * a fixed default name.
 */
#include "AdminName.h"

#include "ProgParam.h"

namespace shell {

QString adminNameFromProgParams(const std::vector<QByteArray>& texts) {
    for (const QByteArray& text : texts) {
        const QString name = progParamValue(text, QStringLiteral("adminname")).value_or(QString()).trimmed();
        if (!name.isEmpty()) return name;
    }
    return QStringLiteral("keeperbox");
}

} // namespace shell
