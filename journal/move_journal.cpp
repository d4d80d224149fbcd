#include "journal/move_journal.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace orvane {

namespace fs = std::filesystem;

namespace {

constexpr const char* kLineEnd = "\r\n";

std::string ErrnoText(int error)
{
    return std::generic_category().message(error);
}

std::FILE* OpenFile(const fs::path& path, const char* mode)
{
#ifdef _WIN32
    std::wstring wideMode(mode, mode + std::strlen(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

bool SeekTo(std::FILE* file, std::int64_t offset)
{
#ifdef _WIN32
    return _fseeki64(file, offset, SEEK_SET) == 0;
#else
    return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
#endif
}

std::string EncodeRecord(const MoveRecord& record)
{
    std::string text;
    for (const CellValue& value : record) {
        text += EncodeJournalValue(value);
        text += kLineEnd;
    }
    return text;
}

// Writes `text` to a file opened with `mode` and closes it; the system's
// reason on failure.
std::optional<std::string> WriteWhole(const fs::path& path, const char* mode,
                                      const std::string& text)
{
    errno = 0;
    std::FILE* file = OpenFile(path, mode);
    if (!file) {
        const int error = errno;
        std::error_code ec;
        const fs::path folder = path.parent_path();
        if (!folder.empty() && !fs::exists(folder, ec))
            return ErrnoText(error) + " (the folder " + folder.string() + " does not exist)";
        return ErrnoText(error);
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
        return ErrnoText(error);
    return std::nullopt;
}

// A journal the system keeps elsewhere through a link is written where the
// link points, so the link stays.
fs::path RealJournalPath(const fs::path& path)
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
std::optional<std::string> NotAJournal(const fs::path& path)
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

std::string FileErrorText(const std::string& what, const fs::path& file, const std::string& reason)
{
    return what + " " + file.string() + ": " + reason + ".";
}

std::string EncodeJournalValue(const CellValue& value)
{
    if (value.IsNumber())
        return SignedText(value.AsNumber()) + " ";
    if (value.IsText())
        return value.AsText();
    return {};
}

CellValue DecodeJournalValue(std::string_view line)
{
    const auto first = line.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = line.find_last_not_of(' ');
    std::string text(line.substr(first, last - first + 1));
    std::int64_t number = 0;
    if (ParseWholeNumber(text, number))
        return CellValue::Number(number);
    return CellValue::Text(std::move(text));
}

MoveRecord RecordOf(const SquareTable& table, const CellValue& first, const CellValue& from,
                    const CellValue& to)
{
    const int f = CellIndexOf(from);
    const int t = CellIndexOf(to);
    return {first, table.ImageName[f], table.SquareColor[f], table.PieceCode[f],
            to,    table.ImageName[t], table.SquareColor[t], table.PieceCode[t]};
}

std::optional<std::string> SaveLastMove(const Module1& state)
{
    const fs::path& path = state.JournalPath;
    if (auto reason = NotAJournal(path))
        return FileErrorText("The move could not be recorded in the journal", path, *reason);

    // Remember how long a regular journal was, so a failed append can be cut back.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    const bool existed = fs::exists(status);
    const bool regular = fs::is_regular_file(status);
    const std::uintmax_t oldSize = regular ? fs::file_size(path, ec) : 0;

    const std::string text =
        EncodeRecord(RecordOf(state.Table, state.FromSquare, state.FromSquare, state.ToSquare));
    if (auto reason = WriteWhole(path, "ab", text)) {
        std::error_code ignored;
        if (regular)
            fs::resize_file(path, oldSize, ignored);
        else if (!existed)
            fs::remove(path, ignored);
        return FileErrorText("The move could not be recorded in the journal", path, *reason);
    }
    return std::nullopt;
}

std::optional<std::string> ResetJournal(const Module1& state)
{
    const fs::path& path = state.JournalPath;
    const MoveRecord seed =
        RecordOf(state.Table, CellValue::Number(kSeedCell), state.FromSquare, state.ToSquare);
    const std::string text = EncodeRecord(seed) + EncodeRecord(seed);
    const char* what = "A new game could not be started: the journal could not be written";

    const fs::path target = RealJournalPath(path);
    if (auto reason = NotAJournal(target))
        return FileErrorText(what, path, *reason);

    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        // A device or pipe has no old contents to keep: write it directly.
        if (auto reason = WriteWhole(target, "wb", text))
            return FileErrorText(what, path, *reason);
        return std::nullopt;
    }

    // The new journal is written beside the old one and then takes its place,
    // so a failure at any step leaves the old journal as it was.
    fs::path fresh = target;
    fresh += ".new";
    if (auto reason = WriteWhole(fresh, "wb", text)) {
        fs::remove(fresh, ec);
        return FileErrorText(what, path, *reason);
    }
    fs::rename(fresh, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(fresh, ignored);
        return FileErrorText(what, path, ec.message());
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
        m_error = FileErrorText("The journal could not be read", path,
                                NotAJournal(path).value_or("it is not a regular file"));
        return;
    }
    errno = 0;
    m_file = OpenFile(path, "rb");
    if (!m_file)
        m_error = FileErrorText("The journal could not be read", path, ErrnoText(errno));
}

JournalReader::~JournalReader()
{
    if (m_file)
        std::fclose(m_file);
}

bool JournalReader::AtEnd()
{
    if (!m_file)
        return true;
    const int c = std::getc(m_file);
    if (c == EOF) {
        if (std::ferror(m_file) && !m_error)
            m_error = FileErrorText("The journal could not be read", m_path, ErrnoText(errno));
        return true;
    }
    std::ungetc(c, m_file);
    return false;
}

bool JournalReader::ReadLine(std::string& line)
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

CellValue JournalReader::Next()
{
    std::string line;
    if (!ReadLine(line))
        return {};
    return DecodeJournalValue(line);
}

std::int64_t JournalReader::CountToEnd(std::vector<std::int64_t>& starts)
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
        m_error = FileErrorText("The journal could not be read", m_path, ErrnoText(errno));
    return count;
}

JournalTail ReadJournalTail(const fs::path& path, int wanted)
{
    JournalTail tail;
    if (wanted <= 0)
        return tail;
    // One opening and one pass over the bytes to count, then back to where
    // the last `wanted` values start.
    JournalReader reader(path);
    std::vector<std::int64_t> starts(static_cast<std::size_t>(wanted));
    tail.Count = reader.CountToEnd(starts);
    if (reader.Error()) {
        tail.Error = reader.Error();
        tail.Count = 0;
        return tail;
    }
    const std::int64_t keep = std::min<std::int64_t>(tail.Count, wanted);
    if (keep == 0)
        return tail;
    const std::int64_t firstKept = tail.Count - keep;
    if (!reader.SeekToByte(starts[static_cast<std::size_t>(firstKept % wanted)])) {
        tail.Error = FileErrorText("The journal could not be read", path, ErrnoText(errno));
        return tail;
    }
    for (std::int64_t i = 0; i < keep && !reader.AtEnd(); ++i)
        tail.Last.push_back(reader.Next());
    if (static_cast<std::int64_t>(tail.Last.size()) != keep)
        tail.Error =
            FileErrorText("The journal could not be read", path, "it changed while being read");
    return tail;
}

bool JournalReader::SeekToByte(std::int64_t offset)
{
    if (!m_file)
        return false;
    std::clearerr(m_file);  // the count read to the end
    return SeekTo(m_file, offset);
}

}  // namespace orvane
