#pragma once

#include "trainer/reports/Treportform.h"

#include <QEventLoop>
#include <QTimer>

namespace reporttest {

// Runs the event loop until the report shows the results it reads; false when they do not come.
inline bool waitForResults(Treportform& form) {
    if (!form.reading()) return true;
    QEventLoop loop;
    QObject::connect(&form, &Treportform::resultsShown, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    return !form.reading();
}

} // namespace reporttest
