#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cell_value.h"
#include "core/file_system.h"
#include "core/game_state.h"

namespace orvane {

// The move journal: a text file of values, one a line, each line ending in
// CR LF, eight values a record and no header. A number is written in signed
// text form followed by one space, a text as it is, an unset value as an empty
// line. The format is journal_format.cpp, the reader journal_reader.cpp, the
// writers journal_writer.cpp; they reach the disk only through a FileSystem.

// Every line the game writes ends in CR LF: the journal's and the traces'.
inline constexpr const char* kCrLf = "\r\n";

inline constexpr int kRecordFields = 8;
using MoveRecord = std::array<CellValue, kRecordFields>;

inline constexpr const char* kJournalFileName = "LastMove.dat";

// The longest line a journal may hold, its line end (CR LF or LF) left out.
// The program writes lines of a few bytes; a longer one anywhere makes the
// whole journal damaged, and is found without being read whole.
inline constexpr std::size_t kLongestJournalLine = 4096;

// The largest journal the game reads: 128 MiB. A game writes one record of
// about 60 bytes a drop and starts afresh at every Start Game, so a real
// journal stays thousands of times smaller. A larger one is left as it is at
// start, and Cancel Last Move and the journal dump refuse it from its size,
// before reading a byte; drops still append to it.
inline constexpr std::int64_t kLargestJournal = std::int64_t{128} << 20;

// How many bytes the reader asks the file for at a time.
inline constexpr std::size_t kJournalReadChunk = 1 << 16;

// Start Game writes its new journal beside the old one as
// "LastMove.dat.new-" and this many hex digits, then renames it.
inline constexpr const char* kFreshJournalInfix = ".new-";
inline constexpr int kFreshJournalDigits = 16;

// The journal's lock file: "LastMove.dat.lock" beside it.
std::filesystem::path lockFileOf(const std::filesystem::path& journal);

// The longest name the game creates beside its journal (the new journal's).
std::size_t longestJournalNameLength();

std::string encodeJournalValue(const CellValue& value);
// Reads one line back: spaces around it mean nothing, digits come back as a
// number, other text as text, an empty line as an unset value.
CellValue decodeJournalValue(std::string_view line);
// The record's eight lines, each ending in CR LF.
std::string encodeRecord(const MoveRecord& record);

// The record of a move between two cells as the table holds them now: field 1
// is `first` (the from-cell, or 69 in a seed record), then the three entries of
// the cell `from` names, then `to` and the three entries of the cell it names.
MoveRecord recordOf(const SquareTable& table, const CellValue& first, const CellValue& from,
                    const CellValue& to);

// When the game has no place for its journal (an empty journalPath), why
// every journal action fails: a NoPlace failure with the reason found at start.
Outcome noJournalPlace(const GameState& state);

// Appends the record of fromSquare and toSquare, written whole and synced to
// the disk before it returns: a move the players see is a move the journal
// can take back. A last line without its line end is ended first, so the
// record starts on a line of its own. On failure the file is cut back to its
// old length and synced, and the result says why, naming the journal; when
// the cut back fails too, state.journalCutBackTo keeps where the last whole
// record ends, and the next call cuts back there first (refusing while that
// fails). A missing journal is made whole with the record, as Start Game makes
// a new one; a NotDurable result then means the record is in place but the
// disk reported an error while making it durable.
Outcome saveLastMove(GameState& state, FileSystem& files);

// Replaces the journal by one holding the two seed records. On failure the old
// journal is left as it was and the result says why; a NotDurable result
// means the new journal is in place, but the disk reported an error while
// making it durable (the folder's sync after the rename failed).
//
// The new journal is first written beside the old one under a name no one can
// plant in advance: "LastMove.dat.new-" and 16 hex digits from `draw`, created
// only if nothing (not even a link) stands there yet; it is synced, renamed
// over the journal, and the folder synced. A journal that is a link is
// replaced where the link points; no other link is ever followed.
using RandomDraw = std::function<std::uint64_t()>;
Outcome resetJournal(const GameState& state, FileSystem& files);
Outcome resetJournal(const GameState& state, FileSystem& files, const RandomDraw& draw);

// A journal that is a link names the place it points to; any other, itself.
std::filesystem::path realJournalPath(FileSystem& files, const std::filesystem::path& journal);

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
// anything is read) sets error(), and so does a line longer than
// kLongestJournalLine (a Damaged failure); the journal then reads as ending
// there. One line scanner serves the values, the count and the start's mend.
class JournalReader {
public:
    JournalReader(FileSystem& files, const std::filesystem::path& path);

    const Outcome& error() const { return m_error; }
    // Reads on as if the file ended at byte `end`.
    void stopAt(std::int64_t end) { m_stop = end; }
    bool atEnd();
    CellValue next();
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
    Outcome m_error;
    std::filesystem::path m_path;
};

// How many values the journal holds, and the last `wanted` of them (fewer when
// the journal is shorter). Reads the file in one pass without keeping it in
// memory.
struct JournalTail {
    std::int64_t count = 0;
    std::vector<CellValue> last;
    Outcome error;
};
JournalTail readJournalTail(FileSystem& files, const std::filesystem::path& path, int wanted);

}  // namespace orvane
