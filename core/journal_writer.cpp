#include <random>

#include "core/move_journal.h"

namespace orvane {

namespace fs = std::filesystem;

namespace {

constexpr int kFreshNameTries = 16;

std::uint64_t drawFromDevice()
{
    static std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

// "LastMove.dat.new-" and 16 hex digits, beside `target`.
fs::path freshName(const fs::path& target, std::uint64_t random)
{
    static const char* const kDigits = "0123456789abcdef";
    std::string suffix = kFreshJournalInfix;
    for (int shift = 4 * (kFreshJournalDigits - 1); shift >= 0; shift -= 4)
        suffix += kDigits[(random >> shift) & 0xf];
    fs::path fresh = target;
    fresh += suffix;
    return fresh;
}

// Why an opened file cannot be written as a journal, or nothing. Folders,
// pipes and sockets are refused; devices are written as they are (a full
// disk shows itself there).
std::optional<std::string> notAJournal(FileKind kind)
{
    if (kind == FileKind::Folder || kind == FileKind::Pipe)
        return std::string(notAFileReason(kind));
    return std::nullopt;
}

// The seed records straight onto a device that stands in the journal's place:
// it has no old contents to keep.
Outcome writeDevice(FileSystem& files, const fs::path& target, const std::string& text)
{
    auto opened = files.open(target, OpenMode::Write);
    if (!opened)
        return opened.failure();
    const auto facts = opened.value()->facts();
    if (!facts)
        return facts.failure();
    if (facts.value().kind != FileKind::Device)
        return Failure{Failure::Kind::Other, "write", target, "it changed while being written"};
    return opened.value()->writeAll(text);
}

// Puts `text` in `target`'s place whole or not at all: written beside it under
// a fresh name, synced, renamed over it, and the folder synced. A failure or a
// crash at any step leaves what stood there before, or nothing when nothing
// did, and nothing planted beside it is ever written through.
Outcome writeWhole(FileSystem& files, const fs::path& target, const std::string& text,
                   const RandomDraw& draw)
{
    fs::path fresh = freshName(target, draw());
    auto created = files.open(fresh, OpenMode::CreateNew);
    for (int attempt = 1;
         attempt < kFreshNameTries && !created && created.failure().kind == Failure::Kind::Exists;
         ++attempt) {
        fresh = freshName(target, draw());
        created = files.open(fresh, OpenMode::CreateNew);
    }
    if (!created)
        return created.failure();
    Outcome failed = created.value()->writeAll(text);
    if (!failed)
        failed = created.value()->sync();
    created.value().reset();
    if (!failed)
        failed = files.rename(fresh, target);
    if (failed) {
        files.remove(fresh);
        return failed;
    }
    // Renamed: from here every reader sees the new file, so the change has
    // happened. A folder sync that fails now leaves it in place, but perhaps
    // not on the disk after a power cut; the caller finishes the action and
    // says exactly that.
    if (Outcome unsynced = files.syncFolder(target.parent_path())) {
        unsynced->kind = Failure::Kind::NotDurable;
        return unsynced;
    }
    return std::nullopt;
}

// What must come before a record appended to a regular journal of `size`
// bytes so that it starts on a line of its own: nothing after an LF; an LF
// after a lone CR; CR LF after a last line without its line end (as an
// editor may save it, or a crash in the last bytes of a record leaves it).
std::string lineEndBefore(FileSystem& files, const fs::path& journal, std::int64_t size)
{
    if (size == 0)
        return {};
    auto opened = files.open(journal, OpenMode::Read);
    char last = '\n';
    if (!opened || opened.value()->seek(size - 1))
        return {};
    const auto got = opened.value()->read(&last, 1);
    if (!got || got.value() != 1 || last == '\n')
        return {};
    return last == '\r' ? "\n" : kCrLf;
}

// A failure on the way, told about the journal the player knows: the new
// journal's fresh name or a link's target mean nothing to a player.
Failure aboutJournal(Failure failure, const fs::path& journal)
{
    failure.file = journal;
    return failure;
}

}  // namespace

fs::path realJournalPath(FileSystem& files, const fs::path& journal)
{
    // As the system follows it, so a link to where no file is yet names that
    // place. Where even that cannot be told, the open that follows says why.
    auto resolved = files.resolve(journal);
    return resolved ? resolved.value() : journal;
}

Outcome saveLastMove(GameState& state, FileSystem& files)
{
    if (auto none = noJournalPlace(state))
        return none;
    const fs::path& path = state.journalPath;
    std::string text =
        encodeRecord(recordOf(state.table, state.fromSquare, state.fromSquare, state.toSquare));

    // An existing journal is appended to. A missing one is made whole with
    // its record, as Start Game makes a new one (where a link to no file yet
    // points), so a crash never leaves it empty or half written.
    // Where the journal really lies is asked only when it is needed: a drop
    // that appends does not need it.
    const auto target = [&] { return realJournalPath(files, path); };
    if (state.journalFolderUnsynced) {
        // A move shows only once it is on the disk, and the journal's own
        // name is not yet there.
        if (Outcome failed = files.syncFolder(target().parent_path())) {
            failed->reason = "its folder could not be synced (" + failed->reason + ")";
            return aboutJournal(*failed, path);
        }
        state.journalFolderUnsynced = false;
    }
    auto opened = files.open(path, OpenMode::Append);
    if (!opened && opened.failure().kind == Failure::Kind::Missing) {
        state.journalCutBackTo.reset();  // no unfinished record is left to cut
        if (auto failed = writeWhole(files, target(), text, drawFromDevice)) {
            state.journalFolderUnsynced = failed->kind == Failure::Kind::NotDurable;
            return aboutJournal(*failed, path);
        }
        return std::nullopt;
    }
    if (!opened)
        return aboutJournal(opened.failure(), path);
    OpenFile& file = *opened.value();
    const auto facts = file.facts();
    if (!facts)
        return aboutJournal(facts.failure(), path);
    if (auto reason = notAJournal(facts.value().kind))
        return Failure{Failure::Kind::NotAFile, "write", path, *reason};

    const bool regular = facts.value().kind == FileKind::Regular;
    std::int64_t size = facts.value().size;
    if (regular && state.journalCutBackTo) {
        // A record the disk refused earlier is still at the end: no record
        // may follow it until it is cut back. The new record's sync makes the
        // cut durable with it.
        if (*state.journalCutBackTo <= size) {
            if (Outcome failed = file.truncate(*state.journalCutBackTo)) {
                failed->reason = "an unfinished record at its end could not be cut back (" +
                                 failed->reason + ")";
                return aboutJournal(*failed, path);
            }
            size = *state.journalCutBackTo;
        }
        state.journalCutBackTo.reset();
    }
    if (regular)
        text = lineEndBefore(files, path, size) + text;

    // The record counts once it is on the disk.
    Outcome failed = file.writeAll(text);
    if (!failed && regular)
        failed = file.sync();
    if (!failed)
        return std::nullopt;

    // A regular journal is cut back to its old length. When even that fails,
    // the game remembers where the last whole record ends, and every later
    // drop cuts back there first.
    if (regular) {
        if (Outcome notCut = file.truncate(size)) {
            state.journalCutBackTo = size;
            failed->reason += "; what was written of the record could not be cut back (" +
                              notCut->reason + "), and the next move will try that first";
        } else {
            file.sync();
        }
    }
    return aboutJournal(*failed, path);
}

Outcome resetJournal(const GameState& state, FileSystem& files)
{
    return resetJournal(state, files, drawFromDevice);
}

Outcome resetJournal(const GameState& state, FileSystem& files, const RandomDraw& draw)
{
    if (auto none = noJournalPlace(state))
        return none;
    const fs::path& path = state.journalPath;
    const MoveRecord seed =
        recordOf(state.table, CellValue::fromNumber(kSeedCell), state.fromSquare, state.toSquare);
    const std::string text = encodeRecord(seed) + encodeRecord(seed);
    const fs::path target = realJournalPath(files, path);

    // What stands in the journal's place now, looked at through one opening.
    if (auto now = files.open(target, OpenMode::Read)) {
        const auto facts = now.value()->facts();
        now.value().reset();
        if (facts) {
            if (auto reason = notAJournal(facts.value().kind))
                return Failure{Failure::Kind::NotAFile, "write", path, *reason};
            if (facts.value().kind == FileKind::Device) {
                if (auto failed = writeDevice(files, target, text))
                    return aboutJournal(*failed, path);
                return std::nullopt;
            }
        }
    } else if (now.failure().kind == Failure::Kind::NotAFile) {
        return aboutJournal(now.failure(), path);
    }

    if (auto failed = writeWhole(files, target, text, draw))
        return aboutJournal(*failed, path);
    return std::nullopt;
}

}  // namespace orvane
