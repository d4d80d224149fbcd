#include "journal/journal_reader.h"

#include <algorithm>
#include <cstring>

#include "journal/translatable.h"

namespace orvane {

namespace fs = std::filesystem;

namespace {

// What the reader found, about the journal it reads.
Failure readFailure(const fs::path& journal, Failure::Kind kind, Reason reason)
{
    return ourFailure(kind, Failure::Action::Read, journal, std::move(reason));
}

Reason changedWhileRead()
{
    return because(ORVANE_TRANSLATABLE("Messages", "it changed while being read"));
}

// The same for a failure below, told about the journal.
Failure readFailure(const fs::path& journal, Failure below)
{
    below.action = Failure::Action::Read;
    below.file = journal;
    return below;
}

}  // namespace

JournalReader::JournalReader(FileSystem& files, const fs::path& path) : m_path(path)
{
    auto opened = files.open(path, OpenMode::Read);
    if (!opened) {
        // A missing journal holds no values.
        if (opened.failure().kind != Failure::Kind::Missing)
            m_error = readFailure(path, opened.failure());
        return;
    }
    const auto facts = opened.value()->facts();
    if (!facts) {
        m_error = readFailure(path, facts.failure());
        return;
    }
    if (facts.value().kind != FileKind::Regular) {
        m_error = notAFile(Failure::Action::Read, path, facts.value().kind);
        return;
    }
    // Judged from the size alone: a sparse file costs its maker nothing.
    const std::int64_t size = facts.value().size;
    if (size > kLargestJournal) {
        m_error = readFailure(path, Failure::Kind::TooLarge,
                              because(ORVANE_TRANSLATABLE("Messages",
                                                          "it holds %1 bytes, and the game reads "
                                                          "journals of at most %2 bytes"),
                                      {std::to_string(size), std::to_string(kLargestJournal)}));
        return;
    }
    m_file = std::move(opened.value());
    m_buffer.resize(kJournalReadChunk);
}

Result<> JournalReader::status() const
{
    if (m_error)
        return *m_error;
    return {};
}

bool JournalReader::fill()
{
    if (!m_file || m_error || m_atFileEnd)
        return false;
    m_bufferStart += static_cast<std::int64_t>(m_end);
    m_at = 0;
    m_end = 0;
    if (m_bufferStart >= m_stop) {
        m_atFileEnd = true;
        return false;
    }
    const std::size_t wanted = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(m_buffer.size()), m_stop - m_bufferStart));
    const auto got = m_file->read(m_buffer.data(), wanted);
    if (!got) {
        m_error = readFailure(m_path, got.failure());
        return false;
    }
    m_end = got.value();
    m_atFileEnd = m_end == 0;
    return m_end > 0;
}

bool JournalReader::atEnd()
{
    if (!m_file || m_error)
        return true;
    return m_at == m_end && !fill();
}

void JournalReader::lineTooLong()
{
    const std::string longest = std::to_string(kLongestJournalLine);
    m_error = readFailure(
        m_path, Failure::Kind::Damaged,
        m_linesRead >= 0
            ? because(ORVANE_TRANSLATABLE("Messages", "line %1 is longer than %2 bytes"),
                      {std::to_string(m_linesRead + 1), longest})
            : because(ORVANE_TRANSLATABLE("Messages", "a line is longer than %1 bytes"),
                      {longest}));
}

bool JournalReader::scanLine(std::string* line, std::int64_t* start, LineEnd* end)
{
    if (line)
        line->clear();
    if (atEnd())
        return false;
    if (start)
        *start = m_bufferStart + static_cast<std::int64_t>(m_at);
    // A line's length leaves out its line end: the LF, and a CR before it (or,
    // on a last line without an LF, a CR at the very end). One byte more than
    // the longest line is room for that CR; anything past it is too long
    // already, and is never kept.
    const std::size_t roomForCr = kLongestJournalLine + 1;
    std::size_t length = 0;
    char lastByte = 0;
    bool endedInLf = false;
    for (;;) {
        if (m_at == m_end && !fill())
            break;  // the last line, without an LF
        const char* begin = m_buffer.data() + m_at;
        const std::size_t available = m_end - m_at;
        const void* newline = std::memchr(begin, '\n', available);
        const std::size_t taken =
            newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - begin)
                    : available;
        if (taken > 0) {
            if (line && length < roomForCr)
                line->append(begin, std::min(taken, roomForCr - length));
            lastByte = begin[taken - 1];
            length += taken;
        }
        m_at += taken;
        if (length > roomForCr) {
            lineTooLong();
            return false;
        }
        if (newline) {
            ++m_at;
            endedInLf = true;
            break;
        }
    }
    if (m_error)
        return false;
    const bool endsInCr = length > 0 && lastByte == '\r';
    if (length - (endsInCr ? 1 : 0) > kLongestJournalLine) {
        lineTooLong();
        return false;
    }
    if (line && endsInCr)
        line->pop_back();
    if (end)
        *end = endedInLf ? (endsInCr ? LineEnd::CrLf : LineEnd::Lf)
                         : (endsInCr ? LineEnd::Cr : LineEnd::None);
    if (m_linesRead >= 0)
        ++m_linesRead;
    return true;
}

bool JournalReader::nextLine(JournalLine& line, bool keepText)
{
    if (!keepText)
        line.text.clear();
    if (!scanLine(keepText ? &line.text : nullptr, &line.start, &line.end))
        return false;
    line.next = m_bufferStart + static_cast<std::int64_t>(m_at);
    return true;
}

CellValue JournalReader::next()
{
    std::string line;
    if (!scanLine(&line, nullptr))
        return {};
    return decodeJournalValue(line);
}

std::optional<MoveRecord> JournalReader::nextRecord()
{
    MoveRecord record;
    for (CellValue& field : record) {
        if (atEnd())
            return std::nullopt;
        field = next();
    }
    return record;
}

std::int64_t JournalReader::countToEnd(std::vector<std::int64_t>& starts)
{
    std::int64_t count = 0;
    if (starts.empty())
        return count;
    std::int64_t start = 0;
    while (scanLine(nullptr, &start)) {
        starts[static_cast<std::size_t>(count % static_cast<std::int64_t>(starts.size()))] = start;
        ++count;
    }
    return m_error ? 0 : count;
}

bool JournalReader::seekToByte(std::int64_t offset)
{
    if (!m_file || m_error)
        return false;
    if (Result<> sought = m_file->seek(offset); !sought) {
        m_error = readFailure(m_path, sought.failure());
        return false;
    }
    m_bufferStart = offset;
    m_at = 0;
    m_end = 0;
    m_atFileEnd = false;
    m_linesRead = -1;  // which line comes next is not known here
    return true;
}

Result<JournalTail> readJournalTail(FileSystem& files, const fs::path& path, int wanted)
{
    JournalTail tail;
    if (wanted <= 0)
        return tail;
    // One opening and one pass over the bytes to count, then back to where
    // the last `wanted` values start.
    JournalReader reader(files, path);
    std::vector<std::int64_t> starts(static_cast<std::size_t>(wanted));
    tail.count = reader.countToEnd(starts);
    if (Result<> read = reader.status(); !read)
        return read.failure();
    const std::int64_t keep = std::min<std::int64_t>(tail.count, wanted);
    if (keep == 0)
        return tail;
    const std::int64_t firstKept = tail.count - keep;
    if (!reader.seekToByte(starts[static_cast<std::size_t>(firstKept % wanted)])) {
        if (Result<> read = reader.status(); !read)
            return read.failure();
        return readFailure(path, Failure::Kind::Other, changedWhileRead());
    }
    for (std::int64_t i = 0; i < keep && !reader.atEnd(); ++i)
        tail.last.push_back(reader.next());
    if (Result<> read = reader.status(); !read)
        return read.failure();
    if (static_cast<std::int64_t>(tail.last.size()) != keep)
        return readFailure(path, Failure::Kind::Other, changedWhileRead());
    return tail;
}

}  // namespace orvane
