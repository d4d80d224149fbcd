#include "core/journal_start.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/move_journal.h"

namespace orvane {

namespace fs = std::filesystem;

namespace {

bool isHexDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

int removeLeftoverJournals(FileSystem& files, const fs::path& journal)
{
    const fs::path target = realJournalPath(files, journal);
    const fs::path folder = target.parent_path();
    const std::string prefix = displayName(target.filename()) + kFreshJournalInfix;
    const auto names = files.list(folder);
    if (!names)
        return 0;
    int removed = 0;
    for (const fs::path& name : names.value()) {
        const std::string text = displayName(name);
        if (text.size() != prefix.size() + kFreshJournalDigits || text.rfind(prefix, 0) != 0 ||
            !isHexDigits(std::string_view(text).substr(prefix.size())))
            continue;
        if (!files.remove(folder / name))
            ++removed;
    }
    if (removed > 0)
        files.syncFolder(folder);
    return removed;
}

JournalStart startJournal(FileSystem& files, const fs::path& journal)
{
    JournalStart start;
    // The lock lies beside the file the system opens, however the journal is
    // reached: two folders whose journals link to one file share one lock.
    start.journal = realJournalPath(files, journal);
    auto locked = files.lock(lockFileOf(start.journal));
    if (!locked) {
        start.refusal = locked.failure();
        return start;
    }
    start.lock = std::move(locked.value());
    start.mended = mendTornTail(files, start.journal);
    start.leftoversRemoved = removeLeftoverJournals(files, start.journal);
    return start;
}

}  // namespace orvane
