// Planted: the journal making a folder itself, past its file interface.
#include <filesystem>

void makeRoom(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
}
