#include "ui/journal_location.h"

#include <QDir>
#include <algorithm>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/move_journal.h"
#include "ui/paths.h"

namespace orvane {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kProbePrefix = ".orvane-probe-";

bool isLowerHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Exactly the names whyNotWritable gives its probes.
bool isProbeName(std::string_view name)
{
    return name.size() == std::max(kProbePrefix.size(), longestJournalNameLength()) &&
           name.substr(0, kProbePrefix.size()) == kProbePrefix &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(kProbePrefix.size()), name.end(),
                       isLowerHex);
}

// A start killed between a probe's create and its removal leaves the probe
// behind; the next start that probes the folder removes it. A removal that
// fails changes nothing: the probe then stays as it was.
void removeLeftoverProbes(FileSystem& files, const fs::path& folder)
{
    const auto names = files.list(folder);
    if (!names)
        return;
    for (const fs::path& name : names.value())
        if (isProbeName(displayName(name)))
            files.remove(folder / name);
}

// Permission bits say little (root, network shares, read-only mounts): only a
// real write tells. The probe has a name of its own, as long as the new
// journal's, so a folder whose path leaves no room for that name is found
// here; an existing journal is never touched. Empty when the folder can be
// written, else the reason.
std::string whyNotWritable(FileSystem& files, const fs::path& folder)
{
    if (folder.empty() || folder.is_relative())
        return "it is not a folder the system names";
    removeLeftoverProbes(files, folder);
    std::random_device device;
    const std::string name(kProbePrefix);
    for (int tries = 0; tries < 8; ++tries) {
        std::string probeName = name;
        while (probeName.size() < longestJournalNameLength())
            probeName += "0123456789abcdef"[device() % 16];
        const fs::path probe = folder / probeName;
        auto created = files.open(probe, OpenMode::CreateNew);
        if (!created) {
            if (created.failure().kind == Failure::Kind::Exists)
                continue;
            return created.failure().reason;
        }
        const Outcome written = created.value()->writeAll("probe");
        created.value().reset();
        files.remove(probe);
        return written ? written->reason : std::string();
    }
    return "no free name for a new file could be found";
}

std::string named(const fs::path& folder, const std::string& reason)
{
    return QDir::toNativeSeparators(toText(folder)).toStdString() + " (" + reason + ")";
}

}  // namespace

Result<fs::path> chooseJournalPlace(FileSystem& files, const fs::path& programFolder,
                                    const fs::path& dataFolder)
{
    const auto nowhere = [&](std::string reason) {
        return Failure{Failure::Kind::NoPlace, "choose", programFolder, std::move(reason)};
    };
    const std::string programReason = whyNotWritable(files, programFolder);
    if (programReason.empty())
        return programFolder / kJournalFileName;
    if (dataFolder.empty() || dataFolder.is_relative())
        return nowhere("the program's folder " + named(programFolder, programReason) +
                       " cannot be written, and the system names no data folder for the game");
    std::string dataReason;
    std::error_code ec;
    fs::create_directories(dataFolder, ec);
    if (ec)
        dataReason = "it could not be made: " + ec.message();
    else
        dataReason = whyNotWritable(files, dataFolder);
    if (dataReason.empty())
        return dataFolder / kJournalFileName;
    return nowhere("neither the program's folder " + named(programFolder, programReason) +
                   " nor the data folder " + named(dataFolder, dataReason) + " can be written");
}

}  // namespace orvane
