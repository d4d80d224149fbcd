#include "core/messages.h"

#include "core/file_system.h"

namespace orvane {

namespace {

// "<what> <file>: <reason>."
std::string aboutFile(const std::string& what, const Failure& failure)
{
    return what + " " + displayName(failure.file) + ": " + failure.reason + ".";
}

std::string noPlace(const Failure& failure)
{
    return "Moves cannot be recorded: " + failure.reason + ".";
}

std::string lockRefusal(const Failure& failure)
{
    const std::string lockName = displayName(failure.file);
    std::filesystem::path journal = failure.file;
    journal.replace_extension();  // "LastMove.dat.lock" names "LastMove.dat"
    const std::string journalName = displayName(journal);
    switch (failure.kind) {
        case Failure::Kind::Busy: {
            // The process, where its lock file names it.
            const std::string holder =
                failure.holderProcess ? " (process " + std::to_string(*failure.holderProcess) + ")"
                                      : std::string();
            return "Another copy of the game" + holder + " is already playing with the journal " +
                   journalName + ". Two copies cannot share one journal, so this copy will close.";
        }
        case Failure::Kind::NoLocking:
            return "The journal " + journalName +
                   " cannot be kept for this copy of the game: the file system that holds it "
                   "cannot lock files (its lock file " +
                   lockName + " could not be locked: " + failure.reason +
                   "), so this copy cannot make sure it is the only one playing with the "
                   "journal. Start the game from a folder on a local disk, or have the file "
                   "system's lock service started. This copy will close.";
        case Failure::Kind::InUse:
            return "The journal " + journalName +
                   " cannot be kept for this copy of the game: another program has its lock "
                   "file " +
                   lockName + " open (" + failure.reason +
                   "). Wait until that program lets go of the file, then start the game again. "
                   "This copy will close.";
        case Failure::Kind::NotAFile:
            return "The journal " + journalName +
                   " cannot be kept for this copy of the game: where its lock file " + lockName +
                   " should be, there is something else (" + failure.reason + "). Remove " +
                   lockName + " and start the game again. This copy will close.";
        default:
            return "The journal " + journalName +
                   " cannot be kept for this copy of the game: its lock file " + lockName +
                   " could not be opened or made (" + failure.reason +
                   "). If no copy of the game is running, remove " + lockName +
                   " and start the game again. This copy will close.";
    }
}

// The reader's words: a journal it could not read, one whose lines it found
// damaged, or one too large to read at all.
std::string readFailure(const Failure& failure)
{
    if (failure.kind == Failure::Kind::Damaged)
        return aboutFile("The journal is damaged. The file", failure);
    if (failure.kind == Failure::Kind::TooLarge)
        return aboutFile("The journal is too large to read. The file", failure);
    return aboutFile("The journal could not be read", failure);
}

// What a copy whose lock was lost can do: start again, which finds out
// whether it may play with the journal as it is now.
std::string afterLockLost(const Failure& failure)
{
    return failure.kind == Failure::Kind::LockLost
               ? " To play on, close the game and start it again."
               : "";
}

}  // namespace

std::string messageFor(PlayerAction action, const Failure& failure)
{
    const bool nowhere = failure.kind == Failure::Kind::NoPlace;
    switch (action) {
        case PlayerAction::MakeMove:
            return (nowhere ? noPlace(failure)
                            : aboutFile("The move could not be recorded in the journal", failure)) +
                   " The move was not made." + afterLockLost(failure);
        case PlayerAction::StartGame:
            return (nowhere ? noPlace(failure)
                            : aboutFile("A new game could not be started: the journal could not "
                                        "be written",
                                        failure)) +
                   " The board is left as it was." + afterLockLost(failure);
        case PlayerAction::TakeBackMove:
            if (nowhere)
                return noPlace(failure) + " No move was taken back.";
            // What Cancel Last Move's own checks found wrong with the records.
            if (failure.kind == Failure::Kind::Damaged && failure.action == Failure::Action::Check)
                return aboutFile("The journal is damaged and no move was taken back. The file",
                                 failure);
            return readFailure(failure) + " No move was taken back.";
        case PlayerAction::ShowJournal:
            return readFailure(failure);
        case PlayerAction::KeepJournal:
            return lockRefusal(failure);
        case PlayerAction::OpenLink:
            return "The address " + displayName(failure.file) +
                   " could not be opened: " + failure.reason + ".";
    }
    return failure.reason;
}

std::string pictureMessage(const std::string& storedName, const Failure& failure)
{
    return "The picture file " + storedName + " could not be shown: " + failure.reason + ".";
}

std::string notDurableMessage(PlayerAction action, const Failure& why)
{
    const std::string reported =
        ", but the disk reported an error while making it durable: " + why.reason + ".";
    if (action == PlayerAction::StartGame)
        return "The new game was started and its journal " + displayName(why.file) + " written" +
               reported +
               " If the computer loses power now, the journal may come back as it was before "
               "this game.";
    return "The move was made and recorded in the journal " + displayName(why.file) + reported +
           " If the computer loses power now, the journal may lose this move.";
}

}  // namespace orvane
