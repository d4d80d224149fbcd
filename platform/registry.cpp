#include "platform/registry.h"

#include <algorithm>
#include <cctype>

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
                               const std::string& valueName, const std::string& text)
{
    std::vector<unsigned char> bytes(text.begin(), text.end());
    bytes.push_back(0);
    setBytes(root, keyName, valueName, kRegString, std::move(bytes));
}

void MemoryRegistry::setNumber(std::uint32_t root, const std::string& keyName,
                               const std::string& valueName, std::uint32_t number)
{
    std::vector<unsigned char> bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<unsigned char>((number >> shift) & 0xFFu));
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
                             RegistryKey& key)
{
    const auto found = m_keys.find({root, lower(keyName)});
    if (found == m_keys.end())
        return kRegNotFound;
    key = m_nextKey++;
    m_open[key] = &found->second;
    return kRegSuccess;
}

long MemoryRegistry::queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                                unsigned char* data, std::uint32_t& size)
{
    const auto open = m_open.find(key);
    if (open == m_open.end())
        return kRegInvalidHandle;
    const auto found = open->second->find(lower(valueName));
    if (found == open->second->end())
        return kRegNotFound;
    const Value& value = found->second;
    type = value.type;
    const std::uint32_t bufferSize = size;
    size = static_cast<std::uint32_t>(value.bytes.size());
    if (data == nullptr)
        return kRegSuccess;
    if (value.bytes.size() > bufferSize)
        return kRegMoreData;
    std::copy(value.bytes.begin(), value.bytes.end(), data);
    return kRegSuccess;
}

long MemoryRegistry::closeKey(RegistryKey key)
{
    return m_open.erase(key) == 1 ? kRegSuccess : kRegInvalidHandle;
}

}  // namespace orvane
