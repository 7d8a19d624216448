#include "base/systeminfo.h"

#include "buildversion.h"

QString VersionText()
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(PELORIX_VERSION_MAJOR)
        .arg(PELORIX_VERSION_MINOR)
        .arg(PELORIX_VERSION_PATCH)
        .arg(PELORIX_VERSION_BUILD);
}
