#pragma once

// A session bus of the test's own: dbus-daemon started on a socket in a
// temporary folder, ended with the object. The address is what
// DBUS_SESSION_BUS_ADDRESS names for the programs that are to use it.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace orvane::test {

class PrivateBus {
public:
    PrivateBus()
    {
        const QString socket = m_folder.filePath(QStringLiteral("bus"));
        m_daemon.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
             QStringLiteral("--print-address=1"), QStringLiteral("--address=unix:path=") + socket});
        if (!m_daemon.waitForStarted(10000))
            return;
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(10000)) {
        }
        m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
    }
    ~PrivateBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // Empty when the daemon could not be started.
    const QString& address() const { return m_address; }

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
};

}  // namespace orvane::test
