// The words of every message about the journal, in one table: each failure,
// for each thing the player was doing. Elsewhere tests check a failure's kind
// and file; the wording is checked here, once.
#include <gtest/gtest.h>

#include <string>

#include "core/messages.h"
#include "core/journal_format.h"
#include "core/journal_reader.h"
#include "core/journal_writer.h"
#include "tests/recording_view.h"

namespace orvane {
namespace {

struct MessageCase {
    const char* name;
    PlayerAction action;
    Failure failure;
    const char* message;
};

void PrintTo(const MessageCase& c, std::ostream* out)
{
    *out << c.name;
}

// Written whole, so the separators are the same on every system.
const std::filesystem::path kJournal("/games/LastMove.dat");
const std::filesystem::path kLock("/games/LastMove.dat.lock");

const Failure kNoSpace{Failure::Kind::Other, "write", kJournal, "No space left on device"};
const Failure kNowhere{Failure::Kind::NoPlace, "choose", {}, "the folders cannot be written"};
const Failure kLongLine{Failure::Kind::Damaged, "read", kJournal,
                        "line 3 is longer than 4096 bytes"};
const Failure kBadRecord{Failure::Kind::Damaged, "check", kJournal,
                         "\"70\" is not a cell number of the board"};
const Failure kUnreadable{Failure::Kind::NotAFile, "read", kJournal,
                          "it is a pipe or socket, not a file"};

class Messages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(Messages, SayWhatFailedWhereAndWhatWasLeft)
{
    const MessageCase& c = GetParam();
    EXPECT_EQ(messageFor(c.action, c.failure), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    journal, Messages,
    ::testing::Values(
        MessageCase{"MoveNotRecorded", PlayerAction::MakeMove, kNoSpace,
                    "The move could not be recorded in the journal /games/LastMove.dat: No space "
                    "left on device. The move was not made."},
        MessageCase{"MoveWithoutAPlace", PlayerAction::MakeMove, kNowhere,
                    "Moves cannot be recorded: the folders cannot be written. The move was not "
                    "made."},
        MessageCase{"MoveOnALostLock", PlayerAction::MakeMove,
                    Failure{Failure::Kind::LockLost, "open", kJournal, "another copy has it"},
                    "The move could not be recorded in the journal /games/LastMove.dat: another "
                    "copy has it. The move was not made. To play on, close the game and start it "
                    "again."},
        MessageCase{"MoveNotDurable", PlayerAction::MakeMove,
                    Failure{Failure::Kind::NotDurable, "sync", kJournal, "Input/output error"},
                    "The move was made and recorded in the journal /games/LastMove.dat, but the "
                    "disk reported an error while making it durable: Input/output error. If the "
                    "computer loses power now, the journal may lose this move."},
        MessageCase{"NewGameNotDurable", PlayerAction::StartGame,
                    Failure{Failure::Kind::NotDurable, "sync", kJournal, "Input/output error"},
                    "The new game was started and its journal /games/LastMove.dat written, but "
                    "the disk reported an error while making it durable: Input/output error. If "
                    "the computer loses power now, the journal may come back as it was before "
                    "this game."},
        MessageCase{"TakeBackFromATooLargeJournal", PlayerAction::TakeBackMove,
                    Failure{Failure::Kind::TooLarge, "read", kJournal,
                            "it holds 10737418241 bytes, and the game reads journals of at most "
                            "134217728 bytes"},
                    "The journal is too large to read. The file /games/LastMove.dat: it holds "
                    "10737418241 bytes, and the game reads journals of at most 134217728 bytes. "
                    "No move was taken back."},
        MessageCase{"NewGameNotWritten", PlayerAction::StartGame, kNoSpace,
                    "A new game could not be started: the journal could not be written "
                    "/games/LastMove.dat: No space left on device. The board is left as it was."},
        MessageCase{"NewGameWithoutAPlace", PlayerAction::StartGame, kNowhere,
                    "Moves cannot be recorded: the folders cannot be written. The board is left "
                    "as it was."},
        MessageCase{"TakeBackWithoutAPlace", PlayerAction::TakeBackMove, kNowhere,
                    "Moves cannot be recorded: the folders cannot be written. No move was taken "
                    "back."},
        MessageCase{"TakeBackFromAnUnreadableJournal", PlayerAction::TakeBackMove, kUnreadable,
                    "The journal could not be read /games/LastMove.dat: it is a pipe or socket, "
                    "not a file. No move was taken back."},
        MessageCase{"TakeBackPastALongLine", PlayerAction::TakeBackMove, kLongLine,
                    "The journal is damaged. The file /games/LastMove.dat: line 3 is longer than "
                    "4096 bytes. No move was taken back."},
        MessageCase{"TakeBackOfADamagedRecord", PlayerAction::TakeBackMove, kBadRecord,
                    "The journal is damaged and no move was taken back. The file "
                    "/games/LastMove.dat: \"70\" is not a cell number of the board."},
        MessageCase{"DumpOfAnUnreadableJournal", PlayerAction::ShowJournal, kUnreadable,
                    "The journal could not be read /games/LastMove.dat: it is a pipe or socket, "
                    "not a file."},
        MessageCase{"DumpPastALongLine", PlayerAction::ShowJournal, kLongLine,
                    "The journal is damaged. The file /games/LastMove.dat: line 3 is longer than "
                    "4096 bytes."},
        MessageCase{"AnotherCopyPlays", PlayerAction::KeepJournal,
                    Failure{Failure::Kind::Busy, "lock", kLock, "Resource temporarily unavailable"},
                    "Another copy of the game is already playing with the journal "
                    "/games/LastMove.dat. Two copies cannot share one journal, so this copy will "
                    "close."},
        MessageCase{
            "AnotherCopyPlaysThatItsLockFileNames", PlayerAction::KeepJournal,
            Failure{Failure::Kind::Busy, "lock", kLock, "Resource temporarily unavailable", 4242},
            "Another copy of the game (process 4242) is already playing with the journal "
            "/games/LastMove.dat. Two copies cannot share one journal, so this copy will "
            "close."},
        MessageCase{"AFileSystemThatCannotLock", PlayerAction::KeepJournal,
                    Failure{Failure::Kind::NoLocking, "lock", kLock, "No locks available"},
                    "The journal /games/LastMove.dat cannot be kept for this copy of the game: "
                    "the file system that holds it cannot lock files (its lock file "
                    "/games/LastMove.dat.lock could not be locked: No locks available), so this "
                    "copy cannot make sure it is the only one playing with the journal. Start the "
                    "game from a folder on a local disk, or have the file system's lock service "
                    "started. This copy will close."},
        MessageCase{"AnotherProgramHoldsTheLockFile", PlayerAction::KeepJournal,
                    Failure{Failure::Kind::InUse, "lock", kLock,
                            "The process cannot access the file because it is being used by "
                            "another process"},
                    "The journal /games/LastMove.dat cannot be kept for this copy of the game: "
                    "another program has its lock file /games/LastMove.dat.lock open (The process "
                    "cannot access the file because it is being used by another process). Wait "
                    "until that program lets go of the file, then start the game again. This copy "
                    "will close."},
        MessageCase{"SomethingElseWhereTheLockGoes", PlayerAction::KeepJournal,
                    Failure{Failure::Kind::NotAFile, "lock", kLock, "it is a folder, not a file"},
                    "The journal /games/LastMove.dat cannot be kept for this copy of the game: "
                    "where its lock file /games/LastMove.dat.lock should be, there is something "
                    "else (it is a folder, not a file). Remove /games/LastMove.dat.lock and start "
                    "the game again. This copy will close."},
        MessageCase{"ALockFileThatCannotBeOpened", PlayerAction::KeepJournal,
                    Failure{Failure::Kind::Other, "lock", kLock, "Permission denied"},
                    "The journal /games/LastMove.dat cannot be kept for this copy of the game: "
                    "its lock file /games/LastMove.dat.lock could not be opened or made "
                    "(Permission denied). If no copy of the game is running, remove "
                    "/games/LastMove.dat.lock and start the game again. This copy will close."}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvane
