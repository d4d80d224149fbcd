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
// never touched. Empty when the folder can be written, else the system's reason.
QString whyNotWritable(const QString& folder)
{
    QFile probe(QDir(folder).filePath(
        QStringLiteral(".orvane-probe-%1").arg(QCoreApplication::applicationPid())));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return probe.errorString();
    const bool written = probe.write("probe", 5) == 5 && probe.flush();
    const QString reason = written ? QString() : probe.errorString();
    probe.close();
    probe.remove();
    return written ? QString() : reason;
}

std::string named(const QString& folder, const QString& reason)
{
    return QDir::toNativeSeparators(folder).toStdString() + " (" + reason.toStdString() + ")";
}

}  // namespace

JournalPlace chooseJournalPlace(const QString& programFolder, const QString& dataFolder)
{
    const QString programReason = whyNotWritable(programFolder);
    if (programReason.isEmpty())
        return {toPath(QDir(programFolder).filePath(kJournalFileName)), {}};
    // The journal never falls back to wherever the program happens to run.
    if (dataFolder.isEmpty() || QDir::isRelativePath(dataFolder))
        return {{},
                "the program's folder " + named(programFolder, programReason) +
                    " cannot be written, and the system names no data folder for the game"};
    QString dataReason;
    if (!QDir().mkpath(dataFolder))
        dataReason = QStringLiteral("it could not be made");
    else
        dataReason = whyNotWritable(dataFolder);
    if (dataReason.isEmpty())
        return {toPath(QDir(dataFolder).filePath(kJournalFileName)), {}};
    return {{},
            "neither the program's folder " + named(programFolder, programReason) +
                " nor the data folder " + named(dataFolder, dataReason) + " can be written"};
}

JournalPlace chooseJournalPlace(const QString& programFolder)
{
    return chooseJournalPlace(programFolder,
                              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

}  // namespace orvane
