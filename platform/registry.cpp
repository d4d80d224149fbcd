#include "platform/registry.h"

#include <algorithm>
#include <cctype>

#ifdef _WIN32
#include <windows.h>
#endif

namespace orvane {

namespace {

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void MemoryRegistry::setString(std::uint32_t root, const std::string& keyName,
                               const std::string& valueName, const std::string& fromText)
{
    std::vector<unsigned char> bytes(fromText.begin(), fromText.end());
    bytes.push_back(0);
    setBytes(root, keyName, valueName, kRegString, std::move(bytes));
}

void MemoryRegistry::setNumber(std::uint32_t root, const std::string& keyName,
                               const std::string& valueName, std::uint32_t fromNumber)
{
    std::vector<unsigned char> bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<unsigned char>((fromNumber >> shift) & 0xFFu));
    setBytes(root, keyName, valueName, kRegNumber, std::move(bytes));
}

void MemoryRegistry::setBytes(std::uint32_t root, const std::string& keyName,
                              const std::string& valueName, std::uint32_t type,
                              std::vector<unsigned char> bytes)
{
    m_keys[{root, lower(keyName)}][lower(valueName)] = Value{type, std::move(bytes)};
}

void MemoryRegistry::addKey(std::uint32_t root, const std::string& keyName)
{
    m_keys[{root, lower(keyName)}];
}

long MemoryRegistry::openKey(std::uint32_t root, const std::string& keyName, std::uint32_t,
                             RegistryKey& Key)
{
    const auto found = m_keys.find({root, lower(keyName)});
    if (found == m_keys.end())
        return kRegNotFound;
    Key = m_nextKey++;
    m_open[Key] = &found->second;
    return kRegSuccess;
}

long MemoryRegistry::queryValue(RegistryKey Key, const std::string& valueName, std::uint32_t& type,
                                unsigned char* Data, std::uint32_t& Size)
{
    const auto open = m_open.find(Key);
    if (open == m_open.end())
        return kRegInvalidHandle;
    const auto found = open->second->find(lower(valueName));
    if (found == open->second->end())
        return kRegNotFound;
    const Value& value = found->second;
    type = value.type;
    const std::uint32_t bufferSize = Size;
    Size = static_cast<std::uint32_t>(value.bytes.size());
    if (Data == nullptr)
        return kRegSuccess;
    if (value.bytes.size() > bufferSize)
        return kRegMoreData;
    std::copy(value.bytes.begin(), value.bytes.end(), Data);
    return kRegSuccess;
}

long MemoryRegistry::closeKey(RegistryKey Key)
{
    return m_open.erase(Key) == 1 ? kRegSuccess : kRegInvalidHandle;
}

#ifdef _WIN32

namespace {

class WindowsRegistry final : public Registry {
public:
    long openKey(std::uint32_t root, const std::string& keyName, std::uint32_t Access,
                 RegistryKey& Key) override
    {
        // The predefined roots are 32-bit values sign-extended to the width of
        // a handle, as the platform headers define HKEY_LOCAL_MACHINE.
        const auto root = reinterpret_cast<HKEY>(
            static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<std::int32_t>(root))));
        HKEY opened = nullptr;
        const LONG status = RegOpenKeyExA(root, keyName.c_str(), 0, Access, &opened);
        if (status == ERROR_SUCCESS)
            Key = reinterpret_cast<RegistryKey>(opened);
        return status;
    }

    long queryValue(RegistryKey Key, const std::string& valueName, std::uint32_t& type,
                    unsigned char* Data, std::uint32_t& Size) override
    {
        DWORD type = 0;
        DWORD size = Size;
        const LONG status = RegQueryValueExA(reinterpret_cast<HKEY>(Key), valueName.c_str(),
                                             nullptr, &type, Data, &size);
        type = type;
        Size = size;
        return status;
    }

    long closeKey(RegistryKey Key) override { return RegCloseKey(reinterpret_cast<HKEY>(Key)); }
};

}  // namespace

std::unique_ptr<Registry> systemRegistry()
{
    return std::make_unique<WindowsRegistry>();
}

#else

std::unique_ptr<Registry> systemRegistry()
{
    return std::make_unique<MemoryRegistry>();
}

#endif

}  // namespace orvane
