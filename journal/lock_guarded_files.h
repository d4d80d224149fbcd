#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>

#include "journal/file_system.h"

namespace orvane {

// The files as the game writes its journal once it holds the journal's lock,
// guarded by that lock: before anything is written, renamed or removed, the
// lock file at the journal must still be the one this copy locked. When it
// is not (removed, or its folder moved away), the lock is taken again, which
// succeeds only while nobody holds it, and play goes on only if the journal
// is still as this copy last left it (the same file, size and change time,
// or still missing); otherwise the new lock is let go and the write refused
// as LockLost. A copy whose journal folder was moved away and made again by
// another copy writes nothing into that copy's journal.
class LockGuardedFiles final : public ForwardingFiles {
public:
    // `journal`: as the start found it (JournalStart::journal); `lock`: the
    // lock on its lock file.
    LockGuardedFiles(FileSystem& files, std::unique_ptr<FileLock> lock,
                     std::filesystem::path journal);

    Result<std::unique_ptr<OpenFile>> open(const std::filesystem::path& path,
                                           OpenMode mode) override;
    Result<> rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    Result<> remove(const std::filesystem::path& path) override;
    FileLock* heldLock() override { return m_lock.get(); }

private:
    class NotingFile;
    // What stands at the journal: its facts, or nothing when it is missing.
    using JournalLook = std::optional<FileFacts>;

    Result<> stillOurs(Failure::Action action, const std::filesystem::path& path);
    std::optional<JournalLook> lookAtJournal();
    // Remembers the journal as this copy's last change left it.
    void noteJournal();

    std::unique_ptr<FileLock> m_lock;
    std::filesystem::path m_journal;
    std::optional<JournalLook> m_left;       // nothing when it could not be looked at
    std::set<std::filesystem::path> m_made;  // made under new names, not renamed yet
};

}  // namespace orvane
