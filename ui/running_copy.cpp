#include "ui/running_copy.h"

#include <QCryptographicHash>

namespace orvane {

QByteArray runningCopyKey(const std::filesystem::path& journal)
{
    const auto bytes = journal.u8string();
    return QCryptographicHash::hash(QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .left(32);
}

QString runningCopyBusName(const std::filesystem::path& journal)
{
    // A bus name's part may not begin with a digit, which a hash may.
    return QStringLiteral("org.example.orvane.Journal_") +
           QString::fromLatin1(runningCopyKey(journal));
}

void RunningCopyServer::comeForward(const QString& activationToken)
{
    // Wayland gives the focus only to a window that shows the token the
    // compositor handed the launcher; Qt's Wayland plugin reads it from here
    // when the window asks to be activated (and forgets it then).
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.toUtf8());
    if (m_comeForward)
        m_comeForward();
}

}  // namespace orvane
