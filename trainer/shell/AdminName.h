#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace shell {

// The reserved user name that unlocks the admin options. The installer may set it in "tt_progparam.ini"
// with a line "adminname=<name>"; the first start-up file (shell::readProgParams) with a name set gives
// it, else it is "keeperbox". The result is lower case: names are compared with it after lower-casing.
QString adminNameFromProgParams(const std::vector<QByteArray>& texts);

} // namespace shell
