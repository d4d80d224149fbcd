#pragma once

#include <climits>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "journal/cell_value.h"
#include "journal/file_system.h"
#include "journal/journal_format.h"

namespace orvane {

// How a line of the journal ends. Only the last line can end without an LF:
// in a lone CR, or in nothing.
enum class LineEnd { CrLf, Lf, Cr, None };

// One line as the reading rules take it: where it starts, its text without
// its line end, and that line end.
struct JournalLine {
    std::int64_t start = 0;
    std::int64_t next = 0;  // where the line after it starts
    std::string text;
    LineEnd end = LineEnd::None;
};

// Reads values one at a time from the start of the journal. A missing journal
// holds no values; a journal that cannot be read, is no regular file or is
// larger than kLargestJournal (a TooLarge failure, found from its size before
// anything is read) ends its reading with a failure, and so does a line
// longer than kLongestJournalLine (a Damaged failure); the journal then reads
// as ending there. One line scanner serves the values, the count and the
// start's mend.
class JournalReader {
public:
    JournalReader(FileSystem& files, const std::filesystem::path& path);

    // Whether everything read so far was read as it stands, or why not.
    Result<> status() const;
    // Reads on as if the file ended at byte `end`.
    void stopAt(std::int64_t end) { m_stop = end; }
    bool atEnd();
    CellValue next();
    // The next eight values as one record; none at the end, or where the
    // journal ends before the record does.
    std::optional<MoveRecord> nextRecord();
    // The next line, for readers that must see the bytes as written; its
    // text only when `keepText`.
    bool nextLine(JournalLine& line, bool keepText = true);
    // Goes on reading from a byte offset where a value starts.
    bool seekToByte(std::int64_t offset);
    // Reads on to the end and counts the values, keeping in `starts` (used as
    // a ring) the byte offsets where the last starts.size() values begin.
    std::int64_t countToEnd(std::vector<std::int64_t>& starts);

private:
    bool fill();
    // One line from the current position: its bytes into `line` when given,
    // its first byte's offset into `start`. False at the end or on an error.
    bool scanLine(std::string* line, std::int64_t* start, LineEnd* end = nullptr);
    void lineTooLong();

    std::unique_ptr<OpenFile> m_file;
    std::vector<char> m_buffer;
    std::size_t m_at = 0;
    std::size_t m_end = 0;
    std::int64_t m_bufferStart = 0;  // the file offset of m_buffer[0]
    bool m_atFileEnd = false;
    std::int64_t m_linesRead = 0;  // -1 once a seek makes it unknown
    std::int64_t m_stop = INT64_MAX;
    std::optional<Failure> m_error;
    std::filesystem::path m_path;
};

// How many values the journal holds, and the last `wanted` of them (fewer when
// the journal is shorter). Reads the file in one pass without keeping it in
// memory.
struct JournalTail {
    std::int64_t count = 0;
    std::vector<CellValue> last;
};
Result<JournalTail> readJournalTail(FileSystem& files, const std::filesystem::path& path,
                                    int wanted);

}  // namespace orvane
