#include "journal/journal_location.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "journal/journal_format.h"
#include "journal/journal_writer.h"
#include "journal/translatable.h"

namespace orvane {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kProbePrefix = ".orvane-probe-";

// Exactly the names checkWritable gives its probes.
bool isProbeName(std::string_view name)
{
    return name.size() == std::max(kProbePrefix.size(), longestJournalNameLength()) &&
           name.substr(0, kProbePrefix.size()) == kProbePrefix &&
           isLowerHex(name.substr(kProbePrefix.size()));
}

// A start killed between a probe's create and its removal leaves the probe
// behind; the next start that probes the folder removes it. A listing or a
// removal that fails changes nothing: the probe then stays as it was, for a
// later start.
void removeLeftoverProbes(FileSystem& files, const fs::path& folder)
{
    const auto names = files.list(folder);
    if (!names)
        return;
    for (const fs::path& name : names.value())
        if (isProbeName(displayName(name)))
            bestEffort(files.remove(folder / name));
}

// Permission bits say little (root, network shares, read-only mounts): only a
// real write tells. The probe has a name of its own, as long as the new
// journal's, so a folder whose path leaves no room for that name is found
// here; an existing journal is never touched. Whether the folder can be
// written, or why not.
Result<> checkWritable(FileSystem& files, const fs::path& folder)
{
    const auto cannot = [&](Reason reason) {
        return ourFailure(Failure::Kind::Other, Failure::Action::Write, folder, std::move(reason));
    };
    if (folder.empty() || folder.is_relative())
        return cannot(
            because(ORVANE_TRANSLATABLE("Messages", "it is not a folder the system names")));
    removeLeftoverProbes(files, folder);
    const std::size_t length = std::max(kProbePrefix.size(), longestJournalNameLength());
    for (int tries = 0; tries < 8; ++tries) {
        std::string probeName(kProbePrefix);
        while (probeName.size() < length)
            probeName += lowerHex(drawFromDevice(), 16);
        probeName.resize(length);
        const fs::path probe = folder / probeName;
        auto created = files.open(probe, OpenMode::CreateNew);
        if (!created) {
            if (created.failure().kind == Failure::Kind::Exists)
                continue;
            return created.failure();
        }
        const Result<> written = created.value()->writeAll("probe");
        created.value().reset();
        // A probe left behind is removed by the next start.
        bestEffort(files.remove(probe));
        return written;
    }
    return cannot(
        because(ORVANE_TRANSLATABLE("Messages", "no free name for a new file could be found")));
}

// A folder as the reason for no place names it: with the system's own
// separators.
std::string named(const fs::path& folder)
{
    return displayName(fs::path(folder).make_preferred());
}

}  // namespace

Result<fs::path> chooseJournalPlace(FileSystem& files, const fs::path& programFolder,
                                    const fs::path& dataFolder, bool shared)
{
    const auto nowhere = [&](Reason reason) {
        return ourFailure(Failure::Kind::NoPlace, Failure::Action::Choose, programFolder,
                          std::move(reason));
    };
    const Result<> program =
        shared ? Result<>(Failure{Failure::Kind::Other, Failure::Action::Write, programFolder,
                                  "it belongs to the system's installed software"})
               : checkWritable(files, programFolder);
    if (program)
        return programFolder / kJournalFileName;
    if (dataFolder.empty() || dataFolder.is_relative())
        return nowhere(
            because(ORVANE_TRANSLATABLE("Messages",
                                        "the program's folder %1 (%2) cannot be written, "
                                        "and the system names no data folder for the "
                                        "game"),
                    {named(programFolder), reasonOf(program.failure())}));
    const Result<> made = files.makeFolders(dataFolder);
    const Result<> data =
        !made ? Result<>(
                    ourFailure(Failure::Kind::Other, Failure::Action::Write, dataFolder,
                               because(ORVANE_TRANSLATABLE("Messages", "it could not be made: %1"),
                                       {made.failure().reason})))
              : checkWritable(files, dataFolder);
    if (data)
        return dataFolder / kJournalFileName;
    return nowhere(because(ORVANE_TRANSLATABLE("Messages",
                                               "neither the program's folder %1 (%2) nor the data "
                                               "folder %3 (%4) can be written"),
                           {named(programFolder), reasonOf(program.failure()), named(dataFolder),
                            reasonOf(data.failure())}));
}

fs::path formerJournalIn(FileSystem& files, const fs::path& programFolder)
{
    const fs::path former = programFolder / kJournalFileName;
    if (!files.open(former, OpenMode::Read) || !checkWritable(files, programFolder))
        return {};
    return former;
}

}  // namespace orvane
