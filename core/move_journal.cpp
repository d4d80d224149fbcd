#include "core/move_journal.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace orvane {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLineEnd = "\r\n";

std::string errnoText(int error)
{
    return std::generic_category().message(error);
}

std::FILE* openFile(const fs::path& path, const char* mode)
{
#ifdef _WIN32
    std::wstring wideMode(mode, mode + std::strlen(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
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
        text += kLineEnd;
    }
    return text;
}

// Writes `text` to a file opened with `mode` and closes it; the system's
// reason on failure.
std::optional<std::string> writeWhole(const fs::path& path, const char* mode,
                                      const std::string& text)
{
    errno = 0;
    std::FILE* file = openFile(path, mode);
    if (!file) {
        const int error = errno;
        std::error_code ec;
        const fs::path folder = path.parent_path();
        if (!folder.empty() && !fs::exists(folder, ec))
            return errnoText(error) + " (the folder " + folder.string() + " does not exist)";
        return errnoText(error);
    }
    // One buffer for the whole text, so it reaches the file in one write.
    std::setvbuf(file, nullptr, _IOFBF, text.size() + 1);
    int error = 0;
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size())
        error = errno;
    if (std::fflush(file) != 0 && error == 0)
        error = errno;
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
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        const fs::path target = fs::weakly_canonical(path, ec);
        if (!ec)
            return target;
    }
    return path;
}

// Why the journal's place cannot hold a journal, or nothing. A folder is
// refused; so are pipes and sockets, which would hold the program waiting.
// Devices are written as they are (a full disk shows itself there).
std::optional<std::string> notAJournal(const fs::path& path)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::is_directory(status))
        return std::string("it is a folder, not a file");
    if (fs::is_fifo(status) || fs::is_socket(status))
        return std::string("it is a pipe or socket, not a file");
    return std::nullopt;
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
    if (auto reason = notAJournal(path))
        return fileErrorText("The move could not be recorded in the journal", path, *reason);

    // Remember how long a regular journal was, so a failed append can be cut back.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    const bool existed = fs::exists(status);
    const bool regular = fs::is_regular_file(status);
    const std::uintmax_t oldSize = regular ? fs::file_size(path, ec) : 0;

    const std::string text =
        encodeRecord(recordOf(state.table, state.fromSquare, state.fromSquare, state.toSquare));
    if (auto reason = writeWhole(path, "ab", text)) {
        std::error_code ignored;
        if (regular)
            fs::resize_file(path, oldSize, ignored);
        else if (!existed)
            fs::remove(path, ignored);
        return fileErrorText("The move could not be recorded in the journal", path, *reason);
    }
    return std::nullopt;
}

std::optional<std::string> resetJournal(const GameState& state)
{
    if (auto none = noJournalPlace(state))
        return none;
    const fs::path& path = state.journalPath;
    const MoveRecord seed =
        recordOf(state.table, CellValue::fromNumber(kSeedCell), state.fromSquare, state.toSquare);
    const std::string text = encodeRecord(seed) + encodeRecord(seed);
    const char* what = "A new game could not be started: the journal could not be written";

    const fs::path target = realJournalPath(path);
    if (auto reason = notAJournal(target))
        return fileErrorText(what, path, *reason);

    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        // A device or pipe has no old contents to keep: write it directly.
        if (auto reason = writeWhole(target, "wb", text))
            return fileErrorText(what, path, *reason);
        return std::nullopt;
    }

    // The new journal is written beside the old one and then takes its place,
    // so a failure at any step leaves the old journal as it was.
    fs::path fresh = target;
    fresh += ".new";
    if (auto reason = writeWhole(fresh, "wb", text)) {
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
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status))
        return;  // a missing journal holds no values
    if (!fs::is_regular_file(status)) {
        m_error = fileErrorText("The journal could not be read", path,
                                notAJournal(path).value_or("it is not a regular file"));
        return;
    }
    errno = 0;
    m_file = openFile(path, "rb");
    if (!m_file)
        m_error = fileErrorText("The journal could not be read", path, errnoText(errno));
}

JournalReader::~JournalReader()
{
    if (m_file)
        std::fclose(m_file);
}

bool JournalReader::atEnd()
{
    if (!m_file)
        return true;
    const int c = std::getc(m_file);
    if (c == EOF) {
        if (std::ferror(m_file) && !m_error)
            m_error = fileErrorText("The journal could not be read", m_path, errnoText(errno));
        return true;
    }
    std::ungetc(c, m_file);
    return false;
}

bool JournalReader::readLine(std::string& line)
{
    line.clear();
    if (!m_file)
        return false;
    // Byte by byte, so NUL bytes and lines of any length read as they are.
    int c = 0;
    while ((c = std::getc(m_file)) != EOF && c != '\n')
        line.push_back(static_cast<char>(c));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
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
    // the last starts.size() of them begin.
    std::int64_t count = 0;
    if (!m_file || starts.empty())
        return count;
    std::vector<char> buffer(1 << 16);
    std::int64_t position = 0;
    bool atLineStart = true;
    std::size_t got = 0;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), m_file)) > 0) {
        std::size_t i = 0;
        while (i < got) {
            if (atLineStart) {
                starts[static_cast<std::size_t>(count % static_cast<std::int64_t>(starts.size()))] =
                    position + static_cast<std::int64_t>(i);
                ++count;
                atLineStart = false;
            }
            const void* newline = std::memchr(buffer.data() + i, '\n', got - i);
            if (!newline)
                break;
            i = static_cast<std::size_t>(static_cast<const char*>(newline) - buffer.data()) + 1;
            atLineStart = true;
        }
        position += static_cast<std::int64_t>(got);
    }
    if (std::ferror(m_file) && !m_error)
        m_error = fileErrorText("The journal could not be read", m_path, errnoText(errno));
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
        tail.error = fileErrorText("The journal could not be read", path, errnoText(errno));
        return tail;
    }
    for (std::int64_t i = 0; i < keep && !reader.atEnd(); ++i)
        tail.last.push_back(reader.next());
    if (static_cast<std::int64_t>(tail.last.size()) != keep)
        tail.error =
            fileErrorText("The journal could not be read", path, "it changed while being read");
    return tail;
}

bool JournalReader::seekToByte(std::int64_t offset)
{
    if (!m_file)
        return false;
    std::clearerr(m_file);  // the count read to the end
    return seekTo(m_file, offset);
}

}  // namespace orvane
