#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "journal/file_system.h"
#include "journal/journal_format.h"
#include "journal/journal_state.h"

namespace orvane {

// Appends `record`, written whole and synced to
// the disk before it returns: a move the players see is a move the journal
// can take back. A last line without its line end is ended first, so the
// record starts on a line of its own; where the journal's last byte cannot be
// read to tell, the drop is refused and nothing is written. Before a byte is
// appended, the append is noted, synced, in the lock file these files hold
// (PendingAppend), and the note let go once the record is synced: the start
// settles a note a crash left, and nothing else. On failure the file is cut
// back to its old length and synced, and the result says why, naming the
// journal; when the cut back fails too, journal.cutBackTo keeps where the
// last whole record ends, and the next call cuts back there first (refusing
// while that fails). A missing journal is made whole with the record, as Start
// Game makes a new one; a result done but not durable then means the record
// is in place but the disk reported an error while making it durable.
Result<> saveLastMove(JournalState& journal, FileSystem& files, const MoveRecord& record);

// Replaces the journal by one holding `seed` twice, the two seed records. On failure the old
// journal is left as it was and the result says why; a result done but not
// durable means the new journal is in place, but the disk reported an error
// while making it durable (the folder's sync after the rename failed). Once
// it is in place, `journal` forgets what the old journal left to cut back and
// keeps whether the new one's folder is still to be synced.
//
// The new journal is first written beside the old one under a name no one can
// plant in advance: "LastMove.dat.new-" and 16 hex digits from `draw`, created
// only if nothing (not even a link) stands there yet; it is synced, renamed
// over the journal, and the folder synced; then the lock file's note of an
// append to the old journal is let go. A journal that is a link is
// replaced where the link points; no other link is ever followed.
using RandomDraw = std::function<std::uint64_t()>;
// The draw the game makes its names with: the system's random device.
std::uint64_t drawFromDevice();
Result<> resetJournal(JournalState& journal, FileSystem& files, const MoveRecord& seed);
Result<> resetJournal(JournalState& journal, FileSystem& files, const MoveRecord& seed,
                      const RandomDraw& draw);

// Puts `text` in `target`'s place whole or not at all: written beside it under
// a new name (as resetJournal names it), synced, renamed over it, and the
// folder synced. A failure or a crash at any step leaves what stood there
// before, or nothing when nothing did, and nothing planted beside it is ever
// written through. Done but not durable as resetJournal's result.
Result<> replaceWhole(FileSystem& files, const std::filesystem::path& target, std::string_view text,
                      const RandomDraw& draw);

// Where the journal really lies: a journal that is a link names the place it
// points to (as the system follows it, so a link to where no file is yet
// names that place); any other, itself. Where even that cannot be told, the
// journal's own name: the open that follows says why.
std::filesystem::path realJournalPath(FileSystem& files, const std::filesystem::path& journal);

}  // namespace orvane
