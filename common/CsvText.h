#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace mm {

// A field of a comma-separated line: quoted when it holds a comma, a quote or a line break, its quotes
// doubled.
QString csvField(const QString& value);
// A text a person typed, made safe for a spreadsheet: a text that starts like a formula (=, +, -, @, a
// tab or a carriage return) gets an apostrophe in front, so that it is read as text and never run.
QString csvText(const QString& value);
// The rows as a spreadsheet opens them: UTF-8 with a byte-order mark, fields separated by commas and
// quoted where needed, every line ended by CR LF.
QByteArray csvDocument(const std::vector<QStringList>& rows);

} // namespace mm
