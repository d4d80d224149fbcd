#include "journal/former_journal.h"

#include <string>

#include "journal/journal_format.h"
#include "journal/journal_writer.h"
#include "journal/leftover_journals.h"
#include "journal/pending_append.h"

namespace orvane {

namespace fs = std::filesystem;

namespace {

// What has the name itself, not through a link (links on the way to its
// folder are followed as usual): Missing when nothing has it, Other for a link.
Result<FileKind> kindAt(FileSystem& files, const fs::path& path)
{
    const auto resolved = files.resolve(path);
    if (!resolved)
        return resolved.failure();
    const auto folder = files.resolve(path.parent_path());
    if (!folder)
        return folder.failure();
    if (resolved.value() != folder.value() / path.filename())
        return FileKind::Other;
    auto opened = files.open(path, OpenMode::Read);
    if (!opened) {
        // Windows opens no folder as a file: it says what stands there.
        if (opened.failure().kind == Failure::Kind::NotAFile && opened.failure().found)
            return *opened.failure().found;
        return opened.failure();
    }
    const auto facts = opened.value()->facts();
    if (!facts)
        return facts.failure();
    return facts.value().kind;
}

bool isMissing(const Result<FileKind>& kind)
{
    return !kind && kind.failure().kind == Failure::Kind::Missing;
}

Result<std::string> readWhole(FileSystem& files, const fs::path& path)
{
    auto opened = files.open(path, OpenMode::Read);
    if (!opened)
        return opened.failure();
    const auto facts = opened.value()->facts();
    if (!facts)
        return facts.failure();
    if (facts.value().size > kLargestJournal)
        return Failure{Failure::Kind::Other, Failure::Action::Read, path,
                       "it is larger than any journal the game writes"};
    return readToEnd(*opened.value(), kLargestJournal,
                     Failure{Failure::Kind::Other, Failure::Action::Read, path,
                             "it grew larger than any journal the game writes"});
}

}  // namespace

Result<bool> moveFormerJournal(FileSystem& files, const fs::path& former, const fs::path& journal)
{
    const Result<FileKind> formerKind = kindAt(files, former);
    if (isMissing(formerKind))
        return false;
    if (!formerKind)
        return formerKind.failure();
    if (formerKind.value() != FileKind::Regular)
        return false;

    // No copy may be playing with it, and none may start to while it moves.
    auto formerLock = files.lock(lockFileOf(former));
    if (!formerLock)
        return formerLock.failure();
    if (Result<bool> settled = settlePendingAppend(files, *formerLock.value(), former); !settled)
        return settled.failure();
    bestEffort(removeLeftoverJournals(files, former));
    const Result<std::string> bytes = readWhole(files, former);
    if (!bytes)
        return bytes.failure();

    const Result<FileKind> journalKind = kindAt(files, journal);
    if (!isMissing(journalKind)) {
        if (!journalKind)
            return journalKind.failure();
        const Result<std::string> present = journalKind.value() == FileKind::Regular
                                                ? readWhole(files, journal)
                                                : Result<std::string>(std::string());
        if (journalKind.value() != FileKind::Regular || !present ||
            present.value() != bytes.value())
            return false;
    } else if (Result<> copied = replaceWhole(files, journal, bytes.value(), drawFromDevice);
               !copied) {
        return copied.failure();
    }

    // The copy is in place: the former journal goes, then its lock file,
    // still held, so no copy can take it in between.
    if (Result<> removed = files.remove(former); !removed)
        return removed.failure();
    // Windows removes no file another handle has open: there the lock goes
    // first.
    if (!files.remove(lockFileOf(former))) {
        formerLock.value().reset();
        bestEffort(files.remove(lockFileOf(former)));
    }
    bestEffort(files.syncFolder(former.parent_path()));
    return true;
}

}  // namespace orvane
