#include <windows.h>

#include "platform/file_failures.h"
#include "platform/lock_holder.h"
#include "platform/reparse_tags.h"
#include "platform/resolved_path.h"
#include "platform/system_files.h"
#include "platform/system_reason.h"
// After windows.h:
#include <knownfolders.h>
#include <shlobj.h>

#include <system_error>
#include <utility>

namespace orvane {

namespace fs = std::filesystem;

namespace {

bool isFolder(const fs::path& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

Failure::Kind kindOfError(DWORD error, const fs::path& file)
{
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return Failure::Kind::Missing;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return Failure::Kind::Exists;
        case ERROR_ACCESS_DENIED:
            // Opening a folder as a file is refused as a missing right.
            return isFolder(file) ? Failure::Kind::NotAFile : Failure::Kind::Other;
        case ERROR_FILENAME_EXCED_RANGE:
            return Failure::Kind::NameTooLong;
        case ERROR_LOCK_VIOLATION:
            return Failure::Kind::Busy;
        case ERROR_SHARING_VIOLATION:
            // Every copy of the game opens its files sharing them with the
            // others: another program (a backup tool, a virus scanner) has it.
            return Failure::Kind::InUse;
        default:
            return Failure::Kind::Other;
    }
}

Failure failure(Failure::Action action, const fs::path& file, DWORD error)
{
    return systemFailure(action, file, kindOfError(error, file), systemReason(error));
}

class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : m_handle(handle) {}
    ~Handle()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return m_handle; }
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE release() { return std::exchange(m_handle, INVALID_HANDLE_VALUE); }

private:
    HANDLE m_handle;
};

bool identityOf(HANDLE handle, FileIdentity& identity, FileKind* kind = nullptr)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info))
        return false;
    identity.device = info.dwVolumeSerialNumber;
    identity.index = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    if (kind)
        *kind = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FileKind::Folder
                                                                        : FileKind::Regular;
    return true;
}

FileKind kindOf(HANDLE handle)
{
    switch (GetFileType(handle)) {
        case FILE_TYPE_DISK: {
            FileIdentity ignored;
            FileKind kind = FileKind::Regular;
            identityOf(handle, ignored, &kind);
            return kind;
        }
        case FILE_TYPE_CHAR:
            return FileKind::Device;
        case FILE_TYPE_PIPE:
            return FileKind::Pipe;
        default:
            return FileKind::Other;
    }
}

class WindowsFile final : public OpenFile {
public:
    WindowsFile(HANDLE handle, fs::path path, bool appending)
        : m_handle(handle), m_path(std::move(path)), m_appending(appending)
    {
    }

    Result<FileFacts> facts() override
    {
        FileFacts facts;
        facts.kind = kindOf(m_handle.get());
        if (facts.kind == FileKind::Regular) {
            LARGE_INTEGER size{};
            FILE_BASIC_INFO times{};
            if (!GetFileSizeEx(m_handle.get(), &size) ||
                !identityOf(m_handle.get(), facts.identity) ||
                !GetFileInformationByHandleEx(m_handle.get(), FileBasicInfo, &times, sizeof times))
                return failure(Failure::Action::Look, m_path, GetLastError());
            facts.size = size.QuadPart;
            facts.changeTime = times.ChangeTime.QuadPart;  // in 100 ns
        }
        return facts;
    }

    Result<std::size_t> read(char* buffer, std::size_t size) override
    {
        DWORD got = 0;
        const DWORD wanted = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        if (!ReadFile(m_handle.get(), buffer, wanted, &got, nullptr)) {
            const DWORD error = GetLastError();
            if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF)
                return std::size_t{0};
            return failure(Failure::Action::Read, m_path, error);
        }
        return static_cast<std::size_t>(got);
    }

    Result<> seek(std::int64_t offset) override
    {
        LARGE_INTEGER to{};
        to.QuadPart = offset;
        if (!SetFilePointerEx(m_handle.get(), to, nullptr, FILE_BEGIN))
            return failure(Failure::Action::Seek, m_path, GetLastError());
        return {};
    }

    Result<> writeAll(std::string_view bytes) override
    {
        if (m_appending) {
            LARGE_INTEGER none{};
            if (!SetFilePointerEx(m_handle.get(), none, nullptr, FILE_END))
                return failure(Failure::Action::Write, m_path, GetLastError());
        }
        while (!bytes.empty()) {
            const DWORD wanted =
                bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
            DWORD put = 0;
            if (!WriteFile(m_handle.get(), bytes.data(), wanted, &put, nullptr))
                return failure(Failure::Action::Write, m_path, GetLastError());
            if (put == 0)
                return failure(Failure::Action::Write, m_path, ERROR_WRITE_FAULT);
            bytes.remove_prefix(put);
        }
        return {};
    }

    Result<> truncate(std::int64_t length) override
    {
        LARGE_INTEGER to{};
        to.QuadPart = length;
        if (!SetFilePointerEx(m_handle.get(), to, nullptr, FILE_BEGIN) ||
            !SetEndOfFile(m_handle.get()))
            return failure(Failure::Action::Truncate, m_path, GetLastError());
        return {};
    }

    Result<> sync() override
    {
        // Only a file holds what the game wrote: a device in its place is
        // written as it is and never synced.
        if (kindOf(m_handle.get()) != FileKind::Regular)
            return {};
        if (!FlushFileBuffers(m_handle.get()))
            return failure(Failure::Action::Sync, m_path, GetLastError());
        return {};
    }

private:
    Handle m_handle;
    fs::path m_path;
    bool m_appending;
};

// Where the lock lies: beyond anything the file holds, since a locked range
// cannot be read by others (the message may read the file).
constexpr DWORD kLockOffsetHigh = 1;  // 4 GiB

static_assert(kReparseTagSymlink == IO_REPARSE_TAG_SYMLINK);
static_assert(kReparseTagMountPoint == IO_REPARSE_TAG_MOUNT_POINT);

// The reparse tag an open file carries; nothing when it carries none.
std::optional<DWORD> reparseTagOf(HANDLE handle)
{
    FILE_ATTRIBUTE_TAG_INFO info{};
    if (!GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &info, sizeof info) ||
        (info.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
        return std::nullopt;
    return info.ReparseTag;
}

// Whether what has the name is a link (a folder's junction included), looked
// at without following it.
bool isLinkAt(const fs::path& path)
{
    Handle opened(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING,
                              FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!opened.valid())
        return false;
    const std::optional<DWORD> tag = reparseTagOf(opened.get());
    return tag && isLinkReparseTag(*tag);
}

// Writes this process's id at the start of the lock file it has just locked,
// for the message of a copy refused the lock. Best effort: a failure changes
// nothing, and the file is never flushed for it. The notes after it stay.
void nameHolder(HANDLE handle)
{
    const std::string field = lockHolderField(GetCurrentProcessId());
    OVERLAPPED at{};  // the file's start, whatever the handle's position
    DWORD written = 0;
    WriteFile(handle, field.data(), static_cast<DWORD>(field.size()), &written, &at);
}

// Whether the process `process` still runs; in doubt (one of another user,
// say), it does.
bool processRuns(std::int64_t process)
{
    HANDLE handle =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process));
    if (!handle)
        return GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    const bool ended = GetExitCodeProcess(handle, &code) && code != STILL_ACTIVE;
    CloseHandle(handle);
    return !ended;
}

// The process the lock file names, read from the start of the file opened.
// A holder that could not write the file leaves the name of the copy before
// it there: a process that no longer runs is named as no one.
std::optional<std::int64_t> holderNamedIn(HANDLE handle)
{
    char start[kLockHolderBytes];
    OVERLAPPED from{};  // the file's start, whatever the handle's position
    DWORD got = 0;
    if (!ReadFile(handle, start, sizeof start, &got, &from) || got == 0)
        return std::nullopt;
    const auto named = lockHolderIn(std::string_view(start, got));
    if (named && !processRuns(*named))
        return std::nullopt;
    return named;
}

class WindowsLock final : public FileLock {
public:
    WindowsLock(HANDLE handle, fs::path path, FileIdentity identity, bool writable)
        : m_handle(handle), m_path(std::move(path)), m_identity(identity), m_writable(writable)
    {
    }

    bool stillHeld() override
    {
        Handle now(CreateFileW(
            m_path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        FileIdentity identity;
        return now.valid() && identityOf(now.get(), identity) && identity == m_identity;
    }

    Result<std::string> readNotes() override
    {
        std::string notes(kLargestLockNotes, '\0');
        std::size_t filled = 0;
        while (filled < notes.size()) {
            OVERLAPPED at{};
            at.Offset = static_cast<DWORD>(kLockHolderBytes + filled);
            DWORD got = 0;
            if (!ReadFile(m_handle.get(), notes.data() + filled,
                          static_cast<DWORD>(notes.size() - filled), &got, &at)) {
                const DWORD error = GetLastError();
                if (error == ERROR_HANDLE_EOF)
                    break;
                return failure(Failure::Action::Read, m_path, error);
            }
            if (got == 0)
                break;
            filled += got;
        }
        notes.resize(filled);
        return notes;
    }

    Result<> writeNotes(std::string_view notes, bool durable) override
    {
        if (!m_writable)
            return lockOpenedForReadingOnly(m_path);
        LARGE_INTEGER end{};
        end.QuadPart = static_cast<LONGLONG>(kLockHolderBytes);
        if (!SetFilePointerEx(m_handle.get(), end, nullptr, FILE_BEGIN) ||
            !SetEndOfFile(m_handle.get()))
            return failure(Failure::Action::Truncate, m_path, GetLastError());
        for (std::size_t done = 0; done < notes.size();) {
            OVERLAPPED at{};
            at.Offset = static_cast<DWORD>(kLockHolderBytes + done);
            DWORD put = 0;
            if (!WriteFile(m_handle.get(), notes.data() + done,
                           static_cast<DWORD>(notes.size() - done), &put, &at))
                return failure(Failure::Action::Write, m_path, GetLastError());
            done += put;
        }
        if (durable && !FlushFileBuffers(m_handle.get()))
            return failure(Failure::Action::Sync, m_path, GetLastError());
        return {};
    }

private:
    Handle m_handle;  // the lock ends when the handle is closed
    fs::path m_path;
    FileIdentity m_identity;
    bool m_writable;
};

class WindowsFiles final : public FileSystem {
public:
    Result<std::unique_ptr<OpenFile>> open(const fs::path& path, OpenMode mode) override
    {
        // A file opened to write is looked at too (its size, identity and
        // change time), which asks for the right to read its attributes.
        DWORD access = GENERIC_WRITE | FILE_READ_ATTRIBUTES;
        DWORD disposition = OPEN_EXISTING;
        switch (mode) {
            case OpenMode::Read:
                access = GENERIC_READ;
                break;
            case OpenMode::Append:
            case OpenMode::Write:
                break;
            case OpenMode::CreateNew:
                disposition = CREATE_NEW;
                break;
        }
        // No security attributes: a program the game starts inherits no handle.
        HANDLE handle = CreateFileW(path.c_str(), access,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return failure(Failure::Action::Open, path, GetLastError());
        return std::unique_ptr<OpenFile>(
            std::make_unique<WindowsFile>(handle, path, mode == OpenMode::Append));
    }

    Result<> rename(const fs::path& from, const fs::path& to) override
    {
        if (!MoveFileExW(from.c_str(), to.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return failure(Failure::Action::Rename, from, GetLastError());
        return {};
    }

    Result<> remove(const fs::path& path) override
    {
        if (!DeleteFileW(path.c_str()))
            return failure(Failure::Action::Remove, path, GetLastError());
        return {};
    }

    // The file system keeps its own entries in its log, and renames are
    // written through: there is no folder to sync.
    Result<> syncFolder(const fs::path&) override { return {}; }

    Result<fs::path> resolve(const fs::path& path) override { return resolvedPath(path); }

    Result<std::vector<fs::path>> list(const fs::path& folder) override
    {
        return listFolder(folder);
    }

    Result<> makeFolders(const fs::path& folder) override { return orvane::makeFolders(folder); }

    Result<std::unique_ptr<FileLock>> lock(const fs::path& path) override
    {
        return lockInRounds(path, [&]() -> LockRound { return lockRound(path); });
    }

private:
    static LockRound lockRound(const fs::path& path)
    {
        const DWORD attributes = GetFileAttributesW(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            // Never followed: a link goes, and a file of our own takes its
            // place. A cloud file's or any other reparse point stays.
            if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 && isLinkAt(path)) {
                const bool removed = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0
                                         ? RemoveDirectoryW(path.c_str())
                                         : DeleteFileW(path.c_str());
                if (!removed)
                    return failure(Failure::Action::Remove, path, GetLastError());
                return std::nullopt;
            }
            if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
                return notAFile(Failure::Action::Lock, path, FileKind::Folder);
        }
        // Opened without delete sharing: while the game runs, nobody can
        // remove or rename the lock file from under it.
        const auto openLock = [&](DWORD access) {
            return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                               OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT,
                               nullptr);
        };
        HANDLE opened = openLock(GENERIC_READ | GENERIC_WRITE);
        const bool writable = opened != INVALID_HANDLE_VALUE;
        if (opened == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED &&
            !isFolder(path))
            opened = openLock(GENERIC_READ);  // a lock needs no writing
        if (opened == INVALID_HANDLE_VALUE)
            return failure(Failure::Action::Lock, path, GetLastError());
        Handle handle(opened);
        // A link made since the look is not followed: it goes next round.
        const std::optional<DWORD> tag = reparseTagOf(handle.get());
        if (tag && isLinkReparseTag(*tag))
            return std::nullopt;
        const FileKind kind = kindOf(handle.get());
        if (kind != FileKind::Regular)
            return notAFile(Failure::Action::Lock, path, kind);
        OVERLAPPED where{};
        where.OffsetHigh = kLockOffsetHigh;
        if (!LockFileEx(handle.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                        &where)) {
            const DWORD error = GetLastError();
            Failure refused = failure(Failure::Action::Lock, path, error);
            switch (error) {
                case ERROR_LOCK_VIOLATION:  // another copy holds it
                case ERROR_IO_PENDING:
                    refused.kind = Failure::Kind::Busy;
                    refused.holderProcess = holderNamedIn(handle.get());
                    break;
                // A file system without locks: a driver that has no lock
                // control answers an invalid function, a server that
                // refuses locks one not supported.
                case ERROR_NOT_SUPPORTED:
                case ERROR_INVALID_FUNCTION:
                    refused.kind = Failure::Kind::NoLocking;
                    break;
                default:
                    break;
            }
            return refused;
        }
        FileIdentity identity;
        if (!identityOf(handle.get(), identity))
            return failure(Failure::Action::Lock, path, GetLastError());
        // A file with a reparse point of its own (a cloud file) is
        // locked as it is, but not written to.
        if (writable && !tag)
            nameHolder(handle.get());
        return Result<std::unique_ptr<FileLock>>(
            std::make_unique<WindowsLock>(handle.release(), path, identity, writable && !tag));
    }
};

}  // namespace

std::unique_ptr<FileSystem> systemFiles()
{
    return std::make_unique<WindowsFiles>();
}

Result<fs::path> programFile()
{
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0)
            return Failure{Failure::Kind::Missing,
                           Failure::Action::Find,
                           {},
                           "the system does not name the program's file (" +
                               systemReason(GetLastError()) + ")"};
        if (length < name.size()) {
            name.resize(length);
            break;
        }
        name.resize(name.size() * 2);
    }
    const fs::path program(name);
    if (!program.is_absolute())
        return Failure{Failure::Kind::Missing, Failure::Action::Find, program,
                       "the system names the program's file by a relative path"};
    return program;
}

// The system always knows the program's own file here: the command it was
// started with is not needed.
Result<fs::path> programFolder(const char*)
{
    auto program = programFile();
    if (!program)
        return program.failure();
    return program.value().parent_path();
}

fs::path userDataFolder()
{
    PWSTR folder = nullptr;
    fs::path data;
    // Neither checked nor waited for: a roaming folder redirected to a share
    // that is offline would hold the start. The journal's place is made (or
    // found unusable) when it is chosen.
    if (SUCCEEDED(
            SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DONT_VERIFY, nullptr, &folder)))
        data = fs::path(folder) / "Orvane";
    CoTaskMemFree(folder);
    return data;
}

bool isSystemSoftwareFolder(const fs::path&)
{
    return false;
}

}  // namespace orvane
