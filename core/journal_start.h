#pragma once

#include <filesystem>
#include <memory>

#include "core/file_system.h"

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
};

// The start, or why this copy may not play with the journal: a failure about
// the lock file beside the journal as the system opens it (journalOfLock
// names that journal).
Result<JournalStart> startJournal(FileSystem& files, const std::filesystem::path& journal);

}  // namespace orvane
