#pragma once

#include <QLockFile>
#include <QString>
#include <filesystem>
#include <memory>

namespace orvane {

// One copy of the game per journal. Two copies on one journal would wipe each
// other's game at the next Start Game, so a copy holds a lock file beside its
// journal ("LastMove.dat.lock") for the whole run. A lock whose process is
// gone (a copy that was killed) is taken over at once; one held by a running
// copy never is, however old.
struct JournalHold {
    std::unique_ptr<QLockFile> lock;  // held while it lives; null when refused
    QString refusal;                  // then: what the player is told
};

QString journalLockPath(const std::filesystem::path& journal);

// Takes the lock of `journal` for this run, or says why it cannot be had.
JournalHold holdJournal(const std::filesystem::path& journal);

}  // namespace orvane
