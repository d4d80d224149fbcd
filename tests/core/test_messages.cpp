// The words of every message about the journal, the board's pictures and the
// links, in one table: each failure, for each thing the player was doing, each action
// done but not durable, and each picture that could not be shown. Elsewhere
// tests check a failure's kind, action and file; the wording is checked here,
// once.
#include <gtest/gtest.h>

#include <string>

#include "core/messages.h"

namespace orvane::test {
namespace {

// Which of the sentences words the failure.
enum class Sentence {
    Failed,      // messageFor: the action did not happen
    NotDurable,  // notDurableMessage: it happened, but may not last a power cut
    Picture,     // pictureMessage: a cell's picture, stored under `storedName`
};

struct MessageCase {
    const char* name;
    PlayerAction action;
    Failure failure;
    const char* message;
    Sentence sentence = Sentence::Failed;
    const char* storedName = "";
};

void PrintTo(const MessageCase& c, std::ostream* out)
{
    *out << c.name;
}

// Written whole, so the separators are the same on every system.
const std::filesystem::path kJournal("/games/LastMove.dat");
const std::filesystem::path kLock("/games/LastMove.dat.lock");

const Failure kNoSpace{Failure::Kind::Other, Failure::Action::Write, kJournal,
                       "No space left on device"};
const Failure kNowhere{
    Failure::Kind::NoPlace, Failure::Action::Choose, {}, "the folders cannot be written"};
const Failure kLongLine{Failure::Kind::Damaged, Failure::Action::Read, kJournal,
                        "line 3 is longer than 4096 bytes"};
const Failure kBadRecord{Failure::Kind::Damaged, Failure::Action::Check, kJournal,
                         "\"70\" is not a cell number of the board"};
const Failure kUnreadable = notAFile(Failure::Action::Read, kJournal, FileKind::Pipe);
const Failure kSyncFailed{Failure::Kind::Other, Failure::Action::Sync, kJournal,
                          "Input/output error"};
const Failure kFolderSyncFailed{Failure::Kind::Other, Failure::Action::SyncFolder, kJournal,
                                "Input/output error"};

std::string wordsFor(const MessageCase& c)
{
    switch (c.sentence) {
        case Sentence::Failed:
            return messageFor(c.action, c.failure);
        case Sentence::NotDurable:
            return notDurableMessage(c.action, c.failure);
        case Sentence::Picture:
            return pictureMessage(c.storedName, c.failure);
    }
    return {};
}

class Messages : public ::testing::TestWithParam<MessageCase> {};

TEST_P(Messages, SayWhatFailedWhereAndWhatWasLeft)
{
    const MessageCase& c = GetParam();
    EXPECT_EQ(wordsFor(c), c.message);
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
                    Failure{Failure::Kind::LockLost, Failure::Action::Open, kJournal,
                            "another copy has it"},
                    "The move could not be recorded in the journal /games/LastMove.dat: another "
                    "copy has it. The move was not made. To play on, close the game and start it "
                    "again."},
        MessageCase{"MoveNotDurable", PlayerAction::MakeMove, kFolderSyncFailed,
                    "The move was made and recorded in the journal /games/LastMove.dat, but the "
                    "disk reported an error while making it durable: Input/output error. If the "
                    "computer loses power now, the journal may lose this move.",
                    Sentence::NotDurable},
        MessageCase{"NewGameNotDurable", PlayerAction::StartGame, kFolderSyncFailed,
                    "The new game was started and its journal /games/LastMove.dat written, but "
                    "the disk reported an error while making it durable: Input/output error. If "
                    "the computer loses power now, the journal may come back as it was before "
                    "this game.",
                    Sentence::NotDurable},
        MessageCase{"MoveNotRecordedForASyncThatFailed", PlayerAction::MakeMove, kSyncFailed,
                    "The move could not be recorded in the journal /games/LastMove.dat: "
                    "Input/output error. The move was not made."},
        MessageCase{"TakeBackFromATooLargeJournal", PlayerAction::TakeBackMove,
                    Failure{Failure::Kind::TooLarge, Failure::Action::Read, kJournal,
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
        MessageCase{"AnAddressNotOpened", PlayerAction::OpenLink,
                    Failure{Failure::Kind::Other, Failure::Action::Open,
                            "https://orvane.example.org/", kNoLinkHandler},
                    "The address https://orvane.example.org/ could not be opened: this desktop "
                    "has no program that opens it, or could not start one."},
        MessageCase{"DumpOfAnUnreadableJournal", PlayerAction::ShowJournal, kUnreadable,
                    "The journal could not be read /games/LastMove.dat: it is a pipe or socket, "
                    "not a file."},
        MessageCase{"DumpPastALongLine", PlayerAction::ShowJournal, kLongLine,
                    "The journal is damaged. The file /games/LastMove.dat: line 3 is longer than "
                    "4096 bytes."},
        MessageCase{"AnotherCopyPlays", PlayerAction::KeepJournal,
                    Failure{Failure::Kind::Busy, Failure::Action::Lock, kLock,
                            "Resource temporarily unavailable"},
                    "Another copy of the game is already playing with the journal "
                    "/games/LastMove.dat. Two copies cannot share one journal, so this copy will "
                    "close."},
        MessageCase{"AnotherCopyPlaysThatItsLockFileNames", PlayerAction::KeepJournal,
                    Failure{Failure::Kind::Busy, Failure::Action::Lock, kLock,
                            "Resource temporarily unavailable", std::nullopt, 4242},
                    "Another copy of the game (process 4242) is already playing with the journal "
                    "/games/LastMove.dat. Two copies cannot share one journal, so this copy will "
                    "close."},
        MessageCase{
            "AFileSystemThatCannotLock", PlayerAction::KeepJournal,
            Failure{Failure::Kind::NoLocking, Failure::Action::Lock, kLock, "No locks available"},
            "The journal /games/LastMove.dat cannot be kept for this copy of the game: "
            "the file system that holds it cannot lock files (its lock file "
            "/games/LastMove.dat.lock could not be locked: No locks available), so this "
            "copy cannot make sure it is the only one playing with the journal. Start the "
            "game from a folder on a local disk, or have the file system's lock service "
            "started. This copy will close."},
        MessageCase{"AnotherProgramHoldsTheLockFile", PlayerAction::KeepJournal,
                    Failure{Failure::Kind::InUse, Failure::Action::Lock, kLock,
                            "The process cannot access the file because it is being used by "
                            "another process"},
                    "The journal /games/LastMove.dat cannot be kept for this copy of the game: "
                    "another program has its lock file /games/LastMove.dat.lock open (The process "
                    "cannot access the file because it is being used by another process). Wait "
                    "until that program lets go of the file, then start the game again. This copy "
                    "will close."},
        MessageCase{"SomethingElseWhereTheLockGoes", PlayerAction::KeepJournal,
                    notAFile(Failure::Action::Lock, kLock, FileKind::Folder),
                    "The journal /games/LastMove.dat cannot be kept for this copy of the game: "
                    "where its lock file /games/LastMove.dat.lock should be, there is something "
                    "else (it is a folder, not a file). Remove /games/LastMove.dat.lock and start "
                    "the game again. This copy will close."},
        MessageCase{
            "ALockFileThatCannotBeOpened", PlayerAction::KeepJournal,
            Failure{Failure::Kind::Other, Failure::Action::Lock, kLock, "Permission denied"},
            "The journal /games/LastMove.dat cannot be kept for this copy of the game: "
            "its lock file /games/LastMove.dat.lock could not be opened or made "
            "(Permission denied). If no copy of the game is running, remove "
            "/games/LastMove.dat.lock and start the game again. This copy will close."},
        MessageCase{"APictureThatIsMissing", PlayerAction::MakeMove,
                    Failure{Failure::Kind::Missing, Failure::Action::Find, "/games/WhiteRK.bmp",
                            "the file is missing in /games"},
                    "The picture file WhiteRk.bmp could not be shown: the file is missing in "
                    "/games.",
                    Sentence::Picture, "WhiteRk.bmp"},
        MessageCase{"APictureThatIsNoBitmap", PlayerAction::MakeMove,
                    Failure{Failure::Kind::Damaged, Failure::Action::Read, "/games/WhiteRK.bmp",
                            "the file /games/WhiteRK.bmp is not a readable bitmap"},
                    "The picture file WhiteRk.bmp could not be shown: the file "
                    "/games/WhiteRK.bmp is not a readable bitmap.",
                    Sentence::Picture, "WhiteRk.bmp"},
        MessageCase{"ANameThatIsNoPicture", PlayerAction::MakeMove,
                    Failure{Failure::Kind::Missing, Failure::Action::Find, "../etc/passwd",
                            "it is not one of the game's pictures"},
                    "The picture file ../etc/passwd could not be shown: it is not one of the "
                    "game's pictures.",
                    Sentence::Picture, "../etc/passwd"}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvane::test
