// The desktop's handler of web addresses on POSIX systems: xdg-open, found in
// PATH, given the address as one argument, and its exit read as its verdict.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/link_opener.h"
#include "tests/support/failure_output.h"

namespace orvane::test {
namespace {

namespace fs = std::filesystem;

// An xdg-open of the test's own, alone in PATH, that writes its arguments to
// a file and then runs `body`.
class FakeOpener {
public:
    explicit FakeOpener(const std::string& body)
        : m_folder(fs::temp_directory_path() /
                   ("orvane-opener-" + std::to_string(::getpid()) + "-" + std::to_string(s_next++)))
    {
        fs::create_directories(m_folder);
        const char* path = std::getenv("PATH");
        m_path = path ? path : "";
        if (!body.empty()) {
            // The body runs with the test's own PATH: a shell whose sleep is
            // no built-in (dash) finds the system's.
            std::ofstream script(m_folder / "xdg-open");
            script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << (m_folder / "heard").string()
                   << "'\nPATH='" << m_path << "'\n"
                   << body << "\n";
            script.close();
            fs::permissions(m_folder / "xdg-open", fs::perms::owner_all);
        }
        ::setenv("PATH", m_folder.c_str(), 1);
    }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;
    ~FakeOpener()
    {
        ::setenv("PATH", m_path.c_str(), 1);
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    // "<count>\n<argument>\n..." as the script heard them.
    std::string heard() const
    {
        std::ifstream file(m_folder / "heard");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

private:
    static inline int s_next = 0;
    fs::path m_folder;
    std::string m_path;
};

// The verdict once there is one, looked at as the windows do.
std::optional<Result<>> verdictOf(LinkOpening& opening, std::chrono::seconds patience)
{
    const auto end = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (auto verdict = opening.verdict())
            return verdict;
        if (std::chrono::steady_clock::now() > end)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

TEST(LinkOpener, TakesTheHandlersExitAsItsVerdict)
{
    const struct {
        const char* name;
        const char* body;
        std::string reason;  // empty: opened
    } cases[] = {
        {"opened", "exit 0", ""},
        {"no program for web addresses", "exit 3",
         "xdg-open found no program on this desktop that opens web addresses"},
        {"the program failed", "exit 4",
         "the program xdg-open chose for web addresses could not open it"},
        {"any other code", "exit 1", "xdg-open ended with exit code 1"},
        {"ended by a signal", "kill -TERM $$", "xdg-open was ended by signal 15"},
    };
    const std::string address = "https://orvane.example.org/software/";
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const FakeOpener opener(row.body);
        auto opening = systemLinkOpener()->open(address);
        ASSERT_TRUE(opening) << opening.failure().reason;
        const auto verdict = verdictOf(*opening.value(), std::chrono::seconds(10));
        ASSERT_TRUE(verdict.has_value());
        if (row.reason.empty()) {
            EXPECT_TRUE(succeeded(*verdict));
        } else {
            ASSERT_TRUE(failedWith(*verdict, Failure::Kind::Other, Failure::Action::Open));
            EXPECT_EQ(verdict->failure().reason, row.reason);
            EXPECT_EQ(verdict->failure().file, fs::path(address));
        }
        // Asked again, it says the same.
        EXPECT_EQ(opening.value()->verdict().has_value(), true);
    }
}

TEST(LinkOpener, HandsTheAddressOverAsOneArgumentThatNoShellReads)
{
    const std::string address = "https://orvane.example.org/a b;$(touch x)'\"`|&*";
    const FakeOpener opener("exit 0");
    auto opening = systemLinkOpener()->open(address);
    ASSERT_TRUE(opening);
    ASSERT_TRUE(verdictOf(*opening.value(), std::chrono::seconds(10)).has_value());
    EXPECT_EQ(opener.heard(), "1\n" + address + "\n");
}

TEST(LinkOpener, AMissingHandlerIsRefusedAtOnceSayingWhy)
{
    const FakeOpener opener("");  // no xdg-open in PATH
    auto opening = systemLinkOpener()->open("https://orvane.example.org/");
    ASSERT_FALSE(opening);
    EXPECT_EQ(opening.failure().file, fs::path("https://orvane.example.org/"));
    EXPECT_EQ(opening.failure().reason,
              "xdg-open, which opens web addresses on this desktop, could not be started (No "
              "such file or directory)");
}

// A handler that runs on (a browser started in its place) gives no verdict,
// and letting it go neither waits for it nor leaves it unreaped.
TEST(LinkOpener, AHandlerThatRunsOnIsLetGoWithoutWaiting)
{
    const FakeOpener opener("sleep 2");
    auto opening = systemLinkOpener()->open("https://orvane.example.org/");
    ASSERT_TRUE(opening);
    EXPECT_FALSE(opening.value()->verdict().has_value());
    const auto before = std::chrono::steady_clock::now();
    opening.value().reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
}

}  // namespace
}  // namespace orvane::test
