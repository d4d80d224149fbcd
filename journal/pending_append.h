#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "journal/file_system.h"

namespace orvane {

// An append to the journal that this copy has begun and not yet seen on the
// disk: the copy that holds the lock notes it, synced, in its lock file before
// it writes a byte of it, and lets the note go once the append is synced (or
// cut back) and once Start Game's new journal is in place. A note still there
// at start is the one trace a crash of this game leaves in the journal: the
// start settles it, and changes nothing in the journal without one.
struct PendingAppend {
    std::uint64_t journalFile = 0;  // FileIdentity::index of the journal appended to
    std::int64_t offset = 0;        // its size before the append
    std::string bytes;              // what the append writes there
    bool operator==(const PendingAppend&) const = default;
};

// The note as the lock file keeps it: "append <file> <offset> <length>
// <check>" and LF, then the bytes; the check (64-bit FNV-1a of everything
// else, in hex) tells a note written whole from one a crash cut short.
std::string notesOf(const PendingAppend& pending);

// The pending append that lock file notes hold; nothing when they hold none,
// or anything but one note written whole.
std::optional<PendingAppend> pendingAppendIn(std::string_view notes);

// Settles an append a crash interrupted, as the lock's notes name it, by what
// the journal holds past its offset: the bytes the append wrote, whole, are
// kept; a shorter run of them, in which any byte may instead be NUL (what a
// file system leaves where a power cut came before the data), or nothing, is
// cut back to the offset and synced. Anything else, a journal shorter than the
// offset, another file in its place, or no note at all: the journal is left as
// it is, byte for byte. True when it cut; a failure when it could not read the
// notes or the journal to tell, or could not make the cut (the note then
// stays for the next start).
Result<bool> settlePendingAppend(FileSystem& files, FileLock& lock,
                                 const std::filesystem::path& journal);

}  // namespace orvane
