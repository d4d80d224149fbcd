#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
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
    // The journal as the system opens it (a link followed): its lock file
    // and every new journal lie beside it.
    std::filesystem::path journal;
    bool mended = false;  // a torn tail was cut
    int leftoversRemoved = 0;
};
JournalStart startJournal(FileSystem& files, const std::filesystem::path& journal);

// Whether `tail`, the bytes after a journal's last whole record with any NUL
// bytes at its very end left out, is what a crash leaves of a record being
// appended: a strict prefix of a record this game writes (CR LF line ends,
// each value one the record checks accept where it stands, a name in any
// letter case). An empty tail is the start of any record.
bool isTornRecord(std::string_view tail);

// Cuts a torn tail off the journal and syncs it. The start changes nothing
// else: only when everything before the tail is whole records as this game
// writes them (the two seed records, or the record of a drop that made the
// journal, then records that pass the record checks, all with CR LF line
// ends), and the tail is a torn record and then nothing but NUL bytes (either
// may be empty) that does not read as a whole record. A journal larger than
// kLargestJournal is not read. True when it cut.
bool mendTornTail(FileSystem& files, const std::filesystem::path& journal);

// Removes "LastMove.dat.new-<16 hex>" files beside the journal. Returns how many.
int removeLeftoverJournals(FileSystem& files, const std::filesystem::path& journal);

// The files as the game writes its journal once it holds the lock: before
// anything is written, renamed or removed, the lock file at the journal must
// still be the one this copy locked. When it is not (removed, or its folder
// moved away), the lock is taken again, which succeeds only while nobody
// holds it, and play goes on only if the journal is still as this copy last
// left it (the same file, size and change time, or still missing); otherwise
// the new lock is let go and the write refused as LockLost. A copy whose
// journal folder was moved away and made again by another copy writes nothing
// into that copy's journal.
class LockedJournalFiles final : public ForwardingFiles {
public:
    // `journal`: as the start found it (JournalStart::journal); `lock`: the
    // lock on its lock file.
    LockedJournalFiles(FileSystem& files, std::unique_ptr<FileLock> lock,
                       std::filesystem::path journal);

    Result<std::unique_ptr<OpenFile>> open(const std::filesystem::path& path,
                                           OpenMode mode) override;
    Outcome rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    Outcome remove(const std::filesystem::path& path) override;

private:
    class NotingFile;
    // What stands at the journal: its facts, or nothing when it is missing.
    using JournalLook = std::optional<FileFacts>;

    Outcome stillOurs(const char* action, const std::filesystem::path& path);
    std::optional<JournalLook> lookAtJournal();
    // Remembers the journal as this copy's last change left it.
    void noteJournal();

    std::unique_ptr<FileLock> m_lock;
    std::filesystem::path m_journal;
    std::optional<JournalLook> m_left;       // nothing when it could not be looked at
    std::set<std::filesystem::path> m_made;  // made under fresh names, not renamed yet
};

}  // namespace orvane
