#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/file_system.h"

namespace orvane {

// What a copy of the game does with its journal before the first window
// opens: take the journal's lock for the whole run (one copy per journal),
// mend a tail torn by a crash, and remove new journals a crash left behind.
struct JournalStart {
    std::unique_ptr<FileLock> lock;  // null when this copy may not play
    Outcome refusal;                 // then: why (about the lock file)
    bool mended = false;             // a torn tail was cut
    int leftoversRemoved = 0;
};
JournalStart startJournal(FileSystem& files, const std::filesystem::path& journal);

// Whether `tail`, the bytes after a journal's last whole record with any NUL
// bytes at its very end left out, is what a crash leaves of a record being
// appended: fewer than eight lines, of which only the last may lack its LF or
// end in a lone CR, that are, byte for byte, the start of a record this game
// writes (CR LF line ends, every whole field passing the checks Cancel Last
// Move makes). An empty tail is the start of any record.
bool isTornRecord(std::string_view tail);

// Cuts a journal back to its last whole record and syncs it, when it holds at
// least two whole records (16 lines ending in LF) and what follows them is a
// torn record, then nothing but NUL bytes if anything. A journal damaged in
// any other way is left as it is. True when it cut.
bool mendTornTail(FileSystem& files, const std::filesystem::path& journal);

// Removes "LastMove.dat.new-<16 hex>" files beside the journal. Returns how many.
int removeLeftoverJournals(FileSystem& files, const std::filesystem::path& journal);

// The files as the game writes its journal once it holds the lock: before
// anything is written, renamed or removed, the lock file at the journal must
// still be the one this copy locked. A copy whose journal folder was moved
// away and made again by another copy writes nothing into that copy's journal.
class LockedJournalFiles final : public FileSystem {
public:
    LockedJournalFiles(FileSystem& files, FileLock& lock) : m_files(files), m_lock(lock) {}

    Result<std::unique_ptr<OpenFile>> open(const std::filesystem::path& path,
                                           OpenMode mode) override;
    Outcome rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    Outcome remove(const std::filesystem::path& path) override;
    Outcome syncFolder(const std::filesystem::path& folder) override;
    Result<std::filesystem::path> resolve(const std::filesystem::path& path) override;
    Result<std::vector<std::filesystem::path>> list(const std::filesystem::path& folder) override;
    Result<std::unique_ptr<FileLock>> lock(const std::filesystem::path& path) override;

private:
    Outcome lockLost(const char* action, const std::filesystem::path& path);

    FileSystem& m_files;
    FileLock& m_lock;
};

}  // namespace orvane
