#pragma once

#include <QByteArray>
#include <QString>

namespace shell {

// The reserved user name that unlocks the admin options. The installer may set it in the program
// folder's "tt_progparam.ini" with a line "adminname=<name>"; without one it is "keeperbox".
// The result is lower case: names are compared with it after lower-casing.
QString adminNameFromProgParam(const QByteArray& text);

// The same for the file in folder, its name matched without regard to case.
QString readAdminName(const QString& folder);

} // namespace shell
