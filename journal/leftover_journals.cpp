#include "journal/leftover_journals.h"

#include <optional>
#include <string>
#include <string_view>

#include "journal/journal_format.h"
#include "journal/journal_writer.h"

namespace orvane {

namespace fs = std::filesystem;

Result<int> removeLeftoverJournals(FileSystem& files, const fs::path& journal)
{
    const fs::path target = realJournalPath(files, journal);
    const fs::path folder = target.parent_path();
    const std::string prefix = displayName(target.filename()) + kNewJournalInfix;
    const auto names = files.list(folder);
    if (!names)
        return names.failure();
    int removed = 0;
    std::optional<Failure> kept;
    for (const fs::path& name : names.value()) {
        const std::string text = displayName(name);
        if (text.size() != prefix.size() + kNewJournalDigits || text.rfind(prefix, 0) != 0 ||
            !isLowerHex(std::string_view(text).substr(prefix.size())))
            continue;
        if (Result<> gone = files.remove(folder / name); gone)
            ++removed;
        else if (!kept)
            kept = gone.failure();
    }
    // Should the removals not reach the disk, the next start removes them again.
    if (removed > 0)
        bestEffort(files.syncFolder(folder));
    if (kept)
        return *kept;
    return removed;
}

}  // namespace orvane
