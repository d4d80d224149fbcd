#pragma once

#include <filesystem>
#include <memory>

#include "journal/file_system.h"

namespace orvane {

// What a copy of the game does with its journal before the first window
// opens: take the journal's lock for the whole run (one copy per journal),
// settle an append a crash of the copy that held it before interrupted (as
// that copy's note in the lock file tells: nothing in the journal is changed
// without one), and remove new journals a crash left behind.
struct JournalStart {
    std::unique_ptr<FileLock> lock;
    // The journal as the system opens it (a link followed): its lock file
    // and every new journal lie beside it.
    std::filesystem::path journal;
    // Whether a former journal was moved in (journal/former_journal.h), or why
    // not: main tells the player when it could not be.
    Result<bool> formerMoved = false;
};

// The start, or why this copy may not play with the journal: a failure about
// the lock file beside the journal as the system opens it (journalOfLock
// names that journal). With a `former` journal (an earlier version's, which
// this version keeps elsewhere), that is moved into the journal's place first,
// with the lock held, and mended with the journal.
Result<JournalStart> startJournal(FileSystem& files, const std::filesystem::path& journal,
                                  const std::filesystem::path& former = {});

}  // namespace orvane
