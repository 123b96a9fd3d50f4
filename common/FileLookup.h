#pragma once

#include <QString>

namespace mm {

// The path of the file in folder whose name matches name without regard to letter case (an exact
// match first); empty when there is none.
QString findFileNoCase(const QString& folder, const QString& name);

} // namespace mm
