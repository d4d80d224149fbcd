#include "core/move_journal.h"

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <sys/types.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orvane {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNotReadable = "The journal could not be read";
constexpr int kFreshNameTries = 16;

std::string errnoText(int error)
{
    return std::generic_category().message(error);
}

// ---------------------------------------------------------------------------
// Opening a file by name once, without waiting, and looking at what was opened.

enum class OpenFor {
    Reading,     // an existing file
    Appending,   // an existing file, written at its end
    Writing,     // an existing file, written from its start (a device in the journal's place)
    CreatingNew  // a new file; fails when anything, a link included, has the name
};

// What an open descriptor refers to, from the descriptor itself.
struct OpenedKind {
    bool regular = false;
    bool folder = false;
    bool pipe = false;  // a pipe or a socket
    bool device = false;
    std::int64_t size = 0;
};

// Opens `path` for `how`; -1 with errno set on failure. On POSIX the open
// never waits: a pipe with no one at the other end cannot hold the program.
int openDescriptor(const fs::path& path, OpenFor how)
{
#ifdef _WIN32
    int flags = _O_BINARY | _O_NOINHERIT;
    switch (how) {
        case OpenFor::Reading:
            flags |= _O_RDONLY;
            break;
        case OpenFor::Appending:
            flags |= _O_WRONLY | _O_APPEND;
            break;
        case OpenFor::Writing:
            flags |= _O_WRONLY;
            break;
        case OpenFor::CreatingNew:
            flags |= _O_WRONLY | _O_CREAT | _O_EXCL;
            break;
    }
    int fd = -1;
    const errno_t error = _wsopen_s(&fd, path.c_str(), flags, _SH_DENYNO, _S_IREAD | _S_IWRITE);
    if (error != 0) {
        errno = error;
        return -1;
    }
    return fd;
#else
    int flags = O_CLOEXEC | O_NOCTTY;
    switch (how) {
        case OpenFor::Reading:
            flags |= O_RDONLY | O_NONBLOCK;
            break;
        case OpenFor::Appending:
            flags |= O_WRONLY | O_APPEND | O_NONBLOCK;
            break;
        case OpenFor::Writing:
            flags |= O_WRONLY | O_NONBLOCK;
            break;
        case OpenFor::CreatingNew:
            flags |= O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
            break;
    }
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
#endif
}

bool kindOf(int fd, OpenedKind& kind)
{
#ifdef _WIN32
    struct _stat64 status {};
    if (_fstat64(fd, &status) != 0)
        return false;
    const auto type = status.st_mode & _S_IFMT;
    kind.regular = type == _S_IFREG;
    kind.folder = type == _S_IFDIR;
    kind.pipe = type == _S_IFIFO;
    kind.device = type == _S_IFCHR;
#else
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return false;
    kind.regular = S_ISREG(status.st_mode);
    kind.folder = S_ISDIR(status.st_mode);
    kind.pipe = S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode);
    kind.device = S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode);
#endif
    kind.size = static_cast<std::int64_t>(status.st_size);
    return true;
}

void closeDescriptor(int fd)
{
#ifdef _WIN32
    _close(fd);
#else
    ::close(fd);
#endif
}

// A descriptor checked as a journal, handed to stdio for reading or writing;
// when stdio cannot take it, the descriptor is closed and errno says why.
std::FILE* streamOrClose(int fd, const char* mode)
{
#ifdef _WIN32
    std::FILE* file = _fdopen(fd, mode);
#else
    // Checked: no pipe. From here reads and writes wait as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(fd, mode);
#endif
    if (!file) {
        const int error = errno;
        closeDescriptor(fd);
        errno = error;
    }
    return file;
}

bool cutBack(std::FILE* file, std::int64_t length)
{
#ifdef _WIN32
    return _chsize_s(_fileno(file), length) == 0;
#else
    return ::ftruncate(::fileno(file), static_cast<off_t>(length)) == 0;
#endif
}

// Why an opened file cannot be a journal, or nothing. A folder is refused;
// so are pipes and sockets, which would hold the program waiting. Devices
// are written as they are (a full disk shows itself there).
std::optional<std::string> notAJournal(const OpenedKind& kind)
{
    if (kind.folder)
        return std::string("it is a folder, not a file");
    if (kind.pipe)
        return std::string("it is a pipe or socket, not a file");
    return std::nullopt;
}

// The reason for a failed open, in the player's words where the system's say
// little. Only the wording looks at the name again; the refusal came from the open.
std::string openFailureText(const fs::path& path, int error)
{
    std::error_code ec;
    if (error == EISDIR)
        return "it is a folder, not a file";
#ifndef _WIN32
    if (error == ENXIO || error == ENODEV || error == EOPNOTSUPP) {
        const fs::file_status status = fs::status(path, ec);
        if (fs::is_fifo(status) || fs::is_socket(status))
            return "it is a pipe or socket, not a file";
    }
#endif
    const fs::path folder = path.parent_path();
    if (error == ENOENT && !folder.empty() && !fs::exists(folder, ec))
        return errnoText(error) + " (the folder " + folder.string() + " does not exist)";
    return errnoText(error);
}

bool seekTo(std::FILE* file, std::int64_t offset)
{
#ifdef _WIN32
    return _fseeki64(file, offset, SEEK_SET) == 0;
#else
    return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
#endif
}

std::string encodeRecord(const MoveRecord& record)
{
    std::string text;
    for (const CellValue& value : record) {
        text += encodeJournalValue(value);
        text += kCrLf;
    }
    return text;
}

// Writes `text` to an open stream in one write and closes it; the system's
// reason on failure. `keep` says how long the file was before, for a
// regular file to be cut back to on failure.
std::optional<std::string> writeAndClose(std::FILE* file, const std::string& text,
                                         std::optional<std::int64_t> keep)
{
    // One buffer for the whole text, so it reaches the file in one write.
    std::setvbuf(file, nullptr, _IOFBF, text.size() + 1);
    int error = 0;
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size())
        error = errno;
    if (std::fflush(file) != 0 && error == 0)
        error = errno;
    if (error != 0 && keep)
        cutBack(file, *keep);
    if (std::fclose(file) != 0 && error == 0)
        error = errno;
    if (error != 0)
        return errnoText(error);
    return std::nullopt;
}

// A journal the system keeps elsewhere through a link is written where the
// link points, so the link stays.
fs::path realJournalPath(const fs::path& path)
{
    // Read from the link itself, so a link to where no file is yet names that place.
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        fs::path target = fs::read_symlink(path, ec);
        if (ec)
            return path;
        if (target.is_relative())
            target = path.parent_path() / target;
        const fs::path real = fs::weakly_canonical(target, ec);
        if (!ec)
            return real;
    }
    return path;
}

std::uint64_t drawFromDevice()
{
    static std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// "LastMove.dat.new-" and 16 hex digits, beside `target`.
fs::path freshName(const fs::path& target, std::uint64_t random)
{
    static const char* const kDigits = "0123456789abcdef";
    std::string suffix = ".new-";
    for (int shift = 60; shift >= 0; shift -= 4)
        suffix += kDigits[(random >> shift) & 0xf];
    fs::path fresh = target;
    fresh += suffix;
    return fresh;
}

}  // namespace

std::string fileErrorText(const std::string& what, const fs::path& file, const std::string& reason)
{
    return what + " " + file.string() + ": " + reason + ".";
}

std::string encodeJournalValue(const CellValue& value)
{
    if (value.isNumber())
        return signedText(value.asNumber()) + " ";
    if (value.isText())
        return value.asText();
    return {};
}

CellValue decodeJournalValue(std::string_view line)
{
    const auto first = line.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = line.find_last_not_of(' ');
    std::string text(line.substr(first, last - first + 1));
    std::int64_t number = 0;
    if (parseWholeNumber(text, number))
        return CellValue::fromNumber(number);
    return CellValue::fromText(std::move(text));
}

MoveRecord recordOf(const SquareTable& table, const CellValue& first, const CellValue& from,
                    const CellValue& to)
{
    const int f = cellIndexOf(from);
    const int t = cellIndexOf(to);
    return {first, table.imageName[f], table.squareColor[f], table.pieceCode[f],
            to,    table.imageName[t], table.squareColor[t], table.pieceCode[t]};
}

std::optional<std::string> noJournalPlace(const GameState& state)
{
    if (!state.journalPath.empty())
        return std::nullopt;
    const std::string reason = state.noJournalReason.empty()
                                   ? "no folder was chosen for the journal"
                                   : state.noJournalReason;
    return "Moves cannot be recorded: " + reason + ".";
}

std::optional<std::string> saveLastMove(const GameState& state)
{
    if (auto none = noJournalPlace(state))
        return none;
    const fs::path& path = state.journalPath;
    const char* what = "The move could not be recorded in the journal";
    const std::string text =
        encodeRecord(recordOf(state.table, state.fromSquare, state.fromSquare, state.toSquare));

    // An existing journal is appended to; a missing one is created, and
    // removed again if the record cannot be written.
    // A journal that is a link to no file yet is created where the link points.
    std::optional<fs::path> created;
    int fd = openDescriptor(path, OpenFor::Appending);
    if (fd < 0 && errno == ENOENT) {
        const fs::path target = realJournalPath(path);
        fd = openDescriptor(target, OpenFor::CreatingNew);
        if (fd >= 0)
            created = target;
    }
    if (fd < 0)
        return fileErrorText(what, path, openFailureText(path, errno));

    OpenedKind kind;
    if (!kindOf(fd, kind)) {
        const int error = errno;
        closeDescriptor(fd);
        return fileErrorText(what, path, errnoText(error));
    }
    if (auto reason = notAJournal(kind)) {
        closeDescriptor(fd);
        return fileErrorText(what, path, *reason);
    }
    std::FILE* file = streamOrClose(fd, "ab");
    if (!file)
        return fileErrorText(what, path, errnoText(errno));
    // A regular journal is cut back to its old length if the record is not
    // written whole.
    const std::optional<std::int64_t> keep =
        kind.regular ? std::optional<std::int64_t>(kind.size) : std::nullopt;
    if (auto reason = writeAndClose(file, text, keep)) {
        if (created) {
            std::error_code ignored;
            fs::remove(*created, ignored);
        }
        return fileErrorText(what, path, *reason);
    }
    return std::nullopt;
}

std::optional<std::string> resetJournal(const GameState& state)
{
    return resetJournal(state, drawFromDevice);
}

std::optional<std::string> resetJournal(const GameState& state, const RandomDraw& draw)
{
    if (auto none = noJournalPlace(state))
        return none;
    const fs::path& path = state.journalPath;
    const MoveRecord seed =
        recordOf(state.table, CellValue::fromNumber(kSeedCell), state.fromSquare, state.toSquare);
    const std::string text = encodeRecord(seed) + encodeRecord(seed);
    const char* what = "A new game could not be started: the journal could not be written";

    const fs::path target = realJournalPath(path);

    // What stands in the journal's place now, looked at through one opening.
    if (const int probe = openDescriptor(target, OpenFor::Reading); probe >= 0) {
        OpenedKind kind;
        const bool known = kindOf(probe, kind);
        closeDescriptor(probe);
        if (known) {
            if (auto reason = notAJournal(kind))
                return fileErrorText(what, path, *reason);
            if (kind.device) {
                // A device has no old contents to keep: it is written directly,
                // if it is still a device once opened for writing.
                const int fd = openDescriptor(target, OpenFor::Writing);
                if (fd < 0)
                    return fileErrorText(what, path, openFailureText(target, errno));
                OpenedKind written;
                if (!kindOf(fd, written) || !written.device) {
                    closeDescriptor(fd);
                    return fileErrorText(what, path, "it changed while being written");
                }
                std::FILE* file = streamOrClose(fd, "wb");
                if (!file)
                    return fileErrorText(what, path, errnoText(errno));
                if (auto reason = writeAndClose(file, text, std::nullopt))
                    return fileErrorText(what, path, *reason);
                return std::nullopt;
            }
        }
    } else if (errno == ENXIO || errno == EISDIR) {
        return fileErrorText(what, path, openFailureText(target, errno));
    }

    // The new journal is written beside the old one under a fresh name and
    // then takes its place, so a failure at any step leaves the old journal
    // as it was, and nothing planted beside it is ever written through.
    fs::path fresh;
    int fd = -1;
    for (int attempt = 0; attempt < kFreshNameTries && fd < 0; ++attempt) {
        fresh = freshName(target, draw());
        fd = openDescriptor(fresh, OpenFor::CreatingNew);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        return fileErrorText(what, path, openFailureText(fresh, error));
    }
    std::error_code ec;
    std::FILE* file = streamOrClose(fd, "wb");
    if (!file) {
        const int error = errno;
        fs::remove(fresh, ec);
        return fileErrorText(what, path, errnoText(error));
    }
    if (auto reason = writeAndClose(file, text, std::nullopt)) {
        fs::remove(fresh, ec);
        return fileErrorText(what, path, *reason);
    }
    fs::rename(fresh, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(fresh, ignored);
        return fileErrorText(what, path, ec.message());
    }
    return std::nullopt;
}

JournalReader::JournalReader(const fs::path& path) : m_path(path)
{
    const int fd = openDescriptor(path, OpenFor::Reading);
    if (fd < 0) {
        const int error = errno;
        if (error != ENOENT)  // a missing journal holds no values
            m_error = fileErrorText(kNotReadable, path, openFailureText(path, error));
        return;
    }
    OpenedKind kind;
    if (!kindOf(fd, kind) || !kind.regular) {
        closeDescriptor(fd);
        m_error = fileErrorText(kNotReadable, path,
                                notAJournal(kind).value_or("it is not a regular file"));
        return;
    }
    m_file = streamOrClose(fd, "rb");
    if (!m_file)
        m_error = fileErrorText(kNotReadable, path, errnoText(errno));
}

JournalReader::~JournalReader()
{
    if (m_file)
        std::fclose(m_file);
}

bool JournalReader::atEnd()
{
    if (!m_file || m_error)
        return true;
    const int c = std::getc(m_file);
    if (c == EOF) {
        if (std::ferror(m_file) && !m_error)
            m_error = fileErrorText(kNotReadable, m_path, errnoText(errno));
        return true;
    }
    std::ungetc(c, m_file);
    return false;
}

void JournalReader::lineTooLong(std::int64_t line)
{
    const std::string which = line > 0 ? "line " + std::to_string(line) : std::string("a line");
    m_error =
        fileErrorText("The journal is damaged. The file", m_path,
                      which + " is longer than " + std::to_string(kLongestJournalLine) + " bytes");
}

bool JournalReader::readLine(std::string& line)
{
    line.clear();
    if (!m_file || m_error)
        return false;
    // Byte by byte, so NUL bytes read as they are; never more than the
    // longest line a journal may hold, whatever the file holds.
    int c = 0;
    while ((c = std::getc(m_file)) != EOF && c != '\n') {
        if (line.size() > kLongestJournalLine)  // one more than the longest: room for a CR
            break;
        line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r' && (c == '\n' || c == EOF))
        line.pop_back();
    if (line.size() > kLongestJournalLine) {
        lineTooLong(m_linesRead < 0 ? 0 : m_linesRead + 1);
        line.clear();
        return false;
    }
    if (m_linesRead >= 0)
        ++m_linesRead;
    return true;
}

CellValue JournalReader::next()
{
    std::string line;
    if (!readLine(line))
        return {};
    return decodeJournalValue(line);
}

std::int64_t JournalReader::countToEnd(std::vector<std::int64_t>& starts)
{
    // A value starts wherever a line does; `starts` keeps, as a ring, where
    // the last starts.size() of them begin. A line longer than a journal may
    // hold ends the count as soon as it is seen.
    std::int64_t count = 0;
    if (!m_file || m_error || starts.empty())
        return count;
    std::vector<char> buffer(1 << 16);
    std::int64_t position = 0;
    std::int64_t lineStart = 0;
    bool atLineStart = true;
    char lastByte = 0;  // of the bytes read so far
    // A line's length leaves out its line end: the LF, and a CR before it (or,
    // on a last line without an LF, a CR at the very end).
    const auto longest = static_cast<std::int64_t>(kLongestJournalLine);
    const auto tooLong = [&](std::int64_t end, char before) {
        const std::int64_t length = end - lineStart;
        return length > longest + 1 || (length == longest + 1 && before != '\r');
    };
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), m_file)) > 0) {
        std::size_t i = 0;
        while (i < got) {
            if (atLineStart) {
                starts[static_cast<std::size_t>(count % static_cast<std::int64_t>(starts.size()))] =
                    position + static_cast<std::int64_t>(i);
                lineStart = position + static_cast<std::int64_t>(i);
                ++count;
                atLineStart = false;
            }
            const void* newline = std::memchr(buffer.data() + i, '\n', got - i);
            if (!newline)
                break;
            const auto at =
                static_cast<std::size_t>(static_cast<const char*>(newline) - buffer.data());
            if (tooLong(position + static_cast<std::int64_t>(at),
                        at > 0 ? buffer[at - 1] : lastByte)) {
                lineTooLong(count);
                return 0;
            }
            i = at + 1;
            atLineStart = true;
        }
        position += static_cast<std::int64_t>(got);
        lastByte = buffer[got - 1];
        // Still inside a line: too long already when not even a CR could end it here.
        if (!atLineStart && position - lineStart > longest + 1) {
            lineTooLong(count);
            return 0;
        }
    }
    if (!atLineStart && tooLong(position, lastByte)) {
        lineTooLong(count);
        return 0;
    }
    if (std::ferror(m_file) && !m_error)
        m_error = fileErrorText(kNotReadable, m_path, errnoText(errno));
    return count;
}

JournalTail readJournalTail(const fs::path& path, int wanted)
{
    JournalTail tail;
    if (wanted <= 0)
        return tail;
    // One opening and one pass over the bytes to count, then back to where
    // the last `wanted` values start.
    JournalReader reader(path);
    std::vector<std::int64_t> starts(static_cast<std::size_t>(wanted));
    tail.count = reader.countToEnd(starts);
    if (reader.error()) {
        tail.error = reader.error();
        tail.count = 0;
        return tail;
    }
    const std::int64_t keep = std::min<std::int64_t>(tail.count, wanted);
    if (keep == 0)
        return tail;
    const std::int64_t firstKept = tail.count - keep;
    if (!reader.seekToByte(starts[static_cast<std::size_t>(firstKept % wanted)])) {
        tail.error = fileErrorText(kNotReadable, path, errnoText(errno));
        return tail;
    }
    for (std::int64_t i = 0; i < keep && !reader.atEnd(); ++i)
        tail.last.push_back(reader.next());
    if (reader.error())
        tail.error = reader.error();
    else if (static_cast<std::int64_t>(tail.last.size()) != keep)
        tail.error = fileErrorText(kNotReadable, path, "it changed while being read");
    return tail;
}

bool JournalReader::seekToByte(std::int64_t offset)
{
    if (!m_file)
        return false;
    std::clearerr(m_file);  // the count read to the end
    m_linesRead = -1;       // which line comes next is not known here
    return seekTo(m_file, offset);
}

}  // namespace orvane
