#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "platform/file_failures.h"
#include "platform/lock_holder.h"
#include "platform/resolved_path.h"
#include "platform/system_files.h"
#include "platform/system_reason.h"

namespace orvane {

namespace fs = std::filesystem;

namespace {

FileKind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISFIFO(mode) || S_ISSOCK(mode))
        return FileKind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    return FileKind::Other;
}

Failure::Kind kindOfError(int error)
{
    switch (error) {
        case ENOENT:
            return Failure::Kind::Missing;
        case EEXIST:
            return Failure::Kind::Exists;
        case EISDIR:
            return Failure::Kind::NotAFile;
        case ENAMETOOLONG:
            return Failure::Kind::NameTooLong;
        case EWOULDBLOCK:
            return Failure::Kind::Busy;
        case ENOLCK:
            // A file system that cannot lock at all: an NFS mount without its
            // lock service, for one.
            return Failure::Kind::NoLocking;
        default:
            return Failure::Kind::Other;
    }
}

Failure failure(Failure::Action action, const fs::path& file, int error)
{
    return systemFailure(action, file, kindOfError(error), systemReason(error));
}

int openRetrying(const fs::path& path, int flags, mode_t mode = 0)
{
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

FileIdentity identityOf(const struct stat& status)
{
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

class PosixFile final : public OpenFile {
public:
    PosixFile(int fd, fs::path path) : m_fd(fd), m_path(std::move(path)) {}

    Result<FileFacts> facts() override
    {
        struct stat status {};
        if (::fstat(m_fd.get(), &status) != 0)
            return failure(Failure::Action::Look, m_path, errno);
        return FileFacts{kindOf(status.st_mode), static_cast<std::int64_t>(status.st_size),
                         identityOf(status),
                         static_cast<std::int64_t>(status.st_ctim.tv_sec) * 1'000'000'000 +
                             status.st_ctim.tv_nsec};
    }

    Result<std::size_t> read(char* buffer, std::size_t size) override
    {
        for (;;) {
            const ssize_t got = ::read(m_fd.get(), buffer, size);
            if (got >= 0)
                return static_cast<std::size_t>(got);
            if (errno != EINTR)
                return failure(Failure::Action::Read, m_path, errno);
        }
    }

    Result<> seek(std::int64_t offset) override
    {
        if (::lseek(m_fd.get(), static_cast<off_t>(offset), SEEK_SET) < 0)
            return failure(Failure::Action::Seek, m_path, errno);
        return {};
    }

    Result<> writeAll(std::string_view bytes) override
    {
        while (!bytes.empty()) {
            const ssize_t put = ::write(m_fd.get(), bytes.data(), bytes.size());
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                return failure(Failure::Action::Write, m_path, errno);
            }
            if (put == 0)
                return failure(Failure::Action::Write, m_path, EIO);
            bytes.remove_prefix(static_cast<std::size_t>(put));
        }
        return {};
    }

    Result<> truncate(std::int64_t length) override
    {
        int result = 0;
        do {
            result = ::ftruncate(m_fd.get(), static_cast<off_t>(length));
        } while (result != 0 && errno == EINTR);
        if (result != 0)
            return failure(Failure::Action::Truncate, m_path, errno);
        return {};
    }

    Result<> sync() override
    {
        // Only a file holds what the game wrote: a device or a pipe in its
        // place is written as it is and never synced.
        struct stat status {};
        if (::fstat(m_fd.get(), &status) != 0)
            return failure(Failure::Action::Sync, m_path, errno);
        if (!S_ISREG(status.st_mode))
            return {};
            // Whatever the error, the write may not be on the disk: a file system
            // gone read-only after an I/O error answers EROFS. Never retried: a
            // second sync after a failed one may succeed with the data lost.
#ifdef __linux__
        const int result = ::fdatasync(m_fd.get());
#else
        const int result = ::fsync(m_fd.get());
#endif
        if (result != 0)
            return failure(Failure::Action::Sync, m_path, errno);
        return {};
    }

private:
    Descriptor m_fd;
    fs::path m_path;
};

// Writes this process's id at the start of the lock file it has just locked,
// for the message of a copy refused the lock. Best effort: a failure changes
// nothing, and the file is never synced for it. The notes after it stay.
void nameHolder(int fd)
{
    const std::string field = lockHolderField(::getpid());
    [[maybe_unused]] const ssize_t written = ::pwrite(fd, field.data(), field.size(), 0);
}

// The process the lock file names, read from the start of the file opened.
// A holder that could not write the file leaves the name of the copy before
// it there: a process that no longer runs is named as no one.
std::optional<std::int64_t> holderNamedIn(int fd)
{
    char start[kLockHolderBytes];
    ssize_t got = 0;
    do {
        got = ::pread(fd, start, sizeof start, 0);
    } while (got < 0 && errno == EINTR);
    if (got <= 0)
        return std::nullopt;
    const auto named = lockHolderIn(std::string_view(start, static_cast<std::size_t>(got)));
    if (named && ::kill(static_cast<pid_t>(*named), 0) != 0 && errno == ESRCH)
        return std::nullopt;
    return named;
}

// A lock the kernel holds on the open lock file: flock, which belongs to the
// open file itself and not, as an fcntl record lock does, to the process (a
// record lock is dropped when any descriptor of the file is closed).
class PosixLock final : public FileLock {
public:
    PosixLock(int fd, fs::path path, FileIdentity identity, bool writable)
        : m_fd(fd), m_path(std::move(path)), m_identity(identity), m_writable(writable)
    {
    }

    bool stillHeld() override
    {
        struct stat status {};
        return ::stat(m_path.c_str(), &status) == 0 && identityOf(status) == m_identity;
    }

    Result<std::string> readNotes() override
    {
        std::string notes(kLargestLockNotes, '\0');
        std::size_t filled = 0;
        while (filled < notes.size()) {
            const ssize_t got = ::pread(m_fd.get(), notes.data() + filled, notes.size() - filled,
                                        static_cast<off_t>(kLockHolderBytes + filled));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return failure(Failure::Action::Read, m_path, errno);
            if (got == 0)
                break;
            filled += static_cast<std::size_t>(got);
        }
        notes.resize(filled);
        return notes;
    }

    Result<> writeNotes(std::string_view notes, bool durable) override
    {
        if (!m_writable)
            return lockOpenedForReadingOnly(m_path);
        int result = 0;
        do {
            result = ::ftruncate(m_fd.get(), static_cast<off_t>(kLockHolderBytes));
        } while (result != 0 && errno == EINTR);
        if (result != 0)
            return failure(Failure::Action::Truncate, m_path, errno);
        for (std::size_t done = 0; done < notes.size();) {
            const ssize_t put = ::pwrite(m_fd.get(), notes.data() + done, notes.size() - done,
                                         static_cast<off_t>(kLockHolderBytes + done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                return failure(Failure::Action::Write, m_path, errno);
            done += static_cast<std::size_t>(put);
        }
        if (!durable)
            return {};
#ifdef __linux__
        result = ::fdatasync(m_fd.get());
#else
        result = ::fsync(m_fd.get());
#endif
        if (result != 0)
            return failure(Failure::Action::Sync, m_path, errno);
        if (!m_nameSynced) {
            const fs::path folder =
                m_path.parent_path().empty() ? fs::path(".") : m_path.parent_path();
            Descriptor dir(openRetrying(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (dir.get() < 0)
                return failure(Failure::Action::SyncFolder, folder, errno);
            if (::fsync(dir.get()) != 0 && errno != EINVAL)
                return failure(Failure::Action::SyncFolder, folder, errno);
            m_nameSynced = true;
        }
        return {};
    }

private:
    Descriptor m_fd;
    fs::path m_path;
    FileIdentity m_identity;
    bool m_writable;
    bool m_nameSynced = false;
};

class PosixFiles final : public FileSystem {
public:
    Result<std::unique_ptr<OpenFile>> open(const fs::path& path, OpenMode mode) override
    {
        int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
        switch (mode) {
            case OpenMode::Read:
                flags |= O_RDONLY;
                break;
            case OpenMode::Append:
                flags |= O_WRONLY | O_APPEND;
                break;
            case OpenMode::Write:
                flags |= O_WRONLY;
                break;
            case OpenMode::CreateNew:
                flags |= O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
                break;
        }
        const int fd = openRetrying(path, flags, 0666);
        if (fd < 0) {
            const int error = errno;
            // A pipe with no reader refuses a writer; say what stands there.
            if (error == ENXIO || error == ENODEV || error == EOPNOTSUPP) {
                struct stat status {};
                if (::stat(path.c_str(), &status) == 0 && kindOf(status.st_mode) == FileKind::Pipe)
                    return notAFile(Failure::Action::Open, path, FileKind::Pipe);
            }
            return failure(Failure::Action::Open, path, error);
        }
        // Opened without waiting; from here on, reads and writes of what is
        // not a pipe wait as usual.
        struct stat status {};
        if (::fstat(fd, &status) == 0 && kindOf(status.st_mode) != FileKind::Pipe)
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return std::unique_ptr<OpenFile>(std::make_unique<PosixFile>(fd, path));
    }

    Result<> rename(const fs::path& from, const fs::path& to) override
    {
        if (::rename(from.c_str(), to.c_str()) != 0)
            return failure(Failure::Action::Rename, from, errno);
        return {};
    }

    Result<> remove(const fs::path& path) override
    {
        if (::unlink(path.c_str()) != 0)
            return failure(Failure::Action::Remove, path, errno);
        return {};
    }

    Result<> syncFolder(const fs::path& folder) override
    {
        const fs::path name = folder.empty() ? fs::path(".") : folder;
        Descriptor fd(openRetrying(name, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (fd.get() < 0)
            return failure(Failure::Action::SyncFolder, folder, errno);
        // EINVAL is what fsync of a folder answers where the file system
        // does not implement it at all: nothing more can be done there. Every
        // other error fails, EROFS included: on a file system gone read-only
        // a rename just made may not be on the disk.
        if (::fsync(fd.get()) != 0 && errno != EINVAL)
            return failure(Failure::Action::SyncFolder, folder, errno);
        return {};
    }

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
        struct stat named {};
        if (::lstat(path.c_str(), &named) == 0) {
            if (S_ISLNK(named.st_mode)) {
                // Never followed: the link goes, and a file of our own takes its place.
                if (::unlink(path.c_str()) != 0 && errno != ENOENT)
                    return failure(Failure::Action::Remove, path, errno);
                return std::nullopt;
            }
            // Anything else than a file is not opened at all: opening a
            // device may do something.
            if (!S_ISREG(named.st_mode))
                return notAFile(Failure::Action::Lock, path, kindOf(named.st_mode));
        } else if (errno != ENOENT) {
            return failure(Failure::Action::Lock, path, errno);
        }

        int fd = openRetrying(path, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        bool writable = fd >= 0;
        if (fd < 0 && (errno == EACCES || errno == EROFS))  // a lock needs no writing
            fd = openRetrying(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0 && errno == ENOENT) {
            fd = openRetrying(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            writable = fd >= 0;
            if (fd < 0 && errno == EEXIST)
                return std::nullopt;
        }
        if (fd < 0) {
            if (errno == ELOOP)
                return std::nullopt;  // a link appeared since the look
            return failure(Failure::Action::Lock, path, errno);
        }
        Descriptor held(fd);
        struct stat opened {};
        if (::fstat(fd, &opened) != 0)
            return failure(Failure::Action::Lock, path, errno);
        if (!S_ISREG(opened.st_mode))
            return notAFile(Failure::Action::Lock, path, kindOf(opened.st_mode));
        int locked = 0;
        do {
            locked = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            Failure refused = failure(Failure::Action::Lock, path, errno);
            if (refused.kind == Failure::Kind::Busy)
                refused.holderProcess = holderNamedIn(fd);
            return refused;
        }
        // The name may have been given to another file between the open
        // and the lock: only the file the name still names counts.
        struct stat now {};
        if (::stat(path.c_str(), &now) != 0 || identityOf(now) != identityOf(opened))
            return std::nullopt;
        if (writable)
            nameHolder(fd);
        return Result<std::unique_ptr<FileLock>>(
            std::make_unique<PosixLock>(held.release(), path, identityOf(opened), writable));
    }
};

}  // namespace

std::unique_ptr<FileSystem> systemFiles()
{
    return std::make_unique<PosixFiles>();
}

namespace {

bool isProgramFile(const fs::path& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

Result<fs::path> programFolderOfCommand(std::string_view command, std::string_view searchPath,
                                        const fs::path& currentFolder)
{
    const std::string named(command);
    const auto notFound = [&](std::string reason) {
        return Failure{Failure::Kind::Missing, Failure::Action::Find, fs::path(named),
                       std::move(reason)};
    };
    if (named.empty())
        return notFound("the command it was started with is empty");
    fs::path program;
    if (named.find('/') != std::string::npos) {
        program = named;
        if (program.is_relative()) {
            if (!currentFolder.is_absolute())
                return notFound("the command \"" + named +
                                "\" it was started with is relative, and the current folder is "
                                "not known");
            program = currentFolder / program;
        }
        if (!isProgramFile(program))
            return notFound("the command \"" + named +
                            "\" it was started with names no program file");
    } else {
        for (std::size_t start = 0; start <= searchPath.size();) {
            std::size_t end = searchPath.find(':', start);
            if (end == std::string_view::npos)
                end = searchPath.size();
            const fs::path folder(std::string(searchPath.substr(start, end - start)));
            if (folder.is_absolute() && isProgramFile(folder / named)) {
                program = folder / named;
                break;
            }
            start = end + 1;
        }
        if (program.empty())
            return notFound("the command \"" + named +
                            "\" it was started with is in no folder of PATH");
    }
    std::error_code ec;
    const fs::path real = fs::canonical(program, ec);
    if (ec)
        return notFound("the program file " + displayName(program) +
                        " cannot be followed: " + ec.message());
    return real.parent_path();
}

Result<fs::path> programFolder(const char* command)
{
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && program.is_absolute())
        return program.parent_path();
    const std::string systemSays = "/proc/self/exe cannot be read (" +
                                   (ec ? ec.message() : std::string("it names no absolute path")) +
                                   ")";
    const char* searchPath = std::getenv("PATH");
    const fs::path current = fs::current_path(ec);
    auto found = programFolderOfCommand(command ? command : "", searchPath ? searchPath : "",
                                        ec ? fs::path() : current);
    if (!found)
        return Failure{Failure::Kind::Missing,
                       Failure::Action::Find,
                       {},
                       systemSays + ", and " + found.failure().reason};
    return found;
}

fs::path userDataFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "Orvane";
    const char* home = std::getenv("HOME");
    if (home && fs::path(home).is_absolute())
        return fs::path(home) / ".local" / "share" / "Orvane";
    return {};
}

bool isSystemSoftwareFolder(const fs::path& folder)
{
    const fs::path normal = folder.lexically_normal();
    auto part = normal.begin();
    return normal.is_absolute() && ++part != normal.end() && *part == "usr";
}

}  // namespace orvane
