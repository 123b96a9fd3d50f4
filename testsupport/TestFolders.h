#pragma once

#include <QString>

namespace mmtest {

// The folders made for the running test: MM_SHARED_DIR and TMPDIR point at them.
QString sharedDir();
QString tempDir();
// A third fresh folder of the running test, for program folders and other fixtures.
QString scratchDir();

// Writes bytes to a file, creating its folder; returns false on failure.
bool writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

} // namespace mmtest
