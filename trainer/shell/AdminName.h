#pragma once

#include <QString>

namespace shell {

// The reserved user name that unlocks the admin options. The installer may set it in the program
// folder's "tt_progparam.ini" with a line "adminname=<name>"; without one it is "keeperbox".
// The result is lower case: names are compared with it after lower-casing.
QString readAdminName(const QString& programFolder);

inline constexpr const char* kDefaultAdminName = "keeperbox";

} // namespace shell
