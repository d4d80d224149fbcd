// The journal is the one file the program writes. It is opened in binary mode
// and spelled out in CR LF by hand, so a program folder shared between Windows
// and Linux (a network drive, a copied folder) works from either side.
//
// This file is built twice: into a Windows test program and into a native
// one, both by the Windows build (tests/CMakeLists.txt), whose tests run them
// in turn. Both write their journal into the folder named by
// ORVANE_JOURNAL_EXCHANGE and read the other's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/cancel_last_move.h"
#include "tests/support/core_fixture.h"
#include "tests/support/disk_files.h"

namespace orvane::test {
namespace {

#ifdef _WIN32
constexpr const char* kThisBuild = "windows";
constexpr const char* kOtherBuild = "linux";
#else
constexpr const char* kThisBuild = "linux";
constexpr const char* kOtherBuild = "windows";
#endif

fs::path exchangeFolder()
{
    const char* folder = std::getenv("ORVANE_JOURNAL_EXCHANGE");
    return folder != nullptr ? fs::path(folder) : fs::path();
}

fs::path exchangeFile(const char* build)
{
    return exchangeFolder() / (std::string(build) + "-journal.dat");
}

// Start Game at the start of a run (two seed records), then the Yellow man on
// cell 9 to cell 18.
const std::vector<std::string> kSeed = {" 69 ", "", " 5 ", " 1 ", "", "", " 5 ", " 1 "};
const std::vector<std::string> kMove = {" 9 ",  "YellowB.bmp", " 5 ", " 1 ",
                                        " 18 ", "board3.bmp",  " 5 ", " 0 "};
const std::string kStartAndOneMove = crLfLines(kSeed) + crLfLines(kSeed) + crLfLines(kMove);

class JournalExchange : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ASSERT_TRUE(fs::is_directory(exchangeFolder()))
            << "ORVANE_JOURNAL_EXCHANGE must name the folder both builds share (\""
            << exchangeFolder().string() << "\"); the Windows build's tests set it";
    }
};

TEST_F(JournalExchange, WritesStartGameAndAMoveInCrLf)
{
    state.journal.path = exchangeFile(kThisBuild);
    fs::remove(state.journal.path);
    startFresh();
    drag(9, 18);
    EXPECT_EQ(journal(), kStartAndOneMove);
}

TEST_F(JournalExchange, TheOtherBuildsJournalHasTheSameBytesAndTakesBackTheMove)
{
    const fs::path theirs = exchangeFile(kOtherBuild);
    ASSERT_TRUE(fs::is_regular_file(theirs))
        << theirs.string() << " is missing; the " << kOtherBuild << " build writes it";

    startFresh();
    const SquareTable started = state.table;
    drag(9, 18);
    EXPECT_EQ(readBytes(theirs), journal());

    fs::copy_file(theirs, state.journal.path, fs::copy_options::overwrite_existing);
    view.forgetCalls();
    cancelLastMove(state, view, diskFiles());
    EXPECT_TRUE(view.messages.empty());
    EXPECT_TRUE(sameTable(state.table, started));
    EXPECT_EQ(view.loads, (std::vector<PictureLoad>{{9, "YellowB.bmp"}, {18, "board3.bmp"}}));
}

}  // namespace
}  // namespace orvane::test
