#include "core/cancel_last_move.h"

#include <optional>
#include <string>

#include "core/board_view.h"
#include "core/game_journal.h"
#include "core/game_state.h"
#include "core/game_texts.h"
#include "core/pieces.h"
#include "core/record_checks.h"
#include "journal/journal_format.h"
#include "journal/journal_reader.h"
#include "journal/translatable.h"

namespace orvane {

namespace {

// The two seed records and one move.
constexpr std::int64_t kFewestToCancel = 3 * kRecordFields;

MoveRecord recordAt(const std::vector<CellValue>& values, std::size_t first)
{
    MoveRecord record;
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = values[first + i];
    return record;
}

// Whether this click restores the last two records as one pair. A click with
// no move recorded since the last one repeats that click's decision, so
// clicking again changes nothing. Otherwise two records whose moving pieces
// have the same code are the two drops of one capture, unless the earlier one
// is a seed record (no drop) or a record some click has already taken back:
// the board has moved on from it, and restoring it again would bring back
// pieces that are gone.
bool takesBackAPair(const CancelMemory& memory, std::int64_t count, const MoveRecord& previous,
                    const MoveRecord& last)
{
    if (memory.lastClick && memory.lastClick->count == count)
        return memory.lastClick->paired;
    const bool previousIsSeed = previous[0] == CellValue::fromNumber(kSeedCell);
    const bool previousTakenBack = memory.takenBack.count(count - kRecordFields) != 0;
    return previous[3].numberOrZero() == last[3].numberOrZero() && !previousIsSeed &&
           !previousTakenBack;
}

void remember(CancelMemory& memory, std::int64_t count, bool paired)
{
    memory.takenBack.insert(count);
    if (paired)
        memory.takenBack.insert(count - kRecordFields);
    memory.lastClick = CancelMemory::Click{count, paired};
}

void restore(GameState& state, BoardView& view, const MoveRecord& record)
{
    SquareTable& t = state.table;
    state.fromSquare = record[0];
    const int from = cellIndexOf(state.fromSquare);
    t.imageName[from] = record[1];
    t.squareColor[from] = record[2];
    t.pieceCode[from] = record[3];

    state.toSquare = record[4];
    const int to = cellIndexOf(state.toSquare);
    t.imageName[to] = record[5];
    t.squareColor[to] = record[6];
    t.pieceCode[to] = record[7];

    view.loadCellPicture(from, t.imageName[from].textOrEmpty());
    view.loadCellPicture(to, t.imageName[to].textOrEmpty());
}

}  // namespace

void cancelLastMove(GameState& state, BoardView& view, FileSystem& files)
{
    if (Result<> place = journalPlace(state); !place) {
        view.reportFailure(PlayerAction::TakeBackMove, place.failure());
        return;
    }
    const auto read = readJournalTail(files, state.journal.path, 2 * kRecordFields);
    if (!read) {
        view.reportFailure(PlayerAction::TakeBackMove, read.failure());
        return;
    }
    const JournalTail& tail = read.value();
    if (tail.count < kFewestToCancel) {
        view.messageBox(kCancelNotPossible);
        return;
    }
    const auto damaged = [&](const Failure& failure) {
        view.reportFailure(PlayerAction::TakeBackMove, failure);
    };
    if (tail.count % kRecordFields != 0) {
        damaged(ourFailure(Failure::Kind::Damaged, Failure::Action::Check, state.journal.path,
                           because(ORVANE_TRANSLATABLE("Messages",
                                                       "it holds %1 values, which is no whole "
                                                       "number of moves"),
                                   {std::to_string(tail.count)})));
        return;
    }

    const MoveRecord previous = recordAt(tail.last, 0);
    const MoveRecord last = recordAt(tail.last, kRecordFields);

    const bool pair = takesBackAPair(state.cancelMemory, tail.count, previous, last);

    if (Result<> checked = checkRecord(last, state.journal.path); !checked) {
        damaged(checked.failure());
        return;
    }
    if (pair) {
        if (Result<> checked = checkRecord(previous, state.journal.path); !checked) {
            damaged(checked.failure());
            return;
        }
    }

    const std::string trace =
        std::to_string(tail.count) + kCrLf + signedText(tail.count - kFewestToCancel);
    view.setMoveTrace(trace);
    restore(state, view, last);
    if (pair)
        restore(state, view, previous);
    view.setMoveTrace(trace + "done");
    remember(state.cancelMemory, tail.count, pair);
}

}  // namespace orvane
