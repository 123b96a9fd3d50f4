#pragma once

class QObject;
class QTimer;

namespace mm {

// A timer of `parent` with the object name `name`, every `ms` milliseconds, or once when `once`.
QTimer* namedTimer(QObject* parent, const char* name, int ms, bool once = false);

} // namespace mm
