#include "platform/resolved_path.h"

#include <system_error>

namespace orvane {

namespace fs = std::filesystem;

namespace {

// As many links as the system follows in one name before it gives up.
constexpr int kMostLinks = 40;

Failure notResolved(const fs::path& path, std::error_code error)
{
    return Failure{error == std::errc::no_such_file_or_directory ? Failure::Kind::Missing
                                                                 : Failure::Kind::Other,
                   Failure::Action::Resolve, path, error.message()};
}

}  // namespace

Result<fs::path> resolvedPath(const fs::path& path)
{
    std::error_code error;
    fs::path current = fs::absolute(path, error);
    if (error)
        return notResolved(path, error);
    for (int link = 0; link <= kMostLinks; ++link) {
        // A name that leads to a file: the system's own answer, every link
        // and ".." taken in the order the system takes them.
        fs::path real = fs::canonical(current, error);
        if (!error)
            return real;
        if (error != std::errc::no_such_file_or_directory)
            return notResolved(path, error);
        // Nothing at the end: the folder must be there. Its last name may be
        // a link to where nothing is yet, which the system follows on create.
        const fs::path folder = fs::canonical(current.parent_path(), error);
        if (error)
            return notResolved(path, error);
        const fs::path named = folder / current.filename();
        const fs::path target = fs::read_symlink(named, error);
        if (error)
            return named;  // no link: the place a new file would take
        current = target.is_absolute() ? target : folder / target;
    }
    return notResolved(path, std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

}  // namespace orvane
