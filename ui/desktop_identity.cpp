#include "ui/desktop_identity.h"

#include <QGuiApplication>
#include <QIcon>
#include <QWidget>

namespace orvane {

namespace {

// Qt's Wayland plugin reads the token from here when a window asks to be
// activated, and removes it.
constexpr char kActivationToken[] = "XDG_ACTIVATION_TOKEN";

QIcon ownIcon()
{
    QIcon icon;
    for (const int size : {48, 128})
        icon.addFile(QStringLiteral(":/icons/orvane-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

void setDesktopIdentity()
{
    QGuiApplication::setWindowIcon(ownIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("orvane"));
}

void adoptThemeIcon()
{
    if (QIcon::hasThemeIcon(QStringLiteral("orvane")))
        QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("orvane")));
}

void endStartupFeedback(QWidget& firstWindow)
{
    if (QGuiApplication::platformName() == QLatin1String("wayland") &&
        qEnvironmentVariableIsSet(kActivationToken))
        firstWindow.activateWindow();
    qunsetenv(kActivationToken);
}

}  // namespace orvane
