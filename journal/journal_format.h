#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "journal/cell_value.h"
#include "journal/failure.h"
#include "journal/journal_state.h"

namespace orvane {

// The move journal: a text file of values, one a line, each line ending in
// CR LF, eight values a record and no header. A number is written in signed
// text form followed by one space, a text as it is, an unset value as an empty
// line. The format is here, the reader journal_reader.h, the writers
// journal_writer.h; they reach the disk only through a FileSystem.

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
inline constexpr const char* kNewJournalInfix = ".new-";
inline constexpr int kNewJournalDigits = 16;

// Lower-case hex digits, in which the names the game makes beside its journal
// end and the lock file's note carries its check: `digits` of them, the last
// of `value`, the most significant first; and whether a text is such digits
// and nothing else.
std::string lowerHex(std::uint64_t value, int digits);
bool isLowerHex(std::string_view text);

// The journal's lock file: "LastMove.dat.lock" beside it; and back.
std::filesystem::path lockFileOf(const std::filesystem::path& journal);
std::filesystem::path journalOfLock(const std::filesystem::path& lock);

// The longest name the game creates beside its journal (the new journal's).
std::size_t longestJournalNameLength();

std::string encodeJournalValue(const CellValue& value);
// Reads one line back: spaces around it mean nothing, digits come back as a
// number, other text as text, an empty line as an unset value.
CellValue decodeJournalValue(std::string_view line);
// The record's eight lines, each ending in CR LF.
std::string encodeRecord(const MoveRecord& record);

// Whether the game has a place for its journal; when it has none (an empty
// path), why every journal action fails: a NoPlace failure with the reason
// found at start.
Result<> journalPlace(const JournalState& journal);

}  // namespace orvane
