// getKeyValue and startSysInfo on the system's own registry. Before the tests
// run, scripts/check-windows writes each row's values with the system's
// `reg add`, below a key named after the row.
#include <gtest/gtest.h>

// sddl.h needs the types windows.h declares.
// clang-format off
#include <windows.h>
#include <sddl.h>
// clang-format on

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/program_starter.h"
#include "platform/registry.h"
#include "platform/system_info.h"

namespace orvane::test {
namespace {

// The layer's own constants must be the platform's.
static_assert(kKeyRead == KEY_READ);
static_assert(kRegString == REG_SZ && kRegBinary == REG_BINARY && kRegNumber == REG_DWORD);
static_assert(kRegSuccess == ERROR_SUCCESS && kRegNotFound == ERROR_FILE_NOT_FOUND &&
              kRegInvalidHandle == ERROR_INVALID_HANDLE && kRegMoreData == ERROR_MORE_DATA);

constexpr std::uint32_t kHkeyCurrentUser = 0x80000001u;
constexpr const char* kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kTestKeys = "SOFTWARE\\Orvane Tests\\";

// The system's registry, with every key looked up below folder (none: the
// real keys), remembering the access asked for, the values read and the keys
// left open.
class SystemRegistryUnder final : public Registry {
public:
    explicit SystemRegistryUnder(std::string folder) : m_folder(std::move(folder)) {}

    long openKey(std::uint32_t root, const std::string& keyName, std::uint32_t access,
                 RegistryKey& key) override
    {
        accesses.push_back(access);
        const std::string name = m_folder.empty() ? keyName : m_folder + "\\" + keyName;
        const long status = m_system->openKey(root, name, access, key);
        if (status == kRegSuccess)
            ++openKeys;
        return status;
    }
    long queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                    unsigned char* data, std::uint32_t& size) override
    {
        queried.push_back(valueName);
        return m_system->queryValue(key, valueName, type, data, size);
    }
    long closeKey(RegistryKey key) override
    {
        const long status = m_system->closeKey(key);
        if (status == kRegSuccess)
            --openKeys;
        return status;
    }

    std::vector<std::uint32_t> accesses;
    std::vector<std::string> queried;
    int openKeys = 0;

private:
    std::string m_folder;
    std::unique_ptr<Registry> m_system = systemRegistry();
};

// Remembers what would be started; asks the system whether files exist.
class RecordingStarter final : public ProgramStarter {
public:
    Result<> start(const std::string& programPath) override
    {
        started.push_back(programPath);
        return {};
    }
    bool fileExists(const std::string& path) override { return m_system->fileExists(path); }

    std::vector<std::string> started;

private:
    std::unique_ptr<ProgramStarter> m_system = systemProgramStarter();
};

struct RegistryCase {
    const char* name;
    // The two keys lie where the about box looks for them, not below
    // "HKLM\SOFTWARE\Orvane Tests\<Name>".
    bool aboutBoxKeys;
    // getKeyValue on PATH: read, refused as damaged, and the text it gives.
    bool pathRead;
    bool pathDamaged;
    std::string pathText;
    // startSysInfo: what it reads and starts, and whether it fails (the
    // about box then says the tool is unavailable).
    std::vector<std::string> queried;
    std::vector<std::string> started;
    bool fails;
};

const std::string kToolPath =
    "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
const std::string kSystemTool = "C:\\windows\\system32\\MSINFO32.EXE";
const std::string kFittingText(1023, 'f');  // 1024 bytes with its zero

// Every row's folder value is C:\windows\system32, which holds the system's
// msinfo32.exe, unless said otherwise.
const RegistryCase kRegistryCases[] = {
    // PATH is a string.
    {"String", false, true, false, kToolPath, {"PATH"}, {kToolPath}, false},
    // The real keys: the system's own MSINFO key holds no PATH.
    {"MissingValue", true, false, false, "", {"PATH", "MSINFO"}, {kSystemTool}, false},
    // PATH is a string of 1100 characters; the folder value names C:\windows.
    {"LongerThanBuffer", false, false, false, "", {"PATH", "MSINFO"}, {}, true},
    // PATH is a string of 1023 characters.
    {"FillingBufferWithItsZero", false, true, false, kFittingText, {"PATH"}, {kFittingText}, false},
    // PATH is 1024 bytes of binary data, none of them zero: the error ends the
    // attempt before the folder value is consulted.
    {"FullBufferWithoutZero", false, false, true, "", {"PATH"}, {}, true},
    // PATH is the number 305419896.
    {"Number", false, true, false, "305419896", {"PATH"}, {"305419896"}, false},
    // Neither key exists.
    {"NoKeys", false, false, false, "", {}, {}, true},
};

TEST(WindowsRegistry, GetKeyValueAndStartSysInfoReadTheSystemRegistry)
{
    for (const RegistryCase& row : kRegistryCases) {
        SCOPED_TRACE(row.name);
        const std::string folder = row.aboutBoxKeys ? "" : kTestKeys + std::string(row.name);

        SystemRegistryUnder lookup(folder);
        const auto path = getKeyValue(lookup, kHkeyLocalMachine, kToolKey, "PATH");
        if (row.pathDamaged) {
            ASSERT_FALSE(path);
            EXPECT_EQ(path.failure().kind, Failure::Kind::Damaged);
        } else {
            EXPECT_EQ(path.ok(), row.pathRead);
            EXPECT_EQ(path ? path.value() : std::string(), row.pathText);
        }
        EXPECT_EQ(lookup.openKeys, 0) << "a key was left open";

        SystemRegistryUnder registry(folder);
        RecordingStarter starter;
        const Result<> started = startSysInfo(registry, starter);
        EXPECT_EQ(registry.queried, row.queried);
        EXPECT_EQ(starter.started, row.started);
        EXPECT_EQ(!started.ok(), row.fails);
        EXPECT_EQ(registry.openKeys, 0) << "a key was left open";
        for (std::uint32_t access : registry.accesses)
            EXPECT_EQ(access, kKeyRead) << "keys are opened for reading only";
    }
}

// A key of the current user that nobody may write, not even its owner. The
// current user's root keeps the test runnable without administrator rights on
// Windows; under Wine every user is an administrator, so the key's own
// permissions are what refuse the writes.
class ReadOnlyKey : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_name = std::string(kTestKeys) + "ReadOnly " + std::to_string(GetCurrentProcessId());
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, m_name.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        const std::string text = "C:\\Tools\\msinfo32.exe";
        EXPECT_EQ(
            RegSetValueExA(key, "PATH", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                           static_cast<DWORD>(text.size() + 1)),
            ERROR_SUCCESS);
        EXPECT_EQ(setAccess(key, "D:P(A;;KR;;;WD)"), ERROR_SUCCESS);
        RegCloseKey(key);
    }

    void TearDown() override
    {
        // The owner may always change the permissions, and so may delete it.
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, m_name.c_str(), 0, WRITE_DAC, &key) == ERROR_SUCCESS) {
            setAccess(key, "D:P(A;;KA;;;WD)");
            RegCloseKey(key);
        }
        RegDeleteKeyA(HKEY_CURRENT_USER, m_name.c_str());
        const std::string folder(kTestKeys, std::strlen(kTestKeys) - 1);
        RegDeleteKeyA(HKEY_CURRENT_USER, folder.c_str());  // only when nothing else is left in it
    }

    static LONG setAccess(HKEY key, const char* sddl)
    {
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        if (!ConvertStringSecurityDescriptorToSecurityDescriptorA(sddl, SDDL_REVISION_1,
                                                                  &descriptor, nullptr))
            return static_cast<LONG>(GetLastError());
        const LONG status = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor);
        LocalFree(descriptor);
        return status;
    }

    LONG openStatus(REGSAM access) const
    {
        HKEY key = nullptr;
        const LONG status = RegOpenKeyExA(HKEY_CURRENT_USER, m_name.c_str(), 0, access, &key);
        if (status == ERROR_SUCCESS)
            RegCloseKey(key);
        return status;
    }

    std::string m_name;
};

TEST_F(ReadOnlyKey, IsReadByGetKeyValue)
{
    ASSERT_EQ(openStatus(KEY_SET_VALUE), ERROR_ACCESS_DENIED) << "the key can be written";
    // Read access together with the rights to set values and make subkeys.
    EXPECT_EQ(openStatus(0x2003F), ERROR_ACCESS_DENIED);

    SystemRegistryUnder registry("");
    const auto keyVal = getKeyValue(registry, kHkeyCurrentUser, m_name, "PATH");
    ASSERT_TRUE(keyVal);
    EXPECT_EQ(keyVal.value(), "C:\\Tools\\msinfo32.exe");
    EXPECT_EQ(registry.openKeys, 0);
}

}  // namespace
}  // namespace orvane::test
