#pragma once

// Files in memory that remember what a crash or a power cut would keep.
//
// A file is an object apart from its names. It has durable content (what is
// on the disk) and live content (what the program reads); a write or a
// truncate changes the live content at once and stays pending until the file
// is synced, which makes the live content durable. A folder likewise has
// durable entries and live entries (name -> file object); a create, rename or
// remove changes the live entries at once and stays pending, in order, until
// the folder is synced.
//
// crashStates() lists what a crash at this moment may leave behind, each as a
// new CrashFiles whose durable and live states are that state. A copy of a
// CrashFiles is the whole disk at that moment (value semantics), so a test can
// crash after every operation without replaying from the start.
//
// The object is one process: lock() refuses as Busy a lock file this process
// already holds, and a copy holds no locks (a crash releases them all). Files
// opened and locks taken must be let go before the CrashFiles they came from.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "journal/file_system.h"

namespace orvane::test {

// A sync that the fake answers with success but keeps nothing of, to show
// what the journal would lose on a disk that behaved so.
enum class IgnoredSync {
    None,
    AppendedFiles,  // sync() of a file opened with OpenMode::Append
    CreatedFiles,   // sync() of a file opened with OpenMode::CreateNew
    Folders,        // every syncFolder()
    LockNotes,      // the sync of the notes written in a lock file
};

// A call the fake fails once it is armed, as a disk in trouble fails it: the
// failed call changes nothing and makes nothing durable.
enum class FailedCall {
    FileSync,    // OpenFile::sync() answers an I/O error
    FolderSync,  // syncFolder() answers an I/O error
    CutBack,     // OpenFile::truncate() answers an I/O error
};

struct CrashState;

class CrashFiles final : public FileSystem {
public:
    CrashFiles();
    ~CrashFiles() override;
    // The disk as it stands, pending changes included; the switches come
    // along, the locks and the observer do not.
    CrashFiles(const CrashFiles& other);
    CrashFiles& operator=(const CrashFiles& other);

    // An empty folder, already on the disk.
    void addFolder(const std::filesystem::path& folder);

    // The bytes of the file that has the name now; nothing when no file has it.
    std::optional<std::string> liveBytes(const std::filesystem::path& path) const;
    // The live names in a folder.
    std::vector<std::string> names(const std::filesystem::path& folder) const;
    // Whether a folder has changes not yet synced.
    bool hasPendingEntries(const std::filesystem::path& folder) const;

    void ignoreSyncs(IgnoredSync which) { m_ignored = which; }
    // The next `count` calls of that kind fail (a copy starts with none armed).
    void failNext(FailedCall call, int count = 1) { m_armed[call] = count; }
    void disarm() { m_armed.clear(); }

    // Every operation on the files (FileSystem and OpenFile calls, reads
    // included) is counted; `observer` runs after each one, with the files as
    // the operation left them. It must not use these files itself: it may
    // copy them, or call crashStates().
    void onOperation(std::function<void(const CrashFiles&)> observer);
    std::int64_t operationCount() const { return m_operations; }
    // "#12 writeAll /game/LastMove.dat (64 bytes at 0)".
    const std::string& lastOperation() const { return m_lastOperation; }
    // Counts the operations that changed what a crash may leave: two moments
    // with the same count have the same crash states.
    std::int64_t changeCount() const { return m_changes; }

    // Every state a crash now may leave: each folder keeps its durable entries
    // and any in-order prefix of its pending changes; each file those entries
    // name keeps its durable content, plus any in-order prefix of its pending
    // changes, the last of them possibly cut short: a write cut at each line
    // end, one byte into each line, in mid-line and between a line's CR and
    // LF, or written as NUL bytes (whole, or after each line end). Files left
    // without a name are gone. When several files have pending changes (a
    // journal and its lock file's notes), each is cut in all those ways in
    // turn while every other keeps its durable content plus any in-order
    // prefix of its pending changes, each whole: the disk keeps no order
    // between files.
    std::vector<CrashState> crashStates() const;

    Result<std::unique_ptr<OpenFile>> open(const std::filesystem::path& path,
                                           OpenMode mode) override;
    Result<> rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    Result<> remove(const std::filesystem::path& path) override;
    Result<> syncFolder(const std::filesystem::path& folder) override;
    // No links here: every path names itself.
    Result<std::filesystem::path> resolve(const std::filesystem::path& path) override;
    Result<std::vector<std::filesystem::path>> list(const std::filesystem::path& folder) override;
    // Folders stand here as the test adds them: one it did not add is not made.
    Result<> makeFolders(const std::filesystem::path& folder) override;
    Result<std::unique_ptr<FileLock>> lock(const std::filesystem::path& path) override;

private:
    friend class CrashFile;
    friend class CrashLock;

    struct FileChange {
        bool truncate = false;
        std::int64_t at = 0;  // a write's offset, a truncate's new length
        std::string bytes;
    };
    struct FileObject {
        std::string durable;
        std::string live;
        std::vector<FileChange> pending;
        std::int64_t changes = 0;  // the file's change time: one tick a write or truncate
    };
    struct FolderChange {
        enum class Kind { Create, Rename, Remove } kind;
        std::string name;
        std::string to;  // a rename's new name
        int file = 0;
    };
    using Entries = std::map<std::string, int>;
    struct FolderState {
        Entries durable;
        Entries live;
        std::vector<FolderChange> pending;
    };
    // What this process holds; shared with its locks so they may ask after
    // the files are gone.
    struct Process {
        CrashFiles* files = nullptr;
        std::set<int> locked;
        std::map<int, int> openHandles;
    };

    void done(std::string what, bool changed);
    FolderState* folderOf(const std::filesystem::path& path);
    const FolderState* folderOf(const std::filesystem::path& path) const;
    void change(const std::filesystem::path& folder, FolderChange change);
    void writeTo(int file, std::int64_t at, const std::string& bytes);
    void truncateTo(int file, std::int64_t length);
    bool syncFile(int file);
    void forgetUnnamed();
    // Whether an armed failure answers this call (and uses it up).
    bool fails(FailedCall call);

    std::map<int, FileObject> m_files;
    std::map<std::filesystem::path, FolderState> m_folders;
    int m_nextFile = 1;
    IgnoredSync m_ignored = IgnoredSync::None;
    std::map<FailedCall, int> m_armed;
    std::int64_t m_operations = 0;
    std::int64_t m_changes = 0;
    std::string m_lastOperation;
    std::function<void(const CrashFiles&)> m_observer;
    std::shared_ptr<Process> m_process;
};

// One thing a crash may leave, and how it came about.
struct CrashState {
    CrashFiles files;
    std::string description;
};

}  // namespace orvane::test
