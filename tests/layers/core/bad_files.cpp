// Planted: the core opening a file itself, past its file interface.
#include <unistd.h>

#include <filesystem>

bool forget(const std::filesystem::path& journal)
{
    return std::filesystem::remove(journal);
}
