#include "ui/running_copy.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include "platform/desktop_session.h"
#include "platform/lock_holder.h"

namespace orvane {

namespace {

const QByteArray kGreeting = QByteArrayLiteral("orvane ");
const QByteArray kRequest = QByteArrayLiteral("come forward\n");
const QByteArray kDone = QByteArrayLiteral("done\n");
// No line of the exchange is longer; a longer one is not this game's.
constexpr qint64 kLongestLine = 32;
// How long either side waits for the other's line.
constexpr int kPatienceMs = 3000;

// One line from `socket`, waiting at most `waitMs` for each part of it.
std::optional<QByteArray> readLine(QLocalSocket& socket, int waitMs)
{
    while (!socket.canReadLine()) {
        if (socket.bytesAvailable() > kLongestLine || !socket.waitForReadyRead(waitMs))
            return std::nullopt;
    }
    return socket.readLine(kLongestLine + 1);
}

// The copy names its process as its lock file does.
QByteArray greetingOf(qint64 process)
{
    return kGreeting + QByteArray::fromStdString(lockHolderLine(process));
}

std::optional<std::int64_t> processIn(const QByteArray& greeting)
{
    if (!greeting.startsWith(kGreeting) || !greeting.endsWith('\n'))
        return std::nullopt;
    return lockHolderIn(greeting.mid(kGreeting.size()).toStdString());
}

}  // namespace

QString runningCopyName(const std::filesystem::path& journal)
{
    const auto bytes = journal.u8string();
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<qsizetype>(bytes.size())),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    const QString name = QStringLiteral("orvane-") + QString::fromLatin1(hash);
#ifdef Q_OS_WIN
    return name;  // a pipe's name; the pipe's access is the user's alone
#else
    // A bare name would lie in the shared temporary folder, where anyone may
    // make it first. Qt gives the user's runtime folder only once it has
    // checked that it is the user's own and closed to others.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return {};
    return QDir(runtime).filePath(name);
#endif
}

RunningCopyServer::RunningCopyServer(const std::filesystem::path& journal,
                                     std::function<void()> comeForward, QObject* parent)
    : QObject(parent), m_server(new QLocalServer(this)), m_comeForward(std::move(comeForward))
{
    const QString name = runningCopyName(journal);
    if (name.isEmpty())
        return;
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name) && m_server->serverError() == QAbstractSocket::AddressInUseError) {
        // This copy holds the journal's lock, so no living copy answers for
        // it: the socket is what a copy that ended without closing left.
        QLocalServer::removeServer(name);
        m_server->listen(name);
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* caller = m_server->nextPendingConnection())
            answer(caller);
    });
}

bool RunningCopyServer::isListening() const
{
    return m_server->isListening();
}

void RunningCopyServer::answer(QLocalSocket* caller)
{
    connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
    // A caller that says nothing, or too much, is let go.
    QTimer::singleShot(kPatienceMs, caller, [caller] { caller->abort(); });
    caller->write(greetingOf(QCoreApplication::applicationPid()));
    connect(caller, &QLocalSocket::readyRead, this, [this, caller] {
        if (!caller->canReadLine()) {
            if (caller->bytesAvailable() > kLongestLine)
                caller->abort();
            return;
        }
        const QByteArray line = caller->readLine(kLongestLine + 1);
        if (line != kRequest) {
            caller->abort();
            return;
        }
        if (m_comeForward)
            m_comeForward();
        caller->write(kDone);
        caller->disconnectFromServer();
    });
}

bool askRunningCopyToComeForward(const std::filesystem::path& journal,
                                 std::optional<std::int64_t> holder)
{
    const QString name = runningCopyName(journal);
    if (name.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kPatienceMs))
        return false;
    const auto greeting = readLine(socket, kPatienceMs);
    const auto process = greeting ? processIn(*greeting) : std::nullopt;
    if (!process || (holder && *holder != *process))
        return false;
    // The player just started this process, so it may give the foreground
    // away: to the copy that is to come forward.
    letComeForward(*process);
    socket.write(kRequest);
    if (!socket.waitForBytesWritten(kPatienceMs))
        return false;
    const auto done = readLine(socket, kPatienceMs);
    return done && *done == kDone;
}

}  // namespace orvane
