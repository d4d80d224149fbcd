#include "core/journal_start.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/move_journal.h"
#include "core/pieces.h"

namespace orvane {

namespace fs = std::filesystem;

namespace {

bool sameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string numberLine(int n)
{
    return encodeJournalValue(CellValue::fromNumber(n));
}

// The lines the game may write as field `field` (0 to 7) of a record whose
// earlier fields are `earlier`. Each half is a board cell, the name of a
// picture of that cell's colour, the colour, and that picture's piece code.
// Names are matched in any letter case, as Cancel Last Move matches them.
std::vector<std::string> linesFor(int field, const std::vector<std::string>& earlier)
{
    std::vector<std::string> lines;
    const std::size_t half = static_cast<std::size_t>(field / 4 * 4);
    const auto cellOfHalf = [&] {
        return static_cast<int>(decodeJournalValue(earlier[half]).asNumber());
    };
    switch (field % 4) {
        case 0:
            for (int n = 0; n < kBoardCells; ++n)
                lines.push_back(numberLine(n));
            break;
        case 1:
            for (const Picture& picture : kPictures)
                if (picture.squareColor == colorOf(cellOfHalf())) {
                    lines.emplace_back(picture.file);
                    if (picture.crownedName != picture.file)
                        lines.emplace_back(picture.crownedName);
                }
            break;
        case 2:
            lines.push_back(numberLine(colorOf(cellOfHalf())));
            break;
        case 3:
            lines.push_back(numberLine(pictureNamed(earlier[half + 1])->pieceCode));
            break;
    }
    return lines;
}

bool wholeLineFits(int field, std::string_view line, const std::vector<std::string>& earlier)
{
    const bool isName = field % 4 == 1;
    for (const std::string& candidate : linesFor(field, earlier))
        if (isName ? sameLetters(line, candidate) : line == candidate)
            return true;
    return false;
}

// A line cut short: the start of one of the field's lines and its CR LF.
bool cutLineFits(int field, std::string_view fragment, const std::vector<std::string>& earlier)
{
    const bool isName = field % 4 == 1;
    for (const std::string& candidate : linesFor(field, earlier)) {
        const std::string whole = candidate + kCrLf;
        if (fragment.size() >= whole.size())
            continue;
        const std::string_view start = std::string_view(whole).substr(0, fragment.size());
        if (isName ? sameLetters(fragment, start) : fragment == start)
            return true;
    }
    return false;
}

bool isHexDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

bool isTornRecord(std::string_view tail)
{
    std::vector<std::string> fields;
    std::size_t position = 0;
    for (;;) {
        const std::size_t newline = tail.find('\n', position);
        if (newline == std::string_view::npos)
            break;
        const std::string_view line = tail.substr(position, newline - position);
        const int field = static_cast<int>(fields.size());
        if (field >= kRecordFields || line.empty() || line.back() != '\r')
            return false;
        const std::string_view value = line.substr(0, line.size() - 1);
        if (!wholeLineFits(field, value, fields))
            return false;
        fields.emplace_back(value);
        position = newline + 1;
    }
    const int field = static_cast<int>(fields.size());
    if (field >= kRecordFields)
        return false;  // a whole record
    const std::string_view fragment = tail.substr(position);
    return fragment.empty() || cutLineFits(field, fragment, fields);
}

bool mendTornTail(FileSystem& files, const fs::path& journal)
{
    auto opened = files.open(journal, OpenMode::Read);
    if (!opened)
        return false;
    OpenFile& file = *opened.value();
    const auto facts = file.facts();
    if (!facts || facts.value().kind != FileKind::Regular)
        return false;

    // One pass over the bytes: where the last whole record ends, and where
    // the NUL bytes at the very end begin.
    std::vector<char> buffer(kJournalReadChunk);
    std::int64_t position = 0;
    std::int64_t lines = 0;
    std::int64_t recordEnd = 0;
    std::int64_t recordLines = 0;
    std::int64_t contentEnd = 0;
    for (;;) {
        const auto got = file.read(buffer.data(), buffer.size());
        if (!got)
            return false;
        const std::size_t size = got.value();
        if (size == 0)
            break;
        for (std::size_t i = 0; i < size; ++i) {
            if (buffer[i] != '\0')
                contentEnd = position + static_cast<std::int64_t>(i) + 1;
            if (buffer[i] == '\n' && ++lines % kRecordFields == 0) {
                recordEnd = position + static_cast<std::int64_t>(i) + 1;
                recordLines = lines;
            }
        }
        position += static_cast<std::int64_t>(size);
    }
    if (recordLines < 2 * kRecordFields || recordEnd == position)
        return false;
    // Fewer than eight lines of at most the longest length can follow.
    const std::int64_t tailLength = contentEnd - recordEnd;
    if (tailLength > kRecordFields * static_cast<std::int64_t>(kLongestJournalLine + 2))
        return false;
    std::string tail(static_cast<std::size_t>(tailLength), '\0');
    if (file.seek(recordEnd))
        return false;
    std::size_t filled = 0;
    while (filled < tail.size()) {
        const auto got = file.read(tail.data() + filled, tail.size() - filled);
        if (!got || got.value() == 0)
            return false;
        filled += got.value();
    }
    if (!isTornRecord(tail))
        return false;
    opened.value().reset();

    auto writable = files.open(journal, OpenMode::Append);
    if (!writable)
        return false;
    return !writable.value()->truncate(recordEnd) && !writable.value()->sync();
}

int removeLeftoverJournals(FileSystem& files, const fs::path& journal)
{
    const fs::path target = realJournalPath(files, journal);
    const fs::path folder = target.parent_path();
    const std::string prefix = displayName(target.filename()) + kFreshJournalInfix;
    const auto names = files.list(folder);
    if (!names)
        return 0;
    int removed = 0;
    for (const fs::path& name : names.value()) {
        const std::string text = displayName(name);
        if (text.size() != prefix.size() + kFreshJournalDigits || text.rfind(prefix, 0) != 0 ||
            !isHexDigits(std::string_view(text).substr(prefix.size())))
            continue;
        if (!files.remove(folder / name))
            ++removed;
    }
    if (removed > 0)
        files.syncFolder(folder);
    return removed;
}

JournalStart startJournal(FileSystem& files, const fs::path& journal)
{
    JournalStart start;
    auto locked = files.lock(lockFileOf(journal));
    if (!locked) {
        start.refusal = locked.failure();
        return start;
    }
    start.lock = std::move(locked.value());
    start.mended = mendTornTail(files, journal);
    start.leftoversRemoved = removeLeftoverJournals(files, journal);
    return start;
}

Outcome LockedJournalFiles::lockLost(const char* action, const fs::path& path)
{
    if (m_lock.stillHeld())
        return std::nullopt;
    return Failure{Failure::Kind::LockLost, action, path,
                   "the journal's lock file is no longer this copy's (another copy of the "
                   "game may be playing with the journal there now)"};
}

Result<std::unique_ptr<OpenFile>> LockedJournalFiles::open(const fs::path& path, OpenMode mode)
{
    if (mode != OpenMode::Read)
        if (auto lost = lockLost("open", path))
            return *lost;
    return m_files.open(path, mode);
}

Outcome LockedJournalFiles::rename(const fs::path& from, const fs::path& to)
{
    if (auto lost = lockLost("rename", from))
        return lost;
    return m_files.rename(from, to);
}

Outcome LockedJournalFiles::remove(const fs::path& path)
{
    if (auto lost = lockLost("remove", path))
        return lost;
    return m_files.remove(path);
}

Outcome LockedJournalFiles::syncFolder(const fs::path& folder)
{
    return m_files.syncFolder(folder);
}

Result<fs::path> LockedJournalFiles::resolve(const fs::path& path)
{
    return m_files.resolve(path);
}

Result<std::vector<fs::path>> LockedJournalFiles::list(const fs::path& folder)
{
    return m_files.list(folder);
}

Result<std::unique_ptr<FileLock>> LockedJournalFiles::lock(const fs::path& path)
{
    return m_files.lock(path);
}

}  // namespace orvane
