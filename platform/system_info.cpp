#include "platform/system_info.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace orvane {

namespace {

constexpr std::size_t kValueBufferSize = 1024;

// Closes the key however the read ends.
class OpenKeyGuard {
public:
    OpenKeyGuard(Registry& registry, RegistryKey key) : m_registry(registry), m_key(key) {}
    ~OpenKeyGuard() { m_registry.closeKey(m_key); }
    OpenKeyGuard(const OpenKeyGuard&) = delete;
    OpenKeyGuard& operator=(const OpenKeyGuard&) = delete;

private:
    Registry& m_registry;
    RegistryKey m_key;
};

std::uint32_t littleEndianNumber(const std::array<unsigned char, kValueBufferSize>& buffer)
{
    std::uint32_t number = 0;
    for (int i = 3; i >= 0; --i)
        number = (number << 8) | buffer[static_cast<std::size_t>(i)];
    return number;
}

}  // namespace

Result<std::string> getKeyValue(Registry& registry, std::uint32_t keyRoot,
                                const std::string& keyName, const std::string& valueName)
{
    const std::filesystem::path name = keyName + "\\" + valueName;
    RegistryKey key = 0;
    if (registry.openKey(keyRoot, keyName, kKeyRead, key) != kRegSuccess)
        return Failure{Failure::Kind::Missing, Failure::Action::Open, name,
                       "the key cannot be opened"};
    OpenKeyGuard guard(registry, key);

    std::array<unsigned char, kValueBufferSize> buffer{};
    std::uint32_t type = 0;
    std::uint32_t size = kValueBufferSize;
    if (registry.queryValue(key, valueName, type, buffer.data(), size) != kRegSuccess)
        return Failure{Failure::Kind::Missing, Failure::Action::Read, name,
                       "the value cannot be read"};

    const auto end = std::find(buffer.begin(), buffer.end(), 0);
    if (end == buffer.end())
        return Failure{Failure::Kind::Damaged, Failure::Action::Read, name,
                       "the value has no terminating zero"};
    if (type == kRegString)
        return std::string(buffer.begin(), end);
    if (type == kRegNumber)
        return std::to_string(littleEndianNumber(buffer));
    return std::string();
}

Result<> startSysInfo(Registry& registry, ProgramStarter& starter)
{
    const auto toolPath = getKeyValue(registry, kHkeyLocalMachine,
                                      "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH");
    if (toolPath)
        return starter.start(toolPath.value());
    if (toolPath.failure().kind != Failure::Kind::Missing)
        return toolPath.failure();
    const auto folder = getKeyValue(registry, kHkeyLocalMachine,
                                    "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO");
    if (!folder)
        return folder.failure();
    const std::string program = folder.value() + "\\MSINFO32.EXE";
    if (!starter.fileExists(program))
        return Failure{Failure::Kind::Missing, Failure::Action::Find, program,
                       "the tool's folder holds no MSINFO32.EXE"};
    return starter.start(program);
}

}  // namespace orvane
