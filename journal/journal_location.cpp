#include "journal/journal_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "journal/move_journal.h"

namespace orvane {

namespace {

std::filesystem::path ToPath(const QString& text)
{
    return std::filesystem::path(text.toStdU16String());
}

// Permission bits say little (root, network shares, read-only mounts): only a
// real write tells. The probe has a name of its own, so an existing journal is
// never touched.
bool CanWriteIn(const QString& folder)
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

std::filesystem::path ChooseJournalPath(const QString& programFolder, const QString& fallbackFolder)
{
    if (CanWriteIn(programFolder))
        return ToPath(QDir(programFolder).filePath(kJournalFileName));
    QDir().mkpath(fallbackFolder);
    return ToPath(QDir(fallbackFolder).filePath(kJournalFileName));
}

std::filesystem::path ChooseJournalPath(const QString& programFolder)
{
    return ChooseJournalPath(programFolder,
                             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

}  // namespace orvane
