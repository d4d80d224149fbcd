#pragma once

// What the journal and the game ask of the files they keep: the one way they
// reach a disk. The program passes in the operating system's files (the platform
// layer implements this interface); the tests pass in fakes, among them one
// that models what a crash keeps of writes not yet synced.
//
// Standard C++ only: the platform layer includes this header and the
// failure value it carries (journal/failure.h), and nothing else of the
// journal.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "journal/failure.h"

namespace orvane {

// Which file it is: the device and the file's number on it (on Windows, the
// volume's serial number and the file index).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t index = 0;
    bool operator==(const FileIdentity&) const = default;
};

struct FileFacts {
    FileKind kind = FileKind::Other;
    std::int64_t size = 0;
    FileIdentity identity;
    // When the file's content or its entry last changed, in the system's own
    // units (ctime in nanoseconds; the change time on Windows): a file that
    // kept its identity and size but was written again has another one.
    std::int64_t changeTime = 0;
};

enum class OpenMode {
    Read,       // an existing file, from its start
    Append,     // an existing file, written at its end
    Write,      // an existing file, written from its start (a device in a file's place)
    CreateNew,  // a new file, written; fails when anything, a link included, has the name
};

class OpenFile {
public:
    virtual ~OpenFile() = default;
    virtual Result<FileFacts> facts() = 0;
    // Up to `size` bytes from the current position; 0 at the end.
    virtual Result<std::size_t> read(char* buffer, std::size_t size) = 0;
    virtual Result<> seek(std::int64_t offset) = 0;
    // All of `bytes`, over as many writes as the system needs.
    virtual Result<> writeAll(std::string_view bytes) = 0;
    virtual Result<> truncate(std::int64_t length) = 0;
    // The file's content reaches the disk: after a power cut it is there.
    virtual Result<> sync() = 0;
};

// What is left of `file`, read to its end, when that is at most `largest`
// bytes; otherwise `tooLarge` (a file that grew since it was looked at), and
// no more than one byte past `largest` is read.
inline Result<std::string> readToEnd(OpenFile& file, std::int64_t largest, const Failure& tooLarge)
{
    constexpr std::size_t kChunk = 1 << 16;
    std::string bytes;
    for (;;) {
        const std::size_t room = static_cast<std::size_t>(largest) + 1 - bytes.size();
        const std::size_t at = bytes.size();
        bytes.resize(at + std::min(kChunk, room));
        const auto got = file.read(bytes.data() + at, bytes.size() - at);
        if (!got)
            return got.failure();
        bytes.resize(at + got.value());
        if (static_cast<std::int64_t>(bytes.size()) > largest)
            return tooLarge;
        if (got.value() == 0)
            return bytes;
    }
}

// A lock on a lock file, held until it is destroyed or the process ends,
// however it ends.
class FileLock {
public:
    virtual ~FileLock() = default;
    // Whether the file that has the lock file's name now is the one locked.
    virtual bool stillHeld() = 0;
    // What the lock file keeps for the copy that holds it, after the line
    // naming its process: the bytes as the last holder left them, empty when
    // it left none. The lock file is the holder's own, so nothing else writes
    // there (kLargestLockNotes at most are read).
    virtual Result<std::string> readNotes() = 0;
    // Replaces the notes: the old ones are cut away, the new written after
    // them and, when `durable`, synced before it returns, the lock file's
    // name in its folder too the first time (a lock file this start made is
    // not on the disk otherwise). A crash on the way leaves the old notes,
    // none, or a part of the new, so notes that matter carry their own check.
    virtual Result<> writeNotes(std::string_view notes, bool durable) = 0;
};

inline constexpr std::size_t kLargestLockNotes = 1 << 16;

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // Opens without waiting: a pipe in a file's place cannot hold the program.
    virtual Result<std::unique_ptr<OpenFile>> open(const std::filesystem::path& path,
                                                   OpenMode mode) = 0;
    // Replaces `to` by `from` in one step.
    virtual Result<> rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual Result<> remove(const std::filesystem::path& path) = 0;
    // The folder's entries (files made, renamed and removed) reach the disk.
    virtual Result<> syncFolder(const std::filesystem::path& folder) = 0;
    // The file the system opens for `path`: absolute, with every link on the
    // way followed as the system follows it, its last link included. Where
    // nothing has the last name (or a link's target) yet, the place where it
    // would be made.
    virtual Result<std::filesystem::path> resolve(const std::filesystem::path& path) = 0;
    // The names of the entries of a folder.
    virtual Result<std::vector<std::filesystem::path>> list(
        const std::filesystem::path& folder) = 0;
    // Makes the folder and every folder missing on its way; done when it
    // stands already. On failure the reason is the system's words.
    virtual Result<> makeFolders(const std::filesystem::path& folder) = 0;
    // Takes the lock file `path` for this process, without waiting: a missing
    // one is made; a link in its place is replaced by a file; a regular file
    // is locked whatever it holds; anything else is refused as NotAFile, and
    // a lock another process holds as Busy.
    virtual Result<std::unique_ptr<FileLock>> lock(const std::filesystem::path& path) = 0;
    // The lock on the journal's lock file these files write under, which
    // keeps the copy's notes; none when they hold no lock.
    virtual FileLock* heldLock() { return nullptr; }
};

// Files that hand every call on to other files: a layer over them (the lock
// check, the busy cursor, a test's failing disk) overrides only what it adds.
class ForwardingFile : public OpenFile {
public:
    explicit ForwardingFile(std::unique_ptr<OpenFile> file) : m_file(std::move(file)) {}
    Result<FileFacts> facts() override { return m_file->facts(); }
    Result<std::size_t> read(char* buffer, std::size_t size) override
    {
        return m_file->read(buffer, size);
    }
    Result<> seek(std::int64_t offset) override { return m_file->seek(offset); }
    Result<> writeAll(std::string_view bytes) override { return m_file->writeAll(bytes); }
    Result<> truncate(std::int64_t length) override { return m_file->truncate(length); }
    Result<> sync() override { return m_file->sync(); }

protected:
    // Closes the file below before the layer's destructor goes on.
    void close() { m_file.reset(); }

private:
    std::unique_ptr<OpenFile> m_file;
};

class ForwardingFiles : public FileSystem {
public:
    explicit ForwardingFiles(FileSystem& files) : m_files(files) {}
    Result<std::unique_ptr<OpenFile>> open(const std::filesystem::path& path,
                                           OpenMode mode) override
    {
        return m_files.open(path, mode);
    }
    Result<> rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        return m_files.rename(from, to);
    }
    Result<> remove(const std::filesystem::path& path) override { return m_files.remove(path); }
    Result<> syncFolder(const std::filesystem::path& folder) override
    {
        return m_files.syncFolder(folder);
    }
    Result<std::filesystem::path> resolve(const std::filesystem::path& path) override
    {
        return m_files.resolve(path);
    }
    Result<std::vector<std::filesystem::path>> list(const std::filesystem::path& folder) override
    {
        return m_files.list(folder);
    }
    Result<> makeFolders(const std::filesystem::path& folder) override
    {
        return m_files.makeFolders(folder);
    }
    Result<std::unique_ptr<FileLock>> lock(const std::filesystem::path& path) override
    {
        return m_files.lock(path);
    }
    FileLock* heldLock() override { return m_files.heldLock(); }

protected:
    FileSystem& files() const { return m_files; }

private:
    FileSystem& m_files;
};

}  // namespace orvane
