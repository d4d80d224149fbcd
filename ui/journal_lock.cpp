#include "ui/journal_lock.h"

#include <QDir>

namespace orvane {

QString journalLockPath(const std::filesystem::path& journal)
{
    return QString::fromStdU16String(journal.u16string()) + QStringLiteral(".lock");
}

JournalHold holdJournal(const std::filesystem::path& journal)
{
    JournalHold hold;
    const QString lockPath = journalLockPath(journal);
    auto lock = std::make_unique<QLockFile>(lockPath);
    // Only a lock whose process has ended is stale, never one merely old: a
    // game may stay open for days.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        hold.lock = std::move(lock);
        return hold;
    }
    const QString journalText =
        QDir::toNativeSeparators(QString::fromStdU16String(journal.u16string()));
    if (lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString application;
        QString holder;
        if (lock->getLockInfo(&pid, &host, &application))
            holder = QStringLiteral(" (process %1)").arg(pid);
        hold.refusal = QStringLiteral(
                           "Another copy of the game%1 is already playing with the journal %2. "
                           "Two copies cannot share one journal, so this copy will close.")
                           .arg(holder, journalText);
    } else {
        const QString why = lock->error() == QLockFile::PermissionError
                                ? QStringLiteral("its lock file could not be made")
                                : QStringLiteral("its lock file could not be read or made");
        hold.refusal = QStringLiteral(
                           "The journal %1 cannot be kept for this copy of the game: "
                           "%2 (%3). This copy will close.")
                           .arg(journalText, why, QDir::toNativeSeparators(lockPath));
    }
    return hold;
}

}  // namespace orvane
