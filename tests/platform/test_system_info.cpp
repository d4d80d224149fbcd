#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/program_starter.h"
#include "platform/registry.h"
#include "platform/system_info.h"
#include "tests/support/failure_output.h"

namespace orvane::test {
namespace {

constexpr const char* kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// Remembers the access asked for at every open and every value name read.
class RecordingRegistry final : public MemoryRegistry {
public:
    long openKey(std::uint32_t root, const std::string& keyName, std::uint32_t access,
                 RegistryKey& key) override
    {
        accesses.push_back(access);
        return MemoryRegistry::openKey(root, keyName, access, key);
    }
    long queryValue(RegistryKey key, const std::string& valueName, std::uint32_t& type,
                    unsigned char* data, std::uint32_t& size) override
    {
        queried.push_back(valueName);
        return MemoryRegistry::queryValue(key, valueName, type, data, size);
    }
    std::vector<std::uint32_t> accesses;
    std::vector<std::string> queried;
};

// Programs listed in Programs exist and start; everything else is absent.
class RecordingStarter final : public ProgramStarter {
public:
    Result<> start(const std::string& programPath) override
    {
        attempts.push_back(programPath);
        if (programs.count(programPath) == 0)
            return Failure{Failure::Kind::Missing, Failure::Action::Start, programPath,
                           "no such program"};
        return {};
    }
    bool fileExists(const std::string& path) override { return programs.count(path) != 0; }
    std::set<std::string> programs;
    std::vector<std::string> attempts;
};

struct StoredValue {
    std::uint32_t type;
    std::vector<unsigned char> bytes;
};

StoredValue textValue(const std::string& text)
{
    std::vector<unsigned char> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return {kRegString, bytes};
}

StoredValue raw(std::uint32_t type, std::vector<unsigned char> bytes)
{
    return {type, std::move(bytes)};
}

StoredValue numberValue(std::uint32_t number)
{
    return {kRegNumber,
            {static_cast<unsigned char>(number), static_cast<unsigned char>(number >> 8),
             static_cast<unsigned char>(number >> 16), static_cast<unsigned char>(number >> 24)}};
}

struct SysInfoCase {
    const char* name;
    // The registry: the tool's own value (PATH) and the folder value (MSINFO),
    // absent when not given. With emptyKeys both keys are there even where
    // their values are not; without it a key without a value is absent too.
    std::optional<StoredValue> pathValue = std::nullopt;
    std::optional<StoredValue> folderValue = std::nullopt;
    bool emptyKeys = false;
    // The programs that exist and start.
    std::set<std::string> programs = {};
    // getKeyValue on PATH: whether it reads a value, refuses it as damaged,
    // and the text it gives.
    bool pathRead = false;
    bool pathDamaged = false;
    std::string pathText = "";
    // startSysInfo: the value names it reads, the programs it tries to start,
    // and where it fails when it does (the about box then says the tool is
    // unavailable): the last thing it tried.
    std::vector<std::string> queried = {};
    std::vector<std::string> attempts = {};
    std::optional<Failure::Action> failsAt = std::nullopt;
};

const std::string kToolPath =
    "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
const std::string kLongText(1024, 'a');     // 1025 bytes with its zero
const std::string kFittingText(1023, 'b');  // exactly 1024 bytes with its zero

const SysInfoCase kSysInfoCases[] = {
    {.name = "ToolStartedFromItsOwnValue",
     .pathValue = textValue(kToolPath),
     .folderValue = textValue("C:\\Other"),
     .programs = {kToolPath},
     .pathRead = true,
     .pathText = kToolPath,
     .queried = {"PATH"},
     .attempts = {kToolPath}},
    {.name = "FirstValueNamesProgramThatCannotStart",
     .pathValue = textValue("C:\\Gone\\msinfo32.exe"),
     .folderValue = textValue("C:\\Tools"),
     .programs = {"C:\\Tools\\MSINFO32.EXE"},
     .pathRead = true,
     .pathText = "C:\\Gone\\msinfo32.exe",
     .queried = {"PATH"},
     .attempts = {"C:\\Gone\\msinfo32.exe"},
     .failsAt = Failure::Action::Start},
    {.name = "ToolStartedFromFolderValue",
     .folderValue = textValue("C:\\MSAPPS\\MSINFO"),
     .emptyKeys = true,
     .programs = {"C:\\MSAPPS\\MSINFO\\MSINFO32.EXE"},
     .queried = {"PATH", "MSINFO"},
     .attempts = {"C:\\MSAPPS\\MSINFO\\MSINFO32.EXE"}},
    {.name = "FolderWithoutTool",
     .folderValue = textValue("C:\\MSAPPS\\MSINFO"),
     .emptyKeys = true,
     .programs = {"C:\\MSINFO32.EXE"},
     .queried = {"PATH", "MSINFO"},
     .failsAt = Failure::Action::Find},
    {.name = "NoKeys", .failsAt = Failure::Action::Open},
    {.name = "KeysWithoutValues",
     .emptyKeys = true,
     .queried = {"PATH", "MSINFO"},
     .failsAt = Failure::Action::Read},
    {.name = "StringLongerThanBufferIsMissing",
     .pathValue = textValue(kLongText),
     .emptyKeys = true,
     .queried = {"PATH", "MSINFO"},
     .failsAt = Failure::Action::Read},
    {.name = "StringFillingBufferWithItsZero",
     .pathValue = textValue(kFittingText),
     .emptyKeys = true,
     .programs = {kFittingText},
     .pathRead = true,
     .pathText = kFittingText,
     .queried = {"PATH"},
     .attempts = {kFittingText}},
    {.name = "FullBufferWithoutZero",
     .pathValue = raw(kRegString, std::vector<unsigned char>(1024, 'c')),
     .folderValue = textValue("C:\\MSINFO"),
     .programs = {"C:\\MSINFO\\MSINFO32.EXE"},
     .pathDamaged = true,
     .queried = {"PATH"},
     .failsAt = Failure::Action::Read},
    {.name = "NumberAsDecimalText",
     .pathValue = numberValue(305419896),
     .emptyKeys = true,
     .programs = {"305419896"},
     .pathRead = true,
     .pathText = "305419896",
     .queried = {"PATH"},
     .attempts = {"305419896"}},
    {.name = "OtherTypeReadsAsEmptyText",
     .pathValue = raw(kRegBinary, {1, 2, 3}),
     .emptyKeys = true,
     .pathRead = true,
     .queried = {"PATH"},
     .attempts = {""},
     .failsAt = Failure::Action::Start},
};

void fill(MemoryRegistry& registry, const SysInfoCase& row)
{
    if (row.emptyKeys) {
        registry.addKey(kHkeyLocalMachine, kToolKey);
        registry.addKey(kHkeyLocalMachine, kLocationKey);
    }
    if (row.pathValue)
        registry.setBytes(kHkeyLocalMachine, kToolKey, "PATH", row.pathValue->type,
                          row.pathValue->bytes);
    if (row.folderValue)
        registry.setBytes(kHkeyLocalMachine, kLocationKey, "MSINFO", row.folderValue->type,
                          row.folderValue->bytes);
}

TEST(SysInfo, FindsAndStartsTheTool)
{
    for (const SysInfoCase& row : kSysInfoCases) {
        SCOPED_TRACE(row.name);

        RecordingRegistry lookup;
        fill(lookup, row);
        const auto path = getKeyValue(lookup, kHkeyLocalMachine, kToolKey, "PATH");
        if (row.pathDamaged) {
            ASSERT_FALSE(path);
            EXPECT_EQ(path.failure().kind, Failure::Kind::Damaged);
        } else {
            EXPECT_EQ(path.ok(), row.pathRead);
            EXPECT_EQ(path ? path.value() : std::string(), row.pathText);
        }
        EXPECT_EQ(lookup.openKeyCount(), 0u) << "a key was left open";

        RecordingRegistry registry;
        fill(registry, row);
        RecordingStarter starter;
        starter.programs = row.programs;
        const Result<> started = startSysInfo(registry, starter);

        EXPECT_EQ(registry.queried, row.queried);
        EXPECT_EQ(starter.attempts, row.attempts);
        if (row.failsAt)
            EXPECT_EQ(started.ok() ? std::nullopt : std::optional(started.failure().action),
                      row.failsAt);
        else
            EXPECT_TRUE(succeeded(started));
        EXPECT_EQ(registry.openKeyCount(), 0u) << "a key was left open";
        for (std::uint32_t access : registry.accesses)
            EXPECT_EQ(access, 0x20019u) << "keys are opened for reading only";
    }
}

TEST(MemoryRegistry, ReportsSizeOfValueTooLargeForBuffer)
{
    MemoryRegistry registry;
    registry.setString(kHkeyLocalMachine, "Software\\Key", "Name", "abcdef");
    RegistryKey key = 0;
    ASSERT_EQ(registry.openKey(kHkeyLocalMachine, "SOFTWARE\\KEY", kKeyRead, key), kRegSuccess);
    unsigned char buffer[4] = {};
    std::uint32_t type = 0;
    std::uint32_t size = sizeof(buffer);
    EXPECT_EQ(registry.queryValue(key, "NAME", type, buffer, size), kRegMoreData);
    EXPECT_EQ(size, 7u);
    EXPECT_EQ(registry.closeKey(key), kRegSuccess);
    EXPECT_EQ(registry.queryValue(key, "NAME", type, buffer, size), kRegInvalidHandle);
}

#ifdef _WIN32
TEST(systemProgramStarter, StartsOnlyExecutableFiles)
{
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("orvane starter " + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    const fs::path plain = folder / "plain.txt";
    std::ofstream(plain) << "not a program\n";
    fs::permissions(plain, fs::perms::owner_read | fs::perms::owner_write);
    // A small program of the system's that prints a line and ends, and a copy
    // of it in the current folder.
    const char* systemRoot = std::getenv("SystemRoot");
    ASSERT_NE(systemRoot, nullptr);
    const fs::path program = fs::path(systemRoot) / "system32" / "hostname.exe";
    const fs::path copy = folder / "hostname.exe";
    fs::copy_file(program, copy);
    fs::permissions(copy, fs::perms::owner_write, fs::perm_options::add);  // for the clean-up

    const struct {
        const char* name;
        std::string path;
        bool exists;
        bool starts;
    } cases[] = {
        {"Missing", (folder / "missing.exe").string(), false, false},
        {"folder", folder.string(), false, false},
        {"NotAProgram", plain.string(), true, false},
        // The current folder holds it, and the path is resolved against none.
        {"RelativeToTheCurrentFolder", "plain.txt", false, false},
        {"Program", program.string(), true, true},
        {"ProgramRelativeToTheCurrentFolder", "hostname.exe", false, false},
    };

    const auto starter = systemProgramStarter();
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(starter->fileExists(row.path), row.exists);
        EXPECT_EQ(starter->start(row.path).ok(), row.starts);
    }
    fs::current_path(before);
    // The program started in the folder, its current folder too, which
    // cannot be removed until it ends.
    std::error_code removing;
    for (int wait = 0; wait < 100 && (fs::remove_all(folder, removing), removing); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(removing) << removing.message();
}
#else
// The tool is a Windows program. Here the system's registry names none, and
// whatever a registry names, the system's starter runs nothing and finds
// nothing: the about box says the tool is unavailable, and no value can make
// the game run a program, one that would start included.
TEST(systemProgramStarter, StartsNothingOnThisSystem)
{
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("orvane no tool " + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    const fs::path tool = folder / "tool";
    const fs::path toolInFolder = folder.string() + "\\MSINFO32.EXE";  // the name on POSIX
    for (const fs::path& program : {tool, toolInFolder}) {
        std::ofstream(program) << "#!/bin/sh\n";
        fs::permissions(program, fs::perms::owner_all);
    }

    const auto starter = systemProgramStarter();
    EXPECT_FALSE(startSysInfo(*systemRegistry(), *starter));
    const struct {
        const char* name;
        const char* pathValue;
        const char* folderValue;
        Failure::Action failsAt;
    } values[] = {
        {"ToolValue", tool.c_str(), nullptr, Failure::Action::Start},
        {"FolderValue", nullptr, folder.c_str(), Failure::Action::Find},
    };
    for (const auto& row : values) {
        SCOPED_TRACE(row.name);
        MemoryRegistry registry;
        registry.addKey(kHkeyLocalMachine, kToolKey);
        if (row.pathValue != nullptr)
            registry.setString(kHkeyLocalMachine, kToolKey, "PATH", row.pathValue);
        if (row.folderValue != nullptr)
            registry.setString(kHkeyLocalMachine, kLocationKey, "MSINFO", row.folderValue);
        const Result<> started = startSysInfo(registry, *starter);
        ASSERT_FALSE(started);
        EXPECT_EQ(started.failure().action, row.failsAt);
    }
    fs::remove_all(folder);
}
#endif

}  // namespace
}  // namespace orvane::test
