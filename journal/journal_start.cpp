#include "journal/journal_start.h"

#include "journal/former_journal.h"
#include "journal/journal_format.h"
#include "journal/journal_writer.h"
#include "journal/leftover_journals.h"
#include "journal/pending_append.h"

namespace orvane {

Result<JournalStart> startJournal(FileSystem& files, const std::filesystem::path& journal,
                                  const std::filesystem::path& former)
{
    JournalStart start;
    // The lock lies beside the file the system opens, however the journal is
    // reached: two folders whose journals link to one file share one lock.
    start.journal = realJournalPath(files, journal);
    auto locked = files.lock(lockFileOf(start.journal));
    if (!locked)
        return locked.failure();
    start.lock = std::move(locked.value());
    if (!former.empty())
        start.formerMoved = moveFormerJournal(files, former, journal);
    // Whether either could finish, the game plays on: an append not settled
    // keeps its note for the next start, and a leftover is never read.
    static_cast<void>(settlePendingAppend(files, *start.lock, start.journal));
    static_cast<void>(removeLeftoverJournals(files, start.journal));
    return start;
}

}  // namespace orvane
