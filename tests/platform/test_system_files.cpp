// The operating system's files as the game uses them: written whole, read
// back, synced; what stands under a name reported without waiting; the
// journal's lock taken whatever a dead copy left, refused for what is no
// file, ended with the process and never inherited by a program the game
// starts. Runs on Linux and, cross-built, under Wine.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif
#ifdef __linux__
#include <cerrno>
#include <system_error>

#include "tests/support/permission_bits.h"
#include "tests/support/system_call_faults.h"
#endif

#include "platform/lock_holder.h"
#include "platform/reparse_tags.h"
#include "platform/system_files.h"
#include "tests/support/failure_output.h"

namespace orvane::test {
namespace {

namespace fs = std::filesystem;

class SystemFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() /
                   ("orvane-files-" + std::to_string(std::random_device{}()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_folder);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(m_folder, ignored);
    }

    static std::string readBytes(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void writeBytes(const fs::path& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::unique_ptr<FileSystem> m_files = systemFiles();
    fs::path m_folder;
};

TEST_F(SystemFilesTest, WritesWholeSyncsCutsBackAndReadsBack)
{
    const fs::path path = m_folder / "journal";
    std::string bytes;
    for (int i = 0; bytes.size() < 300000; ++i)
        bytes += " " + std::to_string(i) + " \r\n";

    auto created = m_files->open(path, OpenMode::CreateNew);
    ASSERT_TRUE(created) << created.failure().reason;
    ASSERT_TRUE(succeeded(created.value()->writeAll(bytes)));
    ASSERT_TRUE(succeeded(created.value()->sync()));
    created.value().reset();
    EXPECT_EQ(readBytes(path), bytes);

    auto appended = m_files->open(path, OpenMode::Append);
    ASSERT_TRUE(appended);
    ASSERT_TRUE(succeeded(appended.value()->writeAll("tail\r\n")));
    const auto facts = appended.value()->facts();
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts.value().kind, FileKind::Regular);
    EXPECT_EQ(facts.value().size, static_cast<std::int64_t>(bytes.size() + 6));
    ASSERT_TRUE(succeeded(appended.value()->truncate(10)));
    ASSERT_TRUE(succeeded(appended.value()->sync()));
    ASSERT_TRUE(succeeded(appended.value()->writeAll("+")));  // appends at the new end
    appended.value().reset();
    EXPECT_EQ(readBytes(path), bytes.substr(0, 10) + "+");

    auto read = m_files->open(path, OpenMode::Read);
    ASSERT_TRUE(read);
    ASSERT_TRUE(succeeded(read.value()->seek(5)));
    char buffer[16] = {};
    const auto got = read.value()->read(buffer, sizeof buffer);
    ASSERT_TRUE(got);
    EXPECT_EQ(std::string(buffer, got.value()), bytes.substr(5, 5) + "+");
}

// A file written again in place keeps its identity and may keep its size:
// only its change time tells it was written.
TEST_F(SystemFilesTest, TheChangeTimeMovesWhenAFileIsWrittenAgainWithTheSameSize)
{
    const fs::path path = m_folder / "LastMove.dat";
    writeBytes(path, "first line\r\n");
    const auto changeTime = [&]() -> std::int64_t {
        auto opened = m_files->open(path, OpenMode::Read);
        if (!opened) {
            ADD_FAILURE() << opened.failure().reason;
            return 0;
        }
        const auto facts = opened.value()->facts();
        return facts ? facts.value().changeTime : 0;
    };
    const std::int64_t first = changeTime();
    EXPECT_NE(first, 0);
    EXPECT_EQ(changeTime(), first);
    // Past the coarsest clock a file system keeps times with.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    writeBytes(path, "other line\r\n");
    EXPECT_NE(changeTime(), first);
}

TEST_F(SystemFilesTest, SaysWhatStandsUnderANameWithoutWaiting)
{
    const fs::path missingFolder = m_folder / "gone" / "LastMove.dat";
    const auto missing = m_files->open(missingFolder, OpenMode::Append);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.failure().kind, Failure::Kind::Missing);
    EXPECT_NE(missing.failure().reason.find("does not exist"), std::string::npos)
        << missing.failure().reason;
    EXPECT_EQ(missing.failure().file, missingFolder);

    fs::create_directory(m_folder / "folder");
    const auto folder = m_files->open(m_folder / "folder", OpenMode::Append);
    ASSERT_FALSE(folder);
    EXPECT_EQ(folder.failure().kind, Failure::Kind::NotAFile);
    EXPECT_EQ(folder.failure().reason, "it is a folder, not a file");

    writeBytes(m_folder / "taken", "x");
    for (const char* name : {"taken", "folder"}) {
        const auto again = m_files->open(m_folder / name, OpenMode::CreateNew);
        ASSERT_FALSE(again) << name;
        EXPECT_EQ(again.failure().kind, Failure::Kind::Exists) << name;
    }
#ifndef _WIN32
    // A pipe with nobody at the other end, and a link to where no file is.
    ASSERT_EQ(::mkfifo((m_folder / "pipe").c_str(), 0600), 0);
    const auto pipe = m_files->open(m_folder / "pipe", OpenMode::Append);
    ASSERT_FALSE(pipe);
    EXPECT_EQ(pipe.failure().reason, "it is a pipe or socket, not a file");
    auto reading = m_files->open(m_folder / "pipe", OpenMode::Read);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading.value()->facts().value().kind, FileKind::Pipe);

    fs::create_symlink(m_folder / "nowhere", m_folder / "link");
    const auto throughLink = m_files->open(m_folder / "link", OpenMode::CreateNew);
    ASSERT_FALSE(throughLink);
    EXPECT_EQ(throughLink.failure().kind, Failure::Kind::Exists);
    EXPECT_FALSE(fs::exists(m_folder / "nowhere"));
#endif
}

// The file the system opens for a name: the journal is found where a link
// leads, and a new one goes where it would be made.
struct ResolveCase {
    const char* name;
    const char* asked;     // in the test's folder, which holds the file "taken"
    const char* expected;  // in the same folder, links followed; null: refused as missing
    std::function<void(const fs::path& folder)> make = [](const fs::path&) {};
};

void PrintTo(const ResolveCase& c, std::ostream* out)
{
    *out << c.name;
}

class ResolvedPath : public SystemFilesTest, public ::testing::WithParamInterface<ResolveCase> {};

TEST_P(ResolvedPath, IsTheFileTheSystemOpens)
{
    const ResolveCase& c = GetParam();
    writeBytes(m_folder / "taken", "x");
    fs::create_directory(m_folder / "sub");
    c.make(m_folder);
    const auto resolved = m_files->resolve(m_folder / fs::path(c.asked).make_preferred());
    if (!c.expected) {
        ASSERT_FALSE(resolved) << resolved.value();
        EXPECT_EQ(resolved.failure().kind, Failure::Kind::Missing) << resolved.failure().reason;
        return;
    }
    ASSERT_TRUE(resolved) << resolved.failure().reason;
    EXPECT_EQ(resolved.value(), fs::canonical(m_folder) / fs::path(c.expected).make_preferred());
}

std::vector<ResolveCase> resolveCases()
{
    std::vector<ResolveCase> cases = {
        {"AFile", "taken", "taken"},
        {"AMissingNameInAFolder", "LastMove.dat", "LastMove.dat"},
        {"ThroughAFolderAndBack", "sub/../taken", "taken"},
        {"AMissingNameInASubfolder", "sub/LastMove.dat", "sub/LastMove.dat"},
        {"AMissingFolder", "gone/LastMove.dat", nullptr},
    };
#ifndef _WIN32
    cases.push_back({"ALinkToNowhere", "link", "nowhere", [](const fs::path& folder) {
                         fs::create_symlink(folder / "nowhere", folder / "link");
                     }});
    cases.push_back({"ALinkToAFile", "link", "taken",
                     [](const fs::path& folder) { fs::create_symlink("taken", folder / "link"); }});
    cases.push_back(
        {"ALinkInTheFolders", "linked/LastMove.dat", "sub/LastMove.dat",
         [](const fs::path& folder) { fs::create_directory_symlink("sub", folder / "linked"); }});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(resolve, ResolvedPath, ::testing::ValuesIn(resolveCases()),
                         [](const ::testing::TestParamInfo<ResolveCase>& info) {
                             return std::string(info.param.name);
                         });

// What the lock's start does with a reparse point in the lock file's place
// (Windows): a link is replaced, anything else is the file it is. No test
// can make a cloud file's placeholder, so the decision is checked by its tag.
struct ReparseCase {
    const char* name;
    std::uint32_t tag;
    bool link;
};

TEST(ReparseTags, OnlyLinksAreReplacedInTheLockFilesPlace)
{
    const ReparseCase cases[] = {
        {"SymbolicLink", 0xA000000C, true},
        {"Junction", 0xA0000003, true},
        {"CloudFilePlaceholder", 0x9000001A, false},
        {"CloudFilePlaceholderOfAProvider", 0x9000601A, false},
        {"DeduplicatedFile", 0x80000013, false},
        {"ExecutionAlias", 0x8000001B, false},
        {"LinuxSubsystemLink", 0xA000001D, false},
        {"NoneAtAll", 0, false},
    };
    for (const ReparseCase& c : cases)
        EXPECT_EQ(isLinkReparseTag(c.tag), c.link) << c.name;
}

// What a dead copy (or anyone) may leave where the lock file goes, and what
// taking the lock does with it.
struct LockCase {
    const char* name;
    std::function<void(const fs::path& lock, const fs::path& folder)> make;
    bool locked;            // otherwise refused
    Failure::Kind refusal;  // when refused
};

void PrintTo(const LockCase& c, std::ostream* out)
{
    *out << c.name;
}

class LockFileLeftBehind : public SystemFilesTest,
                           public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockFileLeftBehind, IsLockedOrRefusedAtOnce)
{
#ifdef __linux__
    const test::PermissionBitsHold permissionBits;
#endif
    const LockCase& c = GetParam();
    const fs::path lock = m_folder / "LastMove.dat.lock";
    c.make(lock, m_folder);
    if (HasFatalFailure())
        return;
    auto held = m_files->lock(lock);
    if (c.locked) {
        ASSERT_TRUE(held) << held.failure().reason;
        EXPECT_TRUE(held.value()->stillHeld());
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
        // A second taker is refused while the first holds it, and served after.
        const auto second = m_files->lock(lock);
        ASSERT_FALSE(second);
        EXPECT_EQ(second.failure().kind, Failure::Kind::Busy);
        held.value().reset();
        EXPECT_TRUE(m_files->lock(lock));
    } else {
        ASSERT_FALSE(held);
        EXPECT_EQ(held.failure().kind, c.refusal) << held.failure().reason;
        EXPECT_EQ(held.failure().file, lock);
    }
}

std::vector<LockCase> lockCases()
{
    std::vector<LockCase> cases = {
        {"NoFile", [](const fs::path&, const fs::path&) {}, true, {}},
        {"Empty",
         [](const fs::path& lock, const fs::path&) { std::ofstream(lock).flush(); },
         true,
         {}},
        {"Garbage",
         [](const fs::path& lock, const fs::path&) {
             std::ofstream(lock, std::ios::binary) << std::string(5000, '\x01') << "12345";
         },
         true,
         {}},
        {"Folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }, false,
         Failure::Kind::NotAFile},
    };
#ifndef _WIN32
    cases.push_back({"DanglingLink",
                     [](const fs::path& lock, const fs::path& folder) {
                         fs::create_symlink(folder / "elsewhere" / "lock", lock);
                     },
                     true,
                     {}});
    cases.push_back({"LinkToAFileElsewhere",
                     [](const fs::path& lock, const fs::path& folder) {
                         std::ofstream(folder / "kept") << "keep me";
                         fs::create_symlink(folder / "kept", lock);
                     },
                     true,
                     {}});
    cases.push_back(
        {"Fifo",
         [](const fs::path& lock, const fs::path&) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); },
         false, Failure::Kind::NotAFile});
    cases.push_back({"Unreadable",
                     [](const fs::path& lock, const fs::path&) {
                         std::ofstream(lock) << "4242";
                         fs::permissions(lock, fs::perms::none);
                     },
                     false, Failure::Kind::Other});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(lock, LockFileLeftBehind, ::testing::ValuesIn(lockCases()),
                         [](const ::testing::TestParamInfo<LockCase>& info) {
                             return std::string(info.param.name);
                         });

std::int64_t thisProcess()
{
#ifdef _WIN32
    return static_cast<std::int64_t>(GetCurrentProcessId());
#else
    return static_cast<std::int64_t>(::getpid());
#endif
}

// The holder writes its process id into the lock file; a copy refused the
// lock reads it back for its message. The file is anyone's to write: only a
// plain number names a process, and only one that runs (a holder that could
// not write the file leaves an old copy's there).
struct HolderCase {
    const char* name;
    const char* content;  // null: as the holder wrote it; "PID" stands for this process
    std::optional<std::int64_t> holder;  // kThisProcess: this process
};

constexpr std::int64_t kThisProcess = -1;

void PrintTo(const HolderCase& c, std::ostream* out)
{
    *out << c.name;
}

class LockHolder : public SystemFilesTest, public ::testing::WithParamInterface<HolderCase> {};

TEST_P(LockHolder, IsNamedToACopyRefusedTheLockOnlyByAPlainNumber)
{
    const HolderCase& c = GetParam();
    const fs::path lock = m_folder / "LastMove.dat.lock";
    writeBytes(lock, "an old copy's 4242\n");
    auto held = m_files->lock(lock);
    ASSERT_TRUE(held) << held.failure().reason;
    if (c.content) {
        std::string content = c.content;
        if (const auto at = content.find("PID"); at != std::string::npos)
            content.replace(at, 3, std::to_string(thisProcess()));
        writeBytes(lock, content);
    } else {
        EXPECT_EQ(readBytes(lock), lockHolderField(thisProcess()));
    }

    const auto second = m_files->lock(lock);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.failure().kind, Failure::Kind::Busy);
    const auto expected = !c.content || c.holder == kThisProcess
                              ? std::optional<std::int64_t>(thisProcess())
                              : c.holder;
    EXPECT_EQ(second.failure().holderProcess, expected);
}

INSTANTIATE_TEST_SUITE_P(
    lock, LockHolder,
    ::testing::Values(HolderCase{"AsTheHolderWroteIt", nullptr, std::nullopt},
                      HolderCase{"WithWhiteSpaceAfterIt", "PID \r\n", kThisProcess},
                      HolderCase{"AProcessThatDoesNotRun", "2147483647\n", std::nullopt},
                      HolderCase{"Empty", "", std::nullopt},
                      HolderCase{"Garbage", "12ab\n", std::nullopt},
                      HolderCase{"Negative", "-4242\n", std::nullopt},
                      HolderCase{"SpaceBeforeIt", " 4242\n", std::nullopt},
                      HolderCase{"Zero", "0\n", std::nullopt},
                      HolderCase{"LargerThanAnyProcess", "2147483648\n", std::nullopt},
                      HolderCase{"Huge", "99999999999999999999999999999999999999\n", std::nullopt}),
    [](const ::testing::TestParamInfo<HolderCase>& info) { return std::string(info.param.name); });

TEST_F(SystemFilesTest, ALockNoLongerAtItsNameIsNoLongerHeld)
{
    const fs::path folder = m_folder / "game";
    fs::create_directory(folder);
    auto held = m_files->lock(folder / "LastMove.dat.lock");
    ASSERT_TRUE(held);
    EXPECT_TRUE(held.value()->stillHeld());
#ifndef _WIN32
    // Moved away and made again by another copy: the name is another file's.
    fs::rename(folder, m_folder / "moved");
    fs::create_directory(folder);
    auto other = m_files->lock(folder / "LastMove.dat.lock");
    ASSERT_TRUE(other);
    EXPECT_FALSE(held.value()->stillHeld());
    EXPECT_TRUE(other.value()->stillHeld());
#else
    // Held without delete sharing: nobody can take the name from under it.
    std::error_code ec;
    fs::remove(folder / "LastMove.dat.lock", ec);
    EXPECT_TRUE(ec);
    EXPECT_TRUE(held.value()->stillHeld());
#endif
}

TEST_F(SystemFilesTest, RenamesOverAndRemovesAndListsNames)
{
    writeBytes(m_folder / "LastMove.dat", "old");
    writeBytes(m_folder / "LastMove.dat.new-0123456789abcdef", "new");
    ASSERT_TRUE(succeeded(m_files->rename(m_folder / "LastMove.dat.new-0123456789abcdef",
                                          m_folder / "LastMove.dat")));
    ASSERT_TRUE(succeeded(m_files->syncFolder(m_folder)));
    EXPECT_EQ(readBytes(m_folder / "LastMove.dat"), "new");
    const auto names = m_files->list(m_folder);
    ASSERT_TRUE(names);
    ASSERT_EQ(names.value().size(), 1u);
    EXPECT_EQ(names.value()[0], fs::path("LastMove.dat"));
    ASSERT_TRUE(succeeded(m_files->remove(m_folder / "LastMove.dat")));
    EXPECT_TRUE(failedWith(m_files->remove(m_folder / "LastMove.dat"), Failure::Kind::Missing,
                           Failure::Action::Remove));
}

// Folders are made with every missing folder on their way; one that stands
// is made already; a file on the way is a failed write naming the folder, in
// the system's words, and nothing is made.
TEST_F(SystemFilesTest, MakesAFolderWithTheFoldersOnItsWay)
{
    const fs::path deep = m_folder / "data" / "Orvane";
    ASSERT_TRUE(succeeded(m_files->makeFolders(deep)));
    EXPECT_TRUE(fs::is_directory(deep));
    EXPECT_TRUE(succeeded(m_files->makeFolders(deep)));

    writeBytes(m_folder / "plain", "a file");
    const fs::path blocked = m_folder / "plain" / "Orvane";
    const Result<> refused = m_files->makeFolders(blocked);
    ASSERT_TRUE(failedWith(refused, Failure::Kind::Other, Failure::Action::Write));
    EXPECT_EQ(refused.failure().file, blocked);
    EXPECT_FALSE(refused.failure().reason.empty());
    EXPECT_EQ(readBytes(m_folder / "plain"), "a file");
}

#ifdef __linux__
// A sync that fails: on a file, whatever the system's error, the write did
// not reach the disk (an ext4 gone read-only under errors=remount-ro answers
// EROFS); on a folder only the error that says it cannot be synced at all is
// no failure.
struct SyncCase {
    const char* name;
    bool folder;
    int error;
    bool fails;
};

void PrintTo(const SyncCase& c, std::ostream* out)
{
    *out << c.name;
}

class FailingSync : public SystemFilesTest, public ::testing::WithParamInterface<SyncCase> {};

TEST_P(FailingSync, IsAFailedWriteNamingTheFileAndTheSystemsReason)
{
    const SyncCase& c = GetParam();
    const fs::path file = m_folder / "LastMove.dat";
    auto created = m_files->open(file, OpenMode::CreateNew);
    ASSERT_TRUE(created);
    ASSERT_TRUE(succeeded(created.value()->writeAll("a record\r\n")));

    test::SystemCallFaults faults;
    Result<> synced;
    if (c.folder) {
        faults.failNext(test::SystemCall::Fsync, c.error);
        synced = m_files->syncFolder(m_folder);
        EXPECT_EQ(faults.calls(test::SystemCall::Fsync), 1);
    } else {
        faults.failNext(test::SystemCall::Fdatasync, c.error);
        synced = created.value()->sync();
        EXPECT_EQ(faults.calls(test::SystemCall::Fdatasync), 1);
    }
    if (!c.fails) {
        EXPECT_TRUE(succeeded(synced));
        return;
    }
    ASSERT_FALSE(synced.ok());
    EXPECT_EQ(synced.failure().action,
              c.folder ? Failure::Action::SyncFolder : Failure::Action::Sync);
    EXPECT_EQ(synced.failure().file, c.folder ? m_folder : file);
    EXPECT_EQ(synced.failure().reason, std::generic_category().message(c.error));
}

INSTANTIATE_TEST_SUITE_P(
    sync, FailingSync,
    ::testing::Values(SyncCase{"FileOnAFileSystemGoneReadOnly", false, EROFS, true},
                      SyncCase{"FileWithAnInputOutputError", false, EIO, true},
                      SyncCase{"FileWithAnInvalidArgument", false, EINVAL, true},
                      SyncCase{"FolderOnAFileSystemGoneReadOnly", true, EROFS, true},
                      SyncCase{"FolderWithAnInputOutputError", true, EIO, true},
                      SyncCase{"FolderOnAFileSystemThatCannotSyncFolders", true, EINVAL, false}),
    [](const ::testing::TestParamInfo<SyncCase>& info) { return std::string(info.param.name); });

// What the system answers while the lock is taken: a file system that cannot
// lock at all is told apart from a lock another copy holds and from any other
// failure.
struct LockFaultCase {
    const char* name;
    test::SystemCall call;
    int error;
    Failure::Kind refusal;
};

void PrintTo(const LockFaultCase& c, std::ostream* out)
{
    *out << c.name;
}

class LockFault : public SystemFilesTest, public ::testing::WithParamInterface<LockFaultCase> {};

TEST_P(LockFault, IsReportedAboutTheLockFileOrChangesNothing)
{
    const LockFaultCase& c = GetParam();
    const fs::path lock = m_folder / "LastMove.dat.lock";
    writeBytes(lock, "7\n");
    test::SystemCallFaults faults;
    faults.failNext(c.call, c.error);
    const auto held = m_files->lock(lock);
    ASSERT_FALSE(held);
    EXPECT_EQ(held.failure().kind, c.refusal);
    EXPECT_EQ(held.failure().file, lock);
    EXPECT_EQ(held.failure().reason, std::generic_category().message(c.error));
    EXPECT_EQ(held.failure().holderProcess, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    lock, LockFault,
    ::testing::Values(LockFaultCase{"NoLocksOnTheFileSystem", test::SystemCall::Flock, ENOLCK,
                                    Failure::Kind::NoLocking},
                      LockFaultCase{"ALockFileOnAFileSystemGoneWrong", test::SystemCall::Flock, EIO,
                                    Failure::Kind::Other}),
    [](const ::testing::TestParamInfo<LockFaultCase>& info) {
        return std::string(info.param.name);
    });

#ifdef __linux__
// The holder's notes follow the line naming it: the next holder reads them as
// they were left (its own name written over the old one's, the notes kept),
// a note written anew replaces a longer one whole, the first durable one
// syncs the folder too (the lock file may be new), and a failure to cut,
// write or sync them is told about the lock file.
TEST_F(SystemFilesTest, TheHoldersNotesOutliveItAndAreReplacedWhole)
{
    const fs::path lock = m_folder / "LastMove.dat.lock";
    {
        auto held = m_files->lock(lock);
        ASSERT_TRUE(held) << held.failure().reason;
        EXPECT_EQ(held.value()->readNotes().valueOr("?"), "");
        test::SystemCallFaults faults;
        ASSERT_TRUE(succeeded(held.value()->writeNotes("a longer note\n", true)));
        EXPECT_EQ(faults.calls(test::SystemCall::Fdatasync), 1);
        EXPECT_EQ(faults.calls(test::SystemCall::Fsync), 1) << "the lock file's name, once";
        ASSERT_TRUE(succeeded(held.value()->writeNotes("a longer note\n", true)));
        EXPECT_EQ(faults.calls(test::SystemCall::Fdatasync), 2);
        EXPECT_EQ(faults.calls(test::SystemCall::Fsync), 1) << "the lock file's name, once";
        ASSERT_TRUE(succeeded(held.value()->writeNotes("short\n", false)));
        EXPECT_EQ(faults.calls(test::SystemCall::Fdatasync), 2) << "unsynced when not durable";
        EXPECT_EQ(readBytes(lock), lockHolderField(thisProcess()) + "short\n");
    }
    writeBytes(lock, std::string("4242\n") + std::string(kLockHolderBytes - 5, '\0') + "kept");
    auto held = m_files->lock(lock);
    ASSERT_TRUE(held) << held.failure().reason;
    EXPECT_EQ(readBytes(lock), lockHolderField(thisProcess()) + "kept");
    EXPECT_EQ(held.value()->readNotes().valueOr("?"), "kept");

    for (const test::SystemCall call : {test::SystemCall::Ftruncate, test::SystemCall::Fdatasync}) {
        test::SystemCallFaults faults;
        faults.failNext(call, EIO);
        const Result<> noted = held.value()->writeNotes("new", true);
        ASSERT_FALSE(noted.ok());
        EXPECT_EQ(noted.failure().file, lock);
        EXPECT_EQ(noted.failure().reason, std::generic_category().message(EIO));
    }
}
#endif

// A program the game starts (the system-information tool, a browser) must not
// inherit the lock, whether this start made the lock file or found it.
struct InheritCase {
    const char* name;
    const char* content;  // null: no lock file yet
    bool readOnly;
};

void PrintTo(const InheritCase& c, std::ostream* out)
{
    *out << c.name;
}

class LockDescriptor : public SystemFilesTest, public ::testing::WithParamInterface<InheritCase> {};

TEST_P(LockDescriptor, IsClosedOnExec)
{
    const InheritCase& c = GetParam();
    const test::PermissionBitsHold permissionBits;
    const fs::path lock = m_folder / "LastMove.dat.lock";
    if (c.content)
        writeBytes(lock, c.content);
    if (c.readOnly)
        fs::permissions(lock, fs::perms::owner_read);
    auto held = m_files->lock(lock);
    ASSERT_TRUE(held) << held.failure().reason;

    struct stat file {};
    ASSERT_EQ(::stat(lock.c_str(), &file), 0);
    int open = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        struct stat status {};
        if (::fstat(fd, &status) != 0 || status.st_dev != file.st_dev ||
            status.st_ino != file.st_ino)
            continue;
        ++open;
        EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << "descriptor " << fd;
    }
    EXPECT_EQ(open, 1);
}

INSTANTIATE_TEST_SUITE_P(lock, LockDescriptor,
                         ::testing::Values(InheritCase{"MadeByThisStart", nullptr, false},
                                           InheritCase{"LeftByAnEarlierRun", "4242\n", false},
                                           InheritCase{"LeftReadOnly", "4242\n", true}),
                         [](const ::testing::TestParamInfo<InheritCase>& info) {
                             return std::string(info.param.name);
                         });

// Another file renamed over the lock file's name between its open and its
// lock: the lock taken is on the file the name names now.
TEST_F(SystemFilesTest, ALockFileReplacedBeforeItIsLockedIsLockedAgainAtItsName)
{
    const fs::path lock = m_folder / "LastMove.dat.lock";
    const fs::path other = m_folder / "other";
    writeBytes(lock, "");
    writeBytes(other, "");
    test::SystemCallFaults faults;
    faults.beforeNext(test::SystemCall::Flock, [&](int) {
        std::error_code ec;
        fs::rename(other, lock, ec);
        EXPECT_FALSE(ec) << ec.message();
    });

    auto held = m_files->lock(lock);
    ASSERT_TRUE(held) << held.failure().reason;
    EXPECT_EQ(faults.calls(test::SystemCall::Flock), 2);
    EXPECT_TRUE(held.value()->stillHeld());
    const auto second = m_files->lock(lock);
    ASSERT_FALSE(second);
    EXPECT_EQ(second.failure().kind, Failure::Kind::Busy);
}

// A device in the journal's place is written as it is: there is nothing of
// ours on it to sync.
TEST_F(SystemFilesTest, ADeviceIsNotSynced)
{
    test::SystemCallFaults faults;
    auto device = m_files->open("/dev/null", OpenMode::Write);
    ASSERT_TRUE(device) << device.failure().reason;
    EXPECT_EQ(device.value()->facts().value().kind, FileKind::Device);
    EXPECT_TRUE(succeeded(device.value()->sync()));
    EXPECT_EQ(faults.calls(test::SystemCall::Fdatasync), 0);
    EXPECT_EQ(faults.calls(test::SystemCall::Fsync), 0);
}
#endif

TEST(ProgramFolder, IsTheAbsoluteFolderOfTheRunningProgram)
{
    const auto named = programFolder(nullptr);
    ASSERT_TRUE(named) << named.failure().reason;
    const fs::path folder = named.value();
    ASSERT_TRUE(folder.is_absolute()) << folder;
    bool found = false;
    for (const auto& entry : fs::directory_iterator(folder))
        found = found || entry.path().stem() == "platform_tests";
    EXPECT_TRUE(found) << folder << " does not hold the test program";
}

#ifndef _WIN32
// Where the system does not name the program's file, the command it was
// started with does, as a shell finds the program; never the current folder
// by accident. <R> is a folder holding bin/orvane (a program), data/orvane
// (not executable) and links/orvane (a link to bin/orvane).
struct CommandCase {
    const char* name;
    const char* command;
    const char* searchPath;
    const char* current;
    const char* folder;  // null: none found
    // The process's own current folder during the call (null: as it is), so
    // that a relative folder in PATH would find the program there.
    const char* processFolder = nullptr;
};

void PrintTo(const CommandCase& c, std::ostream* out)
{
    *out << c.name;
}

class ProgramFolderOfCommand : public SystemFilesTest,
                               public ::testing::WithParamInterface<CommandCase> {};

TEST_P(ProgramFolderOfCommand, IsFoundAsAShellFindsTheProgram)
{
    const CommandCase& c = GetParam();
    for (const char* folder : {"bin", "data", "links"})
        fs::create_directory(m_folder / folder);
    writeBytes(m_folder / "bin" / "orvane", "#!/bin/sh\n");
    fs::permissions(m_folder / "bin" / "orvane", fs::perms::owner_all);
    writeBytes(m_folder / "data" / "orvane", "not a program");
    fs::permissions(m_folder / "data" / "orvane", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("../bin/orvane", m_folder / "links" / "orvane");
    const auto placed = [&](std::string text) {
        const std::string root = fs::canonical(m_folder).string();
        for (std::size_t at; (at = text.find("<R>")) != std::string::npos;)
            text.replace(at, 3, root);
        return text;
    };

    const fs::path before = fs::current_path();
    if (c.processFolder)
        fs::current_path(placed(c.processFolder));
    const auto found = programFolderOfCommand(placed(c.command), placed(c.searchPath),
                                              fs::path(placed(c.current)));
    fs::current_path(before);
    if (c.folder) {
        ASSERT_TRUE(found) << found.failure().reason;
        EXPECT_EQ(found.value(), fs::path(placed(c.folder)));
    } else {
        ASSERT_FALSE(found) << found.value();
        EXPECT_EQ(found.failure().kind, Failure::Kind::Missing);
        EXPECT_NE(found.failure().reason.find("the command"), std::string::npos)
            << found.failure().reason;
    }
}

INSTANTIATE_TEST_SUITE_P(
    command, ProgramFolderOfCommand,
    ::testing::Values(
        CommandCase{"RelativeWithASlash", "bin/orvane", "", "<R>", "<R>/bin"},
        CommandCase{"RelativeFromTheCurrentFolder", "./bin/orvane", "", "<R>", "<R>/bin"},
        CommandCase{"Absolute", "<R>/bin/orvane", "", "/", "<R>/bin"},
        CommandCase{"ThroughALink", "<R>/links/orvane", "", "/", "<R>/bin"},
        CommandCase{"BareNameOnPath", "orvane", "/nowhere:<R>/data:<R>/bin", "/", "<R>/bin"},
        CommandCase{"BareNameLinkedOnPath", "orvane", "<R>/links", "/", "<R>/bin"},
        CommandCase{"BareNameNotOnPath", "orvane", "/nowhere:<R>/data", "<R>/bin", nullptr},
        CommandCase{"BareNameOnlyInRelativeFoldersOfPath", "orvane", "bin::.", "<R>/bin", nullptr},
        CommandCase{"BareNameOnARelativePathRunFromAFolderHoldingIt", "orvane", "bin", "/", nullptr,
                    "<R>"},
        CommandCase{"RelativeWithNoCurrentFolder", "bin/orvane", "", "", nullptr},
        CommandCase{"NamingNoFile", "bin/gone", "<R>/bin", "<R>", nullptr},
        CommandCase{"Empty", "", "<R>/bin", "<R>/bin", nullptr}),
    [](const ::testing::TestParamInfo<CommandCase>& info) { return std::string(info.param.name); });

struct DataCase {
    const char* name;
    const char* dataHome;  // null: unset
    const char* home;
    const char* expected;  // empty: none
};

class UserDataFolder : public ::testing::TestWithParam<DataCase> {};

TEST_P(UserDataFolder, FollowsTheXdgRulesAndIgnoresRelativeValues)
{
    const DataCase& c = GetParam();
    const std::string oldData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    const bool hadData = std::getenv("XDG_DATA_HOME") != nullptr;
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    if (c.dataHome)
        ::setenv("XDG_DATA_HOME", c.dataHome, 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", c.home, 1);
    const fs::path folder = userDataFolder();
    if (hadData)
        ::setenv("XDG_DATA_HOME", oldData.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", oldHome.c_str(), 1);
    EXPECT_EQ(folder, fs::path(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    data, UserDataFolder,
    ::testing::Values(DataCase{"Absolute", "/srv/data", "/home/ann", "/srv/data/Orvane"},
                      DataCase{"Relative", "data", "/home/ann", "/home/ann/.local/share/Orvane"},
                      DataCase{"Empty", "", "/home/ann", "/home/ann/.local/share/Orvane"},
                      DataCase{"Unset", nullptr, "/home/ann", "/home/ann/.local/share/Orvane"},
                      DataCase{"NoUsableHome", "data", "home", ""}),
    [](const ::testing::TestParamInfo<DataCase>& info) { return std::string(info.param.name); });

// A program installed by the system's packages keeps no state beside itself:
// under /usr, whatever the path's spelling; nowhere else, a folder whose name
// merely begins with "usr" included.
TEST(SystemSoftwareFolder, IsAnyFolderUnderUsrAndNoOther)
{
    for (const char* folder : {"/usr", "/usr/lib/games/orvane", "/usr/local/lib/games/orvane",
                               "//usr/games/", "/opt/../usr/lib/games/orvane"})
        EXPECT_TRUE(isSystemSoftwareFolder(folder)) << folder;
    for (const char* folder : {"/", "/usr2/lib/games/orvane", "/home/ann/usr/orvane", "/opt/orvane",
                               "usr/lib/games/orvane", ""})
        EXPECT_FALSE(isSystemSoftwareFolder(folder)) << folder;
}

// The game starts programs (the desktop's opener of a link, the browser it
// starts) and may end long before them: they must not keep the game's
// journal locked.
TEST_F(SystemFilesTest, AProgramTheGameStartsDoesNotKeepItsLock)
{
    const fs::path lock = m_folder / "LastMove.dat.lock";
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        auto held = systemFiles()->lock(lock);
        std::string name = "sleep";
        std::string seconds = "5";
        char* const arguments[] = {name.data(), seconds.data(), nullptr};
        pid_t started = 0;
        const bool ran = held && ::posix_spawn(&started, "/bin/sleep", nullptr, nullptr, arguments,
                                               environ) == 0;
        ::_exit(ran ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(game, &status, 0), game);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the game could not start it";
    // The program still runs (it sleeps for 5 s); the lock is free all the same.
    const auto after = m_files->lock(lock);
    EXPECT_TRUE(after) << after.failure().reason;
}
#endif

}  // namespace
}  // namespace orvane::test
