#include "core/diagnostics.h"

#include "journal/journal_format.h"
#include "journal/journal_reader.h"
#include "journal/journal_writer.h"

namespace orvane {

namespace {

constexpr const char* kGap = "   ";

std::string signedField(const CellValue& value)
{
    return signedText(value.numberOrZero());
}

}  // namespace

std::string matrixText(const SquareTable& table, const std::string& timeOfDay)
{
    std::string text = timeOfDay;
    for (int i = 0; i < kTableEntries; ++i) {
        text += kCrLf;
        text += signedField(table.squareNo[i]) + kGap + signedField(table.pieceCode[i]) + kGap +
                signedField(table.squareColor[i]) + kGap + table.imageName[i].textOrEmpty();
        text += kCrLf;
    }
    return text;
}

JournalDump journalDumpText(FileSystem& files, const std::filesystem::path& journal)
{
    JournalDump dump;
    JournalReader reader(files, journal);
    // A record cut short ends the listing.
    while (const std::optional<MoveRecord> read = reader.nextRecord()) {
        const MoveRecord& record = *read;
        const std::string line = "--------";
        dump.text += std::string(kCrLf) + signedField(record[0]) + kCrLf + record[1].textOrEmpty() +
                     kCrLf + signedField(record[2]) + kCrLf + signedField(record[3]) + kCrLf +
                     line + kCrLf + signedField(record[4]) + kCrLf + record[5].textOrEmpty() +
                     kCrLf + signedField(record[6]) + kCrLf + signedField(record[7]) + kCrLf + line;
    }
    dump.read = reader.status();
    return dump;
}

std::optional<std::string> inspectorText(const SquareTable& table, int cell)
{
    if (cell < 0 || cell >= kTableEntries)
        return std::nullopt;
    return signedField(table.squareNo[cell]) + kGap + signedField(table.squareColor[cell]) + kGap +
           signedField(table.pieceCode[cell]);
}

}  // namespace orvane
