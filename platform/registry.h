#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orvane {

// Root keys and access rights, with the values the Windows registry gives them.
inline constexpr std::uint32_t kHkeyLocalMachine = 0x80000002u;
inline constexpr std::uint32_t kKeyRead = 0x20019u;

// Value types.
inline constexpr std::uint32_t kRegString = 1;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegNumber = 4;

// Status codes, as the Windows registry functions return them.
inline constexpr long kRegSuccess = 0;
inline constexpr long kRegNotFound = 2;
inline constexpr long kRegInvalidHandle = 6;
inline constexpr long kRegMoreData = 234;

// An open key; meaningful only to the registry that opened it.
using RegistryKey = std::uintptr_t;

// The three registry operations the System Info button needs.
class Registry {
public:
    virtual ~Registry() = default;

    // Opens keyName under the root; on success key receives the open key.
    virtual long openKey(std::uint32_t root, const std::string& keyName, std::uint32_t access,
                         RegistryKey& key) = 0;

    // Reads the value valueName into the buffer `data`, and its type (kRegString,
    // kRegBinary, kRegNumber) into type. size holds the buffer's size on the way
    // in and the value's size on the way out; a value larger than the buffer
    // fails with kRegMoreData and copies nothing.
    virtual long queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                            unsigned char* data, std::uint32_t& size) = 0;

    virtual long closeKey(RegistryKey key) = 0;
};

// A registry held in memory, empty until filled. key and value names are
// matched without regard to letter case, as Windows does.
class MemoryRegistry : public Registry {
public:
    // A string value is stored with its terminating zero byte, as Windows counts it.
    void setString(std::uint32_t root, const std::string& keyName, const std::string& valueName,
                   const std::string& text);
    void setNumber(std::uint32_t root, const std::string& keyName, const std::string& valueName,
                   std::uint32_t number);
    void setBytes(std::uint32_t root, const std::string& keyName, const std::string& valueName,
                  std::uint32_t type, std::vector<unsigned char> bytes);
    // A key with no values.
    void addKey(std::uint32_t root, const std::string& keyName);

    // Keys opened and not closed yet.
    std::size_t openKeyCount() const { return m_open.size(); }

    long openKey(std::uint32_t root, const std::string& keyName, std::uint32_t access,
                 RegistryKey& key) override;
    long queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                    unsigned char* data, std::uint32_t& size) override;
    long closeKey(RegistryKey key) override;

private:
    struct Value {
        std::uint32_t type = 0;
        std::vector<unsigned char> bytes;
    };
    using Values = std::map<std::string, Value>;  // by lower-case name
    using KeyPath = std::pair<std::uint32_t, std::string>;

    std::map<KeyPath, Values> m_keys;
    std::map<RegistryKey, const Values*> m_open;
    RegistryKey m_nextKey = 1;
};

// The machine's registry on Windows; an empty registry elsewhere, so every
// look-up fails there.
std::unique_ptr<Registry> systemRegistry();

}  // namespace orvane
