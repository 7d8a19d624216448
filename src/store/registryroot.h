#pragma once

#include <QString>

// Key path below the user's registry root under which every persisted value lives.
inline const QString RegistryRoot = QStringLiteral("/Software/Quarnel/Pelorix/");
