#include "journal/pending_append.h"

#include <charconv>

#include "journal/journal_format.h"
#include "journal/translatable.h"

namespace orvane {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kNoteWord = "append ";

std::uint64_t fnv1a(std::string_view bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// The note without its check: the words the check covers come first.
std::string unchecked(const PendingAppend& pending)
{
    return std::string(kNoteWord) + std::to_string(pending.journalFile) + " " +
           std::to_string(pending.offset) + " " + std::to_string(pending.bytes.size());
}

std::string checkOf(const PendingAppend& pending)
{
    return lowerHex(fnv1a(unchecked(pending) + "\n" + pending.bytes), 16);
}

// A plain decimal number and the space after it, taken off the front of `text`.
template <class Number>
bool takeNumber(std::string_view& text, Number& number)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end == text.data() || end == text.data() + text.size() ||
        *end != ' ')
        return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    return true;
}

// Whether `found`, what the journal holds past the offset, is what the append
// may have left short of its end: no longer than what it wrote, every byte the
// one it wrote there or a NUL byte.
bool isPartOf(std::string_view found, std::string_view written)
{
    if (found.size() > written.size())
        return false;
    for (std::size_t i = 0; i < found.size(); ++i)
        if (found[i] != written[i] && found[i] != '\0')
            return false;
    return true;
}

}  // namespace

std::string notesOf(const PendingAppend& pending)
{
    return unchecked(pending) + " " + checkOf(pending) + "\n" + pending.bytes;
}

std::optional<PendingAppend> pendingAppendIn(std::string_view notes)
{
    if (notes.substr(0, kNoteWord.size()) != kNoteWord)
        return std::nullopt;
    std::string_view rest = notes.substr(kNoteWord.size());
    PendingAppend pending;
    std::size_t length = 0;
    if (!takeNumber(rest, pending.journalFile) || !takeNumber(rest, pending.offset) ||
        !takeNumber(rest, length) || pending.offset < 0)
        return std::nullopt;
    const std::size_t lineEnd = rest.find('\n');
    if (lineEnd == std::string_view::npos || rest.size() - lineEnd - 1 != length)
        return std::nullopt;
    pending.bytes = std::string(rest.substr(lineEnd + 1));
    // Only the note exactly as it was written counts.
    if (notesOf(pending) != notes)
        return std::nullopt;
    return pending;
}

Result<bool> settlePendingAppend(FileSystem& files, FileLock& lock, const fs::path& journal)
{
    const auto notes = lock.readNotes();
    if (!notes)
        return notes.failure();
    const std::optional<PendingAppend> pending = pendingAppendIn(notes.value());
    if (!pending)
        return false;
    // Settled, whatever the journal holds: the note has nothing more to say.
    const auto settled = [&lock](bool cut) -> Result<bool> {
        bestEffort(lock.writeNotes({}, false));
        return cut;
    };

    auto opened = files.open(journal, OpenMode::Read);
    if (!opened) {
        if (opened.failure().kind == Failure::Kind::Missing)
            return settled(false);
        return opened.failure();
    }
    const auto facts = opened.value()->facts();
    if (!facts)
        return facts.failure();
    const std::int64_t size = facts.value().size;
    const std::int64_t end = pending->offset + static_cast<std::int64_t>(pending->bytes.size());
    if (facts.value().kind != FileKind::Regular ||
        facts.value().identity.index != pending->journalFile || size <= pending->offset ||
        size > end)
        return settled(false);

    std::string found(static_cast<std::size_t>(size - pending->offset), '\0');
    if (Result<> sought = opened.value()->seek(pending->offset); !sought)
        return sought.failure();
    for (std::size_t filled = 0; filled < found.size();) {
        const auto got = opened.value()->read(found.data() + filled, found.size() - filled);
        if (!got)
            return got.failure();
        if (got.value() == 0)
            return ourFailure(
                Failure::Kind::Other, Failure::Action::Read, journal,
                because(ORVANE_TRANSLATABLE("Messages", "it changed while being read")));
        filled += got.value();
    }
    opened.value().reset();
    if (found == pending->bytes || !isPartOf(found, pending->bytes))
        return settled(false);

    auto writable = files.open(journal, OpenMode::Append);
    if (!writable)
        return writable.failure();
    const auto now = writable.value()->facts();
    if (!now)
        return now.failure();
    if (now.value().identity != facts.value().identity || now.value().size != size)
        return ourFailure(Failure::Kind::Other, Failure::Action::Truncate, journal,
                          because(ORVANE_TRANSLATABLE("Messages", "it changed while being read")));
    if (Result<> cut = writable.value()->truncate(pending->offset); !cut)
        return cut.failure();
    if (Result<> synced = writable.value()->sync(); !synced)
        return synced.failure();
    return settled(true);
}

}  // namespace orvane
