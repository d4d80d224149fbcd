#include <QDBusConnection>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QVariantMap>
#include <QWindow>
#include <optional>

#include "platform/desktop_session.h"
#include "ui/running_copy.h"
#include "ui/x11_activation.h"

namespace orvane {

namespace {

// Where a copy offers the desktop's application interface: the object the
// interface's own convention names after the program.
const QString kObjectPath = QStringLiteral("/org/example/orvane");
const QString kApplicationInterface = QStringLiteral("org.freedesktop.Application");
// The bus itself, which says who owns a name.
const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");
// How long a second start waits, all its calls together.
constexpr int kPatienceMs = 3000;
// RequestName's answers (the bus's own numbers).
constexpr uint kPrimaryOwner = 1;
constexpr uint kInQueue = 2;
constexpr uint kAlreadyOwner = 4;

// What the launcher gave this process to pass on. Qt's X11 plugin takes the
// startup id out of the environment while the application starts, so it is
// read before then.
const QByteArray kActivationTokenAtStart = qgetenv("XDG_ACTIVATION_TOKEN");
const QByteArray kStartupIdAtStart = qgetenv("DESKTOP_STARTUP_ID");

// The session's bus, where the session has one: the one it names, or the
// socket the user's session manager leaves in the user's runtime folder.
// Without either, libdbus would start a bus of its own for the X display
// (dbus-launch), with files in the home folder; there is none then.
std::optional<QDBusConnection> sessionBus()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        (!QDir::isAbsolutePath(runtime) || !QFileInfo::exists(QDir(runtime).filePath("bus"))))
        return std::nullopt;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    return bus;
}

}  // namespace

// The desktop's application interface on the copy's object. The game opens
// no documents and has no actions, so only Activate is offered.
class ApplicationInterface final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationInterface(RunningCopyServer& copy) : m_copy(copy) {}

public Q_SLOTS:
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData)
    {
        const QString startupId =
            platformData.value(QStringLiteral("desktop-startup-id")).toString();
        m_copy.comeForward(platformData.value(QStringLiteral("activation-token")).toString());
        // The window that is to have the focus: a box the game waits on, or
        // the game's own.
        QWindow* window = QGuiApplication::modalWindow();
        for (QWindow* shown : QGuiApplication::topLevelWindows())
            if (!window && shown->isVisible() && shown->type() == Qt::Window)
                window = shown;
        if (window)
            activateOnX11(*window, startupId.toUtf8());
    }

private:
    RunningCopyServer& m_copy;
};

struct RunningCopyServer::Channel {
    explicit Channel(RunningCopyServer& copy) : application(copy) {}
    ApplicationInterface application;
    bool listening = false;
};

RunningCopyServer::RunningCopyServer(const std::filesystem::path& journal,
                                     std::function<void()> comeForward, QObject* parent)
    : QObject(parent),
      m_channel(std::make_unique<Channel>(*this)),
      m_comeForward(std::move(comeForward))
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.registerObject(kObjectPath, &m_channel->application,
                                                  QDBusConnection::ExportScriptableSlots))
        return;
    // This copy holds the journal's lock, so no other copy owns the name: a
    // process that does is no copy of the game, and second starts refuse it.
    // This copy waits in the bus's queue for the name, and has it once that
    // process lets go.
    QDBusMessage request = QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService,
                                                          QStringLiteral("RequestName"));
    request << runningCopyBusName(journal) << uint(0);
    const QDBusMessage reply = bus.call(request, QDBus::Block, kPatienceMs);
    const uint answer = reply.arguments().value(0).toUInt();
    m_channel->listening =
        reply.type() == QDBusMessage::ReplyMessage &&
        (answer == kPrimaryOwner || answer == kInQueue || answer == kAlreadyOwner);
}

RunningCopyServer::~RunningCopyServer()
{
    // The bus drops the name with the connection, when the process ends.
    if (m_channel->listening)
        QDBusConnection::sessionBus().unregisterObject(kObjectPath);
}

bool RunningCopyServer::isListening() const
{
    return m_channel->listening;
}

bool askRunningCopyToComeForward(const std::filesystem::path& journal,
                                 std::optional<std::int64_t> holder)
{
    const auto session = sessionBus();
    if (!holder || !session)
        return false;
    QDBusConnection bus = *session;
    const QDeadlineTimer deadline(kPatienceMs);
    // One call, answered in time with a value, or nothing.
    const auto call = [&](QDBusMessage message) -> std::optional<QVariant> {
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            return std::nullopt;
        const QDBusMessage reply = bus.call(message, QDBus::Block, static_cast<int>(left));
        if (reply.type() != QDBusMessage::ReplyMessage)
            return std::nullopt;
        return reply.arguments().value(0);
    };
    const auto askBus = [&](const QString& method, const QString& name) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService, method);
        message << name;
        return call(message);
    };

    // The bus, not the owner, says who the owner is.
    const auto owner = askBus(QStringLiteral("GetNameOwner"), runningCopyBusName(journal));
    if (!owner)
        return false;
    const QString ownerName = owner->toString();
    const auto process = askBus(QStringLiteral("GetConnectionUnixProcessID"), ownerName);
    const auto user = askBus(QStringLiteral("GetConnectionUnixUser"), ownerName);
    const auto ownUser = askBus(QStringLiteral("GetConnectionUnixUser"), bus.baseService());
    if (!process || !user || !ownUser || user->toUInt() != ownUser->toUInt() ||
        process->toLongLong() != *holder)
        return false;

    letComeForward(*holder);
    // Asked by its unique name: the copy the bus named, even if the name
    // changes hands meanwhile.
    QDBusMessage activate = QDBusMessage::createMethodCall(
        ownerName, kObjectPath, kApplicationInterface, QStringLiteral("Activate"));
    QVariantMap platformData;
    if (!kActivationTokenAtStart.isEmpty())
        platformData.insert(QStringLiteral("activation-token"),
                            QString::fromUtf8(kActivationTokenAtStart));
    if (!kStartupIdAtStart.isEmpty())
        platformData.insert(QStringLiteral("desktop-startup-id"),
                            QString::fromUtf8(kStartupIdAtStart));
    activate << platformData;
    const qint64 left = deadline.remainingTime();
    return left > 0 && bus.call(activate, QDBus::Block, static_cast<int>(left)).type() ==
                           QDBusMessage::ReplyMessage;
}

}  // namespace orvane

#include "running_copy_dbus.moc"
