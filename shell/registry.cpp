#include "shell/registry.h"

#include <algorithm>
#include <cctype>

#ifdef _WIN32
#include <windows.h>
#endif

namespace orvane {

namespace {

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void MemoryRegistry::SetString(std::uint32_t Root, const std::string& KeyName,
                               const std::string& ValueName, const std::string& Text)
{
    std::vector<unsigned char> bytes(Text.begin(), Text.end());
    bytes.push_back(0);
    SetBytes(Root, KeyName, ValueName, kRegString, std::move(bytes));
}

void MemoryRegistry::SetNumber(std::uint32_t Root, const std::string& KeyName,
                               const std::string& ValueName, std::uint32_t Number)
{
    std::vector<unsigned char> bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<unsigned char>((Number >> shift) & 0xFFu));
    SetBytes(Root, KeyName, ValueName, kRegNumber, std::move(bytes));
}

void MemoryRegistry::SetBytes(std::uint32_t Root, const std::string& KeyName,
                              const std::string& ValueName, std::uint32_t Type,
                              std::vector<unsigned char> Bytes)
{
    m_keys[{Root, Lower(KeyName)}][Lower(ValueName)] = Value{Type, std::move(Bytes)};
}

void MemoryRegistry::AddKey(std::uint32_t Root, const std::string& KeyName)
{
    m_keys[{Root, Lower(KeyName)}];
}

long MemoryRegistry::OpenKey(std::uint32_t Root, const std::string& KeyName, std::uint32_t,
                             RegistryKey& Key)
{
    const auto found = m_keys.find({Root, Lower(KeyName)});
    if (found == m_keys.end())
        return kRegNotFound;
    Key = m_nextKey++;
    m_open[Key] = &found->second;
    return kRegSuccess;
}

long MemoryRegistry::QueryValue(RegistryKey Key, const std::string& ValueName, std::uint32_t& Type,
                                unsigned char* Data, std::uint32_t& Size)
{
    const auto open = m_open.find(Key);
    if (open == m_open.end())
        return kRegInvalidHandle;
    const auto found = open->second->find(Lower(ValueName));
    if (found == open->second->end())
        return kRegNotFound;
    const Value& value = found->second;
    Type = value.Type;
    const std::uint32_t bufferSize = Size;
    Size = static_cast<std::uint32_t>(value.Bytes.size());
    if (Data == nullptr)
        return kRegSuccess;
    if (value.Bytes.size() > bufferSize)
        return kRegMoreData;
    std::copy(value.Bytes.begin(), value.Bytes.end(), Data);
    return kRegSuccess;
}

long MemoryRegistry::CloseKey(RegistryKey Key)
{
    return m_open.erase(Key) == 1 ? kRegSuccess : kRegInvalidHandle;
}

#ifdef _WIN32

namespace {

class WindowsRegistry final : public Registry {
public:
    long OpenKey(std::uint32_t Root, const std::string& KeyName, std::uint32_t Access,
                 RegistryKey& Key) override
    {
        // The predefined roots are 32-bit values sign-extended to the width of
        // a handle, as the platform headers define HKEY_LOCAL_MACHINE.
        const auto root = reinterpret_cast<HKEY>(
            static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<std::int32_t>(Root))));
        HKEY opened = nullptr;
        const LONG status = RegOpenKeyExA(root, KeyName.c_str(), 0, Access, &opened);
        if (status == ERROR_SUCCESS)
            Key = reinterpret_cast<RegistryKey>(opened);
        return status;
    }

    long QueryValue(RegistryKey Key, const std::string& ValueName, std::uint32_t& Type,
                    unsigned char* Data, std::uint32_t& Size) override
    {
        DWORD type = 0;
        DWORD size = Size;
        const LONG status = RegQueryValueExA(reinterpret_cast<HKEY>(Key), ValueName.c_str(),
                                             nullptr, &type, Data, &size);
        Type = type;
        Size = size;
        return status;
    }

    long CloseKey(RegistryKey Key) override { return RegCloseKey(reinterpret_cast<HKEY>(Key)); }
};

}  // namespace

std::unique_ptr<Registry> SystemRegistry()
{
    return std::make_unique<WindowsRegistry>();
}

#else

std::unique_ptr<Registry> SystemRegistry()
{
    return std::make_unique<MemoryRegistry>();
}

#endif

}  // namespace orvane
