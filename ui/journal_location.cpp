#include "ui/journal_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "core/move_journal.h"

namespace orvane {

namespace {

std::filesystem::path toPath(const QString& text)
{
    return std::filesystem::path(text.toStdU16String());
}

// Permission bits say little (root, network shares, read-only mounts): only a
// real write tells. The probe has a name of its own, so an existing journal is
// never touched.
bool canWriteIn(const QString& folder)
{
    QFile probe(QDir(folder).filePath(
        QStringLiteral(".orvane-probe-%1").arg(QCoreApplication::applicationPid())));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const bool written = probe.write("probe", 5) == 5 && probe.flush();
    probe.close();
    probe.remove();
    return written;
}

}  // namespace

std::filesystem::path chooseJournalPath(const QString& programFolder, const QString& fallbackFolder)
{
    if (canWriteIn(programFolder))
        return toPath(QDir(programFolder).filePath(kJournalFileName));
    QDir().mkpath(fallbackFolder);
    return toPath(QDir(fallbackFolder).filePath(kJournalFileName));
}

std::filesystem::path chooseJournalPath(const QString& programFolder)
{
    return chooseJournalPath(programFolder,
                             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

}  // namespace orvane
