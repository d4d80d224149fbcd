#include "ui/app_context.h"

#include <QCoreApplication>

namespace orvane {

QString applicationTitle()
{
    return QStringLiteral("Orvane");
}

QString versionLine()
{
    return QCoreApplication::translate("orvane::AppContext", "Version %1.%2.%3")
        .arg(ORVANE_VERSION_MAJOR)
        .arg(ORVANE_VERSION_MINOR)
        .arg(ORVANE_VERSION_PATCH);
}

}  // namespace orvane
