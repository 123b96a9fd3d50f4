#pragma once

#include <QString>
#include <QStringList>

namespace wordlists {

// Reads a UTF-8 text file whole; false with a message when it cannot be read.
bool readUtf8File(const QString& path, QString* text, QString* error);

// Writes the words one a line (LF) in Windows-1252, replacing the file atomically; the folder is made
// when missing. False with a message on failure, or when a word has a character the code page lacks.
bool writeWordFile(const QString& path, const QStringList& words, QString* error);

// Writes the text in UTF-8, replacing the file atomically; the folder is made when missing.
bool writeUtf8File(const QString& path, const QString& text, QString* error);

} // namespace wordlists
