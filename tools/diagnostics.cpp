#include "tools/diagnostics.h"

#include "journal/move_journal.h"

namespace orvane {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kGap = "   ";

std::string Signed(const CellValue& value)
{
    return SignedText(value.NumberOrZero());
}

}  // namespace

std::string MatrixText(const SquareTable& table, const std::string& timeOfDay)
{
    std::string text = timeOfDay;
    for (int i = 0; i < kTableEntries; ++i) {
        text += kCrLf;
        text += Signed(table.SquareNo[i]) + kGap + Signed(table.PieceCode[i]) + kGap +
                Signed(table.SquareColor[i]) + kGap + table.ImageName[i].TextOrEmpty();
        text += kCrLf;
    }
    return text;
}

JournalDump JournalDumpText(const std::filesystem::path& journal)
{
    JournalDump dump;
    JournalReader reader(journal);
    while (!reader.AtEnd()) {
        MoveRecord record;
        bool whole = true;
        for (CellValue& field : record) {
            if (reader.AtEnd()) {
                whole = false;
                break;
            }
            field = reader.Next();
        }
        if (!whole)
            break;  // a record cut short ends the listing
        const std::string line = "--------";
        dump.Text += std::string(kCrLf) + Signed(record[0]) + kCrLf + record[1].TextOrEmpty() +
                     kCrLf + Signed(record[2]) + kCrLf + Signed(record[3]) + kCrLf + line + kCrLf +
                     Signed(record[4]) + kCrLf + record[5].TextOrEmpty() + kCrLf +
                     Signed(record[6]) + kCrLf + Signed(record[7]) + kCrLf + line;
    }
    dump.Error = reader.Error();
    return dump;
}

std::optional<std::string> InspectorText(const SquareTable& table, int cell)
{
    if (cell < 0 || cell >= kTableEntries)
        return std::nullopt;
    return Signed(table.SquareNo[cell]) + kGap + Signed(table.SquareColor[cell]) + kGap +
           Signed(table.PieceCode[cell]);
}

}  // namespace orvane
