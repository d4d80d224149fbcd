#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cell_value.h"
#include "core/game_state.h"

namespace orvane {

// The move journal: a text file of values, one a line, each line ending in
// CR LF, eight values a record and no header. A number is written in signed
// text form followed by one space, a text as it is, an unset value as an empty
// line.
// Every line the game writes ends in CR LF: the journal's and the traces'.
inline constexpr const char* kCrLf = "\r\n";

inline constexpr int kRecordFields = 8;
using MoveRecord = std::array<CellValue, kRecordFields>;

inline constexpr const char* kJournalFileName = "LastMove.dat";

// The longest line a journal may hold, its line end (CR LF or LF) left out.
// The program writes
// lines of a few bytes; a longer one anywhere makes the whole journal damaged,
// and is found without being read whole.
inline constexpr std::size_t kLongestJournalLine = 4096;

std::string encodeJournalValue(const CellValue& value);
// Reads one line back: spaces around it mean nothing, digits come back as a
// number, other text as text, an empty line as an unset value.
CellValue decodeJournalValue(std::string_view line);

// The record of a move between two cells as the table holds them now: field 1
// is `first` (the from-cell, or 69 in a seed record), then the three entries of
// the cell `from` names, then `to` and the three entries of the cell it names.
MoveRecord recordOf(const SquareTable& table, const CellValue& first, const CellValue& from,
                    const CellValue& to);

// When the game has no place for its journal (an empty journalPath), what
// every journal action says: that moves cannot be recorded, and why.
std::optional<std::string> noJournalPlace(const GameState& state);

// Appends the record of fromSquare and toSquare. A record goes to disk in one
// piece or not at all: on failure the file is cut back to its old length and
// the result says why, naming the file.
std::optional<std::string> saveLastMove(const GameState& state);

// Replaces the journal by one holding the two seed records. On failure the old
// journal is left as it was and the result says why.
//
// The new journal is first written beside the old one under a name no one can
// plant in advance: "LastMove.dat.new-" and 16 hex digits from `draw`, created
// only if nothing (not even a link) stands there yet; then it is renamed over
// the journal. A journal that is a link is replaced where the link points; no
// other link is ever followed.
using RandomDraw = std::function<std::uint64_t()>;
std::optional<std::string> resetJournal(const GameState& state);
std::optional<std::string> resetJournal(const GameState& state, const RandomDraw& draw);

// Reads values one at a time from the start of the journal. A missing journal
// holds no values; a journal that cannot be read, is no regular file or has a
// line longer than kLongestJournalLine sets error(), and reads as ending there.
// The file is opened without waiting (a pipe put in its place cannot hold the
// program) and what was opened is checked, not what the name showed before.
class JournalReader {
public:
    explicit JournalReader(const std::filesystem::path& path);
    ~JournalReader();
    JournalReader(const JournalReader&) = delete;
    JournalReader& operator=(const JournalReader&) = delete;

    const std::optional<std::string>& error() const { return m_error; }
    bool atEnd();
    CellValue next();
    // Goes on reading from a byte offset where a value starts.
    bool seekToByte(std::int64_t offset);
    // Reads on to the end and counts the values, keeping in `starts` (used as
    // a ring) the byte offsets where the last starts.size() values begin.
    std::int64_t countToEnd(std::vector<std::int64_t>& starts);

private:
    bool readLine(std::string& line);
    void lineTooLong(std::int64_t line);
    std::FILE* m_file = nullptr;
    std::int64_t m_linesRead = 0;
    std::optional<std::string> m_error;
    std::filesystem::path m_path;
};

// How many values the journal holds, and the last `wanted` of them (fewer when
// the journal is shorter). Reads the file in one pass without keeping it in
// memory.
struct JournalTail {
    std::int64_t count = 0;
    std::vector<CellValue> last;
    std::optional<std::string> error;
};
JournalTail readJournalTail(const std::filesystem::path& path, int wanted);

// "<what> <file>: <reason>." for the messages about the journal.
std::string fileErrorText(const std::string& what, const std::filesystem::path& file,
                          const std::string& reason);

}  // namespace orvane
