#include "journal/journal_writer.h"

#include <random>

#include "journal/pending_append.h"
#include "journal/translatable.h"

namespace orvane {

namespace fs = std::filesystem;

std::uint64_t drawFromDevice()
{
    static std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

namespace {

constexpr int kNewNameTries = 16;

// "LastMove.dat.new-" and 16 hex digits, beside `target`.
fs::path newNameBeside(const fs::path& target, std::uint64_t random)
{
    fs::path made = target;
    made += kNewJournalInfix + lowerHex(random, kNewJournalDigits);
    return made;
}

// Whether an opened file can be written as a journal. Folders, pipes and
// sockets are refused; devices are written as they are (a full disk shows
// itself there).
Result<> writableAsJournal(FileKind kind, const fs::path& journal)
{
    if (kind == FileKind::Folder || kind == FileKind::Pipe)
        return notAFile(Failure::Action::Write, journal, kind);
    return {};
}

// The seed records straight onto a device that stands in the journal's place:
// it has no old contents to keep.
Result<> writeDevice(FileSystem& files, const fs::path& target, const std::string& text)
{
    auto opened = files.open(target, OpenMode::Write);
    if (!opened)
        return opened.failure();
    const auto facts = opened.value()->facts();
    if (!facts)
        return facts.failure();
    if (facts.value().kind != FileKind::Device)
        return ourFailure(
            Failure::Kind::Other, Failure::Action::Write, target,
            because(ORVANE_TRANSLATABLE("Messages", "it changed while being written")));
    return opened.value()->writeAll(text);
}

// What must come before a record appended to a regular journal of `size`
// bytes so that it starts on a line of its own: nothing after an LF; an LF
// after a lone CR; CR LF after a last line without its line end (as an
// editor may save it, or another program left it). Where the last byte cannot
// be read, nothing can tell: the append is refused.
Result<std::string> lineEndBefore(FileSystem& files, const fs::path& journal, std::int64_t size)
{
    if (size == 0)
        return std::string();
    const auto unread = [&](const Failure& why) {
        Failure failed =
            rephrased(why, because(ORVANE_TRANSLATABLE("Messages",
                                                       "its last byte could not be read to "
                                                       "start the record on a line of its "
                                                       "own (%1)"),
                                   {reasonOf(why)}));
        failed.action = Failure::Action::Read;
        return failed;
    };
    auto opened = files.open(journal, OpenMode::Read);
    if (!opened)
        return unread(opened.failure());
    if (Result<> sought = opened.value()->seek(size - 1); !sought)
        return unread(sought.failure());
    char last = '\n';
    const auto got = opened.value()->read(&last, 1);
    if (!got)
        return unread(got.failure());
    if (got.value() != 1)
        return unread(
            ourFailure(Failure::Kind::Other, Failure::Action::Read, journal,
                       because(ORVANE_TRANSLATABLE("Messages", "it changed while being read"))));
    if (last == '\n')
        return std::string();
    return std::string(last == '\r' ? "\n" : kCrLf);
}

// A failure on the way, told about the journal the player knows: the new
// journal's made name or a link's target mean nothing to a player.
Failure aboutJournal(Failure failure, const fs::path& journal)
{
    failure.file = journal;
    return failure;
}

// The same for a change that was made but is not durable.
Result<> aboutJournal(Result<> done, const fs::path& journal)
{
    if (!done)
        return aboutJournal(done.failure(), journal);
    if (done.notDurable())
        return Result<>::notDurable(aboutJournal(*done.notDurable(), journal));
    return done;
}

}  // namespace

Result<> replaceWhole(FileSystem& files, const fs::path& target, std::string_view text,
                      const RandomDraw& draw)
{
    fs::path made = newNameBeside(target, draw());
    auto created = files.open(made, OpenMode::CreateNew);
    for (int attempt = 1;
         attempt < kNewNameTries && !created && created.failure().kind == Failure::Kind::Exists;
         ++attempt) {
        made = newNameBeside(target, draw());
        created = files.open(made, OpenMode::CreateNew);
    }
    if (!created)
        return created.failure();
    Result<> written = created.value()->writeAll(text);
    if (written)
        written = created.value()->sync();
    created.value().reset();
    if (written)
        written = files.rename(made, target);
    if (!written) {
        // Nobody else knows the name; the next start removes it otherwise.
        bestEffort(files.remove(made));
        return written;
    }
    // Renamed: from here every reader sees the new file, so the change has
    // happened. A folder sync that fails now leaves it in place, but perhaps
    // not on the disk after a power cut; the caller finishes the action and
    // says exactly that.
    if (Result<> synced = files.syncFolder(target.parent_path()); !synced)
        return Result<>::notDurable(synced.failure());
    // The journal an append was noted for is gone for good now. Unsynced: a
    // note a power cut brings back names that file, not this one.
    if (FileLock* lock = files.heldLock())
        bestEffort(lock->writeNotes({}, false));
    return {};
}

fs::path realJournalPath(FileSystem& files, const fs::path& journal)
{
    return files.resolve(journal).valueOr(journal);
}

namespace {

Result<> replaceJournal(const JournalState& journal, FileSystem& files, const MoveRecord& seed,
                        const RandomDraw& draw)
{
    if (Result<> place = journalPlace(journal); !place)
        return place;
    const fs::path& path = journal.path;
    const std::string text = encodeRecord(seed) + encodeRecord(seed);
    const fs::path target = realJournalPath(files, path);

    // What stands in the journal's place now, looked at through one opening.
    if (auto now = files.open(target, OpenMode::Read)) {
        const auto facts = now.value()->facts();
        now.value().reset();
        if (facts) {
            if (Result<> writable = writableAsJournal(facts.value().kind, path); !writable)
                return writable;
            if (facts.value().kind == FileKind::Device)
                return aboutJournal(writeDevice(files, target, text), path);
        }
    } else if (now.failure().kind == Failure::Kind::NotAFile) {
        return aboutJournal(now.failure(), path);
    }

    return aboutJournal(replaceWhole(files, target, text, draw), path);
}

}  // namespace

Result<> saveLastMove(JournalState& journal, FileSystem& files, const MoveRecord& record)
{
    if (Result<> place = journalPlace(journal); !place)
        return place;
    const fs::path& path = journal.path;
    std::string text = encodeRecord(record);

    // An existing journal is appended to. A missing one is made whole with
    // its record, as Start Game makes a new one (where a link to no file yet
    // points), so a crash never leaves it empty or half written.
    // Where the journal really lies is asked only when it is needed: a drop
    // that appends does not need it.
    const auto target = [&] { return realJournalPath(files, path); };
    if (journal.folderUnsynced) {
        // A move shows only once it is on the disk, and the journal's own
        // name is not yet there.
        if (Result<> synced = files.syncFolder(target().parent_path()); !synced) {
            return aboutJournal(
                rephrased(
                    synced.failure(),
                    because(ORVANE_TRANSLATABLE("Messages", "its folder could not be synced (%1)"),
                            {reasonOf(synced.failure())})),
                path);
        }
        journal.folderUnsynced = false;
    }
    auto opened = files.open(path, OpenMode::Append);
    if (!opened && opened.failure().kind == Failure::Kind::Missing) {
        journal.cutBackTo.reset();  // no unfinished record is left to cut
        const Result<> made = replaceWhole(files, target(), text, drawFromDevice);
        journal.folderUnsynced = made && made.notDurable();
        return aboutJournal(made, path);
    }
    if (!opened)
        return aboutJournal(opened.failure(), path);
    OpenFile& file = *opened.value();
    const auto facts = file.facts();
    if (!facts)
        return aboutJournal(facts.failure(), path);
    if (Result<> writable = writableAsJournal(facts.value().kind, path); !writable)
        return writable;

    const bool regular = facts.value().kind == FileKind::Regular;
    std::int64_t size = facts.value().size;
    if (regular && journal.cutBackTo) {
        // A record the disk refused earlier is still at the end: no record
        // may follow it until it is cut back. The cut is synced before the
        // note of the new append replaces the note that covers that record.
        if (*journal.cutBackTo <= size) {
            Result<> cut = file.truncate(*journal.cutBackTo);
            if (cut)
                cut = file.sync();
            if (!cut) {
                return aboutJournal(
                    rephrased(cut.failure(),
                              because(ORVANE_TRANSLATABLE("Messages",
                                                          "an unfinished record at its end could "
                                                          "not be cut back (%1)"),
                                      {reasonOf(cut.failure())})),
                    path);
            }
            size = *journal.cutBackTo;
        }
        journal.cutBackTo.reset();
    }
    // Noted before a byte of it is written: a crash on the way leaves the
    // start this note, and nothing else, to settle it by.
    FileLock* lock = regular ? files.heldLock() : nullptr;
    if (regular) {
        const auto lineEnd = lineEndBefore(files, path, size);
        if (!lineEnd)
            return aboutJournal(lineEnd.failure(), path);
        text = lineEnd.value() + text;
        if (lock) {
            const PendingAppend pending{facts.value().identity.index, size, text};
            if (Result<> noted = lock->writeNotes(notesOf(pending), true); !noted) {
                return aboutJournal(
                    rephrased(
                        noted.failure(),
                        because(ORVANE_TRANSLATABLE("Messages",
                                                    "its lock file %1 could not be written (%2)"),
                                {displayName(lockFileOf(target())), reasonOf(noted.failure())})),
                    path);
            }
        }
    }

    // The record counts once it is on the disk.
    Result<> written = file.writeAll(text);
    if (written && regular)
        written = file.sync();
    if (written) {
        if (lock)
            bestEffort(lock->writeNotes({}, false));
        return {};
    }

    // A regular journal is cut back to its old length. When even that fails,
    // the game remembers where the last whole record ends, and every later
    // drop cuts back there first.
    Failure failed = written.failure();
    if (regular) {
        if (Result<> cut = file.truncate(size); !cut) {
            journal.cutBackTo = size;
            failed =
                rephrased(failed, because(ORVANE_TRANSLATABLE("Messages",
                                                              "%1; what was written of the record "
                                                              "could not be cut back (%2), and "
                                                              "the next move will try that first"),
                                          {reasonOf(failed), reasonOf(cut.failure())}));
        } else if (file.sync() && lock) {
            // Cut back on the disk: the note has nothing left to settle.
            // Otherwise it stays, and the next record's sync makes the cut
            // durable.
            bestEffort(lock->writeNotes({}, false));
        }
    }
    return aboutJournal(failed, path);
}

Result<> resetJournal(JournalState& journal, FileSystem& files, const MoveRecord& seed)
{
    return resetJournal(journal, files, seed, drawFromDevice);
}

Result<> resetJournal(JournalState& journal, FileSystem& files, const MoveRecord& seed,
                      const RandomDraw& draw)
{
    Result<> replaced = replaceJournal(journal, files, seed, draw);
    if (replaced) {
        // A new journal: nothing of the old one is left to cut back, and its
        // folder is synced or not as this replacement left it.
        journal.cutBackTo.reset();
        journal.folderUnsynced = replaced.notDurable().has_value();
    }
    return replaced;
}

}  // namespace orvane
