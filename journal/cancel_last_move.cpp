#include "journal/cancel_last_move.h"

#include "board/board_view.h"
#include "board/image_files.h"
#include "board/square_table.h"
#include "journal/move_journal.h"

namespace orvane {

namespace {

// The two seed records and one move.
constexpr std::int64_t kFewestToCancel = 3 * kRecordFields;

MoveRecord RecordAt(const std::vector<CellValue>& values, std::size_t first)
{
    MoveRecord record;
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = values[first + i];
    return record;
}

bool IsCellNumber(const CellValue& value)
{
    if (value.IsUnset())
        return true;  // an empty value counts as cell 0
    return value.IsNumber() && value.AsNumber() >= 0 && value.AsNumber() < kTableEntries;
}

// A value as a message quotes it: a damaged line may be a megabyte long.
std::string Quoted(const CellValue& value)
{
    constexpr std::size_t kLongest = 40;
    std::string text = value.TextOrEmpty();
    if (text.size() > kLongest)
        text = text.substr(0, kLongest) + "...";
    return "\"" + text + "\"";
}

// What is wrong with a record about to be restored, or nothing. Names from the
// journal reach the screen only when they are the names of the ten pictures.
std::optional<std::string> RecordFault(const MoveRecord& record)
{
    for (int field : {0, 4})
        if (!IsCellNumber(record[field]))
            return Quoted(record[field]) + " is not a cell number";
    for (int field : {1, 5})
        if (!ImageFileFor(record[field].TextOrEmpty()))
            return Quoted(record[field]) + " is not one of the game's pictures";
    return std::nullopt;
}

void Restore(Module1& state, BoardView& view, const MoveRecord& record)
{
    SquareTable& t = state.Table;
    state.FromSquare = record[0];
    const int from = CellIndexOf(state.FromSquare);
    t.ImageName[from] = record[1];
    t.SquareColor[from] = record[2];
    t.PieceCode[from] = record[3];

    state.ToSquare = record[4];
    const int to = CellIndexOf(state.ToSquare);
    t.ImageName[to] = record[5];
    t.SquareColor[to] = record[6];
    t.PieceCode[to] = record[7];

    view.LoadCellPicture(from, t.ImageName[from].TextOrEmpty());
    view.LoadCellPicture(to, t.ImageName[to].TextOrEmpty());
}

}  // namespace

void CancelLastMove(Module1& state, BoardView& view)
{
    const JournalTail tail = ReadJournalTail(state.JournalPath, 2 * kRecordFields);
    if (tail.Error) {
        view.MessageBox(*tail.Error + " No move was taken back.");
        return;
    }
    if (tail.Count < kFewestToCancel) {
        view.MessageBox("Cancel Not Now Posible");
        return;
    }
    const auto damaged = [&](const std::string& reason) {
        view.MessageBox(FileErrorText("The journal is damaged and no move was taken back. The file",
                                      state.JournalPath, reason));
    };
    if (tail.Count % kRecordFields != 0) {
        damaged("it holds " + std::to_string(tail.Count) +
                " values, which is no whole number of moves");
        return;
    }

    const MoveRecord previous = RecordAt(tail.Last, 0);
    const MoveRecord last = RecordAt(tail.Last, kRecordFields);

    // Two records whose moving pieces have the same code are the two drops of
    // one capture. A seed record is no drop, and a record an earlier cancel
    // already took back (it was the last one then) must not be restored again.
    const bool previousIsSeed = previous[0] == CellValue::Number(kSeedCell);
    const bool previousTakenBack =
        state.LastCancelCount && *state.LastCancelCount == tail.Count - kRecordFields;
    const bool pair = previous[3].NumberOrZero() == last[3].NumberOrZero() && !previousIsSeed &&
                      !previousTakenBack;

    if (auto fault = RecordFault(last)) {
        damaged(*fault);
        return;
    }
    if (pair) {
        if (auto fault = RecordFault(previous)) {
            damaged(*fault);
            return;
        }
    }

    view.SetText1(std::to_string(tail.Count) + "\r\n" + SignedText(tail.Count - kFewestToCancel));
    Restore(state, view, last);
    if (pair)
        Restore(state, view, previous);
    view.SetText1(view.Text1() + "done");
    state.LastCancelCount = tail.Count;
}

}  // namespace orvane
