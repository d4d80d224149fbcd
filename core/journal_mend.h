#pragma once

#include <filesystem>
#include <string_view>

#include "core/file_system.h"

namespace orvane {

// What the start may change in a journal: only a record torn by a crash while
// it was being appended, at the very end of a journal this game wrote.

// Whether `tail`, the bytes after a journal's last whole record with any NUL
// bytes at its very end left out, is what a crash leaves of a record being
// appended: a strict prefix of a record this game writes (CR LF line ends,
// each value one the record checks accept where it stands, a name in any
// letter case). An empty tail is the start of any record.
bool isTornRecord(std::string_view tail);

// Cuts a torn tail off the journal and syncs it. The start changes nothing
// else: only when everything before the tail is whole records as this game
// writes them (the two seed records, or the record of a drop that made the
// journal, then records that pass the record checks, all with CR LF line
// ends), and the tail is a torn record and then nothing but NUL bytes (either
// may be empty) that does not read as a whole record. A journal larger than
// kLargestJournal is not read. True when it cut, false when there was
// nothing to cut (no journal, a whole one, or one this game did not write as
// it stands); a failure when the journal could not be read to tell, or the
// cut could not be made.
Result<bool> mendTornTail(FileSystem& files, const std::filesystem::path& journal);

}  // namespace orvane
