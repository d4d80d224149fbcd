// What the start may change in a journal: only a record torn by a crash while
// it was being appended, at the very end of a journal this game wrote. The
// record checks judge every value, and the reader's line scanner finds every
// line; nothing here restates either.
#include "core/journal_mend.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/journal_format.h"
#include "core/journal_reader.h"
#include "core/pieces.h"
#include "core/record_checks.h"

namespace orvane {

namespace fs = std::filesystem;

namespace {

// Whether `text` is a line the game writes as the next field of a record
// whose earlier values are `fields`: the encoding of a value the record checks
// accept there. On success the value joins `fields`.
bool isWrittenLine(std::string_view text, std::vector<CellValue>& fields)
{
    CellValue value = decodeJournalValue(text);
    if (encodeJournalValue(value) != text)
        return false;
    fields.push_back(std::move(value));
    if (!checkRecordPrefix(fields, {})) {
        fields.pop_back();
        return false;
    }
    return true;
}

// The values a field may hold: a picture's name as the second field of each
// half, elsewhere a number in the board's range (cells, square colours and
// piece codes all lie in it). The record checks choose among them.
std::vector<CellValue> valuesFor(std::size_t field)
{
    std::vector<CellValue> values;
    if (field % 4 == 1) {
        for (const Picture& picture : kPictures) {
            values.push_back(CellValue::fromText(std::string(picture.file)));
            if (picture.crownedName != picture.file)
                values.push_back(CellValue::fromText(std::string(picture.crownedName)));
        }
    } else {
        for (int n = 0; n < kBoardCells; ++n)
            values.push_back(CellValue::fromNumber(n));
    }
    return values;
}

// Whether `fragment`, a line cut before its LF, is the start of a line the
// game writes as the next field after `fields`.
bool isCutLine(std::string_view fragment, std::vector<CellValue> fields)
{
    if (!fragment.empty() && fragment.back() == '\r')
        return isWrittenLine(fragment.substr(0, fragment.size() - 1), fields);
    for (const CellValue& value : valuesFor(fields.size())) {
        const std::string line = encodeJournalValue(value);
        if (fragment.size() > line.size())
            continue;
        fields.push_back(value);
        const bool accepted = checkRecordPrefix(fields, {}).ok();
        fields.pop_back();
        if (!accepted)
            continue;
        if (value.isText()) {
            // Names in any letter case, as the checks take them: the fragment
            // completed with the rest of the name must name the same picture.
            const std::string completed = std::string(fragment) + line.substr(fragment.size());
            if (pictureNamed(completed) == pictureNamed(line))
                return true;
        } else if (line.compare(0, fragment.size(), fragment) == 0) {
            return true;
        }
    }
    return false;
}

// `size` bytes from `offset`, read whole.
Result<std::string> readBytes(OpenFile& file, const fs::path& journal, std::int64_t offset,
                              std::size_t size)
{
    if (Result<> sought = file.seek(offset); !sought)
        return sought.failure();
    std::string bytes(size, '\0');
    for (std::size_t filled = 0; filled < size;) {
        const auto got = file.read(bytes.data() + filled, size - filled);
        if (!got)
            return got.failure();
        if (got.value() == 0)
            return Failure{Failure::Kind::Other, Failure::Action::Read, journal,
                           "it changed while being read"};
        filled += got.value();
    }
    return bytes;
}

// Where the NUL bytes at the very end of the file begin (its size when it ends
// in something else): a power cut can leave a block of them where an append
// was under way.
Result<std::int64_t> endBeforeNuls(OpenFile& file, const fs::path& journal, std::int64_t size)
{
    std::int64_t end = size;
    while (end > 0) {
        const std::int64_t from =
            std::max<std::int64_t>(0, end - static_cast<std::int64_t>(kJournalReadChunk));
        const auto wanted = static_cast<std::size_t>(end - from);
        const auto read = readBytes(file, journal, from, wanted);
        if (!read)
            return read.failure();
        const std::string& buffer = read.value();
        for (std::size_t i = wanted; i > 0; --i)
            if (buffer[i - 1] != '\0')
                return from + static_cast<std::int64_t>(i);
        end = from;
    }
    return 0;
}

// Where the last whole record ends (after a multiple of eight lines ending in
// an LF), found by the reader's scanner over the first `end` bytes.
Result<std::int64_t> lastRecordEnd(FileSystem& files, const fs::path& journal, std::int64_t end)
{
    JournalReader reader(files, journal);
    reader.stopAt(end);
    std::int64_t endedLines = 0;
    std::int64_t recordEnd = 0;
    JournalLine line;
    while (reader.nextLine(line, false))
        if ((line.end == LineEnd::CrLf || line.end == LineEnd::Lf) &&
            ++endedLines % kRecordFields == 0)
            recordEnd = line.next;
    if (Result<> read = reader.status(); !read)
        return read.failure();
    return recordEnd;
}

// Whether the bytes from `from` to the end of the file read, by the reading
// rules, as eight values that pass the record checks: a last record whose
// final line end is missing or cut short, which Cancel Last Move can take back.
bool readsAsWholeRecord(FileSystem& files, const fs::path& journal, std::int64_t from)
{
    JournalReader reader(files, journal);
    if (!reader.seekToByte(from))
        return false;
    MoveRecord record;
    for (CellValue& value : record) {
        if (reader.atEnd())
            return false;
        value = reader.next();
    }
    return reader.atEnd() && reader.status() && checkRecord(record, journal);
}

// Whether the first `end` bytes are whole records as this game writes them,
// with CR LF line ends: the two identical seed records Start Game writes (69
// in their first field; their other fields may be empty lines, so the record
// checks do not apply to them), or the record of a drop that made the journal
// because none was there; then records that pass the record checks.
bool isGameJournal(FileSystem& files, const fs::path& journal, std::int64_t end)
{
    JournalReader reader(files, journal);
    reader.stopAt(end);
    std::int64_t index = 0;
    std::vector<std::string> firstRecord;
    bool seeded = false;
    MoveRecord record;
    JournalLine line;
    while (reader.nextLine(line)) {
        if (line.end != LineEnd::CrLf)
            return false;
        const auto field = static_cast<std::size_t>(index % kRecordFields);
        const std::int64_t recordIndex = index / kRecordFields;
        ++index;
        record[field] = decodeJournalValue(line.text);
        if (recordIndex == 0) {
            firstRecord.push_back(line.text);
            if (field == 0)
                seeded = record[0] == CellValue::fromNumber(kSeedCell);
        }
        if (recordIndex == 1 && seeded) {
            if (line.text != firstRecord[field])
                return false;
            continue;
        }
        if (field + 1 == kRecordFields && !(recordIndex == 0 && seeded) &&
            !checkRecord(record, journal))
            return false;
    }
    if (!reader.status() || index % kRecordFields != 0)
        return false;
    return index >= (seeded ? 2 : 1) * kRecordFields;
}

}  // namespace

bool isTornRecord(std::string_view tail)
{
    std::vector<CellValue> fields;
    std::size_t position = 0;
    for (;;) {
        const std::size_t newline = tail.find('\n', position);
        if (newline == std::string_view::npos)
            break;
        const std::string_view line = tail.substr(position, newline - position);
        if (fields.size() >= kRecordFields || line.empty() || line.back() != '\r' ||
            !isWrittenLine(line.substr(0, line.size() - 1), fields))
            return false;
        position = newline + 1;
    }
    return fields.size() < kRecordFields && isCutLine(tail.substr(position), fields);
}

Result<bool> mendTornTail(FileSystem& files, const fs::path& journal)
{
    auto opened = files.open(journal, OpenMode::Read);
    if (!opened)
        return opened.failure().kind == Failure::Kind::Missing ? Result<bool>(false)
                                                               : opened.failure();
    const auto facts = opened.value()->facts();
    if (!facts)
        return facts.failure();
    if (facts.value().kind != FileKind::Regular)
        return false;
    // Past the largest journal the game reads, nothing is read: the file is
    // left as it is, whatever it holds.
    const std::int64_t size = facts.value().size;
    if (size == 0 || size > kLargestJournal)
        return false;
    const auto contentEnd = endBeforeNuls(*opened.value(), journal, size);
    if (!contentEnd)
        return contentEnd.failure();
    const auto recordEnd = lastRecordEnd(files, journal, contentEnd.value());
    if (!recordEnd)
        return recordEnd.failure().kind == Failure::Kind::Damaged ? Result<bool>(false)
                                                                  : recordEnd.failure();
    if (recordEnd.value() == contentEnd.value() && contentEnd.value() == size)
        return false;  // whole

    // Fewer than eight lines of at most the longest length can follow.
    const std::int64_t tailLength = contentEnd.value() - recordEnd.value();
    if (tailLength > kRecordFields * static_cast<std::int64_t>(kLongestJournalLine + 2))
        return false;
    const auto tail = readBytes(*opened.value(), journal, recordEnd.value(),
                                static_cast<std::size_t>(tailLength));
    if (!tail)
        return tail.failure();
    opened.value().reset();
    if (!isTornRecord(tail.value()))
        return false;
    if (contentEnd.value() == size && readsAsWholeRecord(files, journal, recordEnd.value()))
        return false;
    if (!isGameJournal(files, journal, recordEnd.value()))
        return false;

    auto writable = files.open(journal, OpenMode::Append);
    if (!writable)
        return writable.failure();
    if (Result<> cut = writable.value()->truncate(recordEnd.value()); !cut)
        return cut.failure();
    if (Result<> synced = writable.value()->sync(); !synced)
        return synced.failure();
    return true;
}

}  // namespace orvane
