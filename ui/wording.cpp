#include "ui/wording.h"

#include <QCoreApplication>

namespace orvane {

std::string playersWording(const char* english)
{
    return QCoreApplication::translate("Messages", english).toStdString();
}

}  // namespace orvane
