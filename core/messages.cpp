#include "core/messages.h"

#include <initializer_list>
#include <vector>

#include "journal/file_system.h"
#include "journal/journal_format.h"

// Every sentence below is whole, with %1, %2... where the names and reasons
// go, so that a translation may put them where its language wants them; a
// message is its sentences joined by a space.

namespace orvane {

const char* const kNoLinkHandler = ORVANE_TRANSLATABLE(
    "Messages", "this desktop has no program that opens it, or could not start one");

namespace {

class Sentences {
public:
    explicit Sentences(Wording words) : m_words(words) {}

    std::string operator()(const char* english, const std::vector<std::string>& values = {})
    {
        return fill(m_words(english), values);
    }

    // The reason of `failure` in the player's words, where it is ours.
    std::string operator()(const Failure& failure) { return worded(reasonOf(failure)); }

    std::string worded(const Reason& reason)
    {
        if (!reason.pattern)
            return reason.english;
        std::vector<std::string> values;
        values.reserve(reason.values.size());
        for (const Reason& value : reason.values)
            values.push_back(worded(value));
        return fill(m_words(reason.pattern), values);
    }

private:
    Wording m_words;
};

std::string joined(std::initializer_list<std::string> sentences)
{
    std::string out;
    for (const std::string& sentence : sentences) {
        if (sentence.empty())
            continue;
        if (!out.empty())
            out += ' ';
        out += sentence;
    }
    return out;
}

std::string noPlace(Sentences& say, const Failure& failure)
{
    return say(ORVANE_TRANSLATABLE("Messages", "Moves cannot be recorded: %1."), {say(failure)});
}

std::string lockRefusal(Sentences& say, const Failure& failure)
{
    const std::string lockName = displayName(failure.file);
    const std::string journalName = displayName(journalOfLock(failure.file));
    const std::string closing = say(ORVANE_TRANSLATABLE("Messages", "This copy will close."));
    switch (failure.kind) {
        case Failure::Kind::Busy:
            // The process, where its lock file names it.
            return joined({failure.holderProcess
                               ? say(ORVANE_TRANSLATABLE(
                                         "Messages",
                                         "Another copy of the game (process %1) is already playing "
                                         "with the journal %2."),
                                     {std::to_string(*failure.holderProcess), journalName})
                               : say(ORVANE_TRANSLATABLE(
                                         "Messages",
                                         "Another copy of the game is already playing with the "
                                         "journal %1."),
                                     {journalName}),
                           say(ORVANE_TRANSLATABLE(
                               "Messages",
                               "Two copies cannot share one journal, so this copy will close."))});
        case Failure::Kind::NoLocking:
            return joined(
                {say(ORVANE_TRANSLATABLE(
                         "Messages",
                         "The journal %1 cannot be kept for this copy of the game: the file "
                         "system that holds it cannot lock files (its lock file %2 could "
                         "not be locked: %3), so this copy cannot make sure it is the only "
                         "one playing with the journal."),
                     {journalName, lockName, say(failure)}),
                 say(ORVANE_TRANSLATABLE(
                     "Messages",
                     "Start the game from a folder on a local disk, or have the file "
                     "system's lock service started.")),
                 closing});
        case Failure::Kind::InUse:
            return joined(
                {say(ORVANE_TRANSLATABLE("Messages",
                                         "The journal %1 cannot be kept for this copy of the game: "
                                         "another program has its lock file %2 open (%3)."),
                     {journalName, lockName, say(failure)}),
                 say(ORVANE_TRANSLATABLE("Messages",
                                         "Wait until that program lets go of the file, then start "
                                         "the game again.")),
                 closing});
        case Failure::Kind::NotAFile:
            return joined(
                {say(ORVANE_TRANSLATABLE("Messages",
                                         "The journal %1 cannot be kept for this copy of the game: "
                                         "where its lock file %2 should be, there is something "
                                         "else (%3)."),
                     {journalName, lockName, say(failure)}),
                 say(ORVANE_TRANSLATABLE("Messages", "Remove %1 and start the game again."),
                     {lockName}),
                 closing});
        default:
            return joined(
                {say(ORVANE_TRANSLATABLE("Messages",
                                         "The journal %1 cannot be kept for this copy of the game: "
                                         "its lock file %2 could not be opened or made (%3)."),
                     {journalName, lockName, say(failure)}),
                 say(ORVANE_TRANSLATABLE("Messages",
                                         "If no copy of the game is running, remove %1 and start "
                                         "the game again."),
                     {lockName}),
                 closing});
    }
}

// The reader's words: a journal it could not read, one whose lines it found
// damaged, or one too large to read at all.
std::string readFailure(Sentences& say, const Failure& failure)
{
    const std::initializer_list<std::string> about{displayName(failure.file), say(failure)};
    if (failure.kind == Failure::Kind::Damaged)
        return say(ORVANE_TRANSLATABLE("Messages", "The journal is damaged. The file %1: %2."),
                   about);
    if (failure.kind == Failure::Kind::TooLarge)
        return say(
            ORVANE_TRANSLATABLE("Messages", "The journal is too large to read. The file %1: %2."),
            about);
    return say(ORVANE_TRANSLATABLE("Messages", "The journal could not be read %1: %2."), about);
}

// What a copy whose lock was lost can do: start again, which finds out
// whether it may play with the journal as it is now.
std::string afterLockLost(Sentences& say, const Failure& failure)
{
    return failure.kind == Failure::Kind::LockLost
               ? say(ORVANE_TRANSLATABLE("Messages",
                                         "To play on, close the game and start it again."))
               : std::string();
}

}  // namespace

std::string inEnglish(const char* english)
{
    return english;
}

std::string messageFor(PlayerAction action, const Failure& failure, Wording words)
{
    Sentences say(words);
    const bool nowhere = failure.kind == Failure::Kind::NoPlace;
    const std::string file = displayName(failure.file);
    switch (action) {
        case PlayerAction::MakeMove:
            return joined(
                {nowhere ? noPlace(say, failure)
                         : say(ORVANE_TRANSLATABLE("Messages",
                                                   "The move could not be recorded in the journal "
                                                   "%1: %2."),
                               {file, say(failure)}),
                 say(ORVANE_TRANSLATABLE("Messages", "The move was not made.")),
                 afterLockLost(say, failure)});
        case PlayerAction::StartGame:
            return joined(
                {nowhere ? noPlace(say, failure)
                         : say(ORVANE_TRANSLATABLE("Messages",
                                                   "A new game could not be started: the journal "
                                                   "could not be written %1: %2."),
                               {file, say(failure)}),
                 say(ORVANE_TRANSLATABLE("Messages", "The board is left as it was.")),
                 afterLockLost(say, failure)});
        case PlayerAction::TakeBackMove:
            if (nowhere)
                return joined({noPlace(say, failure),
                               say(ORVANE_TRANSLATABLE("Messages", "No move was taken back."))});
            // What Cancel Last Move's own checks found wrong with the records.
            if (failure.kind == Failure::Kind::Damaged && failure.action == Failure::Action::Check)
                return say(ORVANE_TRANSLATABLE(
                               "Messages",
                               "The journal is damaged and no move was taken back. The file "
                               "%1: %2."),
                           {file, say(failure)});
            return joined({readFailure(say, failure),
                           say(ORVANE_TRANSLATABLE("Messages", "No move was taken back."))});
        case PlayerAction::ShowJournal:
            return readFailure(say, failure);
        case PlayerAction::KeepJournal:
            return lockRefusal(say, failure);
        case PlayerAction::OpenLink:
            return say(ORVANE_TRANSLATABLE("Messages", "The address %1 could not be opened: %2."),
                       {file, say(failure)});
    }
    return failure.reason;
}

std::string pictureMessage(const std::string& storedName, const Failure& failure, Wording words)
{
    Sentences say(words);
    return say(ORVANE_TRANSLATABLE("Messages", "The picture file %1 could not be shown: %2."),
               {storedName, say(failure)});
}

std::string notDurableMessage(PlayerAction action, const Failure& why, Wording words)
{
    Sentences say(words);
    const std::string file = displayName(why.file);
    if (action == PlayerAction::StartGame)
        return joined(
            {say(ORVANE_TRANSLATABLE("Messages",
                                     "The new game was started and its journal %1 written, but the "
                                     "disk reported an error while making it durable: %2."),
                 {file, say(why)}),
             say(ORVANE_TRANSLATABLE("Messages",
                                     "If the computer loses power now, the journal may come back "
                                     "as it was before this game."))});
    return joined(
        {say(ORVANE_TRANSLATABLE("Messages",
                                 "The move was made and recorded in the journal %1, but the disk "
                                 "reported an error while making it durable: %2."),
             {file, say(why)}),
         say(ORVANE_TRANSLATABLE("Messages",
                                 "If the computer loses power now, the journal may lose this "
                                 "move."))});
}

}  // namespace orvane
