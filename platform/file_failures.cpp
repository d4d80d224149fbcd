#include "platform/file_failures.h"

#include <system_error>
#include <utility>

namespace orvane {

namespace fs = std::filesystem;

namespace {

constexpr int kLockRounds = 8;

}  // namespace

Failure lockOpenedForReadingOnly(const fs::path& lockFile)
{
    return Failure{Failure::Kind::Other, Failure::Action::Write, lockFile,
                   "it could be opened for reading only"};
}

Failure systemFailure(Failure::Action action, const fs::path& file, Failure::Kind kind,
                      std::string reason)
{
    if (kind == Failure::Kind::NotAFile)
        return notAFile(action, file, FileKind::Folder);
    Failure failure{kind, action, file, std::move(reason)};
    if (kind == Failure::Kind::Missing) {
        std::error_code ec;
        if (const fs::path folder = file.parent_path();
            !folder.empty() && fs::status(folder, ec).type() == fs::file_type::not_found)
            failure.reason += " (the folder " + displayName(folder) + " does not exist)";
    }
    return failure;
}

Result<std::vector<fs::path>> listFolder(const fs::path& folder)
{
    std::vector<fs::path> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename());
    if (ec)
        return Failure{ec == std::errc::no_such_file_or_directory ? Failure::Kind::Missing
                                                                  : Failure::Kind::Other,
                       Failure::Action::List, folder, ec.message()};
    return names;
}

Result<> makeFolders(const fs::path& folder)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return Failure{Failure::Kind::Other, Failure::Action::Write, folder, ec.message()};
    return {};
}

Result<std::unique_ptr<FileLock>> lockInRounds(const fs::path& path,
                                               const std::function<LockRound()>& round)
{
    for (int n = 0; n < kLockRounds; ++n) {
        if (LockRound taken = round())
            return std::move(*taken);
    }
    return Failure{Failure::Kind::Other, Failure::Action::Lock, path,
                   "it kept changing while being locked"};
}

}  // namespace orvane
