/*
 * Creates an unstarted QTimer owned by parent, with its object name, interval and single-shot flag
 * set.
 */
#include "NamedTimer.h"

#include <QTimer>

namespace mm {

QTimer* namedTimer(QObject* parent, const char* name, int ms, bool once) {
    auto* t = new QTimer(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setInterval(ms);
    t->setSingleShot(once);
    return t;
}

} // namespace mm
