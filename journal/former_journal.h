#pragma once

#include <filesystem>

#include "journal/file_system.h"

namespace orvane {

// A journal an earlier version kept somewhere this one no longer does (root's
// in an installed program's folder), moved once into the journal's place, so
// that no game is lost. Called with the lock on `journal` held.
//
// Only a regular file that has the name itself is moved (a link or anything
// else is left alone), only while no copy of the game plays with it (its lock
// taken), and only after what a crash of its own game left is mended where
// it lies, as every start mends its journal: what its lock file knew is then
// spent. Whatever stands at `journal`, a link or a file that is not a
// journal included, is never overwritten or written through: the former
// journal then stays where it is, unless it holds the very bytes the journal
// holds (a move cut short after its copy), when it just goes. The moved copy
// is written whole beside `journal` and renamed into place before the former
// journal and its lock file are removed, so a failure or a crash at any step
// leaves the game in one place or the other, never in neither.
//
// Whether it was moved (or its copy already was there); false when there was
// nothing to move or it stays where it is; a failure when it could not be
// looked at, locked (Busy while another copy plays with it), read, copied or
// removed, which leaves it to the next start.
Result<bool> moveFormerJournal(FileSystem& files, const std::filesystem::path& former,
                               const std::filesystem::path& journal);

}  // namespace orvane
