#include "platform/system_info.h"

#include <algorithm>
#include <array>
#include <stdexcept>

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

bool getKeyValue(Registry& registry, std::uint32_t keyRoot, const std::string& keyName,
                 const std::string& valueName, std::string& keyValue)
{
    RegistryKey key = 0;
    if (registry.openKey(keyRoot, keyName, kKeyRead, key) != kRegSuccess) {
        keyValue.clear();
        return false;
    }
    OpenKeyGuard guard(registry, key);

    std::array<unsigned char, kValueBufferSize> buffer{};
    std::uint32_t type = 0;
    std::uint32_t size = kValueBufferSize;
    if (registry.queryValue(key, valueName, type, buffer.data(), size) != kRegSuccess) {
        keyValue.clear();
        return false;
    }

    const auto end = std::find(buffer.begin(), buffer.end(), 0);
    if (end == buffer.end())
        throw std::runtime_error("registry value " + valueName + " has no terminating zero");
    if (type == kRegString)
        keyValue.assign(buffer.begin(), end);
    else if (type == kRegNumber)
        keyValue = std::to_string(littleEndianNumber(buffer));
    return true;
}

void startSysInfo(Registry& registry, ProgramStarter& starter,
                  const std::function<void(const std::string&)>& showMessage)
{
    try {
        std::string toolPath;
        if (getKeyValue(registry, kHkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
                        "PATH", toolPath)) {
            if (starter.start(toolPath))
                return;
        } else if (getKeyValue(registry, kHkeyLocalMachine,
                               "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", toolPath)) {
            const std::string program = toolPath + "\\MSINFO32.EXE";
            if (starter.fileExists(program) && starter.start(program))
                return;
        }
    } catch (...) {
        // Reported below, like every other way of not finding the tool.
    }
    showMessage(kSysInfoUnavailable);
}

}  // namespace orvane
