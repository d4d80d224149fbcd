#include "ui/desktop_identity.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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

void nameTheGame()
{
    QGuiApplication::setDesktopFileName(QStringLiteral("orvane"));
}

void showGameIcon()
{
    QGuiApplication::setWindowIcon(ownIcon());
}

namespace {

// Waits for a window's first exposure (mapped, about to be painted), then
// shows the icon from the event loop and goes.
class IconOnceShown final : public QObject {
public:
    explicit IconOnceShown(QWindow* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                showGameIcon();
                deleteLater();
            });
        }
        return false;
    }
};

}  // namespace

void showGameIconOnceShown(QWidget& firstWindow)
{
    if (QWindow* window = firstWindow.windowHandle())
        new IconOnceShown(window);
    else
        showGameIcon();
}

void endStartupFeedback(QWidget& firstWindow)
{
    if (QGuiApplication::platformName() == QLatin1String("wayland") &&
        qEnvironmentVariableIsSet(kActivationToken))
        firstWindow.activateWindow();
    qunsetenv(kActivationToken);
}

}  // namespace orvane
